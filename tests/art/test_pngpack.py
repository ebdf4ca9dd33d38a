"""brackenholt-pngpack: the same pixels and chunks, every row unfiltered, deflated at level 9."""
import os
import random
import struct
import subprocess
import unittest
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PACKER = os.environ.get("BRACKENHOLT_PNGPACK") or str(ROOT / "build" / "brackenholt-pngpack")
SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def chunks(png):
    assert png.startswith(SIGNATURE)
    found, at = [], len(SIGNATURE)
    while at < len(png):
        length, kind = struct.unpack_from(">I4s", png, at)
        found.append((kind, png[at + 8 : at + 8 + length]))
        at += 12 + length
    return found


def shape(header):
    width, height, depth, colour = struct.unpack_from(">IIBB", header)
    bits = CHANNELS[colour] * depth
    return height, (width * bits + 7) // 8, max(1, bits // 8)


def paeth(left, up, up_left):
    guess = left + up - up_left
    near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - up_left), 2, up_left))
    return near[2]


def predicted(kind, left, up, up_left):
    return (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]


def filter_rows(rows, step, kinds):
    """Filters each row with the next of `kinds` in turn, as an encoder that predicts would."""
    out, above = b"", bytes(len(rows[0]))
    for y, row in enumerate(rows):
        kind = kinds[y % len(kinds)]
        out += bytes([kind]) + bytes(
            (row[x] - predicted(kind, row[x - step] if x >= step else 0, above[x], above[x - step] if x >= step else 0))
            & 255
            for x in range(len(row))
        )
        above = row
    return out


def unfilter_rows(data, row_bytes, height, step):
    rows, above = [], bytearray(row_bytes)
    for y in range(height):
        start = y * (row_bytes + 1)
        kind, row = data[start], bytearray(data[start + 1 : start + 1 + row_bytes])
        for x in range(row_bytes):
            left, up_left = (row[x - step], above[x - step]) if x >= step else (0, 0)
            row[x] = (row[x] + predicted(kind, left, above[x], up_left)) & 255
        rows.append(bytes(row))
        above = row
    return rows


def pack(png):
    return subprocess.run([PACKER], input=png, capture_output=True)


class PngPackTest(unittest.TestCase):
    def assert_packed(self, before, after, rows):
        """`after` keeps every chunk of `before` in order, with one IDAT of `rows` unfiltered at level 9."""
        kept = [(kind, data) for kind, data in chunks(before) if kind != b"IDAT"]
        given = chunks(after)
        data = [index for index, (kind, _) in enumerate(given) if kind == b"IDAT"]
        self.assertEqual(len(data), 1)
        first = next(index for index, (kind, _) in enumerate(chunks(before)) if kind == b"IDAT")
        self.assertEqual(data[0], first)
        self.assertEqual([pair for pair in given if pair[0] != b"IDAT"], kept)
        raw = b"".join(b"\0" + row for row in rows)
        self.assertEqual(zlib.decompress(given[first][1]), raw)
        self.assertEqual(given[first][1], zlib.compress(raw, 9))

    def test_every_filter_and_pixel_format_comes_out_unfiltered_with_the_same_pixels(self):
        # colour type, bit depth, width: grey, RGB, paletted, grey with alpha, RGBA; whole and part bytes.
        cases = [(0, 1, 13), (0, 16, 7), (2, 8, 150), (3, 4, 11), (3, 8, 6), (4, 8, 5), (6, 8, 10), (6, 16, 3)]
        shuffled = random.Random(22)
        for colour, depth, width in cases:
            with self.subTest(colour=colour, depth=depth):
                header = struct.pack(">IIBBBBB", width, 10, depth, colour, 0, 0, 0)
                height, row_bytes, step = shape(header)
                rows = [bytes(shuffled.randrange(256) for _ in range(row_bytes)) for _ in range(height)]
                if colour == 3 or depth < 8:  # keep indices and spare low bits within range
                    rows = [bytes(byte & (0x11 if depth == 4 else 0xFF if depth == 8 else 0xF8) for byte in row)
                            for row in rows]
                packed = zlib.compress(filter_rows(rows, step, (4, 3, 2, 1, 0, 4, 1)), 6)
                png = SIGNATURE + chunk(b"IHDR", header) + chunk(b"pHYs", struct.pack(">IIB", 4252, 4252, 1))
                if colour == 3:
                    png += chunk(b"PLTE", bytes(range(48)))
                png += chunk(b"tEXt", b"insets\x001 2 3 4")
                png += chunk(b"IDAT", packed[:5]) + chunk(b"IDAT", packed[5:])
                png += chunk(b"tEXt", b"Comment\x00after") + chunk(b"IEND", b"")
                done = pack(png)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assert_packed(png, done.stdout, rows)

    def test_a_picture_from_rsvg_keeps_its_pixels(self):
        svg = (
            '<svg xmlns="http://www.w3.org/2000/svg" width="37" height="23"><defs><radialGradient id="g">'
            '<stop offset="0" stop-color="#e8c"/><stop offset="1" stop-color="#136" stop-opacity=".4"/>'
            '</radialGradient></defs><circle cx="18" cy="11" r="15" fill="url(#g)"/>'
            '<path d="M2 20 L35 3" stroke="#fa0" stroke-width="3"/></svg>'
        )
        png = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout
        found = chunks(png)
        height, row_bytes, step = shape(found[0][1])
        stream = zlib.decompress(b"".join(data for kind, data in found if kind == b"IDAT"))
        self.assertTrue(any(stream[y * (row_bytes + 1)] for y in range(height)), "rsvg filtered no row")
        done = pack(png)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assert_packed(png, done.stdout, unfilter_rows(stream, row_bytes, height, step))

    def test_refuses_what_it_cannot_read(self):
        header = chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 0, 0, 0, 0))

        def grey(rows, first=header):
            return SIGNATURE + first + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")

        good = grey(b"\0ab\0cd")
        self.assertEqual(pack(good).returncode, 0)
        damaged = bytearray(good)
        damaged[len(SIGNATURE) + len(header) + 9] ^= 1  # a byte of the pixel data, its checksum left as it was
        for name, png in (
            ("not a PNG", b"GIF89a" + good[6:]),
            ("ends inside a chunk", good[:-6]),
            ("damaged", bytes(damaged)),
            ("wrong size", grey(b"\0ab\0c")),
            ("unknown filter", grey(b"\0ab\7cd")),
            ("interlaced", grey(b"\0ab\0cd", chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 0, 0, 0, 1)))),
        ):
            with self.subTest(name):
                done = pack(png)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stdout, b"")
                self.assertIn(name.split()[-1], done.stderr.decode())

    def test_a_large_picture_is_deflated_in_bands_that_inflate_alone(self):
        # 700 by 500 RGB (1.05 MB of rows) is banded; its rows from `random` and runs, so that deflate
        # has matches to find across the bands' edges.
        width, height = 700, 500
        noise = random.Random(30)
        rows = [bytes(noise.randrange(256) if x % 5 < 2 else (x + y) % 256 for x in range(width * 3))
                for y in range(height)]
        raw = b"".join(b"\0" + row for row in rows)
        header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
        png = (SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 1))
               + chunk(b"tEXt", b"Comment\x00after") + chunk(b"IEND", b""))
        done = pack(png)
        self.assertEqual(done.returncode, 0, done.stderr)
        found = chunks(done.stdout)
        self.assertEqual([kind for kind, _ in found], [b"IHDR", b"baND", b"IDAT", b"tEXt", b"IEND"])
        table, data = found[1][1], found[2][1]
        self.assertEqual(zlib.decompress(data), raw)
        bands = [struct.unpack_from(">II", table, at) for at in range(0, len(table), 8)]
        self.assertGreater(len(bands), 3)
        self.assertEqual(bands[0], (0, 2))
        stride = width * 3 + 1
        ends = bands[1:] + [(height, len(data))]
        for (row, offset), (end_row, end_offset) in zip(bands, ends):
            with self.subTest(row=row):
                self.assertLess(row, end_row)
                # Inflated with no earlier data, the band makes its rows exactly.
                band = zlib.decompressobj(-15)
                self.assertEqual(band.decompress(data[offset:end_offset]), raw[row * stride : end_row * stride])
        self.assertEqual(band.unused_data, data[-4:], "the last band ends the stream before its checksum")
        # Packed again, the file keeps one table, made anew.
        again = pack(done.stdout)
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertEqual(again.stdout, done.stdout)
