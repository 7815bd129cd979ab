#!/usr/bin/python3
"""Writes the radar fixtures of the import tests with struct and numpy, from the layouts of the
instruments' files (an independent writer of the same bytes the readers take apart).

Beside each data file <name>.expected holds the sample values a reader must give, trace after
trace, as little-endian 32-bit floats. Run it in this folder; the tests read the files it
writes and need neither python nor numpy.
"""
import struct

import numpy as np


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


def write_expected(name, values):
    write(name + ".expected", np.asarray(values, dtype="<f4").tobytes())


# --- PulseEkko: .HD text header, .DT1 traces of a 128-byte header and the samples -------------

def hd_lines(traces, samples, window, step, blank_lines):
    keys = [("NUMBER OF TRACES   = ", traces), ("NUMBER OF PTS/TRC  = ", samples),
            ("TIMEZERO AT POINT  = ", 2.0), ("TOTAL TIME WINDOW  = ", window),
            ("STARTING POSITION  = ", 1.5), ("FINAL POSITION     = ", 4.5),
            ("STEP SIZE USED     = ", step), ("POSITION UNITS     = ", "m"),
            ("NOMINAL FREQUENCY  = ", 250.0), ("ANTENNA SEPARATION = ", 0.5)]
    head = ["1234", "Data Collected with fixture sonde", "2026-12-17"]
    lines = head + ([""] * 3 if blank_lines else [])
    for key, value in keys:
        lines.append(key + str(value))
        if blank_lines:
            lines.append("")
    lines.append("TRACE NUMBER       = 1")
    return "\r\n".join(lines) + "\r\n"


def dt1_trace(number, values, sixteen_bit, marker_comment=None):
    words = [0.0] * 25
    words[0] = number                 # trace number
    words[1] = 1.5 + 0.5 * (number - 1)  # position
    words[2] = len(values)            # samples
    words[3] = 100.0 + number         # topography
    words[6] = 60.0                   # time window
    words[23] = 3600.0 + number       # time of the trace
    comment = b""
    if marker_comment is not None:
        words[24] = 1.0
        comment = marker_comment.encode("ascii")
    header = struct.pack("<25f", *words) + comment.ljust(28, b"\0")
    sample_type = "<i2" if sixteen_bit else "<f4"
    return header + np.asarray(values, dtype=sample_type).tobytes()


def pulseekko(name, sixteen_bit, blank_lines):
    samples = 6
    traces = [np.array([1000 * t + 37 * i - 90 for i in range(samples)]) for t in range(1, 4)]
    if not sixteen_bit:
        traces = [trace * 0.25 - 0.125 for trace in traces]
    write(name + ".HD", hd_lines(3, samples, 60.0, 0.5, blank_lines).encode("ascii"))
    data = b"".join(dt1_trace(t + 1, traces[t], sixteen_bit, "pipe crossing" if t == 1 else None)
                    for t in range(3))
    write(name + ".DT1", data)
    write_expected(name, np.concatenate(traces))


pulseekko("LINE1", sixteen_bit=False, blank_lines=True)
pulseekko("LINE2", sixteen_bit=True, blank_lines=False)
