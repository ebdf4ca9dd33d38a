"""Silhouettes from the Game Icons set (CC BY 3.0), outlined and tinted."""
import difflib
import functools
import json
from pathlib import Path

from art.lib.colour import INK
from art.lib.svg import at, lit
from art.pipeline import cache
from art.pipeline.errors import ArtError

_GRID = 512
_INSTALLED = "node_modules/@iconify-json/game-icons/icons.json"


@functools.cache
def _icon_set():
    for folder in (cache.root() / "npm", Path(__file__).parent.parent):
        if (folder / _INSTALLED).exists():
            return json.loads((folder / _INSTALLED).read_bytes())["icons"]
    raise ArtError("the icon set is not installed; run tools/setup")


def icon_names():
    return list(_icon_set())


def icon(name, x, y, size, colour, edge=44, ink=INK, fill=None):
    """An icon centred on (x, y). `edge` is in 512ths of its size; `fill` replaces the lit colour."""
    if name not in _icon_set():
        raise ArtError(f"no icon is called {name}; near: {', '.join(difflib.get_close_matches(name, _icon_set(), 6))}")
    shape = _icon_set()[name]["body"].replace(' fill="currentColor"', "")
    outline = f'<g fill="{ink}" stroke="{ink}" stroke-width="{edge}">{shape}</g>' if edge else ""
    return at(
        x - size / 2, y - size / 2, f'{outline}<g fill="{fill or lit(colour, 1.7, .75)}">{shape}</g>', size / _GRID
    )
