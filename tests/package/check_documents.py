#!/usr/bin/env python3
"""Keeps the README's table of options, the manual page and the help text
in step: every option in the README's table is in the manual page and in
the help the program prints, and every option the help lists is in the
table; and every line of the help fits 79 characters, so that an
80-column console does not wrap it.

    check_documents.py README PAGE PROGRAM
"""
import re
import subprocess
import sys

OPTION = re.compile(r"^(?:/[A-Za-z?]+:?|--?[A-Za-z?]+)")


def spelling(token):
    """An option as it is matched: its word, or its word and colon."""
    m = OPTION.match(token)
    return m.group(0).lower() if m else None


def readme_options(path):
    text = open(path, encoding="utf-8").read()
    table = text[text.index("## Options"):text.index("## In scripts")]
    found = set()
    for line in table.splitlines():
        if not line.startswith("| `"):
            continue
        first = line.split("|")[1]
        for token in re.findall(r"`([^`]+)`", first):
            if spelling(token):
                found.add(spelling(token))
    return found


def page_text(path):
    text = open(path, encoding="utf-8").read()
    return text.replace("\\-", "-").replace("\\(+-", "±").lower()


def help_options(program):
    text = subprocess.run([program, "--help"], capture_output=True, check=True).stdout.decode("latin-1")
    found = set()
    for line in text.split("\r\n"):
        assert len(line) <= 79, f"a help line of {len(line)} characters: {line}"
        # The names' column is 17 wide; a longer name runs past it to
        # the first blank.
        names = re.match(r"/\S+(?: /\S+)*", line)
        for token in (names.group(0) if names else line[:17]).split():
            if spelling(token):
                found.add(spelling(token))
    return found, text.lower()


def main():
    readme, page, program = sys.argv[1:4]
    table = readme_options(readme)
    assert len(table) > 40, sorted(table)
    manual = page_text(page)
    listed, help_text = help_options(program)
    missing = []
    for option in sorted(table):
        if option not in manual:
            missing.append(f"{option}: not in the manual page")
        if option != "/?" and option not in help_text:
            missing.append(f"{option}: not in the help")
    for option in sorted(listed - table):
        missing.append(f"{option}: in the help, not in the README's table")
    if missing:
        print("\n".join(missing))
        sys.exit(1)
    print(f"{len(table)} options in step across the README, the manual page and the help")


if __name__ == "__main__":
    main()
