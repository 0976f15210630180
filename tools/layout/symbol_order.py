#!/usr/bin/env python3
"""Turns traces of runs into the linker's symbol order for the program.

    symbol_order.py PROGRAM TRACE... > order

A trace holds lines "I address" (an instruction executed, from step_trace)
or valgrind lackey's "I", "L", "S" and "M" lines (instructions, loads,
stores). Each address is named by the smallest symbol of PROGRAM that holds
it. Code comes first, in the order it was first executed, trace by trace;
then the data a run touches, the smallest first, so that the many small
objects share a few pages and the large buffers close the list.

The string functions the C library picks by processor (the _avx2 variant
here, _evex or _sse2 elsewhere) are listed in all three forms.
"""
import bisect
import subprocess
import sys

VARIANTS = ("_avx2", "_evex", "_sse2")


def read_symbols(program):
    """(address, size, name) of PROGRAM's symbols; one without a size
    reaches to the next symbol."""
    listing = subprocess.run(["nm", "-n", "-S", program], capture_output=True, text=True,
                             check=True).stdout
    raw = []
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) == 4:
            raw.append((int(fields[0], 16), int(fields[1], 16), fields[3]))
        elif len(fields) == 3:
            raw.append((int(fields[0], 16), 0, fields[2]))
    raw.sort()
    symbols = []
    for i, (address, size, name) in enumerate(raw):
        if size == 0:
            following = next((r[0] for r in raw[i + 1:] if r[0] > address), address + 1)
            size = following - address
        symbols.append((address, size, name))
    return symbols


def symbol_finder(symbols):
    starts = [s[0] for s in symbols]
    widest = max(s[1] for s in symbols)

    def find(address):
        best = None
        i = bisect.bisect_right(starts, address) - 1
        while i >= 0 and starts[i] >= address - widest:
            start, size, name = symbols[i]
            if start <= address < start + size and (best is None or size < best[0]):
                best = (size, name)
            i -= 1
        return best

    return find


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: symbol_order.py PROGRAM TRACE...")
    find = symbol_finder(read_symbols(sys.argv[1]))
    code, data, named, placed = [], [], {}, set()
    for trace in sys.argv[2:]:
        with open(trace) as lines:
            for line in lines:
                fields = line.split()
                if len(fields) < 2 or fields[0] not in ("I", "L", "S", "M"):
                    continue
                address = int(fields[1].split(",")[0], 16)
                if address not in named:
                    named[address] = find(address)
                found = named[address]
                if found is None:
                    continue
                size, name = found
                if name not in placed:
                    placed.add(name)
                    (code if fields[0] == "I" else data).append((size, name))
    order = []
    for _, name in code:
        order.append(name)
        for variant in VARIANTS:
            if variant in name:
                order += [name.replace(variant, other) for other in VARIANTS if other != variant]
    order += [name for _, name in sorted(data)]
    listed = set()
    for name in order:
        if name not in listed:
            listed.add(name)
            print(name)


if __name__ == "__main__":
    main()
