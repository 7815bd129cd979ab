#!/usr/bin/python3
"""Writes SPIKE.DZT, a one-channel 16-bit radar file of 24 scans of 64 samples, all at the zero
level 32768 but for one spike of +20000 at scan 12, sample 40 (both counted from 1), and
SPIKE.expected, the samples a reader must give (little-endian 32-bit floats, scan after scan:
the value minus the zero level, the first two samples of each scan being the scan header).

The 1024-byte header follows the published file layout: tag 0x00FF, data offset, samples per
scan, bits per sample, zero level (16-bit words at bytes 0-9); scans per second, scans per
metre, metres per mark, position and range in ns (floats at bytes 10-29); one channel at byte 52.
Only struct is needed: run it in this folder.
"""
import struct

SCANS, SAMPLES = 24, 64
SPIKE_SCAN, SPIKE_SAMPLE, SPIKE = 12, 40, 20000

header = bytearray(1024)
struct.pack_into("<HHHHH", header, 0, 0x00FF, 1024, SAMPLES, 16, 32768)
struct.pack_into("<fffff", header, 10, 64.0, 50.0, 2.0, 0.0, 40.0)
struct.pack_into("<H", header, 30, 1)
struct.pack_into("<H", header, 52, 1)

data = bytearray(header)
expected = []
for scan in range(1, SCANS + 1):
    for sample in range(1, SAMPLES + 1):
        value = SPIKE if (scan, sample) == (SPIKE_SCAN, SPIKE_SAMPLE) else 0
        data += struct.pack("<H", 32768 + value)
        expected.append(float(value))

with open("SPIKE.DZT", "wb") as f:
    f.write(data)
with open("SPIKE.expected", "wb") as f:
    f.write(struct.pack("<%df" % len(expected), *expected))
