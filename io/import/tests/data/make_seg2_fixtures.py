#!/usr/bin/python3
"""Writes the SEG-2 fixtures of the import tests with struct, following the published layout.

seg2_<code>_<little|big>.sg2 holds a file descriptor (string terminator of 1 byte for odd codes,
2 bytes for even ones), then 3 traces of 8 samples of data format <code>: 1 16-bit integer,
2 32-bit integer, 3 20-bit float (groups of 4 samples in 10 bytes: a 16-bit word of four 4-bit
exponents, sample 1 in the lowest bits, then four 16-bit one's complement mantissas;
value = mantissa * 2^exponent), 4 IEEE single, 5 IEEE double. <name>.expected holds the values,
as little-endian 32-bit floats, trace after trace. Every trace descriptor has the strings
"DELAY 0.002", "SOURCE_LOCATION 0.5", "RECEIVER_LOCATION <t>.5 2 3", "CHANNEL_NUMBER <t>" and
"SAMPLE_INTERVAL 0.00025" (t the 1-based trace number).
Run it in this folder; the tests need no python.
"""
import struct

import numpy as np

TRACES = 3
SAMPLES = 8
VALUES = {
    1: [-32768, -1, 0, 1, 300, 32767, -1234, 77],
    2: [-2147483648, -70000, 0, 70000, 16777217, 2147483520, -5, 5],
    3: [(-32767, 0), (-1, 3), (0, 0), (1, 15), (32767, 1), (-200, 7), (5, 2), (-4096, 15)],
    4: [-3.5e30, -1.25, 0.0, 6.103515625e-05, 1.0e20, 3.4028e-10, 2.5, -7.0],
    5: [-2.5e38, -0.1, 0.0, 1.0e-7, 123456.789, 3.0e-300, -1.0, 9.0],
}


def trace_values(code, trace):
    values = VALUES[code]
    # later traces reverse and rotate the values, so that a reader that repeats a trace fails
    values = values[::-1] if trace % 2 else values
    return values[trace:] + values[:trace]


def ones_complement(m):
    return m & 0xFFFF if m >= 0 else (~(-m)) & 0xFFFF


def data_block(code, values, o):
    if code == 1:
        return struct.pack(o + "%dh" % len(values), *values)
    if code == 2:
        return struct.pack(o + "%di" % len(values), *values)
    if code == 4:
        return struct.pack(o + "%df" % len(values), *values)
    if code == 5:
        return struct.pack(o + "%dd" % len(values), *values)
    out = b""
    for g in range(0, len(values), 4):
        group = values[g:g + 4]
        exponents = sum(e << (4 * j) for j, (_, e) in enumerate(group))
        out += struct.pack(o + "H", exponents)
        out += struct.pack(o + "4H", *[ones_complement(m) for m, _ in group])
    return out


def expected_values(code, values):
    if code == 3:
        return [m * 2.0 ** e for m, e in values]
    return values


def string(text, o, terminator_size):
    body = text.encode("ascii")
    return struct.pack(o + "H", 2 + len(body) + terminator_size) + body + b"\0" * terminator_size


def padded(block, multiple=4):
    return block + b"\0" * (-len(block) % multiple)


def write(code, endian):
    o = "<" if endian == "little" else ">"
    terminator_size = 1 if code % 2 else 2
    strings = string("ACQUISITION_DATE 17/DEC/2026", o, terminator_size)
    strings += string("TRACE_SORT AS_ACQUIRED", o, terminator_size)
    strings += struct.pack(o + "H", 0)  # end of the string list
    pointer_bytes = 4 * TRACES
    head = struct.pack(o + "HHHH", 0x3A55, 1, pointer_bytes, TRACES)
    head += struct.pack("BBB", terminator_size, 0, 0) + b"\0" * 21
    first_trace = len(head) + pointer_bytes + len(padded(strings))
    traces = b""
    pointers = []
    expected = []
    for t in range(TRACES):
        values = trace_values(code, t)
        data = data_block(code, values, o)
        texts = ["DELAY 0.002", "SOURCE_LOCATION 0.5", "RECEIVER_LOCATION %d.5 2 3" % (t + 1),
                 "CHANNEL_NUMBER %d" % (t + 1), "SAMPLE_INTERVAL 0.00025"]
        trace_strings = b"".join(string(s, o, terminator_size) for s in texts)
        size = len(padded(32 * b"x" + trace_strings))
        descriptor = struct.pack(o + "HHII", 0x4422, size, len(data), SAMPLES) + struct.pack("B", code)
        descriptor += b"\0" * 19 + trace_strings
        pointers.append(first_trace + len(traces))
        traces += padded(descriptor) + data
        expected += expected_values(code, values)
    out = head + struct.pack(o + "%dI" % TRACES, *pointers) + padded(strings) + traces
    name = "seg2_%d_%s" % (code, endian)
    with open(name + ".sg2", "wb") as f:
        f.write(out)
    with open(name + ".expected", "wb") as f:
        f.write(np.array(expected, dtype="<f4").tobytes())


for code in VALUES:
    for endian in ("little", "big"):
        write(code, endian)
