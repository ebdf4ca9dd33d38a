"""The gate through which adventurers are summoned. Its origin is the middle of the portal."""
import math

from art.figures.export import Figure
from art.figures.pen import WHITE, ball, flame, gem, glow, leaf, line, patch, polar, put, shape, star
from art.figures.rig import Action, Rig, keys, ramp, wave
from art.lib.colour import GOLD, seeded, shade, vary
from art.lib.svg import disc, radial, through

_STONE = "#9a94ac"
_MAGIC = "#7fe4ff"
_RADIUS = 172
_MOTES = 12
_RUNES = (
    "M3 -9C-10 -7 -10 7 3 9Q-4 0 3 -9",
    "M0 -9L8 6H-8L0 -9",
    "M0 -9L7 0L0 9L-7 0L0 -9",
    "M-8 -2Q-4 -8 0 -3Q4 2 8 -4M-8 5Q-4 -1 0 4Q4 9 8 3",
    "M-9 0Q0 -11 9 0Q0 11 -9 0M0 -1V1",
    "M-6 -8H6L-6 8H6L-6 -8",
)
_ARCH_ANGLES = range(-140, 141, 20)


def _step(y, rx, ry, colour):
    side = shape(
        f"M{-rx} {y}V{y + 18}C{-rx} {y + 18 + ry * 1.33} {rx} {y + 18 + ry * 1.33} {rx} {y + 18}V{y}",
        shade(colour, 0.7),
        3,
    )
    joints = "".join(
        f"M{rx * math.cos(i * .29):.1f} {y + ry * math.sin(i * .29):.1f}V{y + 18 + ry * math.sin(i * .29):.1f}"
        for i in range(1, 11)
    )
    return side + line(joints, shade(colour, 0.42), 2) + ball(0, y, rx, ry, colour, 3)


def _arch():
    rnd, drawing = seeded("arch"), ""
    for angle in _ARCH_ANGLES:
        outer = _RADIUS + (62 if angle % 40 == 0 else 50)
        corners = [
            polar(_RADIUS - 4, angle - 10),
            polar(outer, angle - 10),
            polar(outer, angle + 10),
            polar(_RADIUS - 4, angle + 10),
        ]
        drawing += shape(through(corners), vary(_STONE, rnd, 0.12), 3) + line(
            through((polar(outer - 6, angle - 8), polar(outer - 6, angle + 8))), WHITE, 2.5, 0.3
        )
    for angle in (*range(-128, -66, 7), *range(48, 92, 7)):
        drawing += leaf(
            *polar(_RADIUS + rnd.uniform(48, 60), angle),
            24,
            7,
            angle + rnd.uniform(-70, 70),
            vary("#5a9a4a", rnd, 0.2),
            2,
        )
    return (
        drawing
        + _runes(shade(_STONE, 0.5), 3.5)
        + put(0, -_RADIUS - 34, shape("M-30 -42H30L20 36H-20", GOLD, 3) + gem(0, -6, 16, "#a35bd6"))
    )


def _runes(colour, width, alpha=1):
    return "".join(
        put(*polar(_RADIUS + 23, angle), line(_RUNES[i % len(_RUNES)], colour, width, alpha), angle, 1.3)
        for i, angle in enumerate(_ARCH_ANGLES)
        if 0 < abs(angle) < max(_ARCH_ANGLES)
    )


def _swirl(colour, arms, alpha):
    outer = [polar(_RADIUS * i / 20, i * 11) for i in range(20)]
    inner = [polar(_RADIUS * i / 20, i * 11 - 30 * math.sin(math.pi * i / 19)) for i in reversed(range(20))]
    return "".join(put(0, 0, patch(through(outer + inner), colour, alpha), 360 * arm / arms) for arm in range(arms))


def _circle(radius):
    ring = "M" + "L".join("%.1f %.1f" % polar(radius, angle) for angle in range(0, 361, 6))
    points = through(polar(radius * 0.8, i * 135) for i in range(9))
    return (
        line(ring, _MAGIC, 9, 0.3)
        + line(ring, WHITE, 2.5)
        + put(0, 0, line(ring, _MAGIC, 3), sx=0.8)
        + line(points, _MAGIC, 2.5)
        + "".join(
            put(*polar(radius * 0.9, i * 20), line(_RUNES[i % len(_RUNES)], WHITE, 2.2), i * 20) for i in range(18)
        )
    )


def _brazier():
    return (
        shape("M-24 0L-17 -14V-92H17V-14L24 0Q0 8 -24 0", _STONE, 3)
        + line("M-6 -86V-18M6 -86V-18", shade(_STONE, 0.6), 2)
        + shape("M-32 -116H32Q28 -90 0 -88Q-28 -90 -32 -116", GOLD, 3)
        + gem(0, -103, 6, "#a35bd6")
    )


def _gate():
    rig = Rig()
    rig.part("steps", "root", 0, 0, _step(196, 300, 46, shade(_STONE, 0.9)) + _step(172, 236, 38, shade(_STONE, 1.15)))
    rig.part("portal", "root", 0, 0, disc(0, 0, _RADIUS, radial("#c9f4ff", "#5f7fe8", "#4a3a9a", "#261a52")))
    rig.part("swirl", "root", 0, 0, _swirl(_MAGIC, 5, 0.38))
    rig.part("eddy", "root", 0, 0, _swirl("#f0c9ff", 3, 0.3), sx=0.8)
    rig.part("light", "root", 0, 0, disc(0, 0, _RADIUS, radial("#fffbe8", "#ffe9a8", "#f0b050")), alpha=0)
    rig.part(
        "rays",
        "root",
        0,
        0,
        "".join(put(0, 0, patch(f"M0 0L-20 {-_RADIUS}H20", WHITE, 0.45), i * 30) for i in range(12)),
        alpha=0,
    )
    rig.part("arch", "root", 0, 0, _arch() + _step(168, 190, 28, shade(_STONE, 1.3)))
    rig.part("runes", "arch", 0, 0, _runes(_MAGIC, 9, 0.4) + _runes(WHITE, 3))
    rig.bone("floor", "root", 0, 168, sy=0.15)
    rig.part(
        "circle",
        "floor",
        0,
        0,
        glow(0, 0, 160, _MAGIC) + "".join(star(*polar(140, i * 30), 26, WHITE, alpha=0.8) for i in range(12)),
    )
    for side, x in (("left", -268), ("right", 268)):
        rig.part(f"{side}Fire", "root", x, 88, glow(0, -26, 46, _MAGIC) + flame(0, 0, 70, "#58b8f5"))
        rig.part(f"{side}Brazier", "root", x, 200, _brazier())
    rig.part("seal", "root", 0, 0, _circle(168), alpha=0)
    for i in range(_MOTES):
        rig.part(f"mote{i}", "root", 0, 0, glow(0, 0, 12, _MAGIC) + star(0, 0, 10, WHITE, waist=0.25))
    rig.part("flash", "root", 0, 0, glow(0, 0, 60, "#fffbe8", 1), alpha=0)
    return rig


def _motes(rounds, place):
    """`place` gives a mote's x and y from its number and its age, from 0 to 1."""
    channels = {}
    for i in range(_MOTES):

        def age(t, i=i):
            return (t * rounds + i * 5 / _MOTES) % 1

        channels |= {
            f"mote{i}.x": lambda t, i=i, age=age: place(i, age(t))[0],
            f"mote{i}.y": lambda t, i=i, age=age: place(i, age(t))[1],
            f"mote{i}.alpha": lambda t, age=age: max(0, 1.3 * math.sin(math.pi * age(t)) - 0.3),
        }
    return channels


def _rising(i, age):
    return (i - _MOTES / 2 + 0.5) * 30 + 12 * math.sin(age * 6 + i), 170 - 300 * age


def _gathering(i, age):
    return polar(300 * (1 - age), i * 360 / _MOTES + age * 120)


def _flicker(beats, height=1):
    return {
        f"{side}Fire.{kind}": curve
        for phase, side in ((0, "left"), (0.4, "right"))
        for kind, curve in (("sy", wave(0.1, phase, height, beats)), ("turn", wave(4, phase + 0.3, 0, beats)))
    }


def outputs():
    rig = _gate()
    burst, shrink = keys((0.72, 0.5), (0.9, 9)), keys((0, 1.6), (0.75, 0.5))
    opened = {"light.alpha": 1, "rays.alpha": 1, "runes.alpha": 1, "flash.alpha": 0, "seal.alpha": 0}
    rig.actions = {
        "idle": Action(
            8,
            _flicker(12)
            | _motes(2, _rising)
            | {
                "swirl.turn": ramp(0, -216),
                "eddy.turn": ramp(0, -360),
                "circle.turn": ramp(0, 360),
                "runes.alpha": wave(0.3, 0, 0.55, 2),
            },
            120,
        ),
        "idle3_1": Action(
            2.2,
            _flicker(8, 1.35)
            | _motes(3, _gathering)
            | {
                "swirl.turn": lambda t: -900 * t * t,
                "eddy.turn": lambda t: -1300 * t * t,
                "circle.turn": ramp(0, 360),
                "arch.x": lambda t: 3 * math.sin(t * 90) * math.sin(math.pi * t),
                "seal.alpha": keys((0, 0), (0.2, 1), (0.75, 1), (0.8, 0)),
                "seal.turn": ramp(0, 270),
                "seal.sx": shrink,
                "seal.sy": shrink,
                "flash.sx": burst,
                "flash.sy": burst,
                "flash.alpha": keys((0.5, 0), (0.75, 1), (0.88, 1), (1, 0)),
                "light.alpha": keys((0.78, 0), (0.86, 1)),
                "rays.alpha": keys((0.78, 0), (0.86, 1)),
            },
            88,
        ),
        "idle3_2": Action(
            6,
            opened | _flicker(10, 1.15) | _motes(2, _rising) | {"rays.turn": ramp(0, 90), "circle.turn": ramp(0, 360)},
            100,
        ),
        "idle3_3": Action(
            0.7,
            _flicker(1)
            | _motes(1, _gathering)
            | {
                "light.alpha": keys((0, 1), (1, 0)),
                "rays.alpha": keys((0, 1), (0.6, 0)),
                "swirl.turn": ramp(72, 0),
                "runes.alpha": ramp(1, 0.55),
            },
        ),
    }
    yield from Figure(rig).files("zhaohuan", 1.5)
