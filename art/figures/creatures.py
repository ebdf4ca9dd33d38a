"""Monsters that ooze, creep, grow or are made of stone. Each function makes a family's rig."""
from art.figures import heads
from art.figures.features import (
    MAW,
    add_eyes,
    add_impact,
    crosses,
    ember,
    fangs,
    fierce_eye,
    fierce_eyes,
    round_eye,
    spots,
)
from art.figures.motions import SINK, TOPPLE, belly_up, creature_actions
from art.figures.pen import (
    IVORY,
    WHITE,
    ball,
    dot,
    flame,
    gem,
    glow,
    leaf,
    line,
    patch,
    puffs,
    put,
    shape,
    spike,
    star,
    tube,
)
from art.figures.people import blow
from art.figures.rig import hop, keys, ramp, standing_rig, wave
from art.figures.weapons import GRADES, WEAPONS
from art.lib.colour import GOLD, INK, shade

LEAF = "#4f9a45"


def slime(colour, top="", fierce=False):
    rig = standing_rig(34)
    rig.part(
        "body",
        "figure",
        0,
        0,
        (
            shape(
                "M-33 -10C-36 -36 -12 -44 -6 -52Q-3 -57 -5 -62Q8 -58 12 -47C26 -40 36 -28 34 -10Q33 2 0 2Q-32 2 -33 -10",
                colour,
            )
            + patch("M-28 -9Q0 0 30 -10Q26 -1 0 -1Q-24 -1 -28 -9", shade(colour, 1.5), 0.6)
            + line("M-24 -24Q-21 -35 -11 -40", WHITE, 4, 0.75)
            + dot(-26, -17, 2, 2, WHITE, 0.75)
            + spots(((-14, -13, 3), (-7, -8, 1.8)), shade(colour, 1.4))
            + dot(-3, -16, 4.5, 2.4, "#ff8f86", 0.55)
            + (
                shape("M4 -14Q14 -11 24 -15Q22 -4 14 -4Q6 -4 4 -14", MAW, 1.4) + fangs(((9, -12.5), (19, -13)), 5)
                if fierce
                else shape("M9 -16Q13 -14 17 -16Q17 -9 13 -9Q9 -9 9 -16", "#d9564f", 1.3)
            )
        ),
    )
    add_eyes(
        rig,
        "body",
        -25,
        fierce_eyes(4, 23, -25, 6, "#fff3b8") if fierce else round_eye(4, -25, 5.5) + round_eye(22, -25, 5),
        crosses(-25, 3.5, 4, 22),
    )
    rig.part(
        "top",
        "body",
        0,
        -46,
        {
            "": "",
            "foam": puffs([(-22, 8, 6), (18, 2, 6), (-12, -1, 9), (7, -5, 9), (-3, -13, 8)], "#f4fbff", 1.6)
            + gem(24, -16, 4, "#d9f4ff")
            + gem(-22, -18, 3, "#d9f4ff"),
            "horns": spike(-16, 6, 22, 5.5, -35, IVORY, 0.4) + spike(18, 4, 20, 5, 35, IVORY, -0.4),
            "crown": put(0, 54, heads.crown("#e8604f", GOLD)),
            "spoils": put(-20, -14, WEAPONS["sword"][0](GRADES[2]), 155, 0.5)
            + put(14, 0, puffs([(0, -3, 7)], shade(colour, 1.2)) + round_eye(0, -4, 2) + round_eye(4, -4, 2)),
            "wisps": flame(-30, 2, 18, "#8fe3ff") + flame(30, -4, 14, "#8fe3ff") + put(2, 50, heads.halo()),
        }[top],
    )
    add_impact(rig, 42, -24)
    rig.actions = creature_actions(
        {"body.sy": wave(0.06, middle=1), "body.sx": wave(-0.05, middle=1), "top.turn": wave(4, 0.2)},
        {
            "figure.y": keys((0.15, 0), (0.5, -20), (0.85, 0)),
            "body.sy": wave(0.16, -0.25, 0.98),
            "body.sx": wave(-0.13, -0.25, 1.02),
        },
        {
            "body.sy": blow(1, 0.68, 1.1),
            "body.sx": blow(1, 1.25, 0.95),
            "body.turn": blow(0, -6, 22),
            "figure.y": blow(0, 0, -16),
        },
        SINK,
        lunge=42,
    )
    return rig


def chomper(colour, petals=GOLD, stem=LEAF):
    rig = standing_rig(32)
    rig.part(
        "leaves",
        "figure",
        0,
        -2,
        "".join(
            leaf(0, 0, length, 8, turn, shade(stem, light))
            for length, turn, light in ((34, -50, 0.85), (32, 48, 0.85), (42, -82, 1), (40, 84, 1))
        ),
    )
    rig.part(
        "body",
        "figure",
        0,
        -2,
        tube("M0 0C-20 -18 6 -30 -10 -56", stem, 7)
        + spike(-10, -14, 8, 2.5, -90, IVORY, edge=1.1)
        + spike(-2, -36, 8, 2.5, 80, IVORY, edge=1.1)
        + leaf(-4, -26, 24, 5.5, 70, shade(stem, 1.15)),
    )
    rig.bone("head", "body", -12, -62, -6)
    rig.slot(
        "petals",
        "head",
        "".join(leaf(2, -2, 30, 8, turn, petals) for turn in (-15, -50, -85, -120, -155)) + dot(18, 0, 20, 13, MAW),
    )
    rig.part(
        "jaw",
        "head",
        0,
        0,
        fangs([(x, 3) for x in (20, 29, 38)], -8, 3)
        + shape("M-4 -2L44 3Q40 22 18 21Q-4 18 -4 -2", shade(colour, 0.88))
        + tube("M4 1L43 4", shade(colour, 1.55), 3.4, 1.5),
        14,
    )
    rig.slot(
        "head",
        "head",
        fangs([(x, -6 - x / 8) for x in (16, 25, 34, 43)], 9, 3)
        + shape("M-5 2C-12 -36 40 -48 50 -13", colour)
        + tube("M2 -2L49 -13", shade(colour, 1.55), 3.6, 1.5)
        + spots(((6, -16, 4), (20, -26, 4.6), (35, -22, 3.2), (22, -15, 2.4)), IVORY),
    )
    add_impact(rig, 66, -46)
    rig.actions = creature_actions(
        {
            "body.turn": wave(4),
            "head.turn": wave(-6, 0.12),
            "jaw.turn": wave(8, 0.3),
            "leaves.sy": wave(0.08, middle=1),
        },
        {"figure.y": hop(-9), "leaves.turn": wave(10)},
        {"body.turn": blow(0, -20, 28), "head.turn": blow(0, -25, -8), "jaw.turn": blow(0, 42, -22)},
        {
            "body.turn": keys((0, 0), (0.2, -14), (0.65, 66)),
            "head.turn": keys((0.2, 0), (0.7, -40)),
            "jaw.turn": keys((0, 30), (0.7, -14)),
        },
        lunge=14,
    )
    return rig


def _spider_leg(reach, colour, band):
    knee = reach * 0.55
    return (
        tube(f"M0 0L{knee} -17", colour, 4.4, 1.7)
        + shape(
            f"M{knee - 3} -18L{knee + 3} -18Q{reach * 1.05} 0 {reach} 24Q{reach * .8} 0 {knee - 3} -15", colour, 1.7
        )
        + gem(knee, -17, 3.3, band)
    )


def spider(colour, mark, eyes="#ff5d5d", thorns=""):
    rig = standing_rig(50)
    rig.bone("body", "figure", 0, -24)
    for i, reach in enumerate((-52, -30, 26, 44)):
        rig.part(f"far{i}", "body", 4 + i * 3, -4, _spider_leg(reach, shade(colour, 0.7), shade(mark, 0.7)))
    rig.part(
        "tail",
        "body",
        -4,
        -4,
        (
            "".join(
                spike(x, y, 16, 5, turn, thorns)
                for x, y, turn in ((-44, -24, -60), (-32, -35, -28), (-16, -36, 8), (-4, -28, 36))
                if thorns
            )
            + ball(-22, -14, 28, 24, colour)
            + line("M-40 -22Q-35 -32 -24 -33", WHITE, 3, 0.45)
            + shape("M-22 -30L-13 -21L-19 -16L-11 -6L-22 2L-33 -6L-25 -16L-31 -21", mark, 1.2)
        ),
    )
    for i, reach in enumerate((-44, -20, 12)):
        rig.part(f"leg{i}", "body", -6 + i * 2, 2, _spider_leg(reach, colour, mark))
    rig.part(
        "head",
        "body",
        20,
        -3,
        spike(4, 10, 14, 3.4, 185, IVORY, -0.25)
        + spike(15, 9, 13, 3, 175, IVORY, 0.25)
        + ball(4, 0, 17, 14.5, shade(colour, 1.12)),
    )
    add_eyes(
        rig,
        "head",
        -1,
        gem(3, 0, 5, eyes)
        + gem(15, 0, 4.2, eyes)
        + gem(-3, -8, 2.2, eyes)
        + gem(6, -9, 2.2, eyes)
        + gem(13, -8, 2, eyes),
        crosses(-1, 3.2, 3, 15, colour=IVORY),
    )
    add_impact(rig, 54, -20)
    legs = [f"{side}{i}" for side in ("far", "leg") for i in range(4)]
    rig.actions = creature_actions(
        {"body.y": wave(1), "tail.turn": wave(4, 0.2), "head.turn": wave(3)},
        {f"{name}.turn": wave(12, (i + i // 4) / 2) for i, name in enumerate(legs)},
        {
            "body.turn": blow(0, -24, 8),
            "far3.turn": blow(0, -60, -10),
            "far2.turn": blow(0, -50, -5),
            "leg2.turn": blow(0, -50, 0),
            "figure.y": blow(0, -8, 0),
        },
        belly_up(56) | {f"{name}.sx": keys((0.4, 1), (0.9, 0.55)) for name in legs},
        walk_seconds=0.4,
    )
    return rig


_SEGMENTS = ((0, -8, 21), (-3, -17, 20), (1, -17, 19), (6, -16, 18))


def _grubling(colour, plates):
    return (
        line("M0 -27L-3 -36M6 -27L9 -36", INK, 1.4)
        + ball(-2, -8, 6.5, 5, colour, 1.6)
        + ball(-1, -14, 6, 5, colour, 1.6)
        + ball(3, -22, 8, 7, colour, 1.6)
        + shape("M-5 -21C-6 -32 9 -32 10 -25Q0 -28 -5 -21", plates, 1.2)
        + round_eye(2, -21, 2)
        + round_eye(8, -21, 1.8)
    )


def ankheg(colour, plates, brood=False):
    """A burrowing grub that rears out of its own mound."""
    rig = standing_rig(42)
    parent = "figure"
    for i, (x, y, r) in enumerate(_SEGMENTS):
        rig.part(
            f"ring{i}",
            parent,
            x,
            y,
            spike(-r + 3, -4, 15, 5, -70, plates)
            + spike(r - 4, 0, 18, 3, 75, IVORY, 0.4)
            + ball(0, 0, r, 13, colour)
            + patch(f"M4 -9Q{r + 2} -8 {r - 2} 3Q10 12 4 11Q9 0 4 -9", shade(colour, 1.6)),
        )
        parent = f"ring{i}"
    rig.bone("head", parent, 8, -15)
    pincer = shape("M-3 -5Q16 -17 29 -4Q33 2 31 10Q27 1 22 0L21 5L17 -1L14 4L11 -1Q5 1 0 5", shade(plates, 0.8), 1.8)
    feelers = line("M6 -20Q8 -38 22 -38M-6 -20Q-8 -38 4 -44", INK, 2) + gem(22, -38, 3, colour) + gem(4, -44, 3, colour)
    rig.slot(
        "head",
        "head",
        feelers
        + "".join(spike(-10, -4, 24, 7, turn, plates, 0.2) for turn in (-50, -85, -120))
        + put(22, 2, pincer, -22)
        + ball(5, -1, 25, 21, colour)
        + ball(15, 10, 11, 7.5, MAW, 1.4)
        + fangs(((9, 4), (15, 3), (21, 4)), 5)
        + fangs(((12, 17), (18, 17)), -4, 2)
        + shape("M-21 5C-28 -30 24 -32 29 -10Q18 -16 13 -9Q4 -19 -7 -11Q-9 6 -21 5", plates)
        + line("M-14 -12Q-8 -19 2 -19", WHITE, 2.2, 0.5),
    )
    rig.part("jaw", "head", 2, 12, put(0, 0, pincer, 24, 1.1, -1.1))
    add_eyes(rig, "head", -5, fierce_eyes(4, 21, -5, 6, "#d8f05a"), crosses(-5, 3.2, 4, 21))
    young = "".join(put(x, 0, _grubling(colour, plates)) for x in (-38, 36) if brood)
    rig.slot(
        "mound",
        "figure",
        young + puffs([(-32, -2, 7), (32, -2, 7), (-20, -2, 10), (19, -1, 10), (-7, 1, 8), (6, 2, 7)], "#9a7650"),
    )
    add_impact(rig, 82, -44)
    rings = [f"ring{i}.turn" for i in range(4)]
    rig.actions = creature_actions(
        {ring: wave(4, -i * 0.14) for i, ring in enumerate(rings)} | {"jaw.turn": wave(9, beats=2)},
        {ring: wave(8, -i * 0.2) for i, ring in enumerate(rings)},
        {ring: blow(0, -9, 15) for ring in rings} | {"head.turn": blow(0, 10, -40), "jaw.turn": blow(0, 35, -25)},
        {ring: keys((0, 0), (0.2, 5), (0.7, -50 if i == 0 else -17)) for i, ring in enumerate(rings)},
        lunge=10,
    )
    return rig


def serpent(colour, belly, hood="", crowned=False, venom=False):
    rig = standing_rig(44)
    rig.part("tail", "figure", -30, -10, spike(0, 0, 32, 7, -50, colour, 0.5, 2))
    bands = "".join(
        star(x, y, 4.6, shade(colour, 0.62), waist=0.65)
        for x, y in ((-24, -7), (-8, -4), (9, -4), (25, -7), (-14, -19), (2, -17), (17, -19))
    )
    rig.part(
        "body",
        "figure",
        2,
        -22,
        (
            (
                shape("M-2 -62C-40 -62 -32 -26 -4 -14C22 -26 34 -58 -2 -62", hood)
                + spots(((-18, -44, 4.5), (-13, -31, 3)), IVORY)
                if hood
                else ""
            )
            + tube("M0 2C16 -16 -14 -30 -2 -54", colour, 16)
            + line("M5 0C19 -18 -8 -30 3 -50", belly, 6)
            + line("M5 -9H11M2 -20L7 -23M-2 -32H4M-2 -42H3", shade(belly, 0.7), 1)
        ),
    )
    rig.slot("coils", "figure", ball(0, -9, 38, 12, colour) + tube("M-21 -22Q0 -13 22 -22", colour, 14) + bands)
    rig.bone("head", "body", -2, -56)
    rig.part(
        "jaw",
        "head",
        2,
        3,
        line("M14 0Q30 -2 38 1L44 -2M38 1L43 5", "#e8434f", 1.8) + shape("M-6 -4L26 -1Q24 9 6 9Q-6 8 -6 -4", belly),
        12,
    )
    rig.slot(
        "head",
        "head",
        fangs(((17, 1), (27, 0)), 9)
        + shape("M-13 -2C-16 -22 10 -22 20 -14Q35 -10 33 0Q12 5 -4 5Q-12 5 -13 -2", colour)
        + dot(28, -6, 1.2, 1, INK)
        + line("M-7 -10Q-3 -16 4 -16", WHITE, 2.2, 0.5)
        + (gem(27, 15, 2.6, "#b6f05a") if venom else "")
        + (put(-2, 24, heads.crown("#5fd4f2", GOLD), -6, 0.72) if crowned else ""),
    )
    add_eyes(rig, "head", -7, fierce_eye(10, -7, 5.5, "#ffe14a"), crosses(-7, 3.2, 10))
    add_impact(rig, 80, -52)
    rig.actions = creature_actions(
        {
            "body.turn": wave(5),
            "head.turn": wave(-6, 0.08),
            "tail.turn": wave(14, beats=2),
            "jaw.turn": wave(5, beats=3),
        },
        {"figure.sx": wave(0.08, middle=1), "body.turn": wave(10), "head.turn": wave(-10)},
        {
            "body.turn": blow(0, -26, 44),
            "head.turn": blow(0, 8, -46),
            "jaw.turn": blow(0, 38, 20),
            "body.sy": blow(1, 0.9, 1.15),
        },
        {
            "body.turn": keys((0, 0), (0.2, -15), (0.65, 100)),
            "head.turn": keys((0.2, 0), (0.7, -85)),
            "tail.turn": keys((0.3, 0), (0.8, -45)),
        },
        lunge=16,
    )
    return rig


def _stomping_actions():
    """For the heavy ones with two arms, two feet and no neck."""
    return creature_actions(
        {"body.y": wave(1.2), "arm.turn": wave(4), "nearArm.turn": wave(-4, 0.1), "top.turn": wave(2.5, 0.2)},
        {
            "body.turn": wave(4),
            "leg.turn": wave(22),
            "farLeg.turn": wave(-22),
            "arm.turn": wave(16),
            "nearArm.turn": wave(-16),
            "figure.y": hop(-3, 2),
        },
        {
            "body.turn": blow(0, -14, 18),
            "arm.turn": blow(0, -150, -55),
            "nearArm.turn": blow(0, 50, -60),
            "leg.turn": blow(0, 0, 24),
            "top.turn": blow(0, -6, 8),
        },
        TOPPLE | {"arm.turn": keys((0, 0), (0.4, -90), (0.8, -20))},
        2.4,
        1,
        22,
    )


def _boulder(x, y, size, colour, turn=0):
    return put(
        x,
        y,
        shape("M-10 -3L-6 -9L3 -10L10 -4L9 5L3 10L-7 8", colour, 20 / size)
        + patch("M-8.5 -3L-5.4 -8L3 -9L5 -5L-3 -2", shade(colour, 1.4), 0.7)
        + patch("M8.6 -3L8 4.6L2.6 9L-5 7.6L3 4", shade(colour, 0.65), 0.5),
        turn,
        size / 10,
    )


def golem(colour, light, top="", squat=False):
    """A squat one is all head: a pebble with fists."""
    rig = standing_rig(40)
    rig.bone("body", "figure", 0, -18)
    shoulder = -26 if squat else -46
    arm = (
        _boulder(0, 14, 11, colour, 60)
        if squat
        else _boulder(0, 20, 10, colour, 40) + _boulder(0, 0, 15, colour) + _boulder(2, 40, 16, colour, 15)
    )
    rig.part("arm", "body", 30, shoulder, arm, -14)
    for name, x in (("farLeg", 14), ("leg", -13)):
        rig.part(name, "figure", x, -20, _boulder(0, 10, 12, shade(colour, 0.88), 8))
    cracks = line("M-16 -12L-8 -18L-10 -26M12 -6L17 -13", shade(colour, 0.5), 1.3)
    rig.slot(
        "body",
        "body",
        (
            _boulder(0, -24, 30, colour)
            if squat
            else _boulder(0, -8, 19, shade(colour, 0.9))
            + _boulder(0, -34, 33, colour)
            + glow(6, -26, 12, light)
            + star(6, -26, 8, light, waist=0.5, edge=1.2)
        )
        + cracks,
    )
    rig.part(
        "top",
        "body",
        -6,
        -48 if squat else -62,
        {
            "": "",
            "moss": puffs([(-18, 5, 7), (-7, -1, 9), (5, -1, 6)], "#6fae4a", 1.6)
            + tube("M-8 -8V-16", LEAF, 1.6, 1.2)
            + leaf(-8, -15, 13, 3.5, -55, "#8fd05a")
            + leaf(-8, -15, 13, 3.5, 50, "#8fd05a"),
            "crystals": "".join(
                put(
                    x,
                    4,
                    shape(f"M-5 0L-6 {8 - h}L0 {-h}L6 {8 - h}L5 0", light, 1.6)
                    + patch(f"M-4 -1V{8 - h}L0 {3 - h}V-1", WHITE, 0.5),
                    turn,
                )
                for x, h, turn in ((-18, 20, -40), (4, 20, 15), (-8, 30, -12))
            ),
            "peaks": "".join(
                put(
                    x,
                    6,
                    shape("M-16 0L-2 -32L3 -28L16 0", shade(colour, 0.9))
                    + shape("M-8 -18L-2 -32L3 -28L8 -17L3 -20L0 -15L-3 -20", WHITE, 1.2),
                    sx=k,
                )
                for x, k in ((-19, 0.8), (-3, 1.15))
            ),
        }[top],
    )
    rig.part(
        "head",
        "body",
        *((8, -28) if squat else (14, -58)),
        ("" if squat else _boulder(0, 0, 17, shade(colour, 1.1)))
        + shape("M-11 -6L2 -3L15 -6L14 3H-10", "#2d2233", 1)
        + line("M-4 10L0 8L4 10L9 8", INK, 1.5),
    )
    add_eyes(rig, "head", -1, ember(-4, -1, 2.6, light) + ember(9, -1, 2.4, light), crosses(-1, 2, -4, 9, colour=light))
    rig.part("nearArm", "body", -29, shoulder, arm, 10)
    add_impact(rig, 74, -24)
    rig.actions = _stomping_actions()
    return rig


HOLLOW = "#1f1724"
_MOSS_BEARD = ((5, 3, 6), (-2, -4, 7), (12, -4, 7), (-10, -14, 7), (19, -15, 6), (5, -10, 9))


def treant(bark, foliage, light="#ffe14a", fruit="", beard=False):
    """Without foliage it is a dead tree."""
    rig = standing_rig(42)
    rig.bone("body", "figure", 0, -14)
    twigs = "".join(spike(2, 30, 17, 3.4, turn, bark, 0.2) for turn in (130, 175, 220))
    arm = twigs + tube("M0 0Q-6 16 2 30", bark, 8) + (leaf(-4, 12, 15, 4, -70, foliage) if foliage else "")
    rig.part("arm", "body", 19, -46, arm, -42)
    for name, x in (("farLeg", 11), ("leg", -11)):
        rig.part(
            name, "figure", x, -18, shape("M-8 -2H8Q8 10 17 18L5 16L1 20L-4 16L-14 18Q-7 10 -8 -2", shade(bark, 0.9))
        )
    rig.slot(
        "body",
        "body",
        shape("M-24 2Q-16 -30 -23 -76H23Q18 -30 25 2L14 -1L7 5L-2 0L-11 5", bark)
        + line("M-14 -62Q-11 -44 -15 -28M-14 -18L-16 -4M-3 -10V-3M17 -12L18 -4M3 -66V-56", shade(bark, 0.58), 1.4)
        + dot(5, -35, 17, 24, shade(bark, 1.7), 0.55)
        + shape("M-14 -55L3 -47Q2 -35 -6 -36Q-15 -38 -14 -55", HOLLOW, 1.2)
        + shape("M23 -55L9 -47Q10 -36 16 -37Q24 -39 23 -55", HOLLOW, 1.2)
        + tube("M-16 -57L3 -49M25 -57L10 -49", shade(bark, 0.8), 3, 1.4)
        + (puffs(_MOSS_BEARD, "#9db884", 1.4) if beard else "")
        + shape("M-11 -29L-4 -24L0 -28L5 -23L10 -28L14 -24L20 -29L17 -15L11 -18L6 -11L0 -17L-6 -14", HOLLOW, 1.2)
        + glow(5, -19, 7, light)
        + spike(6, -37, 16, 3.6, 100, shade(bark, 1.3), -0.2),
    )
    eyes = ember(-5, -44, 3.6, light) + ember(16, -44, 3.2, light)
    add_eyes(rig, "body", -44, eyes, crosses(-44, 2.6, -5, 16, colour=light))
    if foliage:
        top = puffs(
            [(-16, -30, 17), (14, -32, 18), (-34, -10, 15), (34, -11, 15), (0, -18, 18), (-17, -3, 14), (18, -4, 13)],
            foliage,
        )
    else:
        top = "".join(
            put(
                x,
                8,
                spike(0, -16, 20, 3.5, 50 if x > 0 else -50, bark, 0.2) + spike(0, 0, 48, 8, 0, bark, -x / 50, 2),
                x * 2.4,
            )
            for x in (-16, 16, -4, 6)
        )
        top += flame(-36, -26, 15, light) + flame(38, -20, 13, light)
    rig.part(
        "top",
        "body",
        0,
        -74 if foliage else -68,
        top
        + "".join(gem(x, y, 3.8, fruit) for x, y in ((-28, -10), (-8, -32), (22, -26), (6, -10), (33, -6)) if fruit),
    )
    rig.part("nearArm", "body", -19, -46, put(0, 0, arm, sx=-1), 34)
    add_impact(rig, 74, -36)
    rig.actions = _stomping_actions()
    return rig


def cactus(colour):
    rig = standing_rig(30)
    rig.bone("body", "figure", 0, -8)

    def needles(places):
        return line("".join(f"M{x - 2} {y - 3}L{x} {y}L{x + 2} {y - 3}" for x, y in places), IVORY, 1.1)

    arm = tube("M0 0H14Q21 0 21 -8V-20", colour, 12) + needles(((21, -16), (15, 2)))
    rig.part("arm", "body", 14, -30, arm)
    rig.part("nearArm", "body", -14, -24, put(0, 0, arm, sx=-1))
    for name, x in (("farLeg", 9), ("leg", -9)):
        rig.part(name, "figure", x, -14, tube("M0 0V9H4", shade(colour, 0.85), 9))
    rig.slot(
        "body",
        "body",
        shape("M-20 -4V-54C-20 -82 21 -82 21 -54V-4Q0 6 -20 -4", colour)
        + line("M-11 -64V-4M1 -24V-1M12 -22V-3", shade(colour, 0.7), 1.3)
        + needles(((-15, -50), (-6, -64), (10, -64), (-14, -26), (-5, -12), (7, -14), (16, -8)))
        + line("M2 -32Q7 -38 12 -32M-6 -54L2 -58M19 -54L12 -58", INK, 1.7),
    )
    add_eyes(rig, "body", -47, round_eye(-1, -47, 5) + round_eye(14, -47, 4.6), crosses(-47, 3, -1, 14))
    rig.part("tear", "body", -4, -38, shape("M0 -5Q6 4 0 4Q-6 4 0 -5", "#8fe3ff", 1))
    rig.part("top", "body", -4, -75, star(0, -3, 12, "#f57fa8", 7, 0.62, 1.5) + gem(0, -3, 3.5, GOLD))
    add_impact(rig, 56, -36)
    rig.actions = _stomping_actions()
    rig.actions["attack"] = rig.actions["attack"].plus({"arm.turn": blow(0, -25, 70)})
    for name in ("stand", "standwithweapon"):
        rig.actions[name] = rig.actions[name].plus(
            {"tear.y": ramp(0, 18), "tear.alpha": keys((0, 0), (0.15, 1), (0.7, 1), (1, 0))}
        )
    return rig


def ghost(colour, light, hat="", hat_colour="", weapon=""):
    rig = standing_rig(24)
    rig.bone("body", "figure", 0, -52)
    sleeve = shape("M-5 -4Q12 -8 24 2L18 4L21 9L14 8L13 13Q2 10 -5 4", colour, 1.7)
    rig.part(
        "arm",
        "body",
        14,
        2,
        (put(19, 4, WEAPONS[weapon][0](GRADES[4]), 24) if weapon else flame(26, -2, 22, light)) + sleeve,
    )
    rig.part(
        "tail",
        "body",
        0,
        10,
        shape("M-22 -8Q-22 16 -42 22Q-28 30 -16 24L-16 34Q-4 32 0 24L6 30Q22 16 22 -8", shade(colour, 0.92)),
    )
    rig.slot(
        "body",
        "body",
        glow(0, -8, 44, light, 0.25)
        + shape(
            "M-23 10C-34 -20 -22 -44 -6 -48Q-12 -54 -20 -52Q0 -62 16 -44C32 -32 30 -8 23 10L13 5L5 13L-4 6L-14 14",
            colour,
        )
        + shape("M-11 -18C-10 -42 24 -42 24 -18Q22 -2 7 -2Q-9 -2 -11 -18", "#2d2240", 1.5)
        + line("M-21 -18Q-20 -32 -12 -38", WHITE, 2.6, 0.5)
        + (put(2, 2, heads.HATS[hat](hat_colour, GOLD), sx=0.9) if hat else ""),
    )
    add_eyes(
        rig, "body", -18, ember(0, -18, 3.4, light) + ember(15, -18, 3, light), crosses(-18, 3, 0, 15, colour=light)
    )
    rig.part("nearArm", "body", -16, 2, sleeve, 35)
    add_impact(rig, 62, -46)
    rig.actions = creature_actions(
        {"body.y": wave(5), "tail.turn": wave(9, 0.25), "arm.turn": wave(8, 0.15), "nearArm.turn": wave(8, 0.3)},
        {"body.turn": 10},
        {"body.turn": blow(0, -16, 18), "arm.turn": blow(0, -60, 35), "tail.turn": blow(0, -14, 24)},
        SINK | {"body.y": keys((0.1, 0), (0.6, 30))},
        2.2,
        1.1,
        36,
    )
    return rig
