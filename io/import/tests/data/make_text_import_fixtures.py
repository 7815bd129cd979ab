#!/usr/bin/python3
"""Writes the fixtures of the text, frequency-domain and picture imports with numpy and PIL,
independent writers of the published layouts.

Text traces (every separator and line-end style numpy writes):
  matrix_*.txt        ASCII-MATRIX, 4 traces of 6 values a line; matrix_header_lf.txt has a
                      header line written by numpy before them
  column_cr.txt       ASCII-1COLUM, 250 values one a line, CR line ends (two whole traces of 100)
  threecol.txt        ASCII-3COLUMS, "x;t;v" lines of 3 traces at 10, 10.5, 11, times 0 2 4 6
Beside each <name>.expected holds the values a trace at a time as little-endian 32-bit floats.

Spectra (numpy.fft is the reference): for a spectrum X at bins k0 .. k0 + N - 1 the trace is
  InputScaling * (n / 2) / sqrt(n) * numpy.fft.irfft(X, n)
(the program's inverse real transform returns n / 2 times the signal, then scales it by
InputScaling / sqrt(n)); the .expected files hold it for InputScaling 1.
  network.hpn         HP-network, start 2, stop 6, 5 points (k0 2, L 14, n 16), 3 blocks
  freqmatrix.txt      ASCII-MATRIX-FREQ, frequencies 1000 2000 3000 (k0 1, n 8), 4 traces

Coded seismograms (the published layout of the layered-medium program's output):
  twolayer.SH         one component (flag 3), 6 seismograms of 40 samples (16 + 16 + 8 codes a
                      trace) at 0.25 .. 1.5 km; the samples 0.00002 * (code - 50000) * maximum

Pictures (PIL): picture.bmp/.png/.tif/.jpg, 640 x 480 white with a black column at x = 100 and a
pure red block at x 200..219, y 50..69 (an 8-bit palette BMP, an LZW TIFF); tall.png, 2 x 65600 with row r of value r mod 256.
Run it in this folder; the tests read the files it writes and need neither python nor numpy.
"""
import numpy as np
from PIL import Image

rng = np.random.default_rng(20261218)


def write_expected(name, traces):
    with open(name + ".expected", "wb") as out:
        out.write(np.concatenate([np.asarray(t, dtype="<f4") for t in traces]).tobytes())


def matrix_fixtures():
    values = np.round(rng.normal(0, 1000, (4, 6)), 3)
    values[1, 2] = -2.5e-3
    values[2, 4] = 1.25e6
    for name, delimiter, newline in (("space_crlf", " ", "\r\n"), ("comma_lf", ",", "\n"),
                                     ("semicolon_cr", ";", "\r"), ("tab_crlf", "\t", "\r\n")):
        np.savetxt("matrix_%s.txt" % name, values, fmt="%.6e", delimiter=delimiter, newline=newline)
        write_expected("matrix_%s" % name, values)
    np.savetxt("matrix_header_lf.txt", values, fmt="%.10g", delimiter=" ", newline="\n",
               header="Time 5 of the matrix")
    write_expected("matrix_header_lf", values)


def column_fixture():
    values = np.round(rng.normal(0, 50, 250), 4)
    np.savetxt("column_cr.txt", values, fmt="%.4f", newline="\r")
    write_expected("column_cr", values[:200].reshape(2, 100))  # the 50 values after them are no whole trace


def three_column_fixture():
    rows, traces = [], []
    for position in (10.0, 10.5, 11.0):
        trace = np.round(rng.normal(0, 10, 4), 3)
        traces.append(trace)
        for time, value in zip((0.0, 2.0, 4.0, 6.0), trace):
            rows.append((position, time, value))
    np.savetxt("threecol.txt", np.array(rows), fmt="%g", delimiter=";", newline="\r\n", header="x;t;v",
               comments="")
    write_expected("threecol", traces)


def trace_of_spectrum(spectrum, first_bin, n):
    full = np.zeros(n // 2 + 1, dtype=complex)
    full[first_bin:first_bin + len(spectrum)] = spectrum
    return (n / 2) / np.sqrt(n) * np.fft.irfft(full, n)


def network_fixture():
    start, stop, points, first_bin, n = 2, 6, 5, 2, 16
    header = bytearray(b" " * 2048)
    for offset, text in ((1344, b"2.0"), (1408, b"6.0"), (1600, b"5")):
        header[offset:offset + len(text)] = text
    header[2000:2004] = b"#A#A"  # before 2048: not a block
    data, traces = bytes(header) + b"XY", []
    for block in range(3):
        words = rng.integers(-20000, 20000, (points, 3)).astype(">i2")
        spectrum = words[:, 0].astype(float) + 1j * words[:, 1].astype(float)
        traces.append(trace_of_spectrum(spectrum, first_bin, n))
        payload = words.tobytes()
        data += b"#A" + np.array([len(payload)], dtype=">i2").tobytes() + payload + b"\0\0"
    with open("network.hpn", "wb") as out:
        out.write(data)
    write_expected("network", traces)


def frequency_matrix_fixture():
    first_bin, n, columns = 1, 8, 4
    imaginary = np.round(rng.normal(0, 3, (3, columns)), 3)
    real = np.round(rng.normal(0, 3, (3, columns)), 3)
    with open("freqmatrix.txt", "w", newline="") as out:
        out.write("1000 2000 3000\n")
        np.savetxt(out, imaginary, fmt="%.3f", delimiter=" ", newline="\n")
        np.savetxt(out, real, fmt="%.3f", delimiter=" ", newline="\n")
    write_expected("freqmatrix", [trace_of_spectrum(real[:, c] + 1j * imaginary[:, c], first_bin, n)
                                  for c in range(columns)])


def seismogram_fixture():
    distances = [0.25 * (k + 1) for k in range(6)]
    text = "          TWO LAYERS OVER A HALF SPACE\n"
    text += "%5d%5d%5d%5d     NLAY, MDECK,  ISO,  ISS(4)\n" % (3, 0, 1, 3)
    text += "    0.0000    0.5000    1.5000    0.9000    1.0000     REFL. ZONE\n"
    text += "    0.5000    0.5000    2.0000    1.2000    1.0000     REFL. ZONE\n"
    text += "                        3.0000    1.8000    1.0000     REFL. ZONE\n"
    text += "%5d ZAHL DER SEISMOGRAMME = ZAHL DER DISTANZEN\n" % len(distances)
    text += "".join("%10.3f" % d for d in distances[:7]) + "\n"
    text += "%10.4f%10.4f%10.6f%10.6f%10.6f     V-R - IN TIME - INC\n" % (9999, 0, 0.001, 0, 0)
    time = np.arange(40) * 0.001
    traces = []
    for k, distance in enumerate(distances):
        shift = time - 0.01 - 0.004 * k
        trace = (1 - 2 * (np.pi * 60 * shift) ** 2) * np.exp(-(np.pi * 60 * shift) ** 2) * (k + 1)
        maximum = float("%.4E" % np.abs(trace).max())
        codes = np.trunc((4.99 * trace / maximum + 5.001) * 10000).astype(int)
        text += "%15.5f%15.5f%5d\n%10d     %15.4E\n" % (distance, 0.0, 3, len(codes), maximum)
        for start in range(0, len(codes), 16):
            text += "".join("%5d" % c for c in codes[start:start + 16]) + "\n"
        text += "%15.5f\n" % distance
        traces.append(0.00002 * (codes - 50000) * maximum)
    with open("twolayer.SH", "w", newline="") as out:
        out.write(text)
    write_expected("twolayer", traces)


def picture_fixtures():
    picture = np.full((480, 640, 3), 255, dtype=np.uint8)
    picture[:, 100] = 0
    picture[50:70, 200:220] = (255, 0, 0)
    image = Image.fromarray(picture, "RGB")
    image.save("picture.png")
    image.save("picture.tif", compression="tiff_lzw")
    image.convert("P", palette=Image.ADAPTIVE, colors=4).save("picture.bmp")  # 8-bit palette BMP
    image.save("picture.jpg", quality=95)
    tall = (np.arange(65600) % 256).astype(np.uint8)
    Image.fromarray(np.stack([tall, tall], axis=1), "L").save("tall.png")


matrix_fixtures()
column_fixture()
three_column_fixture()
network_fixture()
frequency_matrix_fixture()
seismogram_fixture()
picture_fixtures()
