"""What the end-to-end checkers in Python share: running the program as a
user would (TZ=UTC, the C locale, no LATITUDE or LONGITUDE), gathering the
differences found, and ending with them."""
import os
import subprocess
import sys

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def complete(command, env, status=0, **options):
    """subprocess.run of the command, its output captured. Under Wine, a run
    that does not end with `status` is run once more: on a loaded machine a
    run under Wine has now and then ended with 1 where the same command,
    run again, answers as every other time (the program's answers do not
    change from run to run). The first run's standard error is shown, so
    that what happened stays on record."""
    done = subprocess.run(command, env=env, capture_output=True, **options)
    if done.returncode != status and os.path.basename(command[0]).startswith("wine"):
        print(f"under Wine, {command[1:]} ended with {done.returncode}, run once more: {done.stderr[-300:]!r}",
              file=sys.stderr)
        done = subprocess.run(command, env=env, capture_output=True, **options)
    return done


def run(program, arguments):
    """The program's standard output, as bytes; a status other than 0 fails."""
    env = {k: v for k, v in os.environ.items() if k not in ("LATITUDE", "LONGITUDE")}
    env.update({"TZ": "UTC", "LC_ALL": "C"})
    done = complete(program + arguments, env)
    if done.returncode != 0:
        raise subprocess.CalledProcessError(done.returncode, program + arguments, done.stdout, done.stderr)
    return done.stdout


def finish(summary):
    """Prints the differences and fails, or prints the summary."""
    if failures:
        print("\n".join(failures[:40]))
        sys.exit(1)
    print(summary)
