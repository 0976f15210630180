#!/usr/bin/env python3
"""Runs a command on a pseudo-terminal of its own and returns its exit status.

Unlike script(1), nothing is ever typed on the terminal: its input stays
open and silent, so a console reading key events sees only the events a test
writes. What the command shows is drained, and kept in the file that
IN_PTY_SHOWN names when it is set.
    in_pty.py COMMAND [ARG...]
"""
import os
import select
import sys


def main():
    master, slave = os.openpty()
    pid = os.fork()
    if pid == 0:
        os.setsid()
        os.close(master)
        for fd in (0, 1, 2):
            os.dup2(slave, fd)
        if slave > 2:
            os.close(slave)
        try:
            os.execvp(sys.argv[1], sys.argv[1:])
        finally:
            os._exit(127)
    os.close(slave)
    shown_path = os.environ.get("IN_PTY_SHOWN")
    shown = open(shown_path, "wb") if shown_path else None
    done, status = 0, 0
    while True:
        ready, _, _ = select.select([master], [], [], 0.1)
        if ready:
            try:
                got = os.read(master, 65536)
            except OSError:  # the terminal is gone: every writer has exited
                break
            if not got:
                break
            if shown:
                shown.write(got)
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            break
    if not done:
        _, status = os.waitpid(pid, 0)
    os.close(master)
    if shown:
        shown.close()
    return os.waitstatus_to_exitcode(status) if status >= 0 else 1


if __name__ == "__main__":
    code = main()
    sys.exit(code if code >= 0 else 128 - code)
