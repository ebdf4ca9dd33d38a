"""Contact sheets: built pictures side by side under their names, for review."""
import base64
import re
from fnmatch import fnmatch

from art.lib.svg import box, document, text
from art.pipeline import png
from art.pipeline.errors import ArtError, run

SHEET_WIDTH = 1800
GAP = 10
CAPTION_HEIGHT = 18
CAPTION_LETTER_WIDTH = 6.5


def _natural_order(name):
    return [int(piece) if piece.isdigit() else piece for piece in re.split(r"(\d+)", name)]


def _matching(assets, patterns):
    names = [str(file.relative_to(assets).with_suffix("")) for file in assets.rglob("*.png")]
    patterns = [pattern.removesuffix(".png") for pattern in patterns]
    return sorted(
        (
            name
            for name in names
            if any(fnmatch(name, pattern) or fnmatch(name, "*/" + pattern) for pattern in patterns)
        ),
        key=_natural_order,
    )


def write_sheet(assets, patterns, output, scale, background):
    names = _matching(assets, patterns)
    if not names:
        raise ArtError(f"no picture matches {' '.join(patterns)}")
    body, x, y, right, bottom = "", GAP, GAP, 0, 0
    for name in names:
        data = (assets / f"{name}.png").read_bytes()
        width, height = (side * scale for side in png.size_in_points(data))
        caption = "/".join(name.split("/")[-2:])
        room = max(width, len(caption) * CAPTION_LETTER_WIDTH) + GAP
        if x > GAP and x + room > SHEET_WIDTH:
            x, y = GAP, bottom
        body += text(x, y + 12, caption, 13, edge=2, anchor="start")
        body += (
            f'<image x="{x:.0f}" y="{y + CAPTION_HEIGHT:.0f}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
        )
        x += room
        right, bottom = max(right, x), max(bottom, y + CAPTION_HEIGHT + height + GAP)
    sheet = document(right, bottom, box(0, 0, right, bottom, 0, background, 0) + body, 1)
    output.write_bytes(png.pack(run(["rsvg-convert", "--unlimited"], sheet.encode())))
