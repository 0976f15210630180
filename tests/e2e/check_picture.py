#!/usr/bin/env python3
"""Checks the pictures of /days:N /svg, on Linux and under Wine:
  - each is well-formed XML (xmllint when installed, else Python's parser),
    self-contained (no script, no link, no font from outside), with a title
    and a description, and a year of it is at most 200 KB;
  - rendered to a PNG by rsvg-convert (librsvg2-bin) and, where installed,
    by headless Chromium, its pixels say what the Sun does: noon of the June
    solstice in London is day, midnight at 78 degrees north in December is
    night, and New York's mornings step an hour later on 8 March and an
    hour earlier on 1 November 2026, the days its clocks change;
  - a century draws at most 366 columns and stays a picture;
  - the labels of the months and the years never overlap nor leave the
    canvas, whatever day a span starts on and however long it is (a span
    from every day of 2026, 1 to 400 days long, and centuries): each
    label's width is the one rsvg-convert renders it at;
  - in a year of Tromso, every point of the lines of sunrise, sunset and
    the transit stands in the column of the day the event falls on, at its
    clock time, as the table of the same days gives them: an evening after
    midnight at the foot of the next day's column, as the bands draw it;
  - with /seasons and /eclipse, a mark at each equinox and solstice and at
    the maximum of each eclipse seen, in its day's column at its clock
    time, as the table gives them, for a year and for one across two
    years; without them, none.

    check_picture.py PROGRAM [RUNNER...]
"""
import csv
import datetime
import io
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zlib

from checking import check, failures, finish, run

SVG = "{http://www.w3.org/2000/svg}"
DAY = (0xFB, 0xF3, 0xD0)
NIGHT = (0x1F, 0x2A, 0x44)




def read_png(path):
    """Width, height and the rows of (r, g, b) of an 8-bit PNG, RGB or RGBA."""
    data = open(path, "rb").read()
    at, chunks = 8, {}
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.setdefault(kind, b"")
        chunks[kind] += data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert depth == 8 and colour in (2, 6) and interlace == 0, (depth, colour, interlace)
    size = 4 if colour == 6 else 3
    raw, stride, rows, before = zlib.decompress(chunks[b"IDAT"]), width * size, [], bytearray(width * size)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - size] if i >= size else 0
            up, corner = before[i], before[i - size] if i >= size else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + guess) & 255
        rows.append([tuple(line[x * size:x * size + 3]) for x in range(width)])
        before = line
    return width, height, rows


def near(pixel, colour, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


class Picture:
    """An SVG of the program's and where its days and hours fall."""

    def __init__(self, text, first, days):
        self.root = ElementTree.fromstring(text)
        plot = next(r for r in self.root.iter(SVG + "rect") if r.get("fill") == "#1f2a44" and r.get("x"))
        self.left, self.top = float(plot.get("x")), float(plot.get("y"))
        self.width, self.height = float(plot.get("width")), float(plot.get("height"))
        self.first, self.days = first, days

    def x(self, date):
        return self.left + ((date - self.first).days + 0.5) * self.width / self.days

    def y(self, hours):
        return self.top + (24 - hours) * self.height / 24


def render(svg_path, png_path, renderer):
    if renderer == "rsvg-convert":
        subprocess.run(["rsvg-convert", svg_path, "-o", png_path], check=True)
    else:
        subprocess.run([renderer, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                        f"--screenshot={png_path}", "--window-size=820,640", "file://" + svg_path],
                       check=True, capture_output=True, timeout=120)
    return read_png(png_path)


def sunrise_row(rows, x, picture):
    """The first row from the foot that is day at column x: where the
    morning's day begins."""
    for y in range(int(picture.y(0)) - 1, int(picture.y(24)), -1):
        if near(rows[y][x], DAY, 12):
            return y
    return None


def check_renders(program, renderer, folder):
    year = datetime.date(2026, 1, 1)
    cases = {
        "london": ["51.5N", "0.12W", "/zone:Europe/London"],
        "svalbard": ["78.22N", "15.65E", "/zone:Arctic/Longyearbyen"],
        "new_york": ["40.7128N", "74.006W", "/zone:America/New_York"],
    }
    pictures = {}
    for name, place in cases.items():
        text = run(program, place + ["2026-01-01", "/days:365", "/svg"])
        path = os.path.join(folder, name + ".svg")
        open(path, "wb").write(text)
        pictures[name] = (Picture(text, year, 365), render(path, os.path.join(folder, name + ".png"), renderer))
    picture, (_, _, rows) = pictures["london"]
    solstice = datetime.date(2026, 6, 21)
    check(near(rows[int(picture.y(12) + 8)][int(picture.x(solstice))], DAY),
          f"{renderer}: noon of the solstice in London is not day")
    picture, (_, _, rows) = pictures["svalbard"]
    check(near(rows[int(picture.y(0.5))][int(picture.x(datetime.date(2026, 12, 15)))], NIGHT),
          f"{renderer}: midnight at 78 N in December is not night")
    picture, (_, _, rows) = pictures["new_york"]
    for before, after, later in ((datetime.date(2026, 3, 6), datetime.date(2026, 3, 9), True),
                                 (datetime.date(2026, 10, 30), datetime.date(2026, 11, 2), False)):
        first = sunrise_row(rows, int(picture.x(before)), picture)
        second = sunrise_row(rows, int(picture.x(after)), picture)
        step = (first - second) if later else (second - first)
        hour = picture.height / 24
        check(first is not None and second is not None and 0.7 * hour <= step <= 1.3 * hour,
              f"{renderer}: New York's mornings do not step an hour from {before} to {after}: {first} {second}")


def check_documents(program):
    text = run(program, ["51.5N", "0.12W", "/zone:Europe/London", "2026-01-01", "/days:366", "/svg"])
    check(len(text) <= 200 * 1024, f"a year's picture of {len(text)} bytes")
    if shutil.which("xmllint"):
        done = subprocess.run(["xmllint", "--noout", "-"], input=text, capture_output=True)
        check(done.returncode == 0, f"xmllint: {done.stderr.decode()[:200]}")
    root = ElementTree.fromstring(text)
    lowered = text.lower()
    check(b"<script" not in lowered and b"href" not in lowered and b"url(" not in lowered
          and b"@font-face" not in lowered and b"@import" not in lowered, "the picture reaches outside itself")
    check(root.find(SVG + "title") is not None and root.find(SVG + "desc") is not None,
          "no title or description for a screen reader")
    century = run(program, ["51.5N", "0.12W", "/utc:Z", "2001-01-01", "/days:36600", "/svg"])
    picture = ElementTree.fromstring(century)
    columns = len({r.get("x") for r in picture.iter(SVG + "rect") if r.get("class") == "a" and not r.get("stroke")})
    check(0 < columns <= 366 and len(century) <= 200 * 1024, f"a century: {columns} columns, {len(century)} bytes")


MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def rendered_widths(folder):
    """The width in pixels that rsvg-convert gives each month's name and a
    year (bold), at the picture's font, from the ink of each label alone."""
    labels = MONTHS + ["2000", "2888"]
    bold = ' font-weight="bold"'
    rows = "".join(f'<text x="10" y="{20 + 20 * i}"{bold if i >= 12 else ""}>{label}</text>'
                   for i, label in enumerate(labels))
    svg = os.path.join(folder, "labels.svg")
    with open(svg, "w") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="300" font-family="sans-serif" '
                  f'font-size="12"><rect width="120" height="300" fill="#ffffff"/>{rows}</svg>')
    _, _, pixels = render(svg, os.path.join(folder, "labels.png"), "rsvg-convert")
    widths = {}
    for i, label in enumerate(labels):
        ink = [x for y in range(20 * i + 8, 20 * i + 24) for x, p in enumerate(pixels[y]) if sum(p) < 600]
        widths[label] = max(ink) - 10 + 1 if ink else 0
    return widths


def check_labels(program, widths, windows):
    """No two labels of a row overlap, and none leaves the canvas."""
    year_width = max(widths["2000"], widths["2888"])
    spans = [(datetime.date(2026, 1, 1) + datetime.timedelta(days=d), 1 + d * 37 % 400)
             for d in range(0, 365, 7 if windows else 1)]
    spans += [(datetime.date(2026, 12, 25), 365), (datetime.date(2001, 1, 1), 36600), (datetime.date(2026, 3, 1), 800)]
    checked = 0
    for first, days in spans:
        root = ElementTree.fromstring(run(program, ["51.5N", "0.12W", "/utc:Z", first.isoformat(), f"/days:{days}",
                                                    "/svg"]))
        rows = {}
        for text in root.iter(SVG + "text"):
            label = text.text or ""
            if label in widths or (len(label) == 4 and label.isdigit()):
                width = widths.get(label, year_width)
                rows.setdefault(text.get("y"), []).append((float(text.get("x")), width, label))
        for row in rows.values():
            row.sort()
            for (x, width, label), (next_x, _, next_label) in zip(row, row[1:]):
                check(x + width < next_x, f"{first} /days:{days}: {label} at {x} reaches {next_label} at {next_x}")
            x, width, label = row[-1]
            check(x + width <= 820, f"{first} /days:{days}: {label} at {x} leaves the canvas")
        checked += 1
    return checked


# The plot's place on the canvas, as the picture lays it out.
PLOT_LEFT, PLOT_TOP, PLOT_WIDTH, PLOT_HEIGHT = 64.0, 56.0, 732.0, 480.0
LINES = {"r": "sunrise", "s": "sunset", "t": "transit"}


def check_lines(program):
    days = ["69.65N", "18.96E", "/utc:+02:00", "2026-01-01", "/days:365"]
    picture = ElementTree.fromstring(run(program, days + ["/svg"]))
    table = list(csv.DictReader(io.StringIO(run(program, days).decode("ascii"), newline="")))
    start = datetime.date(2026, 1, 1)
    width = PLOT_WIDTH / len(table)
    drawn = {key: set() for key in LINES.values()}
    for line in picture.iter(SVG + "polyline"):
        key = LINES.get(line.get("class"))
        for point in (line.get("points") or "").split() if key else []:
            x, y = (float(v) for v in point.split(","))
            hours = 24 - (y - PLOT_TOP) / (PLOT_HEIGHT / 24)
            drawn[key].add((round((x - PLOT_LEFT) / width - 0.5), round(hours * 60)))
    after_midnight = 0
    for key, points in drawn.items():
        wanted = set()
        for row in table:
            if not row[key]:
                continue
            when = datetime.datetime.fromisoformat(row[key])
            column = (when.date() - start).days
            if 0 <= column < len(table):
                wanted.add((column, round((when.hour + when.minute / 60 + when.second / 3600) * 60)))
                after_midnight += key == "sunset" and when.date() > datetime.date.fromisoformat(row["date"])
        # A minute of the clock is 0.33 px: drawn to 0.01 px, a point may
        # round to the next minute.
        missing = {(c, m) for c, m in wanted if not {(c, m - 1), (c, m), (c, m + 1)} & points}
        check(not missing and len(points) == len(wanted),
              f"{key}: {len(points)} points for {len(wanted)} events, not drawn: {sorted(missing)[:5]}")
    check(after_midnight >= 4, f"Tromso's year has {after_midnight} sunsets after midnight")


def marks_of(picture, width):
    """(kind, column, minute of the day) of each mark of a picture."""
    found = []
    for shape in list(picture.iter(SVG + "circle")) + list(picture.iter(SVG + "path")):
        if shape.get("class") not in ("q", "u", "v") or float(shape.get("cy", 0) or 0) > PLOT_TOP + PLOT_HEIGHT:
            continue
        if shape.tag == SVG + "circle":
            x, y = float(shape.get("cx")), float(shape.get("cy"))
        else:
            x, top = (float(v) for v in shape.get("d")[1:].split("l")[0].split())
            y = top + 4.5
            if y > PLOT_TOP + PLOT_HEIGHT:
                continue
        hours = 24 - (y - PLOT_TOP) / (PLOT_HEIGHT / 24)
        found.append((shape.get("class"), (x - PLOT_LEFT) / width, round(hours * 60)))
    return found


def check_marks(program):
    for span, days in (("2027-01-01", 365), ("2027-07-01", 366)):
        place = ["51.5N", "0.12W", "/zone:Europe/London", span, f"/days:{days}"]
        picture = ElementTree.fromstring(run(program, place + ["/svg", "/seasons", "/eclipse"]))
        plain = ElementTree.fromstring(run(program, place + ["/svg"]))
        check(not marks_of(plain, 1.0), "marks without /seasons or /eclipse")
        step = 1
        columns = days
        drawn = marks_of(picture, PLOT_WIDTH / columns)
        start = datetime.date.fromisoformat(span)
        wanted = []
        years = range(start.year, start.year + (days + 364) // 365)
        for year in years:
            seasons = json.loads(run(program, place[:3] + [f"{year}-06-01", "/json", "/seasons"]))["seasons"]
            for key in ("march_equinox", "june_solstice", "september_equinox", "december_solstice"):
                wanted.append(("q", seasons[key]))
        listed = list(csv.DictReader(io.StringIO(run(program, place + ["/eclipses"]).decode("ascii"), newline="")))
        wanted += [("u" if row["eclipse"] == "solar" else "v", row["maximum"]) for row in listed]
        expected = []
        for kind, time in wanted:
            when = datetime.datetime.fromisoformat(time)
            offset = (when.date() - start).days
            if 0 <= offset < days:
                expected.append((kind, (offset + 0.5) / step, round((when.hour + when.minute / 60) * 60)))
        unmatched = [e for e in expected if not any(d[0] == e[0] and abs(d[1] - e[1]) < 0.01 and abs(d[2] - e[2]) <= 1
                                                    for d in drawn)]
        check(not unmatched and len(drawn) == len(expected),
              f"{span} {days} days: {len(drawn)} marks for {len(expected)}, not drawn: {unmatched[:4]}")
        check(len(expected) >= 6, f"{span}: only {len(expected)} marks")


def main():
    program = sys.argv[2:] + sys.argv[1:2]
    check_documents(program)
    check_lines(program)
    check_marks(program)
    with tempfile.TemporaryDirectory() as folder:
        if shutil.which("rsvg-convert"):
            widths = rendered_widths(folder)
            check(all(w > 0 for w in widths.values()), f"labels rendered without ink: {widths}")
            check_labels(program, widths, len(sys.argv) > 2)
    renderers = ["rsvg-convert"] + [r for r in ("chromium",) if shutil.which(r)]
    if shutil.which("rsvg-convert") is None:
        failures.append("rsvg-convert is not installed (librsvg2-bin)")
        renderers = renderers[1:]
    with tempfile.TemporaryDirectory() as folder:
        for renderer in list(renderers):
            try:
                check_renders(program, renderer, folder)
            except (subprocess.CalledProcessError, subprocess.TimeoutExpired, FileNotFoundError) as error:
                if renderer == "rsvg-convert":
                    raise
                # A browser that cannot start here (no display services,
                # no shared memory) says nothing of the picture.
                print(f"{renderer} could not render here ({type(error).__name__}): not checked with it")
                renderers.remove(renderer)
    finish(f"pictures well-formed and read back from {' and '.join(renderers)}")


if __name__ == "__main__":
    main()
