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


def run(program, arguments):
    """The program's standard output, as bytes; a status other than 0 fails."""
    env = {k: v for k, v in os.environ.items() if k not in ("LATITUDE", "LONGITUDE")}
    env.update({"TZ": "UTC", "LC_ALL": "C"})
    return subprocess.run(program + arguments, env=env, capture_output=True, check=True).stdout


def finish(summary):
    """Prints the differences and fails, or prints the summary."""
    if failures:
        print("\n".join(failures[:40]))
        sys.exit(1)
    print(summary)
