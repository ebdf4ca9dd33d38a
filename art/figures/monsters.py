"""The monsters' figures, and their cells in the collection book."""
from art.figures.bestiary import monster
from art.figures.bounds import bounds
from art.figures.export import Figure
from art.figures.pen import put
from art.figures.portraits import SMALL, tile
from art.lib.colour import CREAM, PARCHMENT_EDGE
from art.lib.output import DENSITY
from art.lib.svg import text

# Behind a monster of each region: forest, mine, canyon, ruins, crypt, desert, rift.
_BACKDROPS = dict(zip("1234567", ("#a8cf8a", "#b0a498", "#e0b088", "#94bca4", "#9a90b8", "#ecd08c", "#d09088")))
# What a cell leaves out, so that the face can be large.
_TRIMMED = ("shadow", "wing", "farWing", "tail", "weapon", "cape", "leg", "farLeg", "leaves")
_LARGEST = 1.1


def _cell(book_id, rig):
    left, top, right, bottom = bounds(rig.pose("stand", without=_TRIMMED))
    scale = min(_LARGEST, (SMALL - 8) / max(right - left, (bottom - top) * 0.9))
    y = max(SMALL / 2 - (top + bottom) / 2 * scale, 4 - top * scale)
    drawing = put(SMALL / 2 - (left + right) / 2 * scale, y, rig.pose("stand"), sx=scale)
    return tile(f"tx_{book_id}.png", SMALL, _BACKDROPS[str(book_id)[0]], drawing)


def outputs(tables):
    models = {row["id"]: row["modelId"] for row in tables["monster"]}
    rigs = {model: monster(model) for model in sorted(set(models.values()))}
    for model, rig in rigs.items():
        yield from Figure(rig).files(str(model), rig.unit * DENSITY)
    for row in tables["monstermenu"]:
        yield _cell(row["id"], rigs[models[row["id"]]])
    yield tile("ui_tj_guaiwu.png", SMALL, PARCHMENT_EDGE, text(SMALL / 2, 66, "?", 64, CREAM))
