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


# --- MALA: .RAD text header, samples without trace headers, marker files -----------------------

def rad_colon(samples, frequency, traces, extra=()):
    lines = ["SAMPLES:%d" % samples, "FREQUENCY:%g" % frequency, "FREQUENCY STEPS: 1",
             "SIGNAL POSITION: 0", "RAW SIGNAL POSITION: 0", "DISTANCE FLAG: 1", "TIME FLAG: 0",
             "PROGRAM FLAG: 0", "EXTERNAL FLAG: 0", "TIME INTERVAL: 0", "DISTANCE INTERVAL: 0.020000",
             "OPERATOR:", "CUSTOMER:", "SITE:", "ANTENNAS:500MHz shielded", "ANTENNA ORIENTATION:",
             "ANTENNA SEPARATION: 0.180000", "COMMENT:bridge deck  north lane",
             "TIMEWINDOW:%g" % (samples * 1000.0 / frequency), "STACKS: 1", "STACK EXPONENT: 1",
             "STACKING TIME: 0", "LAST TRACE: %d" % traces, "STOP POSITION: 12.5",
             "SYSTEM CALIBRATION: 0", "START POSITION: 2.5"]
    return ("\r\n".join(lines + list(extra)) + "\r\n").encode("ascii")


def clip_mala(values, dc):
    return np.clip(np.asarray(values, dtype=np.int64) - dc, -32000, 32000)


def mala_rd3():
    samples = 8
    edge = [-32768, 32001, 32000, -32000, 0, 1, -1, 12345]
    traces = [edge] + [[100 * t + 7 * i for i in range(samples)] for t in range(2, 5)]
    write("PROF1.RAD", rad_colon(samples, 2000.0, 4))
    write("PROF1.RD3", np.asarray(traces, dtype="<i2").tobytes())
    # a title, a repeated trace, a zero entry: traces 2 and 4 carry a marker
    write("PROF1.MRK", b"trace\r\n2\r\n2\r\n0\r\n4\r\n")
    write_expected("PROF1", clip_mala(traces, 0).ravel())
    # baseline file of a grid: three title lines, baseline start 100/200 and end 100/300, the
    # default angle 5, then PROF1 crossing the baseline 0.02 m into the line at 90 degrees, 10 m on
    write("PROF1.obm", b"grid\r\nbaseline\r\nlines\r\n100\r\n200\r\n100\r\n300\r\n5\r\n"
                       b"prof1\r\n0.02\r\n90\r\n10\r\n")


def mala_rd7():
    samples = 5
    traces = [[-2000000000, -70000, 0, 70000, 2000000000], [1, 2, 3, 4, 5]]
    write("PROF7.RAD", rad_colon(samples, 1000.0, 2))
    write("PROF7.RD7", np.asarray(traces, dtype="<i4").tobytes())
    write_expected("PROF7", np.asarray(traces, dtype=np.float64).ravel())  # InputScaling 1


def mala_two_channels():
    samples = 6
    scans = 3
    extra = ["NUMBER_OF_CH:2", "CH_X_OFFSETS:0.100000 -0.100000", "CH_Y_OFFSETS:0.250000 0.500000"]
    write("MULTI.RAD", rad_colon(samples, 1000.0, scans, extra))
    channel = {1: [], 2: []}
    data = b""
    for s in range(1, scans + 1):
        for c in (1, 2):
            trace = [1000 * c + 10 * s + i for i in range(samples)]
            channel[c].append(trace)
            data += np.asarray(trace, dtype="<i2").tobytes()
    write("MULTI.RD3", data)
    # input trace 3 is the first channel of the second scan
    write("MULTI.MRK", b"trace\r\n3\r\n")
    for c in (1, 2):
        write_expected("MULTI_ch%d" % c, clip_mala(channel[c], 0).ravel())


def mala_comma():
    samples = 4
    lines = ["500.000000 ,Sampling frequency"] + ["0 ,unused"] * 4 + ["%d ,Number of samples" % samples]
    lines += ["0 ,unused"] * 2 + ["3.5 ,start time   :"] + ["0 ,unused"] * 19 + ["100 ,dc offset"]
    write("COMMA.RAD", ("\r\n".join(lines) + "\r\n").encode("ascii"))
    traces = [[100, 32200, -31950, 0], [-32768, 32767, 5, 99]]
    write("COMMA.RD3", np.asarray(traces, dtype="<i2").tobytes())
    write_expected("COMMA", clip_mala(traces, 100).ravel())


def mala_rd6():
    samples = 4
    write("AREA.RAD", rad_colon(samples, 1000.0, 6))
    write("AREA.RHD", b"GRID\r\nLINES: 2\r\nX0: 0\r\nY0: 0\r\nDX: 0.05\r\nDY: 0.5\r\nNX: 4\r\nNY: 3\r\n")
    data = struct.pack("<i", 77)
    traces = []
    for t in range(1, 7):
        trace = [10 * t + i for i in range(samples)]
        traces.append(trace)
        data += struct.pack("<i", 1000 + t) + np.asarray(trace, dtype="<i2").tobytes()
    write("AREA_1.RD6", data)
    write_expected("AREA_1", np.asarray(traces).ravel())


def impulse_radar():
    samples = 5
    lines = ["HEADER VERSION: 10", "DATA VERSION: 32", "DATE: 2026-12-17", "START TIME: 10:00:00",
             "STOP TIME: 10:05:00", "ANTENNA: 450 MHz", "ANTENNA SEPARATION: 0.2000",
             "SAMPLES: %d" % samples, "SIGNAL POSITION: 0.0", "CLIPPED SAMPLES: 0", "RUNS: 1",
             "MAX STACKS: 1", "AUTOSTACKS: 1", "FREQUENCY: 5000.0", "TIMEWINDOW: 1.0",
             "LAST TRACE: 3", "TRIG SOURCE: wheel", "TIME INTERVAL: 0", "USER DISTANCE INTERVAL: 0.025",
             "DISTANCE INTERVAL: 0.025", "STOP POSITION: 0.05"]
    write("SCAN.iprh", ("\r\n".join(lines) + "\r\n").encode("ascii"))
    traces = [[-1000000, -5, 0, 5, 1000000], [10, 20, 30, 40, 50], [7, 7, 7, 7, 7]]
    write("SCAN.iprb", np.asarray(traces, dtype="<i4").tobytes())
    write("SCAN.MRK", b"marks\r\n3\r\n")
    write_expected("SCAN", np.asarray(traces, dtype=np.float32).ravel() * np.float32(0.0001))


mala_rd3()
mala_rd7()
mala_two_channels()
mala_comma()
mala_rd6()
impulse_radar()


# --- RADAN: .DZT headers per channel, then scans of interleaved channel traces -----------------

def dzt_header(samples, bits, channels, data_offset=1024, scans_per_metre=50.0, time_range=40.0,
               position=-2.5, gain=None, text=b"", history=b"", text_offset=None, history_offset=None):
    header = bytearray(max(data_offset, 128))
    struct.pack_into("<HHHHH", header, 0, 0x00FF, data_offset, samples, bits, 32768 if bits == 16 else 128)
    struct.pack_into("<fffff", header, 10, 64.0, scans_per_metre, 2.0, position, time_range)
    struct.pack_into("<H", header, 30, 1)
    # 2026-12-17 10:15:42: seconds/2 in bits 0-4, minutes 5-10, hours 11-15; day, month, years since 1980
    struct.pack_into("<HH", header, 32, (10 << 11) | (15 << 5) | 21, ((2026 - 1980) << 9) | (12 << 5) | 17)
    areas = [0, 0, 0, 0, 0, 0]
    position_in_header = 128
    if gain is not None:
        block = struct.pack("<H", len(gain)) + struct.pack("<%df" % len(gain), *gain)
        header[position_in_header:position_in_header + len(block)] = block
        areas[0:2] = [position_in_header, len(block)]
        position_in_header += len(block) + 8
    if text:
        offset = text_offset if text_offset is not None else position_in_header
        header[offset:offset + len(text)] = text
        areas[2:4] = [offset, len(text)]
        position_in_header = offset + len(text) + 8
    if history:
        offset = history_offset if history_offset is not None else position_in_header
        header[offset:offset + len(history)] = history
        areas[4:6] = [offset, len(history)]
    struct.pack_into("<6H", header, 40, *areas)
    struct.pack_into("<H", header, 52, channels)
    return bytes(header)


def dzt_expected(traces, bits, scaling=1.0):
    out = []
    for trace in traces:
        t = np.asarray(trace, dtype=np.float64)
        if bits == 16:
            values = t - 32768
        elif bits == 8:
            values = (t - 128) * 16 * scaling
        else:
            values = (np.asarray(trace, dtype=np.float32) * np.float32(scaling)).astype(np.float64)
        values[0:2] = values[2] if bits == 32 else 0
        out.append(values)
    return np.concatenate(out)


def draw_mark(trace, bits, sign):
    step, top = (128, 255) if bits == 8 else (32768, 65535)
    for i in range(1, len(trace) // 10 + 1):
        s = sign if (i // 10) % 2 == 0 else -sign
        trace[i - 1] = min(max(trace[i - 1] + s * step, 0), top)


def radan16():
    samples = 40
    text = b"LINE!1" + bytes(range(65, 91)) * 9  # cut to 230 characters
    text = text[:230]
    gain = [float(g) for g in range(-2, 22, 2)]  # 12 values
    header = dzt_header(samples, 16, 1, gain=gain, text=text)
    traces = [[32768 + 100 * t + i for i in range(samples)] for t in range(1, 6)]
    traces[1][1] = 57600  # positive mark on trace 2
    stored = [list(trace) for trace in traces]
    expected = [list(trace) for trace in traces]
    draw_mark(expected[1], 16, 1)
    draw_mark(expected[2], 16, 1)  # drawn again on the trace after the mark
    write("RADAN16.DZT", header + np.asarray(stored, dtype="<u2").tobytes())
    write_expected("RADAN16", dzt_expected(expected, 16))
    # GPS file: start 50 30.5' N, 8 15.0' E at 10:15:00.00, ticks 1000 and 61000, end time 0
    start = struct.pack("<iidddd", 0, 1000, 5030.5, 815.0, 123.5, 101500.00)
    end = struct.pack("<iidddd", 0, 61000, 5031.0, 816.0, 124.5, 0.0)
    entries = struct.pack("<ii", 0, 1000) + struct.pack("<ii", 4, 5000)
    write("RADAN16.TMF", start + entries + end)


def radan8():
    samples = 20
    header = dzt_header(samples, 8, 1, data_offset=512)
    traces = [[128 + 3 * t + i for i in range(samples)] for t in range(1, 4)]
    traces[0][1] = 225  # positive mark
    write("RADAN8.DZT", header + np.asarray(traces, dtype="u1").tobytes())
    expected = [list(trace) for trace in traces]
    draw_mark(expected[0], 8, 1)
    draw_mark(expected[1], 8, 1)
    write_expected("RADAN8", dzt_expected(expected, 8))


def radan32():
    samples = 8
    header = dzt_header(samples, 32, 1, data_offset=512)  # read from byte 131072
    traces = [[-3000000 + 1000 * t + 7 * i for i in range(samples)] for t in range(1, 4)]
    traces[0][1] = 0
    traces[1][1] = np.int32(np.uint32(0xE4000000).view(np.int32))  # wheel mark
    traces[2][1] = 5                                                 # system mark
    data = header + bytes(131072 - len(header)) + np.asarray(traces, dtype="<i4").tobytes()
    write("RADAN32.DZT", data)
    write_expected("RADAN32", dzt_expected(traces, 32, 0.01))
    dzx = ["<?xml version=\"1.0\"?>", "<DZX>", "<WayPt>", "  <scan>0</scan>",
           "  <localCoords>1.5,2.0</localCoords>", "  <scan>2</scan>", "  <localCoords>11.5,4.0</localCoords>",
           "</WayPt>", "<scan>1</scan>", "<mark>User</mark>", "</DZX>"]
    write("RADAN32.DZX", ("\r\n".join(dzx) + "\r\n").encode("ascii"))


def radan_two_channels():
    samples = 20
    data = dzt_header(samples, 16, 2) + dzt_header(samples, 16, 2)
    expected = {1: [], 2: []}
    for s in range(1, 4):
        for c in (1, 2):
            trace = [32768 + 1000 * c + 10 * s + i for i in range(samples)]
            if s == 2 and c == 1:
                trace[1] = 57600
            data += np.asarray(trace, dtype="<u2").tobytes()
            expected[c].append(list(trace))
    # the mark of scan 2 is drawn into channel 1 of scan 2 and again into the next trace
    draw_mark(expected[1][1], 16, 1)
    draw_mark(expected[2][1], 16, 1)
    write("RADAN2CH.DZT", data)
    for c in (1, 2):
        write_expected("RADAN2CH_ch%d" % c, dzt_expected(expected[c], 16))


def radan_history():
    history = b"xx;" + struct.pack("<h", -3) + struct.pack("<3f", 1.0, 2.0, 3.0)
    write("HISTGAIN.DZT", dzt_header(16, 16, 1, history=history))
    # a history area straight after the text area is passed over by the header's walk
    text = b"abc"
    write("HISTSKIP.DZT", dzt_header(16, 16, 1, text=text, text_offset=200, history=history, history_offset=203))


def radan_mixed_channels():
    # two channels whose headers differ: samples per trace, time range, scans per metre, gain, text
    counts = {1: 40, 2: 24}
    data = dzt_header(counts[1], 16, 2, time_range=40.0, scans_per_metre=50.0, gain=[1.0, 2.0, 3.0],
                      text=b"CHANNEL!ONE")
    data += dzt_header(counts[2], 16, 2, time_range=12.0, scans_per_metre=25.0, gain=[4.0, 5.0], text=b"CHANNEL!TWO")
    expected = {1: [], 2: []}
    for s in range(1, 4):
        for c in (1, 2):
            trace = [32768 + 1000 * c + 100 * s + i for i in range(counts[c])]
            if s == 2 and c == 1:
                trace[1] = 57600
            data += np.asarray(trace, dtype="<u2").tobytes()
            expected[c].append(list(trace))
    draw_mark(expected[1][1], 16, 1)
    draw_mark(expected[2][1], 16, 1)
    write("RADANMIX.DZT", data)
    for c in (1, 2):
        write_expected("RADANMIX_ch%d" % c, dzt_expected(expected[c], 16))


radan16()
radan8()
radan32()
radan_two_channels()
radan_mixed_channels()
radan_history()


# --- IDS: tagged header area, data header, traces after 4-byte tags ----------------------------

def ids_number(value, width=16):
    return ("%*.6f" % (width, value)).encode("ascii")


def ids_tag(text):
    # digits may be stored as byte values: "FI00" is written as 'F', 'I', 0, 0
    return bytes(ord(c) - 48 if c.isdigit() else ord(c) for c in text)


def ids_antennas(tag, positions):
    block = tag.encode("ascii")
    for a in range(8):
        x, y = positions[a] if a < len(positions) else (0.0, 0.0)
        block += ids_number(x) + ids_number(y) + ids_number(0.0) + ids_number(1.0, 5)
    return block


def ids_file(name, traces, tags, sixteen_bit, tx, rx, reverse=0.0, shuffled=False, junk_before=None):
    """tags: the trace tag word of each trace; tx, rx: (x, y) of antenna 1."""
    samples = len(traces[0])
    blocks = {
        "FI00": ids_tag("FI00") + ids_number(reverse),
        "FX00": b"FX00" + ids_number(10.0),
        "AC10": b"AC10" + struct.pack("<4i", 0, 1, 0, 1),
        "AM00": b"AM00" + b"l" + ids_number(5.0) + ids_number(10.0) + b"\0\0\0",
        "ATX0": ids_antennas("ATX0", [tx]),
        "ARX0": ids_antennas("ARX0", [rx]),
    }
    order = ["FI00", "FX00", "AC10", "AM00", "ATX0", "ARX0"]
    if shuffled:  # another order and a tag this reader does not know
        order = ["ARX0", "AM00", "FX00", "ATX0", "AC10", "FI00"]
        blocks["ZZ99"] = b"ZZ99" + b"unknown block..."
        order.insert(2, "ZZ99")
    area = b"".join(blocks[k] for k in order)
    assert all(len(blocks[k]) % 4 == 0 for k in order)
    data = b"IDSF" + struct.pack("<H", 64) + b"\0" * 58 + area
    description = b"IDS dt 5e-8 x y z 0.05 0.02 0.1".ljust(160, b" ")
    words = [0, len(traces), samples, 0, 0, 0, 0, 0, 1, 4, 0]
    data += struct.pack("<I", 267592) + struct.pack("<11i", *words) + description
    sample_type = "<i2" if sixteen_bit else "<i4"
    for t, trace in enumerate(traces):
        if junk_before == t:
            data += struct.pack("<I", 7)
        data += struct.pack("<I", tags[t]) + np.asarray(trace, dtype=sample_type).tobytes()
    write(name, data)
    write_expected(name.split(".")[0], np.concatenate(traces))


def ids_fixtures():
    def traces(channel, count, samples, scale):
        return [np.array([scale * (1000 * channel + 100 * t + i - 3) for i in range(samples)]) for t in range(count)]
    marked = 0x00303652   # bytes 82, 54, 48, 0: reduces to 1618, marker 1
    gps = 1874
    ids_file("LID10001.dt", traces(1, 4, 6, 1000), [82, marked, gps, 82 + 3145728], False,
             tx=(0.3, 0.2), rx=(0.1, 0.4), junk_before=3)
    ids_file("LID20001.dt", traces(2, 4, 6, 1000), [82, 82, 82, 82], False, tx=(0.5, 0.6), rx=(0.3, 0.4))
    write("mark0001.txt", b"trace marker\r\n1 4\r\n7\r\n")
    ids_file("LINE0001.DT", traces(3, 3, 5, 1), [82, 82, 82], True, tx=(0.3, 0.2), rx=(0.1, 0.4),
             reverse=1.0, shuffled=True)
    write("MARK0001.TXT", b"trace marker\r\nm 2\r\n")


ids_fixtures()


# --- GEOSCAN32: 1536-byte header, a float per sample, trace records of 36 or 44 bytes ------------

FILETIME_2026_06_15_12_30_45_250 = (1781526645 + 11644473600) * 10000000 + 2500000


def geoscan32(name, version, traces, spacing_mm, start_mm, trailing):
    samples = len(traces[0])
    header = bytearray(1536)
    struct.pack_into("<i", header, 4, version)
    struct.pack_into("<ii", header, 24, len(traces), samples)
    struct.pack_into("<I", header, 36, 40 * samples)          # time window: 40 per sample
    struct.pack_into("<Iq", header, 44, spacing_mm, start_mm)
    struct.pack_into("<Q", header, 80, FILETIME_2026_06_15_12_30_45_250)
    data = bytes(header) + np.zeros(samples, dtype="<f4").tobytes()
    for t, trace in enumerate(traces):
        record = struct.pack("<Q", FILETIME_2026_06_15_12_30_45_250 + t * 10000000)
        record += struct.pack("<4i", 100 * t, 2000 + 10 * t, 3000, -500)
        record += struct.pack("<iIi", 0, 2 if t == 1 else 0, 0)
        if version != 1:
            record += b"\0" * 8
        data += record + np.asarray(trace, dtype="<f4").tobytes()
    write(name, data + trailing)
    write_expected(name.split(".")[0], np.concatenate(traces))


geoscan32("GS32V1.prd", 1, [np.linspace(-1, 1, 5) * (t + 1) for t in range(3)], 0, 0, b"\x11" * 60)
geoscan32("GS32V2.prd", 2, [np.arange(4, dtype=np.float32) * 0.5 - t for t in range(2)], 50, 1000, b"")


# --- INFRASENSE: 768-byte header, 768-byte records of two 12-bit channels and a count ------------

def infrasense():
    header = bytearray(768)
    struct.pack_into("<if", header, 105, 100, 10.0)   # start count C0, counts per unit D
    header[126:132] = b"  25.0"
    header[168:174] = b"  30.0"
    data = bytes(header)
    ch1, ch2 = [], []
    counts = [90, 100, 0, 120]   # before the start, the start, a blank trace, after it
    for t, count in enumerate(counts):
        groups = []
        for i in range(254):
            if count == 0:
                groups.append((0, 0, 0))
            elif i == 0:
                groups.append((52, 242 if t != 3 else 10, 1))
            else:
                groups.append(((7 * i + t) % 256, (i * 37 + 5 * t) % 256, (i + 3 * t) % 256))
        record = b"".join(bytes(g) for g in groups) + struct.pack("<i", count) + b"\0\0"
        data += record
        for b1, b2, b3 in groups:
            low = b2 & 15
            ch1.append((low - 16 if low >= 8 else low) * 256 + b1)
            word = (b3 << 8) | ((b2 >> 4) * 16)
            ch2.append(word - 65536 if word >= 32768 else word)
    write("INFRA.dat", data)
    write_expected("INFRA_ch1", ch1)
    write_expected("INFRA_ch2", ch2)


infrasense()


# --- UWB-MEODAT: records of a 36-byte header (samples, channel byte) and float samples ----------

def uwb_meodat():
    samples = 8
    data = b""
    expected = {1: [], 2: []}
    for s, channels in enumerate([(1, 2), (1, 2), (2, 1)]):
        for c in channels:
            header = bytearray(36)
            struct.pack_into("<H", header, 8, samples)
            header[13] = c
            trace = [0.25 * (100 * c + 10 * s + i) for i in range(samples)]
            data += bytes(header) + np.asarray(trace, dtype="<f4").tobytes()
            expected[c].append(trace)
    write("UWB.dat", data)
    for c in (1, 2):
        write_expected("UWB_ch%d" % c, np.concatenate(expected[c]))


uwb_meodat()


# --- DECOD: 1536-byte header of words, then scans of four words and unsigned 16-bit samples -----

def decod(name, channels):
    samples = 6
    header = bytearray(1536)
    words = {13: 100, 22: 500, 61: channels, 62: 20, 66: samples + 4}
    for number, value in words.items():
        struct.pack_into("<H", header, 2 * (number - 1), value)
    struct.pack_into("<f", header, 1472, 50.0)   # wheel radius in mm
    data = bytes(header)
    expected = {c: [] for c in range(channels)}
    for s, count in enumerate([0, 100, 70000]):
        for c in range(channels):
            trace = [32768 + 1000 * c - 300 * s + 7 * i for i in range(samples)]
            data += struct.pack("<4H", 1, 2, count & 0xFFFF, count >> 16) + struct.pack("<%dH" % samples, *trace)
            expected[c] += [v - 32768 for v in trace]
    write(name, data)
    for c in range(channels):
        write_expected("%s_ch%d" % (name.split(".")[0], c + 1), expected[c])


decod("DECOD2.dat", 2)
decod("DECOD4.dat", 4)


# --- TRS2000: .IXC text header, .DAT of 16-bit samples ----------------------------------------

def trs2000():
    samples = 6
    lines = ["1:1#3\\first part\\0.0\\1.5", "\\%d\\0.5\\-1.0\\" % samples, "operator: fixture line",
             "1:2#4\\second part\\1.5\\3.0"]
    write("LINE01.IXC", ("\r\n".join(lines) + "\r\n").encode("ascii"))
    traces = [[-32768, 32767, 0, -1, 1, 100 * t] for t in range(1, 5)]
    write("LINE01.DAT", np.asarray(traces, dtype="<i2").tobytes())
    write_expected("LINE01", np.asarray(traces).ravel())


trs2000()


# --- UTSI: .HDR of length-prefixed texts and single bytes, .DAT traces and a marker byte --------

def utsi_text(text):
    data = text.encode("ascii")
    return bytes([len(data)]) + data


def utsi(name, bits, marker_bytes):
    samples = 5
    head = [utsi_text(t) for t in ("UTSI", "V2.1", "unused")]
    head += [utsi_text(t) for t in ("road survey", "lane 2", "north bound")]
    head += [bytes([7, 2]), bytes([1, 2, 3])]                  # time range (2 + 1) * 20 = 60
    pairs = [("Range", "50"), ("Gain", "high"), ("Step", "2 5 mm"), ("Separation", "0.1"),
             ("TimeZero", "2.5"), ("Samples", str(samples)), ("Bits", str(bits))]
    head += [utsi_text(k) + utsi_text(v) for k, v in pairs]
    write(name + ".HDR", b"".join(head))
    sample_type = "<i2" if bits == 16 else "<i4"
    big = 32767 if bits == 16 else 2000000000
    traces = [[big, -big + t, 10 * t, -7, t] for t in range(1, len(marker_bytes) + 1)]
    data = b"".join(np.asarray(trace, dtype=sample_type).tobytes() + bytes([m]) for trace, m in zip(traces, marker_bytes))
    write(name + ".DAT", data)
    # the first sample of every trace is not taken
    write_expected(name, np.concatenate([[0] + trace[1:] for trace in traces]))


utsi("UTSI16", 16, [0, ord("D"), ord("x")])
utsi("UTSI32", 32, [0, 0])


# --- OSU DZ2: 1024-byte text header of 13 fields, traces of 24 bytes and 500 words ------------------

def osu_dz2():
    fields = ["OSU", "DZ2", "site", "line 7"] + ["f%d" % i for i in range(5, 13)] + ["x,y,0.512,2.5e-9"]
    header = (";".join(fields) + ";").encode("ascii").ljust(1024, b" ")
    data = header
    expected = []
    for t in range(3):
        words = [(1 << 8) | ((i * 7 + 31 * t) % 256) for i in range(500)]
        words[0], words[1] = 0x0180, 0x00FF
        data += struct.pack("<12H", *([t] * 12)) + struct.pack("<500H", *words)
        expected += [((w & 255) - 128) * 16 for w in words]
    write("OSU1.DZ2", data)
    write_expected("OSU1", expected)


osu_dz2()


# --- SARA DRM: 50000-byte text header, traces of 32-bit samples ------------------------------------

def sara_drm():
    samples = 4
    lines = ["[Acquisizione]", "SPS = 1000", "Numero Campioni = %d" % samples, "Operatore = fixture"]
    lines += ["Coordinata X = %g" % (0.5 * k + 1.0) for k in range(1, 25)]
    lines += ["Shot X = -2.5", "Note = other keys stay"]
    header = ("\r\n".join(lines) + "\r\n").encode("ascii").ljust(50000, b"\0")
    traces = [[1000 * t - 2000000000, t, -t, 7] for t in range(1, 27)]
    write("SARA1.DRM", header + np.asarray(traces, dtype="<i4").tobytes())
    write_expected("SARA1", np.asarray(traces, dtype=np.float32).ravel())


sara_drm()


# --- RADSYS: 256-byte file header, 16-bit traces ------------------------------------------------------

def radsys():
    samples = 6
    header = bytearray(256)
    struct.pack_into("<H", header, 160, samples)
    struct.pack_into("<ff", header, 198, 12.5, 0.6)   # profile length, time range
    struct.pack_into("<h", header, 209, 11)            # sample of time zero
    traces = [[-32768, 32767, 3 * t, 0, -t, 5] for t in range(1, 4)]
    write("RADSYS1.RSY", bytes(header) + np.asarray(traces, dtype="<i2").tobytes())
    write_expected("RADSYS1", np.asarray(traces).ravel())


radsys()


# --- GEOSCANNERS_GSF: channel-layout header, records of a 40-byte header and 16-bit samples --------

def gsf_two_channels():
    record_samples = 8
    channel_samples = [8, 6]
    header = bytearray(512)
    header[0:4] = b"gsfm"
    struct.pack_into("<h", header, 24, 2)
    struct.pack_into("<h", header, 55, 20)            # scans per distance unit
    header[83] = 1                                     # trace headers hold coordinates
    struct.pack_into("<h", header, 84, record_samples)
    struct.pack_into("<i", header, 344, 10)            # traces 1 .. 8 are taken
    data_start = len(header) + 40 + 1
    struct.pack_into("<i", header, 352, data_start)
    for k, (time_range, zero, increment) in enumerate([(16.0, 1.5, 2.0), (12.0, 3.0, 2.0)]):
        block = 363 + 57 * k
        struct.pack_into("<ff", header, block, time_range, zero)
        struct.pack_into("<f", header, block + 43, increment)
        struct.pack_into("<h", header, block + 51, channel_samples[k])
    records = []
    for r in range(11):
        record = bytearray(40 + 2 * record_samples)
        struct.pack_into("<%dh" % record_samples, record, 40, *[1000 * r + 11 * i - 40 for i in range(record_samples)])
        struct.pack_into("<H", record, 0, 5 if r == 3 else 0)
        struct.pack_into("<d", record, 16, 100.0 + r)
        struct.pack_into("<d", record, 34, 1e30 if r == 4 else 200.0 + 0.5 * r)  # its last bytes are sample 1's
        records.append(bytes(record))
    write("GSF2CH.gsf", bytes(header) + b"".join(records))

    def samples_of(r, channel):
        values = struct.unpack_from("<%dh" % record_samples, records[r], 40)
        count = channel_samples[channel]
        return [values[i] if i < count - 3 else 0 for i in range(count)]

    for flip in (False, True):
        expected = {0: [], 1: []}
        for n in range(1, 9):
            r = n - 1 if flip else n
            expected[(n - 1) % 2] += samples_of(r, (n - 1) % 2)
        for c in (0, 1):
            write_expected("GSF2CH%s_ch%d" % ("_flip" if flip else "", c + 1), expected[c])


gsf_two_channels()


# --- VIY: header fields around a UTF-16 text, 32-bit traces from the data offset -------------------

def viy():
    samples = 5
    text = "abc".encode("utf-16-le")
    header = struct.pack("<iiiBBB", 1, 2, 64, 0, 0, 3) + text
    header += struct.pack("<iBdI", 0, 0, 20.0, samples | (7 << 16)) + b"\0" * 5
    header += struct.pack("<dHBi", 50.0, 2, 0, 3)
    assert len(header) == 52 + 2 * 3
    traces = [[-2000000000, 2000000000, t, -t, 0] for t in range(1, 4)]
    write("LINE.sgpr", header.ljust(64, b"\xee") + np.asarray(traces, dtype="<i4").tobytes())
    write_expected("LINE", np.asarray(traces, dtype=np.float32).ravel())


viy()


# --- HCD: .HAD text header, .HCD traces of 32-bit (or 16-bit) samples, .HCM marker list ---------------

def hcd(name, bits, traces_count, markers):
    samples = 6
    lines = ["BITS PER SAMPLE: %d" % bits, "ANTENNA: 1,6GHz", "SAMPLES: %d" % samples, "FREQUENCY: 4000",
             "TRACES: %d" % traces_count, "OPERATOR: fixture", "SITE: yard", "DISTANCE INTERVAL: 0.05",
             "ANTENNA SEPARATION: 0.1", "CALIBRATION: unused key"]
    write(name + ".HAD", ("\r\n".join(lines) + "\r\n").encode("ascii"))
    sample_type = "<i4" if bits == 32 else "<i2"
    big = 2000000000 if bits == 32 else 32767
    traces = [[big, -big, 100 * t, -t, 3, 0] for t in range(1, traces_count + 1)]
    write(name + ".HCD", np.asarray(traces, dtype=sample_type).tobytes())
    if markers is not None:
        write(name + ".HCM", ("trace\r\n" + "".join("%d\r\n" % m for m in markers)).encode("ascii"))
    scale = np.float32(0.01) if bits == 32 else np.float32(1)
    write_expected(name, np.asarray(traces, dtype=np.float32).ravel() * scale)


hcd("LINE5", 32, 10, [5, 5, 0, 9])
hcd("LINE16", 16, 3, None)
