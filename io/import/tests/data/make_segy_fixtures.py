#!/usr/bin/python3
"""Writes the SEG-Y fixtures of the import tests with segyio, an independent writer and reader.

For every sample format (1 IBM float, 2 32-bit integer, 3 16-bit integer, 5 IEEE float,
8 signed byte) and both byte orders, segy_<format>_<big|little>.sgy holds the 3600-byte
file header and 3 traces of 6 samples. segy_<...>.expected holds the samples segyio reads back
from that file, as little-endian 32-bit floats, trace after trace: the reference of the reader.
segyio (1.8) miscounts the trace length of format 8, so that fixture takes the headers of the
format-3 file segyio wrote, with the format code 8 and the samples as signed bytes.

Header values, the same in every fixture (the tests check them):
- binary header: sample interval 100 (microseconds), 6 samples per trace;
- textual header line 2: "TRACE INTERVAL 0.25";
- trace t (0-based): field record 7, trace number t + 1, coordinate scaler -100, group X and Y
  300 t and 400 t, source X and Y 100 and 200, elevation scaler 10, receiver elevation 12,
  delay 5, day 33, hour 10, minute 20, second 30, bytes 193-196 the values 0, 4, 4.
Run it in this folder with python3-segyio installed; the tests need neither python nor segyio.
"""
import numpy as np
import segyio

SAMPLES = 6
TRACES = 3
VALUES = {
    1: ("f4", [-2.5, 0.15625, 118.625, -1.0e10, 3.14159, 6.5e-5]),
    2: ("i4", [-2147483648, -70000, 0, 70000, 16777217, 2147483520]),
    3: ("i2", [-32768, -1, 0, 1, 12345, 32767]),
    5: ("f4", [-3.5e15, -1.25, 0.0, 6.103515625e-05, 1.0e19, 3.4028e-10]),
    8: ("i1", [-128, -1, 0, 1, 100, 127]),
}
MARKERS = [0, 4, 4]


def trace_values(code, trace):
    kind, values = VALUES[code]
    base = np.array(values, dtype=kind)
    # later traces reverse and rotate the values, so that a reader that repeats a trace fails
    return np.roll(base[::-1] if trace % 2 else base, trace)


def write(code, endian):
    name = "segy_%d_%s" % (code, endian)
    spec = segyio.spec()
    spec.format = code
    spec.samples = range(SAMPLES)
    spec.tracecount = TRACES
    spec.endian = endian
    with segyio.create(name + ".sgy", spec) as f:
        f.text[0] = segyio.tools.create_text_header(
            {1: "SYNTHETIC FIXTURE OF THE IMPORT TESTS", 2: "TRACE INTERVAL 0.25"})
        f.bin.update({segyio.BinField.Interval: 100, segyio.BinField.Samples: SAMPLES})
        for t in range(TRACES):
            f.header[t] = {
                segyio.TraceField.FieldRecord: 7,
                segyio.TraceField.TraceNumber: t + 1,
                segyio.TraceField.SourceGroupScalar: -100,
                segyio.TraceField.GroupX: 300 * t,
                segyio.TraceField.GroupY: 400 * t,
                segyio.TraceField.SourceX: 100,
                segyio.TraceField.SourceY: 200,
                segyio.TraceField.ElevationScalar: 10,
                segyio.TraceField.ReceiverGroupElevation: 12,
                segyio.TraceField.DelayRecordingTime: 5,
                segyio.TraceField.DayOfYear: 33,
                segyio.TraceField.HourOfDay: 10,
                segyio.TraceField.MinuteOfHour: 20,
                segyio.TraceField.SecondOfMinute: 30,
                segyio.TraceField.CROSSLINE_3D: MARKERS[t],
                segyio.TraceField.TRACE_SAMPLE_COUNT: SAMPLES,
                segyio.TraceField.TRACE_SAMPLE_INTERVAL: 100,
            }
            f.trace[t] = trace_values(code, t)
    with segyio.open(name + ".sgy", ignore_geometry=True, endian=endian) as f:
        assert f.bin[segyio.BinField.Format] == code
        read = np.concatenate([np.asarray(f.trace[t], dtype="<f4") for t in range(TRACES)])
    with open(name + ".expected", "wb") as out:
        out.write(read.astype("<f4").tobytes())


def write_signed_bytes(endian):
    """Format 8 from the format-3 file of the same byte order: format code and samples replaced."""
    with open("segy_3_%s.sgy" % endian, "rb") as source:
        data = source.read()
    order = "big" if endian == "big" else "little"
    out = bytearray(data[:3600])
    out[3224:3226] = (8).to_bytes(2, order)
    expected = []
    for t in range(TRACES):
        start = 3600 + t * (240 + 2 * SAMPLES)
        out += data[start:start + 240]
        values = trace_values(8, t)
        out += values.astype("i1").tobytes()
        expected.append(values.astype("<f4"))
    with open("segy_8_%s.sgy" % endian, "wb") as f:
        f.write(out)
    with open("segy_8_%s.expected" % endian, "wb") as f:
        f.write(np.concatenate(expected).tobytes())


for code in VALUES:
    for endian in ("big", "little"):
        if code == 8:
            write_signed_bytes(endian)
        else:
            write(code, endian)
