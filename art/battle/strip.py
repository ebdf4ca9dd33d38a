"""Pictures that repeat sideways without a seam. Everything is drawn in stage points, y downward."""
import math

from art.lib.colour import INK, seeded
from art.lib.output import picture
from art.lib.svg import at, box, define, polygon

HORIZON = 324  # where the ground begins; fighters stand from 370 to 570
# The rows of the stage that each kind of layer covers. The layouts place the layers to match.
FAR, GROUND, WHOLE, FORE = (0, 360), (296, 720), (0, 720), (500, 720)


def hazed(body, width, height, colour, part):
    """The drawing seen through that much mist or dusk."""
    rows = ""
    for channel, value in enumerate(bytes.fromhex(colour[1:])):
        rows += " ".join(f"{1 - part if i == channel else 0:.3f}" for i in range(4)) + f" {value / 255 * part:.3f} "
    region = f'filterUnits="userSpaceOnUse" x="-4" y="-4" width="{width + 8}" height="{height + 8}"'
    matrix = f'<feColorMatrix values="{rows}0 0 0 1 0"/>'
    mist = define("filter", region + ' color-interpolation-filters="sRGB"', matrix)
    return f'<g filter="{mist}">{body}</g>'


class Strip:
    """A ring of scenery: what leaves its right end comes back in at its left. Later things lie in front."""

    def __init__(self, seed, length, haze=None):
        self.length, self.haze, self.rnd = length, haze, seeded("strip", seed)
        self._things = []

    def band(self, top, bottom, fill):
        self._things.append((None, 0, box(-40, top, self.length + 80, bottom - top, 0, fill, 0)))

    def wave(self, y, height, span):
        """A function of x that rolls about y, with crests about `span` apart, and meets itself."""
        crests = max(1, round(self.length / span))
        parts = [(n, weight, self.rnd.uniform(0, 7)) for n, weight in ((crests, 0.65), (2 * crests + 1, 0.35))]
        return lambda x: y + height * sum(k * math.sin(math.tau * n * x / self.length + p) for n, k, p in parts)

    def ridge(self, y, height, span, to, fill, w=0, ink=INK, step=16):
        """Fills from a rolling line to the row `to`. A long step makes it craggy."""
        line = self.wave(y, height, span)
        points = [(x, line(x)) for x in range(-2 * step, self.length + 3 * step, step)]
        self._things.append((None, 0, polygon([(points[0][0], to), *points, (points[-1][0], to)], fill, w, ink)))

    def put(self, x, y, body, scale=1, flip=False, reach=None):
        self._things.append((x % self.length, reach or 260 * scale, at(x % self.length, y, body, scale, flip)))

    def row(self, spacing, y, draw):
        """Evenly spaced things; `draw` is given a seed."""
        count = round(self.length / spacing)
        for i in range(count):
            self.put((i + 0.5) * self.length / count, y, draw(i))

    def scatter(self, spacing, rows, drawers, scales=(1, 1), reach=None):
        """Things about `spacing` apart whose feet lie between two rows."""
        count, rnd = max(1, round(self.length / spacing)), self.rnd
        spots = [(rnd.uniform(*rows), (i + rnd.uniform(0.15, 0.85)) * self.length / count) for i in range(count)]
        for y, x in sorted(spots):
            self.put(x, y, rnd.choice(drawers)(rnd.randrange(999)), rnd.uniform(*scales), reach=reach)

    def view(self, left, width, rows):
        """A stretch of the ring, with its top left corner on the origin."""
        body = ""
        for x, reach, thing in self._things:
            if x is None:
                body += thing
                continue
            for shift in (-self.length, 0, self.length):
                if left - reach < x + shift < left + width + reach:
                    body += at(shift, 0, thing) if shift else thing
        body = at(-left, -rows[0], body)
        return hazed(body, width, rows[1] - rows[0], *self.haze) if self.haze else body

    def cut(self, name, count, rows):
        """The ring as `count` pictures; "{}" in the name is their number, from 1."""
        width = self.length // count
        for i in range(count):
            yield picture(name.format(i + 1), width, rows[1] - rows[0], self.view(i * width, width, rows), density=1.25)
