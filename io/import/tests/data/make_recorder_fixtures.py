#!/usr/bin/python3
"""Writes the fixtures of the seismograph, recorder and sub-bottom imports with struct, from the
published layouts of the instruments' files (an independent writer of the bytes the readers take
apart): YOKOGAWA .HDR/.WVF, SES, KGS, JSF, PS3-Sonne, NICOLET, CSP, BISON-2, ABEM and NWF.

Beside each data file <name>.expected (or <name>_ch<k>.expected) holds the sample values the
conversion must give with an input scaling of 1, trace after trace, as little-endian 32-bit
floats. Run it in this folder; the tests need no python.
"""
import math
import struct


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


def write_expected(name, values):
    write(name + ".expected", struct.pack("<%df" % len(values), *values))


# --- YOKOGAWA: .HDR text header (keys in 18 columns, values in columns of 15), .WVF samples --

def hdr_line(key, *values):
    return key.ljust(18) + "".join(str(v).ljust(15) for v in values)


def yokogawa(base, hdr_ext, wvf_ext, endian, traces, samples, vres, voff, trailer):
    order = "<" if endian == "Little" else ">"
    lines = ["//YOKOGAWA ASCII FILE FORMAT", "$PublicInfo", hdr_line("FormatVersion", "1.11"),
             hdr_line("Model", "FIXTURE"), hdr_line("Endian", endian), hdr_line("DataFormat", "TRACE"),
             hdr_line("GroupNumber", 1), hdr_line("TraceTotalNumber", len(traces)), hdr_line("DataOffset", 0),
             "$Group1", hdr_line("TraceNumber", len(vres)), hdr_line("BlockNumber", 1),
             hdr_line("BlockSize", *([samples] * len(vres))), hdr_line("VResolution", *vres),
             hdr_line("VOffset", *voff), hdr_line("VDataType", *(["IS2"] * len(vres))),
             hdr_line("HResolution", *(["1.0E-09"] * len(vres))), hdr_line("HOffset", *(["0.0E+00"] * len(vres))),
             hdr_line("HUnit", *(["s"] * len(vres))), "$PrivateInfo", hdr_line("ModelVersion", "1.00")]
    write(base + hdr_ext, ("\r\n".join(lines) + "\r\n").encode("ascii"))
    data = b"".join(struct.pack(order + "%dh" % samples, *t) for t in traces)
    write(base + wvf_ext, data + trailer)
    expected = []
    for k, t in enumerate(traces, start=1):
        scale, shift = (vres[k - 1], voff[k - 1]) if k <= min(16, len(vres)) else (1.0, 0.0)
        expected += [v * scale + shift for v in t]
    write_expected(base, expected)


wave = [[100 * k + i for i in range(1, 6)] for k in range(1, 5)]
# A gain written after a stray "E", which must not hide the key.
yokogawa("WAVE", ".HDR", ".WVF", "Little", wave, 5, [0.5, 0.25, 2.0, 1.0], [0.0, 1.0, 0.0, -1.0],
         b"\r\n$ExtInfo EEXTGAIN:2.0         \r\n")
yokogawa("wbig", ".hdr", ".wvf", "Big", [[-3, 7, 300], [5, -6, 8]], 3, [1.0, 4.0], [0.0, 0.0], b"")
many = [[k, -k, 2 * k] for k in range(1, 19)]
yokogawa("MANY", ".HDR", ".WVF", "Little", many, 3, [2.0] * 18, [0.0] * 18, b"")

# --- SES: 128-byte file header, 256-byte trace headers, channels of 2 + 480 x 2 bytes ---------

def ses_trace(x, y, channels, delay, length, divisor, ch1, ch2):
    header = bytearray(256)
    header[92:104] = x.encode("ascii").ljust(12, b"\0")
    header[104:116] = y.encode("ascii").ljust(12, b"\0")
    header[116] = channels
    struct.pack_into("<ii", header, 125, delay, length)
    struct.pack_into("<H", header, 238, divisor)
    body = b"\0\0" + struct.pack("<480H", *ch1)
    if channels == 2:
        body += b"\0\0" + struct.pack("<480H", *ch2)
    return bytes(header) + body


ses_ch1 = [[(t * 1000 + 2 * i + 1) % 65536 for i in range(480)] for t in range(3)]
ses_ch2 = [[(65535 - t * 7 - i) for i in range(480)] for t in range(3)]
write("SES2CH.SES", b"\x11" * 128 + b"".join(
    ses_trace("%.2f" % (10 + t), "7.25", 2, 5, 240, 0, ses_ch1[t], ses_ch2[t]) for t in range(3)))
write_expected("SES2CH_ch1", [v >> 1 for t in ses_ch1 for v in t])
write_expected("SES2CH_ch2", [v >> 1 for t in ses_ch2 for v in t])

# --- KGS: 240-byte trace headers of 16-bit words, 32-bit samples --------------------------------

def ibm_bytes(value):
    if value == 0:
        return b"\0\0\0\0"
    sign = 0x80 if value < 0 else 0
    value = abs(value)
    exponent = 64
    while value >= 1:
        value /= 16
        exponent += 1
    while value < 1 / 16:
        value *= 16
        exponent -= 1
    mantissa = int(round(value * (1 << 24)))
    return bytes([sign | exponent]) + mantissa.to_bytes(3, "big")


def kgs_trace(order, kind, samples, marker, t):
    words = [0] * 120
    words[19 - 1] = 10 * t
    words[36 - 1:41] = [1, 2, 3, 5, 6, 7]
    words[55 - 1] = 4000
    words[58 - 1] = len(samples)
    words[59 - 1] = 250
    words[60 - 1] = 21930 if kind != "int" else 0
    words[75 - 1] = marker
    header = struct.pack(order + "120h", *words)
    if kind == "ibm":
        return header + b"".join(ibm_bytes(v) for v in samples)
    return header + struct.pack(order + "%d%s" % (len(samples), "i" if kind == "int" else "f"), *samples)


kgs_samples = [[1.5 * (i + 1) * (-1) ** t + 100 * t for i in range(6)] for t in range(3)]
kgs_ints = [[(i + 1) * 1000 - 70000 * t for i in range(6)] for t in range(3)]
for name, order, kind, values in [("kgs_float_little", "<", "float", kgs_samples),
                                  ("kgs_float_big", ">", "float", kgs_samples),
                                  ("kgs_ibm_big", ">", "ibm", kgs_samples),
                                  ("kgs_int_little", "<", "int", kgs_ints),
                                  ("kgs_int_big", ">", "int", kgs_ints)]:
    write(name + ".kgs", b"".join(kgs_trace(order, kind, values[t], 7, t) for t in range(3)))
    write_expected(name, [float(v) for t in values for v in t])

# --- JSF: messages of a 16-byte header and a body; type 80 holds a trace -----------------------

def jsf_message(order, kind, body):
    return struct.pack(order + "HBBHBBBBHi", 0x1601, 10, 1, kind, 0, 20, 0, 0, 0, len(body)) + body


def jsf_trace(order, t, samples, layout, weight):
    header = bytearray(240)
    struct.pack_into(order + "i", header, 4, 3 * t)        # start of the window in samples
    struct.pack_into(order + "ii", header, 8, 40 + t, t + 1)  # record number, trace in record
    struct.pack_into(order + "h", header, 34, layout)
    struct.pack_into(order + "ii", header, 80, 2400000 + t, 1200000)
    struct.pack_into(order + "h", header, 88, 2)           # minutes of arc x 10000
    struct.pack_into(order + "h", header, 108, 0)
    struct.pack_into(order + "h", header, 114, len(samples))
    struct.pack_into(order + "i", header, 116, 50000)      # ns
    struct.pack_into(order + "hhhh", header, 158, 12, 13, 14, 15 + t)
    struct.pack_into(order + "h", header, 168, weight)
    struct.pack_into(order + "h", header, 184, 9 if t == 1 else 0)
    if layout == 1:
        words = [w for v in samples for w in (v, -7777)]
    else:
        words = samples
    return bytes(header) + struct.pack(order + "%dh" % len(words), *words)


jsf_samples = [[(t + 1) * 100 + 3 * i - 8 for i in range(8)] for t in range(3)]
for name, order in [("sonar_little", "<"), ("sonar_big", ">")]:
    data = jsf_message(order, 2, b"\x55" * 36)
    data += jsf_message(order, 80, jsf_trace(order, 0, jsf_samples[0], 1, 1))
    data += jsf_message(order, 80, jsf_trace(order, 1, jsf_samples[1], 1, 1))
    data += jsf_message(order, 182, b"\x66" * 10)
    data += jsf_message(order, 80, jsf_trace(order, 2, jsf_samples[2], 1, 1))
    write(name + ".jsf", data)
    write_expected(name, [v / 2 for t in jsf_samples for v in t])

# --- PS3-Sonne: 240-byte little-endian trace headers, 12-bit samples with sign and gain -------

def ps3_word(magnitude, negative, gain):
    low = ((magnitude >> 8) & 15) | (0x10 if negative else 0) | ((gain & 1) << 5) | (((gain >> 1) & 1) << 6)
    return bytes([low, magnitude & 255])


def ps3_value(magnitude, negative, gain):
    return (-2.5 if negative else 2.5) * magnitude / [256, 32, 4, 1][gain]


ps3_raw = [[(200 * t + 37 * i + 5, (i + t) % 2 == 1, (i + t) % 4) for i in range(5)] for t in range(3)]
ps3 = b""
for t, trace in enumerate(ps3_raw):
    header = bytearray(240)
    struct.pack_into("<ii", header, 8, 7, t + 1)
    struct.pack_into("<i", header, 36, 1000 * t)
    struct.pack_into("<ii", header, 52, 30, 40)     # receiver and source heights
    struct.pack_into("<hh", header, 68, -10, -100)  # height and coordinate scales
    struct.pack_into("<iiii", header, 72, 500000, 600000, 0, 0)
    struct.pack_into("<h", header, 114, len(trace))
    struct.pack_into("<h", header, 116, 125)        # microseconds
    struct.pack_into("<hhhh", header, 158, 3, 4, 5, 6)
    struct.pack_into("<i", header, 184, 77)
    struct.pack_into("<h", header, 192, 75 * (t + 1))
    struct.pack_into("<i", header, 209, 250000)
    ps3 += bytes(header) + b"".join(ps3_word(*s) for s in trace)
write("sonne.ps3", ps3)
write_expected("sonne", [ps3_value(*s) for t in ps3_raw for s in t])

# --- NICOLET: 1084-byte header of fixed-width text fields, 16-bit samples --------------------

def nicolet(name, traces, samples, offset, scale):
    header = bytearray(b" " * 1084)

    def field(at, width, text):
        header[at:at + width] = text.encode("ascii").ljust(width, b"\0")[:width]
    field(0, 8, "NICOLET")
    field(8, 12, "1084")
    field(158, 12, str(offset))
    field(170, 24, str(scale))
    field(844, 12, "%d samples" % samples)
    field(1036, 24, "0.0001 s")
    data = [[(t + 1) * 1000 + i - samples // 2 for i in range(samples)] for t in range(traces)]
    write(name, bytes(header) + b"".join(struct.pack("<%dh" % samples, *d) for d in data))
    return [[scale * (v - offset) for v in d] for d in data]


short = nicolet("SHOT500.DAT", 2, 500, 2, 0.5)
long = nicolet("SHOT1000.DAT", 2, 1000, 2, 0.5)
write_expected("SHOT500", [v for t in short for v in t])
write_expected("SHOTS_COMBINED", [v for t in short for v in t + [0.0] * 500] + [v for t in long for v in t])

# --- CSP: 512-byte header, 32-bit samples -------------------------------------------------------

csp_header = bytearray(512)
struct.pack_into("<f", csp_header, 14, 0.00025)
struct.pack_into("<Hh", csp_header, 26, 4, 3)
csp = [[-100000 * t + 11 * i for i in range(4)] for t in range(3)]
write("shot.csp", bytes(csp_header) + b"".join(struct.pack("<4i", *t) for t in csp))
write_expected("shot_csp", [float(v) for t in csp for v in t])

# --- BISON-2: text header of 25 lines, 8 text lines per trace, 2 bytes, then the traces --------

def bison(name, mode_line, pack_trace, traces, counted):
    lines = ["BISON-2 INSTRUMENTS", "FIXTURE"] + ["-"] * 5 + [mode_line] + ["-"] * 6 + [
        str(counted), "-", "8", "0.125", "2.5"] + ["-"] * 6
    head = "\r\n".join(lines) + "\r\n"
    head += "".join("TRACE %d LINE %d\r\n" % (t, k) for t in range(counted) for k in range(8))
    write(name, head.encode("ascii") + b"\x1a\x00" + b"".join(pack_trace(t) for t in traces))


bison_words = [[1000 * t + 7 * i for i in range(8)] for t in range(3)]
bison("bisonw.bsn", "DATA FORMAT W", lambda t: struct.pack("<8H", *t), bison_words, 3)
write_expected("bisonw", [float(v) for t in bison_words for v in t])
bison_longs = [[-70000 * t + 13 * i for i in range(8)] for t in range(3)]
# The header counts two traces: the third is not converted.
bison("bisonl.bsn", "DATA FORMAT L", lambda t: struct.pack("<8i", *t), bison_longs, 2)
write_expected("bisonl", [float(v) for t in bison_longs[:2] for v in t])


def bison_block(values, nibbles):
    e2 = (nibbles[0] << 4) | nibbles[1]
    e1 = (nibbles[2] << 4) | nibbles[3]
    return struct.pack("<4hBB", *values, e1, e2)


bison_f = [[([5 * t + 1, -2, 3, 4 + t], [t, 15, 14 - t, 0]), ([-6, 7, 8, 9], [16 - 16, 3, 2, 1])] for t in range(3)]
bison("bisonf.bsn", "LF", lambda t: b"".join(bison_block(*b) for b in t), bison_f, 3)
write_expected("bisonf", [float(m * 2 ** (16 - n)) for t in bison_f for values, nibbles in t
                          for m, n in zip(values, nibbles)])

# --- ABEM: 2048-byte text header, traces of 1000 16-bit samples and 48 bytes ------------------

abem_lines = ["ABEM TERRALOC FIXTURE", "a", "b", "c", "-2.5 shot", "0 first", "23 last", "g", "h", "i",
              "2.6 window code", "1.5 start", "l", "m", "n"]
abem_head = ("\r\n".join(abem_lines) + "\r\n").encode("ascii").ljust(2048, b" ")
abem = [[(t * 37 + i) % 2000 - 1000 for i in range(1000)] for t in range(6)]
write("shot.abm", abem_head + b"".join(struct.pack("<1000h", *t) + b"\xee" * 48 for t in abem))
write_expected("shot_abem", [float(v) for t in abem for v in t])

# --- NWF: 16-byte header, 16-bit samples --------------------------------------------------------

nwf = [[-500 * t + 3 * i for i in range(4)] for t in range(3)]
write("shot.nwf", struct.pack("<iHHii", 3, 4, 0, 500, 10) + b"".join(struct.pack("<4h", *t) for t in nwf))
write_expected("shot_nwf", [float(v) for t in nwf for v in t])
