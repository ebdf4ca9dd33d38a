"""Monsters that fly or go on four legs. Each function makes a family's rig."""
from art.figures import heads
from art.figures.clothes import feathered_wing, leathery_wing
from art.figures.features import (
    MAW,
    add_claw_marks,
    add_eyes,
    add_impact,
    crosses,
    fangs,
    fierce_eye,
    fierce_eyes,
    round_eye,
)
from art.figures.motions import creature_actions, flapping, trotting
from art.figures.pen import IVORY, WHITE, ball, dot, flame, glow, leaf, line, patch, puffs, put, shape, spike, tube
from art.figures.people import blow
from art.figures.rig import keys, standing_rig, wave
from art.lib.colour import GOLD, INK, shade

BEAK = "#f0b040"


def _flying_actions(altitude, beats, attack=None):
    """Hovers `altitude` above where it would lie."""
    drop = keys((0.12, 0), (0.55, altitude), (0.68, altitude - 7), (0.8, altitude))
    return creature_actions(
        flapping(24, beats)
        | {"body.y": wave(3.5, 0.3, beats=min(beats, 2)), "tail.turn": wave(7, 0.2), "shadow.sx": wave(0.06, 0.3, 1)},
        {"body.turn": 12},
        {"body.turn": blow(0, -22, 26), "body.y": blow(0, -12, 14), "jaw.turn": blow(0, 30, 0)} | (attack or {}),
        {
            "body.y": drop,
            "body.turn": keys((0, 0), (0.6, -100)),
            "wing.turn": keys((0, 30), (0.7, 50)),
            "farWing.turn": keys((0, -30), (0.7, 30)),
            "wing.sy": keys((0.3, 1), (0.7, 0.6)),
            "farWing.sx": keys((0.3, 1), (0.7, 0.5)),
        },
        1.2,
        1,
        44,
    )


def bat(colour, wings, eyes="#ffe14a", aura=""):
    rig = standing_rig(24)
    rig.bone("body", "figure", 0, -58)
    wing = leathery_wing(wings, shade(colour, 0.8))
    rig.part("farWing", "body", 12, 6, wing, 12, -0.78)
    rig.part("wing", "body", -12, 6, wing, -12, 0.9)
    ears = "".join(
        spike(x, -12, 26, 9, turn, colour, edge=2) + spike(x, -14, 17, 4, turn, "#f59ab8", edge=0)
        for x, turn in ((12, 20), (-9, -20))
    )
    rig.slot(
        "body",
        "body",
        (glow(0, 0, 38, aura, 0.4) if aura else "")
        + ears
        + tube("M-6 16V25M7 16V25", shade(colour, 0.7), 3, 1.5)
        + ball(0, 0, 21, 20, colour)
        + patch("M-11 12L-5 10L-1 14L4 11L13 13Q0 23 -11 12", shade(colour, 1.45))
        + shape("M-3 5Q7 8 16 4Q14 13 7 13Q0 13 -3 5", MAW, 1.3)
        + fangs(((1, 6), (12, 5.5)), 6, 2)
        + dot(7, 1.5, 2.6, 1.7, INK),
    )
    add_eyes(rig, "body", -5, fierce_eyes(-3, 14, -5, 5.5, eyes), crosses(-5, 3, -3, 14))
    add_impact(rig, 36, -42)
    rig.actions = _flying_actions(38, 3)
    return rig


def _bird_head(colour, beak, crest):
    plumes = "".join(
        leaf(-4, -8, length, 4.5, turn, crest) for length, turn in ((24, -95), (30, -65), (26, -35)) if crest
    )
    return (
        plumes
        + ball(0, -2, 16, 14.5, colour)
        + shape("M9 -8Q34 -12 34 12Q28 3 9 5", beak, 1.8)
        + dot(17, -4, 1.3, 1, INK)
    )


def _add_bird_head(rig, head, beak, eyes):
    rig.part("jaw", "head", 8, 4, shape("M0 -1L19 1Q12 9 0 6", shade(beak, 0.85), 1.6))
    rig.slot("head", "head", head)
    add_eyes(rig, "head", -4, fierce_eye(3, -4, 5.2, eyes), crosses(-4, 3, 3))


def _talon(x, y):
    return tube(f"M{x} {y}V{y + 10}", BEAK, 3, 1.5) + "".join(
        spike(x, y + 10, 9, 2.2, turn, BEAK, 0.3, 1.3) for turn in (95, 150, 230)
    )


def bird(colour, head, crest="", bald=False, beak=BEAK, eyes="#fff3b8", tips=""):
    """A bald one is a vulture, with a bare neck and a ruff."""
    rig = standing_rig(28)
    rig.bone("body", "figure", 0, -54)
    rig.part("farWing", "body", 4, -8, feathered_wing(shade(tips or colour, 0.8)), -14, -1.05)
    rig.part(
        "tail",
        "body",
        -18,
        8,
        "".join(
            leaf(0, 0, length, 6, turn, tips or shade(colour, 0.85))
            for length, turn in ((28, -135), (28, -85), (36, -110))
        ),
    )
    neck = (
        tube("M14 -8Q26 -10 24 -22", head, 8) + puffs([(8, -14, 6), (12, -6, 7), (20, -3, 6)], IVORY, 1.6)
        if bald
        else ""
    )
    rig.slot(
        "body",
        "body",
        _talon(8, 14)
        + _talon(-4, 16)
        + put(0, 0, ball(0, 0, 25, 19, colour), -22)
        + line("M6 6Q9 10 12 6M13 -1Q16 3 19 -1M-2 10Q1 14 4 10", shade(colour, 1.5), 1.4)
        + neck,
    )
    rig.part("wing", "body", -4, -2, feathered_wing(tips or colour), -8, 1.2)
    rig.bone("head", "body", *((27, -26) if bald else (21, -17)))
    _add_bird_head(rig, _bird_head(head, beak, crest), beak, eyes)
    add_claw_marks(rig, 62, -38)
    rig.actions = _flying_actions(34, 2)
    return rig


def bee(colour, queen=False):
    rig = standing_rig(24)
    rig.bone("body", "figure", 0, -56)
    wing = leaf(0, 0, 30, 7, -62, "#dff6ff") + leaf(0, 0, 42, 10, -25, "#eefbff")
    rig.part("farWing", "body", 4, -10, wing, 30, 0.85)
    stripes = line("M-15 -8Q-10 4 -17 16M-27 -8Q-21 4 -28 15", "#4a3440", 5.5)
    rig.part(
        "tail",
        "body",
        -2,
        4,
        put(
            0,
            0,
            spike(-38, 4, 17, 4, -95, IVORY)
            + ball(-20, 4, 22, 16, colour)
            + stripes
            + line("M-33 -3Q-26 -9 -16 -8", WHITE, 2.2, 0.55),
            -32,
        ),
    )
    rig.slot(
        "body",
        "body",
        line("M0 10L4 20L0 26M8 8L14 17L11 24", INK, 2.2)
        + ball(2, 0, 13, 13, "#5a4048")
        + puffs([(6, -8, 5), (8, 0, 5), (8, 7, 5)], IVORY, 1.4),
    )
    rig.part("wing", "body", -2, -9, wing)
    rig.part(
        "head",
        "body",
        22,
        -8,
        line("M-2 -12Q-2 -28 8 -30M6 -12Q10 -24 20 -24", INK, 1.8)
        + dot(8, -30, 2.6, 2.6, INK)
        + dot(20, -24, 2.6, 2.6, INK)
        + ball(0, 0, 16, 15, colour)
        + fangs(((4, 10), (11, 8)), 7)
        + (put(-5, 26, heads.crown("#e8604f", GOLD), -8, 0.68) if queen else ""),
    )
    add_eyes(rig, "head", -1, fierce_eyes(-1, 11, -1, 5.4, "#ff6a5a"), crosses(-1, 3, -1, 11))
    add_impact(rig, 34, -26)
    rig.actions = _flying_actions(36, 6, {"body.turn": blow(0, 12, -40), "tail.turn": blow(0, 20, -75)})
    return rig


def _add_legs(rig, indexes, leg):
    """Legs 0 and 1 are the far ones; the even ones are behind."""
    for i in indexes:
        rig.part(f"leg{i}", "body", (-16, 26, -25, 14)[i], 8, leg(i, 0.78 if i < 2 else 1))


def _paw(colour, width, claws=IVORY):
    """Open at the top, where it grows out of the body."""
    outline = f"M{width + 1} -6Q{width + 1} 8 {width - 3} 18Q{width + 6} 20 {width + 4} 28H{5 - width}Q{-width} 28 {2 - width} 18Q{-width - 5} 4 {-width - 2} -6"
    return (
        patch(outline + f"Q0 -18 {width + 1} -6", shade(colour, 0.95))
        + line(outline, INK, 2)
        + "".join(spike(width + 3 - i * 5, 25, 6, 2, 125, claws, edge=1) for i in range(3))
    )


def _collapse(size):
    return keys((0.2, 0), (0.58, size), (0.68, size * 0.88), (0.8, size))


def _prowling_actions(idle=None, attack=None):
    return creature_actions(
        {"body.sy": wave(0.02, middle=1), "head.turn": wave(3, 0.2), "tail.turn": wave(10), "jaw.turn": wave(3)}
        | (idle or {}),
        trotting(22),
        {
            "body.turn": blow(0, -30, 5),
            "body.y": blow(0, -12, 0),
            "leg3.turn": blow(0, -85, -35),
            "leg1.turn": blow(0, -60, -20),
            "leg0.turn": blow(0, 30, 20),
            "leg2.turn": blow(0, 30, 24),
            "jaw.turn": blow(0, 32, 10),
            "wing.turn": blow(0, 30, -20),
        }
        | (attack or {}),
        {f"leg{i}.turn": _collapse(-80 if i % 2 else 80) for i in range(4)}
        | {
            "body.y": _collapse(21),
            "body.turn": keys((0, 0), (0.2, -16), (0.6, 6)),
            "head.turn": _collapse(26),
            "head.y": _collapse(10),
            "wing.turn": _collapse(-48),
            "farWing.turn": _collapse(-70),
            "tail.turn": _collapse(-25),
        },
        2.2,
        0.8,
    )


def bear(colour, crowned=False, scarred=False):
    rig = standing_rig(50)
    rig.bone("body", "figure", 0, -36)

    def leg(_, light):
        return _paw(shade(colour, light), 11)

    _add_legs(rig, (0, 1), leg)
    rig.slot(
        "body",
        "body",
        ball(-43, -8, 7, 7, colour)
        + shape(
            "M-42 4C-48 -30 -20 -32 -8 -32L-4 -38L2 -35L8 -41L13 -36C44 -34 46 16 20 20Q-10 26 -30 20Q-41 16 -42 4",
            colour,
        )
        + line("M-28 -16L-23 -11M-19 -20L-14 -14M-6 -6L-2 0M-14 2L-10 8", shade(colour, 0.65), 1.4),
    )
    _add_legs(rig, (2, 3), leg)
    muzzle = shade(colour, 1.6)
    rig.part(
        "head",
        "body",
        34,
        -18,
        "".join(ball(x, -19, 8, 8, colour) + dot(x, -19, 4, 4, muzzle) for x in (15, -14))
        + shape("M-23 -2C-24 -28 24 -28 25 -2Q26 18 2 20L-10 18L-15 20L-17 14L-25 12L-22 7", colour)
        + dot(13, 12, 10, 8, MAW)
        + (put(-1, 26, heads.crown("#62b043", GOLD), sx=0.8) if crowned else "")
        + (line("M-9 -17L0 3M-9 -8L-2 -13", "#f0b0a0", 1.8) if scarred else ""),
    )
    rig.part(
        "jaw", "head", 3, 12, fangs(((7, 3), (17, 2)), -5, 2) + shape("M0 1L21 2Q20 11 10 11Q0 10 0 1", muzzle, 1.6)
    )
    rig.slot(
        "muzzle",
        "head",
        fangs(((8, 9), (22, 8)), 6, 2) + ball(15, 4, 13, 7.5, muzzle, 1.6) + ball(21, 0, 5, 3.4, "#3b3448", 1),
    )
    add_eyes(rig, "head", -7, fierce_eyes(-2, 17, -7, 4.8, "#fff3b8"), crosses(-7, 3, -2, 17))
    add_claw_marks(rig, 74, -34)
    rig.actions = _prowling_actions()
    return rig


def griffin(fur, feathers, head=WHITE, crest=""):
    rig = standing_rig(48)
    rig.bone("body", "figure", 0, -36)

    def leg(i, light):
        return (
            _paw(shade(BEAK, light), 6) + leaf(0, -12, 26, 9, 180, shade(feathers, light))
            if i % 2
            else _paw(shade(fur, light), 9)
        )

    rig.part("farWing", "body", 14, -14, feathered_wing(shade(feathers, 0.78)), 12, 1.1)
    rig.part(
        "tail",
        "body",
        -36,
        -4,
        tube("M0 0C-20 6 -12 -20 -24 -24", fur, 3.6) + leaf(-21, -22, 18, 6, -60, shade(fur, 0.65)),
    )
    _add_legs(rig, (0, 1), leg)
    rig.slot("body", "body", shape("M-39 0C-40 -22 -14 -16 4 -20C40 -30 44 18 14 18Q-8 10 -24 16Q-38 16 -39 0", fur))
    _add_legs(rig, (2, 3), leg)
    rig.slot(
        "ruff",
        "body",
        "".join(leaf(26, -26, length, 8, turn, head) for length, turn in ((30, 235), (34, 155), (36, 208), (40, 180))),
    )
    rig.part("wing", "body", 4, -12, feathered_wing(feathers), -6, 1.1)
    rig.bone("head", "body", 30, -32, sx=1.2)
    _add_bird_head(rig, _bird_head(head, BEAK, crest or head), BEAK, "#ffc93c")
    add_claw_marks(rig, 78, -36)
    rig.actions = _prowling_actions({"wing.turn": wave(8), "farWing.turn": wave(6, 0.1)})
    return rig


def _dragon_trunk(colour, belly, grown):
    """A grown dragon carries its head on a long, arched neck, and fire shows between its scales."""
    if not grown:
        return (
            "".join(
                spike(x, y, 13, 5, turn, IVORY) for x, y, turn in ((-26, -15, -35), (-13, -20, -20), (10, -34, -70))
            )
            + shape("M-36 0C-36 -24 -8 -22 6 -22Q12 -32 14 -46H38Q46 -8 34 10Q20 24 -20 19Q-36 16 -36 0", colour)
            + shape("M28 -40H38Q46 -8 34 10Q22 22 -6 20Q34 6 28 -40", belly, 1.3)
            + line("M29 -26H40M28 -15L40 -12M24 -4L37 2M16 7L28 14", shade(belly, 0.68), 1.2)
            + line("M-16 -6Q-12 -1 -8 -6M-6 0Q-2 5 2 0M-4 -12Q0 -7 4 -12", shade(colour, 0.65), 1.2)
        )
    crest = ((-28, -14, -40), (-15, -20, -20), (11, -34, -75), (10, -50, -85), (14, -66, -65))
    cracks = "M-26 -4L-18 2L-12 -6L-4 4L4 -4M-12 -6L-10 -13M-4 4L-8 12M17 -58L21 -50L17 -42L22 -33"
    return (
        "".join(spike(x, y, 17, 5.5, turn, IVORY, -0.3) for x, y, turn in crest)
        + shape(
            "M-36 0C-36 -24 -8 -22 10 -23C10 -44 4 -70 32 -86L46 -70C26 -56 54 -30 42 2Q28 26 -20 19Q-36 16 -36 0",
            colour,
        )
        + shape("M38 -76L46 -70C26 -56 54 -30 42 2Q30 22 -4 20C48 0 14 -54 38 -76", belly, 1.3)
        + line(
            "M30 -58L38 -57M30 -46L39 -46M31 -34L43 -34M30 -22L45 -20M27 -10L44 -5M19 3L35 11", shade(belly, 0.68), 1.2
        )
        + line(cracks, "#ff6a2e", 4.5, 0.4)
        + line(cracks, "#ffc860", 1.4)
    )


def dragon(colour, belly, wings, grown=True):
    """A hatchling has a big head, round eyes and stubby horns."""
    rig = standing_rig(52)
    rig.bone("body", "figure", 0, -36)

    def leg(_, light):
        return _paw(shade(colour, light), 9)

    wing = leathery_wing(wings, shade(colour, 0.8))
    span = 1.75 if grown else 0.7
    rig.part("farWing", "body", 10, -18, wing, 44 if grown else 52, span * 0.9)
    rig.part(
        "tail",
        "body",
        -28,
        2,
        leaf(-40, -22, 22, 8, -15, wings)
        + "".join(spike(x, y, 10, 4, 10, IVORY) for x, y in ((-12, -9), (-25, -8)))
        + shape("M4 -16Q-30 2 -41 -28Q-46 18 4 14", colour),
    )
    _add_legs(rig, (0, 1), leg)
    rig.slot("body", "body", _dragon_trunk(colour, belly, grown))
    _add_legs(rig, (2, 3), leg)
    rig.part("wing", "body", -2, -14, wing, 14 if grown else 4, span)
    if grown:
        rig.bone("head", "body", 42, -80, turn=10)
    else:
        rig.bone("head", "body", 26, -48, sx=1.35)
    horn = 32 if grown else 14
    rig.part(
        "jaw",
        "head",
        2,
        6,
        patch("M0 -6H26L28 1H0", MAW)
        + fangs(((18, 1), (27, 1)), -5, 2)
        + shape("M-8 -2L32 1Q30 11 6 11Q-8 10 -8 -2", belly),
        20 if grown else 8,
    )
    rig.slot(
        "head",
        "head",
        spike(5, -16, horn * 0.85, 4.5, -25, IVORY, -0.3)
        + "".join(leaf(-12, 0, 17, 4, turn, wings) for turn in (-80, -120))
        + fangs(((16, 5), (24, 5), (33, 4)), 6, 2)
        + shape("M-17 -2C-20 -24 10 -26 18 -13L30 -12Q42 -14 39 4Q14 8 -6 9Q-16 8 -17 -2", colour)
        + spike(-8, -15, horn, 5.5, -50, IVORY, 0.25)
        + spike(30, -12, horn / 3, 3, 10, IVORY)
        + dot(33, -5, 1.6, 1.2, INK),
    )
    add_eyes(rig, "head", -7, fierce_eye(7, -7, 6, "#ffe14a") if grown else round_eye(7, -7, 5.5), crosses(-7, 3.4, 7))
    rig.part(
        "effect",
        "head",
        92 if grown else 70,
        10,
        glow(-22, 0, 30, "#ff9a4a") + put(0, 0, flame(0, 0, 58 if grown else 36, "#ff7a2e"), -90),
        alpha=0,
    )
    rig.actions = _prowling_actions(
        {"wing.turn": wave(8), "farWing.turn": wave(6, 0.1)},
        {"jaw.turn": blow(0, 10, 30), "head.turn": blow(0, -14, 8)},
    )
    return rig
