#!/usr/bin/env python3
"""Draws what a terminal shows as SVG: the text of `tmux capture-pane -e -p`
(UTF-8 with the SGR colour sequences of the 16 colours) on standard input,
a picture of its cells on standard output.
    terminal_to_svg.py COLUMNS ROWS < capture > picture.svg
"""
import html
import re
import sys

# The 16 colours as a common terminal palette draws them.
PALETTE = ["#000000", "#aa0000", "#00aa00", "#aa5500", "#0000aa", "#aa00aa", "#00aaaa", "#aaaaaa",
           "#555555", "#ff5555", "#55ff55", "#ffff55", "#5555ff", "#ff55ff", "#55ffff", "#ffffff"]
CELL_WIDTH, CELL_HEIGHT = 9, 18
SGR = re.compile(r"\x1b\[([0-9;]*)m")


def cells(text, columns, rows):
    """Each row's cells as (character, foreground, background)."""
    grid = [[(" ", 7, 0) for _ in range(columns)] for _ in range(rows)]
    for y, line in enumerate(text.split("\n")[:rows]):
        foreground, background, x, at = 7, 0, 0, 0
        while at < len(line) and x < columns:
            match = SGR.match(line, at)
            if match:
                codes = [int(c) for c in match.group(1).split(";") if c] or [0]
                for code in codes:
                    if code == 0:
                        foreground, background = 7, 0
                    elif 30 <= code <= 37:
                        foreground = code - 30
                    elif 90 <= code <= 97:
                        foreground = code - 90 + 8
                    elif 40 <= code <= 47:
                        background = code - 40
                    elif 100 <= code <= 107:
                        background = code - 100 + 8
                    elif code == 39:
                        foreground = 7
                    elif code == 49:
                        background = 0
                at = match.end()
                continue
            if line[at] == "\x1b":  # another sequence: passed over
                end = re.match(r"\x1b\[[0-9;?]*[A-Za-z]", line[at:])
                at += end.end() if end else 1
                continue
            grid[y][x] = (line[at], foreground, background)
            x += 1
            at += 1
    return grid


def main():
    columns, rows = int(sys.argv[1]), int(sys.argv[2])
    grid = cells(sys.stdin.read(), columns, rows)
    width, height = columns * CELL_WIDTH, rows * CELL_HEIGHT
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="DejaVu Sans Mono, monospace" font-size="15">',
           f'<rect width="{width}" height="{height}" fill="{PALETTE[0]}"/>']
    for y, row in enumerate(grid):
        for x, (character, foreground, background) in enumerate(row):
            if background != 0:
                out.append(f'<rect x="{x * CELL_WIDTH}" y="{y * CELL_HEIGHT}" width="{CELL_WIDTH}" '
                           f'height="{CELL_HEIGHT}" fill="{PALETTE[background]}"/>')
            if character != " ":
                out.append(f'<text x="{x * CELL_WIDTH}" y="{y * CELL_HEIGHT + 14}" '
                           f'fill="{PALETTE[foreground]}">{html.escape(character)}</text>')
    out.append("</svg>")
    print("\n".join(out))


if __name__ == "__main__":
    main()
