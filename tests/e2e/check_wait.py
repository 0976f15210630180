#!/usr/bin/env python3
"""Checks /wait as a scheduled job meets it.

With the tests' clock (the failure-injection build: its clock starts where
DAYMARKS_FAKE_CLOCK says and moves only by the program's waits, each logged),
in milliseconds: a wait ends at its instant, in steps of at most a minute;
a time past ends at once with status 3, or 0 within /late (at its very
end too, and not a millisecond past it); /notbefore and /notafter move it,
to the second given, which is the second printed; 366 days ahead is the
longest wait and a millisecond more is refused; /next takes the next day it comes, also across a polar
night; a day without the event ends with status 4; a suspended computer or
a clock set back leaves it late by no more than a step; a change of
daylight time during the wait changes nothing; a Ctrl+C ends it with 5;
a season and an eclipse's contact, months ahead, are waited for to the
second and printed with their dates.

For real, on Linux and under Wine: a wait of a few seconds for an altitude
the Sun crosses then (found with /at: and /sunaltitude) ends on time; on a
pseudo-terminal (Linux) the countdown shows and is cleared, and Ctrl+C and
SIGTERM end the wait at once with status 5.

    check_wait.py PROGRAM FAULTY|- [RUNNER...]
"""
import datetime
import json
import os
import pty
import select
import signal
import subprocess
import sys
import tempfile
import time

from checking import check, finish

MINUTE = 60000


def run(program, arguments, env=None, timeout=60):
    settings = {k: v for k, v in os.environ.items() if not k.startswith("DAYMARKS_")}
    settings.update({"TZ": "UTC", "LC_ALL": "C"})
    settings.update(env or {})
    done = subprocess.run(program + arguments, env=settings, capture_output=True, timeout=timeout)
    return done.returncode, done.stdout.decode("latin-1"), done.stderr.decode("latin-1")


def instant_of(program, arguments, event):
    """The event's instant as the program's JSON gives it."""
    _, out, _ = run(program, arguments + ["/json"])
    return datetime.datetime.fromisoformat(json.loads(out)[event]["time"])


def fake_wait(faulty, arguments, start, jumps="", stop=""):
    """A run on the tests' clock from `start`: status, output, error, waits."""
    with tempfile.NamedTemporaryFile("r", suffix=".log") as log:
        env = {"DAYMARKS_FAKE_CLOCK": f"{start.timestamp():.3f}", "DAYMARKS_WAIT_LOG": log.name,
               "DAYMARKS_FAKE_JUMPS": jumps, "DAYMARKS_FAKE_STOP": stop}
        status, out, err = run(faulty, arguments, env)
        waits = [int(line) for line in log.read().split()]
    return status, out, err, waits


def check_fake_clock(program, faulty):
    london = ["51.5N", "0.12W", "2026-06-21", "/zone:Europe/London"]
    sunrise = instant_of(program, london, "sunrise")  # 04:43:09 BST
    wait = london + ["/wait", "/sunrise"]
    hour = datetime.timedelta(hours=1)

    # On time, in steps of at most a minute, no work between them.
    status, out, err, waits = fake_wait(faulty, wait, sunrise - 3 * hour - datetime.timedelta(seconds=20))
    check((status, out, err) == (0, "04:43:09", ""), f"plain wait: {status} {out!r} {err!r}")
    check(len(waits) == 181 and max(waits) <= MINUTE, f"plain wait: {len(waits)} steps, largest {max(waits)}")
    check(abs(sum(waits) - (3 * 3600 + 20) * 1000) <= 1000, f"plain wait: {sum(waits)} ms in all")

    # A time past: at once, status 3, when it was; within /late, 0.
    late = sunrise + datetime.timedelta(minutes=10, seconds=30)
    status, out, err, waits = fake_wait(faulty, wait, late)
    check((status, out, waits) == (3, "", []), f"missed: {status} {out!r} {waits}")
    check(err == "DAYMARKS: /wait: sunrise was at 04:43:09 (Europe/London), 10 min ago\r\n", f"missed: {err!r}")
    status, out, err, waits = fake_wait(faulty, wait + ["/late:15"], late)
    check((status, out, err, waits) == (0, "04:43:09", "", []), f"late: {status} {out!r} {err!r}")
    status, _, _, _ = fake_wait(faulty, wait + ["/late:5"], late)
    check(status == 3, f"too late: {status}")

    # The window of the day: no earlier than seven, no later than four.
    start = sunrise - hour
    status, out, _, waits = fake_wait(faulty, wait + ["/notbefore:07:00"], start)
    check((status, out) == (0, "07:00:00"), f"not before: {status} {out!r}")
    want = (sunrise.replace(hour=7, minute=0, second=0) - start).total_seconds() * 1000
    check(abs(sum(waits) - want) <= 1000, f"not before: {sum(waits)} ms, want {want}")
    # A window to the second: the wait ends at that second and prints it.
    for clock in ["07:00:30", "07:00:01", "06:59:59", "07:13:47", "23:59:59", "04:43:10"]:
        hours, minutes, seconds = map(int, clock.split(":"))
        status, out, _, waits = fake_wait(faulty, wait + [f"/notbefore:{clock}"], start)
        want = (sunrise.replace(hour=hours, minute=minutes, second=seconds) - start).total_seconds() * 1000
        check((status, out) == (0, clock) and abs(sum(waits) - want) <= 1,
              f"not before {clock}: {status} {out!r}, {sum(waits)} ms, want {want}")
    status, out, _, waits = fake_wait(faulty, wait + ["/notafter:04:42:40"], start)
    check((status, out) == (0, "04:42:40"), f"not after, half a minute before: {status} {out!r}")

    # /late at its ends: exactly as late as it allows ends with 0, a
    # millisecond more with 3; the whole day it allows at most, likewise.
    seven = wait + ["/notbefore:07:00"]
    at_seven = sunrise.replace(hour=7, minute=0, second=0)
    for minutes, past, want in [(10, 600, 0), (10, 600.001, 3), (0, 0, 0), (0, 0.001, 3),
                                (1440, 86400, 0), (1440, 86400.001, 3)]:
        status, out, _, waits = fake_wait(faulty, seven + [f"/late:{minutes}"],
                                          at_seven + datetime.timedelta(seconds=past))
        check((status, waits) == (want, []) and out == ("07:00:00" if want == 0 else ""),
              f"/late:{minutes} at {past} s: {status} {out!r} {waits[:3]}")

    # A wait of 366 days is the longest: a millisecond more is refused.
    ahead = datetime.timedelta(days=366)
    status, out, _, waits = fake_wait(faulty, seven, at_seven - ahead)
    check((status, out) == (0, "07:00:00") and sum(waits) == ahead.total_seconds() * 1000,
          f"366 days ahead: {status} {out!r} {sum(waits)} ms")
    status, out, err, waits = fake_wait(faulty, seven, at_seven - ahead - datetime.timedelta(milliseconds=1))
    check((status, out, waits) == (2, "", []) and err.startswith("DAYMARKS: /wait: waits at most 366 days"),
          f"beyond 366 days: {status} {out!r} {err!r}")

    status, out, _, waits = fake_wait(faulty, wait + ["/notafter:04:00"], start)
    check((status, out) == (0, "04:00:00"), f"not after: {status} {out!r}")
    want = (sunrise.replace(hour=4, minute=0, second=0) - start).total_seconds() * 1000
    check(abs(sum(waits) - want) <= 1000, f"not after: {sum(waits)} ms, want {want}")

    # /next: the next day's sunrise, a minute or so earlier or later.
    status, out, err, waits = fake_wait(faulty, wait + ["/next"], late)
    tomorrow = instant_of(program, london[:2] + ["2026-06-22", london[3]], "sunrise")
    check(status == 0 and out == tomorrow.strftime("%H:%M:%S"), f"next: {status} {out!r} {err!r}")
    check(abs(sum(waits) - (tomorrow - late).total_seconds() * 1000) <= 1000, f"next: {sum(waits)} ms")

    # No sunrise in Svalbard's polar night: 4; with /next, the first one.
    svalbard = ["78.22N", "15.65E", "2026-12-24", "/zone:Arctic/Longyearbyen", "/wait", "/sunrise"]
    noon = datetime.datetime(2026, 12, 24, 11, tzinfo=datetime.timezone.utc)
    status, out, err, waits = fake_wait(faulty, svalbard, noon)
    check((status, out, waits) == (4, "", []), f"polar night: {status} {out!r} {waits}")
    check(err == "DAYMARKS: /wait: no sunrise on 2026-12-24: the Sun stays below its altitude all day\r\n",
          f"polar night: {err!r}")
    status, out, err, waits = fake_wait(faulty, svalbard + ["/next"], noon)
    check(status == 0 and out != "" and len(waits) > 40 * 1440, f"polar next: {status} {out!r} {len(waits)}")

    # A suspended computer (the clock two hours on after the tenth step)
    # and a clock set back an hour: on time all the same.
    start = sunrise - 3 * hour
    status, out, _, waits = fake_wait(faulty, wait, start, jumps="10:+7200")
    check(status == 0 and abs(sum(waits) + 7200 * 1000 - 3 * 3600 * 1000) <= 1000 and max(waits) <= MINUTE,
          f"suspended: {status} {sum(waits)} ms")
    status, out, _, waits = fake_wait(faulty, wait, start, jumps="10:-3600")
    check(status == 0 and abs(sum(waits) - 4 * 3600 * 1000) <= 1000, f"set back: {status} {sum(waits)} ms")
    # Asleep past the time: the wait ends at the first wake.
    status, _, _, waits = fake_wait(faulty, wait, start, jumps="2:+36000")
    check(status == 0 and len(waits) == 2, f"woken after the time: {status} {len(waits)} steps")

    # The night the clocks go forward: 00:30 GMT to sunrise at 06:42:51 BST.
    spring = ["51.5N", "0.12W", "2026-03-29", "/zone:Europe/London", "/wait", "/sunrise"]
    start = datetime.datetime(2026, 3, 29, 0, 30, tzinfo=datetime.timezone.utc)
    rise = instant_of(program, spring[:4], "sunrise")
    status, out, _, waits = fake_wait(faulty, spring, start)
    check((status, out) == (0, rise.strftime("%H:%M:%S")), f"spring forward: {status} {out!r}")
    check(abs(sum(waits) - (rise - start).total_seconds() * 1000) <= 1000, f"spring forward: {sum(waits)} ms")

    # Without a date, today is the given zone's: 01:00 of the 25th at +10
    # waits for the 25th's sunrise, though it is still the 24th in UTC.
    sydney = ["33.87S", "151.21E", "/utc:+10:00"]
    start = datetime.datetime(2026, 12, 24, 15, tzinfo=datetime.timezone.utc)
    rise = instant_of(program, sydney + ["2026-12-25"], "sunrise")
    status, out, _, waits = fake_wait(faulty, sydney + ["/wait", "/sunrise"], start)
    check((status, out) == (0, rise.strftime("%H:%M:%S")), f"the zone's today: {status} {out!r}")
    check(abs(sum(waits) - (rise - start).total_seconds() * 1000) <= 1000, f"the zone's today: {sum(waits)} ms")

    # A season: weeks ahead, printed with its date; past, said with it;
    # with /next, the next year's.
    paris = ["48.85N", "2.35E", "2027-01-03", "/zone:Europe/Paris"]
    equinox = datetime.datetime.fromisoformat(
        json.loads(run(program, paris + ["/json", "/seasons"])[1])["seasons"]["march_equinox"])
    start = equinox - datetime.timedelta(days=30, seconds=5)
    status, out, err, waits = fake_wait(faulty, paris + ["/wait", "/marchequinox"], start)
    check((status, out, err) == (0, equinox.strftime("%Y-%m-%d %H:%M:%S"), "") and max(waits) <= MINUTE,
          f"season: {status} {out!r} {err!r}")
    check(abs(sum(waits) - (equinox - start).total_seconds() * 1000) <= 1000, f"season: {sum(waits)} ms")
    status, out, err, waits = fake_wait(faulty, paris + ["/wait", "/marchequinox"],
                                        equinox + hour + datetime.timedelta(seconds=30))
    check((status, out, waits) == (3, "", []) and err == "DAYMARKS: /wait: march equinox was at "
          + equinox.strftime("%H:%M:%S on %Y-%m-%d") + " (Europe/Paris), 1 h 0 min ago\r\n", f"season past: {status} {err!r}")
    status, out, err, waits = fake_wait(faulty, paris + ["/wait", "/marchequinox", "/next"], equinox + hour)
    later = datetime.datetime.fromisoformat(json.loads(run(program, paris[:2] + ["2028-01-01", paris[3], "/json",
                                                                             "/seasons"])[1])["seasons"]["march_equinox"])
    check((status, out) == (0, later.strftime("%Y-%m-%d %H:%M:%S")), f"season next: {status} {out!r} {err!r}")

    # An eclipse's first contact, months ahead and on summer time: printed
    # with its date, waited for to the second.
    cadiz = ["36.527N", "6.288W", "2027-03-01", "/zone:Europe/Madrid"]
    eclipse = json.loads(run(program, cadiz + ["/json", "/eclipse"])[1])["solar_eclipse"]
    first = datetime.datetime.fromisoformat(eclipse["first_contact"]["time"])
    start = first - datetime.timedelta(days=150, seconds=7)
    status, out, err, waits = fake_wait(faulty, cadiz + ["/wait", "/solareclipsestart"], start)
    check((status, out, err) == (0, first.strftime("%Y-%m-%d %H:%M:%S"), "") and max(waits) <= MINUTE,
          f"eclipse: {status} {out!r} {err!r}")
    check(abs(sum(waits) - (first - start).total_seconds() * 1000) <= 1000, f"eclipse: {sum(waits)} ms")

    # Ctrl+C during the third step: at once, 5, and what it was waiting for.
    status, out, err, waits = fake_wait(faulty, wait, sunrise - hour, stop="3")
    check((status, out, len(waits)) == (5, "04:43:09", 3), f"stopped: {status} {out!r} {len(waits)}")
    check(err == "DAYMARKS: /wait: stopped before sunrise at 04:43:09 (Europe/London)\r\n", f"stopped: {err!r}")


def crossing_soon(program, seconds):
    """A place, date and altitude that the Sun's centre crosses `seconds`
    from now, rising: the arguments for /wait."""
    at = (datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(seconds=seconds)).replace(microsecond=0)
    # Local solar time about nine, the Sun well up and climbing, on a zone
    # of the longitude's hour, so that the date is the place's own.
    longitude = ((9 - (at.hour + at.minute / 60)) * 15 + 180) % 360 - 180
    hours = max(-12, min(12, round(longitude / 15)))
    local = at + datetime.timedelta(hours=hours)
    place = ["20N", f"{abs(longitude):.4f}{'E' if longitude >= 0 else 'W'}", local.strftime("%Y-%m-%d"),
             f"/utc:{'+' if hours >= 0 else '-'}{abs(hours):02d}:00"]
    _, altitude, _ = run(program, place + [local.strftime("/at:%H:%M:%S"), "/sunaltitude", "/dd"])
    return place + [f"/altitude:{altitude}", "/altitudeam", "/wait"], at


def check_real_wait(program):
    run(program, ["/version"])  # a first run under Wine starts its services
    arguments, at = crossing_soon(program, 5)
    began = time.monotonic()
    status, out, err = run(program, arguments, timeout=30)
    ended = datetime.datetime.now(datetime.timezone.utc)
    took = time.monotonic() - began
    check(status == 0 and err == "", f"real wait: {status} {out!r} {err!r}")
    check(abs((ended - at).total_seconds()) <= 1.5 and took >= 2, f"real wait: ended {ended}, the time {at}")


def on_terminal(program, arguments, stop):
    """Runs the wait on a pseudo-terminal of its own; once the countdown is
    shown, `stop` it: returns the status and what the terminal showed."""
    pid, master = pty.fork()
    if pid == 0:
        os.environ.update({"TZ": "UTC", "LC_ALL": "C"})
        os.execv(program[0], program + arguments)
    shown, stopped, deadline = b"", False, time.monotonic() + 20
    while time.monotonic() < deadline:
        ready, _, _ = select.select([master], [], [], 0.1)
        if ready:
            try:
                chunk = os.read(master, 4096)
            except OSError:
                break
            if not chunk:
                break
            shown += chunk
        if not stopped and b"waiting" in shown:
            stop(pid, master)
            stopped = True
    _, status = os.waitpid(pid, 0)
    os.close(master)
    return os.waitstatus_to_exitcode(status), shown.decode("latin-1")


def check_terminal(program):
    arguments = ["51.5N", "0.12W", "/zone:Europe/London", "/wait", "/sunrise", "/next"]
    stops = {"Ctrl+C": lambda pid, master: os.write(master, b"\x03"),
             "SIGTERM": lambda pid, master: os.kill(pid, signal.SIGTERM)}
    for name, stop in stops.items():
        status, shown = on_terminal(program, arguments, stop)
        check(status == 5, f"{name} on a terminal: status {status}: {shown!r}")
        check("\rwaiting " in shown and " for sunrise at " in shown and "(Europe/London)" in shown,
              f"{name}: no countdown: {shown!r}")
        line = shown[shown.index("\rwaiting"):] if "\rwaiting" in shown else ""
        check("\r\r" in line.replace(" ", "") and "DAYMARKS: /wait: stopped before sunrise" in shown,
              f"{name}: the countdown is not cleared before the message: {shown!r}")


def main():
    program, faulty, runner = sys.argv[1], sys.argv[2], sys.argv[3:]
    wine = bool(runner)
    if faulty != "-":
        check_fake_clock([program], [faulty])
    check_real_wait(runner + [program])
    if not wine:
        check_terminal([program])
    finish("/wait: on the tests' clock, " * (faulty != "-") + "for real" + ", on a terminal" * (not wine))


if __name__ == "__main__":
    main()
