#!/usr/bin/env python3
"""Writes the layer-show fixtures of this folder byte by byte with struct (little endian)."""
import struct


def short_string(text, width=20):
    data = text.encode("latin-1")
    return struct.pack("<B", len(data)) + data + b"\0" * (width - len(data))


def header(record_format, increment, start):
    return (struct.pack("<5h", 100, 1, record_format, 0, 0) + struct.pack("<3f", increment, start, 2.5)
            + struct.pack("<7i", *([0] * 7)) + short_string("m") + short_string("ns") + short_string("m/ns")
            + short_string("") * 2)


def old_record(i):
    data = struct.pack("<fi", (i - 1) * 0.5, 0)
    for k in range(1, 11):
        data += struct.pack("<4f", 10.0 * k + i, 0.5 * k, 0.1, -k)
    return data


def new_record(i):
    data = struct.pack("<fi", (i - 1) * 0.25, 0)
    for k in range(1, 101):
        data += struct.pack("<7f", float(k + i), 0.25 * k, 0.08, float(i), 0, 0, 0)
    return data


def entry(text, used, low, high):
    data = text.encode("latin-1")
    return struct.pack("<B", len(data)) + data + b"\0" * (40 - len(data)) + struct.pack("<Bff", used, low, high)


EMPTY = entry("", 0, 1e10, -1e10)


def code_table(layers):
    data = b""
    for s in range(1, 11):
        for k in range(1, layers + 1):
            data += entry("clay%d" % s, 1, float(k), float(k + s)) if (s + k) % 7 == 0 else EMPTY
    return data


def colors(width):
    data = b""
    for k in range(1, 101):
        data += struct.pack("<iB", k * 0x010203, k % 2)
        if width == 6:
            data += struct.pack("<B", 1 if k % 3 == 0 else 0)
    return data


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


write("OLD.LAY", header(0, 0.5, 10.0) + b"".join(old_record(i) for i in range(1, 4)))
write("NEW.LAY", header(1, 0.25, -2.0) + b"".join(new_record(i) for i in range(1, 3)))
write("OLD.COD", code_table(10))
write("NEW.COD", code_table(100))
write("NEW.lco", colors(6))
write("OLD.lco", colors(5))
