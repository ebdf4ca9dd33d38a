"""Raises a building out of walls, roofs and towers. Pieces are painted as they are added: back to front."""
import math

from art.lib.colour import GOLD, INK, SHADOW, SNOW, STONE, TIMBER, seeded, shade
from art.lib.iso import beam, block, face, iso, on_left, on_right
from art.lib.svg import at, ball, box, clipped, curve, disc, linear, lit, oval, path, polygon, rod, stroke, through
from art.town.facade import masonry

DUSK = "#33204f"
SNOW_SHADE = "#c3d2ea"
TILE_WIDTH, TILE_LENGTH = 11, 10
_ROUNDNESS = linear((0, "#fff6d6", 0.1), (0.22, "#fff6d6", 0.28), (0.48, DUSK, 0), (1, DUSK, 0.48), across=True)
_EAVE_SHADOW = linear((0, DUSK, 0.4), (1, DUSK, 0))


def _between(start, end, part):
    return tuple(a + (b - a) * part for a, b in zip(start, end))


def _tile_rows(point_at, rows, tiles_in, colour):
    """Scalloped tiles over a surface. `point_at(across, down)` maps the unit square onto it."""
    rnd, body = seeded(colour, rows), ""
    for row in reversed(range(rows)):
        top, foot = row / rows, (row + 1) / rows
        count = max(1, tiles_in(foot))
        cuts = sorted({0, 1, *((index + row % 2 / 2) / count for index in range(count))})
        for left, right in zip(cuts, cuts[1:]):
            x, y = point_at((left + right) / 2, foot + 0.5 / rows)
            end_x, end_y = point_at(left, foot)
            outline = through([point_at(left, top), point_at(right, top), point_at(right, foot)])
            body += path(
                f"{outline}Q{x:.1f} {y:.1f} {end_x:.1f} {end_y:.1f}Z",
                shade(colour, rnd.uniform(0.92, 1.1) + 0.2 - 0.26 * foot),
                0.9,
                shade(colour, 0.55),
            )
    return body


def _snow_cap(point_at, drifts, fill):
    edge = [point_at(index / drifts, 0.9 if index % 2 else 0.76) for index in range(drifts + 1)]
    return path(curve(edge) + "L" + through([point_at(1, 0), point_at(0, 0)])[1:] + "Z", fill, 1.2, "#8fa3c8")


def _dome_snow(radius, rise):
    """A blanket over a dome's upper half whose hem sags into drips; clip it to the dome."""
    drips = max(5, round(radius / 9)) | 1
    hem = [(-radius * 1.1, -rise * 0.34)]
    for index in range(drips + 1):
        across = index / drips
        x = -radius + 2 * radius * across
        # The hem follows the dome's curve, lower at the front, and every other point hangs down.
        y = -rise * 0.5 + rise * 0.22 * math.sin(math.pi * across) + (rise * 0.09 if index % 2 else 0)
        hem.append((x, y))
    hem.append((radius * 1.1, -rise * 0.34))
    top = f"L{radius * 1.2:.1f} {-rise * 1.3:.1f}L{-radius * 1.2:.1f} {-rise * 1.3:.1f}Z"
    blanket = path(curve(hem) + top, lit(SNOW, 1, 0.9), 1.3, "#8fa3c8")
    shade_side = oval(radius * 0.55, -rise * 0.62, radius * 0.5, rise * 0.5, SNOW_SHADE, alpha=0.7)
    return blanket + clipped(path(curve(hem) + top, INK, 0), shade_side) + oval(
        -radius * 0.35, -rise * 0.86, radius * 0.22, rise * 0.08, "#fff", alpha=0.9
    )


class Builder:
    """A plan is a rectangle (u0, v0, u1, v1); round pieces stand on a point (u, v)."""

    def __init__(self, winter=False):
        self.winter = winter
        self.drawing = ""

    def add(self, body):
        self.drawing += body

    def put(self, u, v, z, body, scale=1):
        """Stands an upright drawing on a point."""
        self.add(at(*iso(u, v, z), body, scale))

    def shadow(self, plan, reach=30):
        u0, v0, u1, v1 = plan
        self.add(
            face(
                [(u0 - 3, v0), (u1 + reach, v0 - 6), (u1 + reach, v1 - 4), (u1 + 2, v1 + 5), (u0 - 3, v1 + 5)],
                SHADOW,
                0,
                alpha=0.2,
            )
        )

    def slab(self, plan, z0, z1, colour=STONE):
        self.add(block(*plan, z0, z1, colour, 1.5, SNOW if self.winter else None))

    def steps(self, plan, count, colour="#d8cfbd"):
        u0, v0, u1, v1 = plan
        for step in range(count):
            inset = 5 * step
            self.slab((u0 + inset, v0 + inset, u1 - inset, v1 - inset), 4 * step, 4 * step + 4, colour)

    def walls(self, plan, z0, z1, material, left="", right="", left_gable=0, right_gable=0):
        """The two walls that show, with what hangs on each; a gable is the rise of its peak."""
        u0, v0, u1, v1 = plan
        self.add(on_left(u0, v1, z0, _wall(u1 - u0, z1 - z0, left_gable, material, left, 0)))
        self.add(on_right(u1, v1, z0, _wall(v1 - v0, z1 - z0, right_gable, material, right, 0.26)))

    def slope(self, corners, colour, light=1):
        """A tiled plane: the two ends of its ridge, then those of its eave in the same order."""
        ridge0, ridge1, eave0, eave1 = corners

        def point_at(across, down):
            return iso(*_between(_between(ridge0, ridge1, across), _between(eave0, eave1, across), down))

        def tiles_in(down):
            return round(math.dist(_between(ridge0, eave0, down), _between(ridge1, eave1, down)) / TILE_WIDTH)

        rows = max(2, round(math.dist(_between(ridge0, ridge1, 0.5), _between(eave0, eave1, 0.5)) / TILE_LENGTH))
        self.add(
            face([ridge0, ridge1, eave1, eave0], INK, 4)
            + beam((*eave0[:2], eave0[2] - 2), (*eave1[:2], eave1[2] - 2), INK, 4)
        )
        self.add(_tile_rows(point_at, rows, tiles_in, shade(colour, light)))
        if self.winter:
            self.add(_snow_cap(point_at, max(3, tiles_in(1) | 1), lit(SNOW, 1, 0.93) if light >= 1 else SNOW_SHADE))

    def house(self, plan, z0, z1, material, rise, roof, gable="right", left="", right="", overhang=7):
        """Walls under a saddle roof whose gable faces left or right."""
        u0, v0, u1, v1 = plan
        if gable == "left":
            u0, v0, u1, v1 = v0, u0, v1, u1

        def point(along, across, z):
            return (along, across, z) if gable == "right" else (across, along, z)

        far, near, eave = u0 - overhang, u1 + overhang, z1 + 2 - rise * overhang * 2 / (v1 - v0)
        ridge = [point(end, (v0 + v1) / 2, z1 + rise + 2) for end in (far, near)]
        back, front = ([point(end, side, eave) for end in (far, near)] for side in (v0 - overhang, v1 + overhang))
        self.add(face([*ridge, *reversed(back)], SNOW_SHADE if self.winter else shade(roof, 0.55)))
        self.walls(plan, z0, z1, material, left, right, **{f"{gable}_gable": rise})
        self.slope([*ridge, *front], roof, 1 if gable == "right" else 0.8)
        self.add(rod(through([iso(*front[1]), iso(*ridge[1]), iso(*back[1])]), shade(TIMBER, 1.15), 3.5, 1.3))
        self.add(rod(through([iso(*end) for end in ridge]), SNOW if self.winter else shade(roof, 0.78), 3.5, 1.2))

    def hip_roof(self, plan, z, rise, colour, inset=None, overhang=7):
        """Slopes on all sides, meeting in a ridge or a point, or stopping `inset` in at a flat top."""
        u0, v0, u1, v1 = plan[0] - overhang, plan[1] - overhang, plan[2] + overhang, plan[3] + overhang
        inset = inset or min(u1 - u0, v1 - v0) / 2
        top = [
            (u, v, z + rise)
            for u, v in (
                (u0 + inset, v1 - inset),
                (u1 - inset, v1 - inset),
                (u1 - inset, v0 + inset),
                (u0 + inset, v0 + inset),
            )
        ]
        self.add(face(top, SNOW if self.winter else shade(colour, 1.25), 2.5))
        self.slope([top[1], top[2], (u1, v1, z), (u1, v0, z)], colour, 0.74)
        self.slope([top[0], top[1], (u0, v1, z), (u1, v1, z)], colour)
        self.add(
            rod(
                through([iso(*top[0]), iso(*top[1]), iso(u1, v1, z)]),
                SNOW if self.winter else shade(colour, 1.2),
                2.4,
                1,
            )
        )

    def tower(self, u, v, radius, z0, z1, colour=STONE, front=""):
        """A round wall; `front` hangs on it, measured from the middle of its foot."""
        height, rnd = z1 - z0, seeded(colour, radius)
        outline = f"M{-radius} {-height}V0A{radius} {radius / 2} 0 0 0 {radius} 0V{-height}A{radius} {radius / 2} 0 0 0 {-radius} {-height}Z"
        count, stones = max(3, round(radius / 5)), ""
        for row in range(math.ceil(height / 8)):
            turns = sorted({0, math.pi, *(math.pi * (index + row % 2 / 2) / count for index in range(count))})
            for pair in zip(turns, turns[1:]):
                foot = [(radius * math.cos(turn), radius / 2 * math.sin(turn) - row * 8) for turn in pair]
                stones += polygon(
                    foot + [(x, y - 8) for x, y in reversed(foot)],
                    shade(colour, rnd.uniform(0.92, 1.2)),
                    0.8,
                    shade(colour, 0.68),
                )
        self.put(
            u,
            v,
            z0,
            path(outline, colour, 0)
            + stones
            + at(0, radius / 2, front)
            + path(outline, _ROUNDNESS)
            + oval(0, -height, radius, radius / 2, SNOW if self.winter else shade(colour, 1.15), 2),
        )

    def battlements(self, u, v, radius, z, colour=STONE):
        self.tower(u, v, radius, z, z + 8, colour)
        self.put(u, v, z + 8, oval(0, 0, radius - 6, radius / 2 - 3, SNOW_SHADE if self.winter else shade(colour, 0.7)))
        count = round(radius / 2.6)
        for turn in sorted((2 * math.pi * (index + 0.25) / count for index in range(count)), key=math.sin):
            merlon = box(-4, -8, 8, 10, 1, shade(colour, 1.05 - 0.28 * math.cos(turn)), 1.3)
            cap = box(-4.5, -10, 9, 4, 2, SNOW, 0.8) if self.winter else ""
            self.put(u, v, z + 8, at((radius - 3) * math.cos(turn), (radius / 2 - 1.5) * math.sin(turn), merlon + cap))

    def cone(self, u, v, radius, z, rise, colour):
        def point_at(across, down):
            reach = radius * (0.55 * down + 0.45 * down**2)
            return -reach * math.cos(math.pi * across), reach / 2 * math.sin(math.pi * across) - rise * (1 - down)

        edge = [point_at(0, step / 8) for step in range(8)] + [point_at(step / 12, 1) for step in range(12)]
        edge += [point_at(1, 1 - step / 8) for step in range(8)]
        body = polygon(edge, INK, 4) + at(0, 2, polygon(edge, INK, 3))
        body += _tile_rows(point_at, round(rise / 9), lambda down: round(radius * down / 4), colour)
        if self.winter:
            body += clipped(polygon(edge, INK, 0), _snow_cap(point_at, 7, SNOW))
        self.put(u, v, z, body + polygon(edge, _ROUNDNESS, 0) + disc(0, -rise - 2, 3.2, ball(GOLD), 1.3))

    def dome(self, u, v, radius, z, rise, colour):
        def rib(reach, drop=0):
            return f"M{reach} {drop}C{reach * 1.08} {drop - rise * .7} {reach * .5} {-rise} 0 {-rise}"

        shell = f"{rib(-radius)}C{radius * .5} {-rise} {radius * 1.08} {-rise * .7} {radius} 0A{radius} {radius / 2} 0 0 1 {-radius} 0Z"
        body = path(shell, ball(colour)) + "".join(
            stroke(rib(radius * part, radius / 2 * math.sqrt(1 - part**2)), shade(colour, 0.6), 1.3)
            for part in (-0.72, -0.26, 0.26, 0.72)
        )
        if self.winter:
            body += clipped(path(shell, INK, 0), _dome_snow(radius, rise)) + path(shell, "none")
        self.put(u, v, z, body + rod(f"M{-radius} 0A{radius} {radius / 2} 0 0 0 {radius} 0", GOLD, 3, 1.2))

    def chimney(self, u, v, z0, z1, half=6, colour="#b08a74"):
        self.walls((u - half, v - half, u + half, v + half), z0, z1, masonry(colour, 9, 6))
        self.slab((u - half - 2, v - half - 2, u + half + 2, v + half + 2), z1, z1 + 4)
        smoke = "".join(
            oval(puff * puff * 2.5, -9 - puff * 11, 5 + puff * 2.5, 4 + puff * 2, "#fff", alpha=0.6 - puff * 0.16)
            for puff in range(3)
        )
        self.put(u, v, z1 + 4, oval(0, 0, half, half / 2, "#3a2c30") + smoke)

    def awning(self, u0, u1, v, z, colour, depth=18):
        """Striped cloth over part of a left wall."""
        count = round((u1 - u0) / 8) | 1
        for stripe in range(count):
            start, width, cloth = (
                u0 + (u1 - u0) * stripe / count,
                (u1 - u0) / count,
                "#fff6e2" if stripe % 2 else colour,
            )
            self.add(
                on_left(
                    start, v + depth, z - 9, path(f"M0 0V3Q{width / 2:.1f} 9 {width:.1f} 3V0Z", shade(cloth, 0.85), 1.1)
                )
            )
            self.add(
                face(
                    [
                        (start, v, z),
                        (start + width, v, z),
                        (start + width, v + depth, z - 9),
                        (start, v + depth, z - 9),
                    ],
                    cloth,
                    0,
                )
            )
        self.add(face([(u0, v, z), (u1, v, z), (u1, v + depth, z - 9), (u0, v + depth, z - 9)], "none", 1.6))

    def post(self, u, v, z0, z1, colour=TIMBER, w=3.5):
        self.add(rod(through([iso(u, v, z0), iso(u, v, z1)]), colour, w, 1.2))

    def flag(self, u, v, z, colour):
        self.put(
            u,
            v,
            z,
            rod("M0 0V-26", "#e8dcc0", 1.4, 1)
            + path("M1 -26Q9 -30 15 -25T29 -24L23 -19L28 -14Q21 -11 15 -15T1 -15Z", lit(colour), 1.4),
        )


def _wall(width, height, gable, material, hangings, dusk):
    corners = [(0, 0), (width, 0), (width, -height), (width / 2, -height - gable), (0, -height)]
    body = material(width, height + gable) + hangings
    if not gable:
        body += box(0, -height, width, 14, 0, _EAVE_SHADOW, 0)
    return clipped(polygon(corners, INK, 0), body + polygon(corners, DUSK, 0, alpha=dusk)) + polygon(corners, "none")
