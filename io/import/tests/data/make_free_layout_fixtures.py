#!/usr/bin/python3
"""Writes the free-layout fixtures of the import tests with numpy, an independent writer.

Every fixture holds a 16-byte file header, then 3 traces, each an 8-byte trace header and 5
samples of one type in one byte order. Beside each fixture <name>.expected holds the 15 sample
values the reader must give, as little-endian 32-bit floats (8-bit samples b as (b - 128) * 16).
Run it in this folder; the tests read the files it writes and need neither python nor numpy.
"""
import numpy as np

FILE_HEADER = 16
TRACE_HEADER = 8
TRACES = 3

VALUES = {
    "u1": [0, 1, 127, 128, 255],
    "i2": [-32768, -1, 0, 1, 32767],
    "i4": [-2147483648, -70000, 0, 70000, 2147483520],
    "f4": [-3.5e30, -1.25, 0.0, 6.103515625e-05, 1.0e20],
    "f8": [-2.5e38, -0.1, 0.0, 1.0e-7, 123456.789],
}


def samples(kind, trace):
    base = np.array(VALUES[kind], dtype=kind)
    # later traces reverse and rotate the values, so that a reader that repeats a trace fails
    return np.roll(base[::-1] if trace % 2 else base, trace)


def expected(kind, values):
    if kind == "u1":
        return (values.astype(np.int32) - 128) * 16
    return values


def write(kind, order):
    name = "free_%s_%s" % (kind, "big" if order == ">" else "little")
    data = bytearray(b"H" * FILE_HEADER)
    wanted = []
    for trace in range(TRACES):
        data += bytes([trace + 1]) * TRACE_HEADER
        values = samples(kind, trace)
        data += values.astype(order + kind).tobytes()
        wanted.append(expected(kind, values).astype("<f4"))
    with open(name + ".bin", "wb") as out:
        out.write(data)
    with open(name + ".expected", "wb") as out:
        out.write(np.concatenate(wanted).astype("<f4").tobytes())


def ibm_bytes(value):
    """The 4 bytes (most significant first) of an IBM System/360 single: sign bit, 7-bit
    base-16 exponent biased by 64, 24-bit fraction in [1/16, 1)."""
    if value == 0:
        return bytes(4)
    sign = 0x80 if value < 0 else 0
    value = abs(value)
    exponent = 64
    while value >= 1:
        value /= 16
        exponent += 1
    while value < 1 / 16:
        value *= 16
        exponent -= 1
    fraction = int(round(value * (1 << 24)))
    return bytes([sign | exponent]) + fraction.to_bytes(3, "big")


def write_ibm():
    """IBM floats: 1.0 is 41 10 00 00 and -118.625 is C2 76 A0 00 in the format description."""
    values = [0.0, 1.0, -118.625, 0.15625, 1024.0]
    assert ibm_bytes(-118.625) == bytes([0xC2, 0x76, 0xA0, 0x00])
    data = bytearray(b"H" * FILE_HEADER)
    wanted = []
    for trace in range(TRACES):
        data += bytes([trace + 1]) * TRACE_HEADER
        row = np.roll(values, trace)
        for value in row:
            data += ibm_bytes(value)
        wanted.append(np.array(row, dtype="<f4"))
    with open("free_ibm_big.bin", "wb") as out:
        out.write(data)
    with open("free_ibm_big.expected", "wb") as out:
        out.write(np.concatenate(wanted).astype("<f4").tobytes())


write_ibm()
for kind in VALUES:
    for order in "<>":
        if kind == "u1" and order == ">":
            continue
        write(kind, order)
