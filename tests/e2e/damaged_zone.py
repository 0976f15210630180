#!/usr/bin/env python3
"""Writes a damaged copy of a zone file, for the end-to-end cases that check
that such a zone ends the run normally, as the C library reads it.

    damaged_zone.py KIND SOURCE OUTPUT

KIND is one of:
  negative_counts  the 64-bit header's timecnt 0xFFA00000, typecnt 0x00900001
  negative_leaps   the 64-bit header's leapcnt 0xFFFFFFF0
  counts_past_end  the 64-bit header's timecnt far beyond the file
  cut_footer       the file ends in the middle of its footer's rule
  junk_footer      the footer's rule is followed by junk on its line
  truncated        only the first 60 bytes
  control_names    the 64-bit data's abbreviations EST and EDT hold a CR LF
                   and an escape byte
"""
import struct
import sys

HEADER = 44  # magic, version, 15 reserved bytes, six 32-bit counts


def counts(data, at):
    return list(struct.unpack(">6l", data[at + 20:at + HEADER]))


def second_header(data):
    """Offset of the 64-bit header: after the 32-bit header and its data."""
    isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt = counts(data, 0)
    body = timecnt * 5 + typecnt * 6 + charcnt + leapcnt * 8 + isstdcnt + isutcnt
    return HEADER + body


def set_count(data, at, index, value):
    data[at + 20 + 4 * index:at + 24 + 4 * index] = struct.pack(">L", value & 0xFFFFFFFF)


def main():
    kind, source, output = sys.argv[1:4]
    data = bytearray(open(source, "rb").read())
    if data[:4] != b"TZif" or data[4:5] < b"2":
        sys.exit(f"{source} is not a version 2 zone file")
    second = second_header(data)
    footer = data.rindex(b"\n", 0, len(data) - 1) + 1  # the rule, between two line feeds
    if kind == "negative_counts":
        set_count(data, second, 3, 0xFFA00000)
        set_count(data, second, 4, 0x00900001)
    elif kind == "negative_leaps":
        set_count(data, second, 2, 0xFFFFFFF0)
    elif kind == "counts_past_end":
        set_count(data, second, 3, 0x00FFFFFF)
    elif kind == "cut_footer":
        data = data[:footer + 4]
    elif kind == "junk_footer":
        data = data[:len(data) - 1] + b"junk\x01\xff\n"
    elif kind == "truncated":
        data = data[:60]
    elif kind == "control_names":
        isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt = counts(data, second)
        names = second + HEADER + timecnt * 9 + typecnt * 6
        block = bytes(data[names:names + charcnt]).replace(b"EST", b"E\r\n").replace(b"EDT", b"E\x1bD")
        data[names:names + charcnt] = block
    else:
        sys.exit(f"unknown kind {kind}")
    open(output, "wb").write(bytes(data))


if __name__ == "__main__":
    main()
