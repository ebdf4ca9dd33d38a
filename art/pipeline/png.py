"""What the engine reads from a PNG besides its pixels: the density and the nine-slice insets."""
import hashlib
import struct
import zlib
from pathlib import Path

from art.pipeline.errors import ArtError, run

SIGNATURE = b"\x89PNG\r\n\x1a\n"
PIXELS_PER_METRE = 2835  # at one pixel to a point
HEADER_END = 33  # the signature and the IHDR chunk

# Every PNG we make goes through brackenholt-pngpack, which stores the rows unfiltered at zlib level 9:
# rsvg's predicted rows (mostly Paeth) take the game's loader two to three times as long to decode.
# The packer's source is part of each picture's recipe, so changing it remakes the pictures.
_PACKER_SOURCE = Path(__file__).resolve().parents[2] / "tools" / "pngpack" / "main.cpp"
PACKING = hashlib.blake2b(_PACKER_SOURCE.read_bytes(), digest_size=8).hexdigest()
_packer = None


def use_packer(program):
    global _packer
    _packer = Path(program)


def pack(png):
    """The same picture, every row unfiltered and the pixels deflated at level 9."""
    if _packer is None or not _packer.exists():
        raise ArtError(f"{_packer or 'brackenholt-pngpack'} is missing; build the brackenholt-pngpack target first")
    return run([str(_packer.resolve())], png)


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
