#!/usr/bin/python3
"""Writes the BGR and 3D-radar fixtures of the import tests with struct only, from the column
positions of the BGR text headers and the 3D-radar header words (an independent writer of the
bytes the readers take apart).

Beside each data file <name>.expected holds the samples a conversion must give, trace after
trace, as little-endian 32-bit floats: for the BGR files without "read stackrate", "correct
gain" and "correct offset"; for the 3D-radar files with the sequence "no" (channel after
channel). Run it in this folder.
"""
import struct


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


def write_expected(name, values):
    write(name + ".expected", struct.pack("<%df" % len(values), *values))


# --- BGR: 1024 bytes of fixed columns, then the samples ---------------------------------------

def bgr_record(columns):
    record = bytearray(b" " * 1024)
    for offset, text in columns.items():
        record[offset:offset + len(text)] = text.encode("ascii")
    return bytes(record)


def group(start, end, p, q, r, last=0):
    return "%5d%5d%2d%2d%2d%3d" % (start, end, p, q, r, last)


def timing(samples, start=10.0, increment_us=1000):
    # time range at 205, increment in microseconds at 211, start time at 631, samples at 638
    return {205: str(samples), 211: str(increment_us), 631: "%6.1f" % start, 638: "%6d" % samples}


def bgremr():
    values = [3, -4, 100, -200, 32767, -32768, 0, 7]
    columns = timing(len(values))
    columns.update({126: "12.5", 140: "1.0", 170: "11.0", 201: "  4", 297: " 1", 0: "BGREMR FIXTURE"})
    write("EMR1.EMR", bgr_record(columns) + struct.pack("<%dh" % len(values), *values))
    write_expected("EMR1", values)


def bgremrnew():
    values = [0.5, -1.25, 3.0, 1e6, -2.5e-3, 42.0]
    columns = timing(len(values), 12.0)
    columns.update({120: "2", 196: " 450", 275: "f", 326: group(0, 3, 20, 6, 6) + group(4, 6, 0, 0, 6)})
    write("EMRNEW.NEW", bgr_record(columns) + struct.pack("<%df" % len(values), *values))
    write_expected("EMRNEW", values)


def bgremrheli():
    traces = [[1, 2, 3, 4, 5], [-1, -2, -3, -4, -5]]
    columns = timing(5)
    columns.update({594: "1.0", 840: "2.0"})
    data = bgr_record(columns)
    for k, trace in enumerate(traces):
        data += ("08:15:30:%02d" % (25 + k)).encode("ascii") + b"00012"
        data += struct.pack("<5h", *trace)
    write("HELI.HEL", data)
    write_expected("HELI", [v for trace in traces for v in trace])


def dmtkr():
    values = [10, 20, 30, 40, 50, 60, 70]
    columns = timing(len(values))
    columns.update({326: group(0, 4, 9, 9, 1) + group(5, 7, 9, 9, 2)})
    write("DMTKR.DMT", bgr_record(columns) + struct.pack("<%dh" % len(values), *values))
    write_expected("DMTKR", values)


def bgrbhru():
    words = [0x8000, 0xFFFF, 0x0000, 0x8001, 0x7FFF]
    # time range in s at 205 (4 columns), increment at 210, record length at 680
    columns = {205: "0.01", 210: "2", 680: "%7d" % (1024 + 2 * len(words))}
    write("BHRU.BHR", bgr_record(columns) + struct.pack(">%dH" % len(words), *words))
    write_expected("BHRU", [w - 32768 for w in words])


# --- 3D radar: big-endian header words, text lines from byte 68, little-endian singles -------

def radar3d(name, header_length, samples, channels, scans, width, text=b""):
    header = bytearray(header_length)
    struct.pack_into(">6i", header, 0, 0, header_length, samples, channels, scans, width)
    struct.pack_into(">3i", header, 40, 7, 8, 9)
    if header_length > 60:
        struct.pack_into(">2i", header, 60, 1, 2)
    header[68:68 + len(text)] = text
    data = bytes(header)
    expected = []
    for c in range(1, channels + 1):
        for s in range(1, scans + 1):
            for i in range(1, samples + 1):
                value = 1000.0 * c + 10.0 * s + i
                expected.append(value)
                data += struct.pack("<f", value)
                if width == 64:
                    data += struct.pack("<f", -1.0)
    write(name + ".vol", data)
    write_expected(name, expected)


def radar3d_fixtures():
    radar3d("R3D32", 60, 4, 3, 5, 32)
    nav = ['SampleSpacingX="0.05"']
    for k, offset in enumerate([-0.5, 0.0, 0.5]):
        nav.append('Channel="%d" TransverseOffset="%.3f" RelativeScanTime="%.4f"' % (k + 1, offset, 0.001 * k))
    for s in range(1, 6):
        nav.append('Lat="%.6f" Lon="%.6f" Velocity="1.5" Heading="45" DHeading="0.5"' % (52 + s * 1e-5, 9 + s * 1e-5))
    write("R3D32.nav", ("\n".join(nav) + "\n").encode("ascii"))
    radar3d("R3D64", 128, 3, 2, 4, 64, b'Unit="m"\nDeltaValueZ="1e-10"\n')


if __name__ == "__main__":
    bgremr()
    bgremrnew()
    bgremrheli()
    dmtkr()
    bgrbhru()
    radar3d_fixtures()
