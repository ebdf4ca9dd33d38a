"""What the engine reads from a PNG besides its pixels: the density and the nine-slice insets."""
import struct
import zlib

PIXELS_PER_METRE = 2835  # at one pixel to a point
HEADER_END = 33  # the signature and the IHDR chunk


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def annotate(png, density, insets):
    per_metre = round(PIXELS_PER_METRE * density)
    notes = _chunk(b"pHYs", struct.pack(">IIB", per_metre, per_metre, 1))
    if insets:
        notes += _chunk(b"tEXt", b"insets\0" + " ".join(f"{inset:g}" for inset in insets).encode())
    return png[:HEADER_END] + notes + png[HEADER_END:]


def size_in_points(png):
    """The width and height of a picture that `annotate` has seen."""
    width, height = struct.unpack_from(">II", png, 16)
    density = struct.unpack_from(">I", png, HEADER_END + 8)[0] / PIXELS_PER_METRE
    return round(width / density), round(height / density)
