#!/usr/bin/env python3
"""Writes new expected bytes over old ones, keeping the old placeholders.

    keep_placeholders.py OLD NEW PLACEHOLDER=VALUE ...

OLD is an expected file that may hold placeholders (@ZONE@, @ZONE(DATE)@,
@HOURS@, @MM@, @DD@), NEW the bytes a run gave, and each PLACEHOLDER=VALUE
what the placeholder stands for in this run. Each line of NEW whose line in
OLD held placeholders gets them back where it shows their values, near the
same place; every other line is taken as NEW has it. The result replaces
OLD.
"""
import sys


def filled(text, values):
    for token, value in values.items():
        text = text.replace(token, value)
    return text


def nearest(text, value, near, start):
    """The place of `value` in `text` at or after `start` nearest `near`."""
    best = -1
    at = text.find(value, start)
    while at >= 0:
        if best < 0 or abs(at - near) < abs(best - near):
            best = at
        at = text.find(value, at + 1)
    return best


def restore(old_line, new_line, values):
    """new_line with the placeholders of old_line put back in order, each
    where its value stands nearest the place it held in old_line."""
    result = new_line
    searched = 0  # in result: where the next placeholder may start
    at = 0
    while True:
        start = old_line.find("@", at)
        end = old_line.find("@", start + 1) if start >= 0 else -1
        if end < 0:
            return result
        token = old_line[start:end + 1]
        if token not in values or not values[token]:
            at = start + 1
            continue
        value = values[token]
        near = len(filled(old_line[:start], values)) + len(result) - len(new_line)
        found = nearest(result, value, near, searched)
        if found >= 0:
            result = result[:found] + token + result[found + len(value):]
            searched = found + len(token)
        at = end + 1


def main():
    old_path, new_path = sys.argv[1], sys.argv[2]
    values = dict(pair.split("=", 1) for pair in sys.argv[3:])
    with open(old_path, "rb") as f:
        old_lines = f.read().decode("latin-1").split("\n")
    with open(new_path, "rb") as f:
        new_lines = f.read().decode("latin-1").split("\n")
    kept = [restore(old_lines[i], line, values) if i < len(old_lines) and "@" in old_lines[i] else line
            for i, line in enumerate(new_lines)]
    with open(old_path, "wb") as f:
        f.write("\n".join(kept).encode("latin-1"))


if __name__ == "__main__":
    main()
