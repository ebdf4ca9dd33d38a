"""What a drawing module's `outputs` yields. Names are file names, with their endings."""
import json
import math
from typing import NamedTuple

from art.lib.svg import at, box, clipped, document, traditional
from art.pipeline.recipes import Commands, Literal, Output, Raster

DENSITY = 1.5
LANGUAGES = ("ch", "zh", "en")  # simplified Chinese, traditional Chinese, English
_ATLAS_GAP = 2


def picture(name, width, height, body, insets=None, density=DENSITY):
    """A PNG. `insets` makes it a nine-slice: one number, or (left, top, right, bottom)."""
    if isinstance(insets, (int, float)):
        insets = (insets,) * 4
    return Output(name, Raster(document(width, height, body, density), density, insets))


def centred(name, width, height, body, insets=None, density=DENSITY):
    """A picture of a drawing whose origin is its middle."""
    return picture(name, width, height, at(width / 2, height / 2, body), insets, density)


def in_language(language, output):
    """The output as one language's version of its name. Traditional Chinese takes its own glyph forms."""
    recipe = output.recipe
    if language == "zh" and isinstance(recipe, Raster):
        recipe = recipe._replace(svg=traditional(recipe.svg))
    return Output(f"common/{language}/{output.name}", recipe)


def in_skin(winter, output):
    """The output as one town skin's version of its name. The winter one also answers to "snow/NAME"."""
    return output._replace(name=f"ccb/Scene/{'snow' if winter else 'normal'}/{output.name}")


def data_file(name, content):
    """A file of the given text or bytes."""
    return Output(name, Literal(content.encode() if isinstance(content, str) else content))


def json_file(name, value):
    return data_file(name, json.dumps(value, ensure_ascii=False, separators=(",", ":")))


def command_output(name, commands, inputs, result):
    """The file `result` that the commands (argument lists) leave in a scratch folder holding `inputs` ({name: bytes})."""
    return Output(name, Commands(commands, inputs, result))


class Part(NamedTuple):
    """A drawing for an atlas, with the rectangle of its own coordinates that holds it."""

    left: int
    top: int
    width: int
    height: int
    body: str


def atlas(name, parts, density=DENSITY):
    """Packs {key: Part} into one picture. Returns it and {key: (x, y, width, height)} in points from its top left."""
    area = sum((part.width + _ATLAS_GAP) * (part.height + _ATLAS_GAP) for part in parts.values())
    width = _even(max(math.sqrt(area) * 1.1, *(part.width + 2 * _ATLAS_GAP for part in parts.values())))
    frames, body, x, y, bottom = {}, "", _ATLAS_GAP, _ATLAS_GAP, 0
    for key, part in sorted(parts.items(), key=lambda item: -item[1].height):
        if x + part.width + _ATLAS_GAP > width:
            x, y = _ATLAS_GAP, bottom
        frames[key] = (x, y, part.width, part.height)
        body += clipped(box(*frames[key], 0, "#000", 0), at(x - part.left, y - part.top, part.body))
        x, bottom = x + _even(part.width) + _ATLAS_GAP, max(bottom, y + _even(part.height) + _ATLAS_GAP)
    return picture(name, width, bottom, body, density=density), frames


def _even(length):
    return 2 * math.ceil(length / 2)
