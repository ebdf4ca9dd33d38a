"""Bodies and what is worn on them. A torso's origin is the hips; its neck is at (0, -33)."""
from art.figures.pen import (IVORY, LEATHER, STEEL, WHITE, ball, dot, gem, leaf, line, patch, puffs, put, shape, spike,
                             star, tube)
from art.lib.colour import GOLD, INK, shade

_TUNIC = "M-11 -33H11Q15 -16 17 3Q0 9 -17 3Q-15 -16 -11 -33"
_GOWN = "M-11 -33H11Q13 -12 22 15Q0 22 -22 15Q-13 -12 -11 -33"


def _belt(colour=LEATHER, buckle=GOLD):
    return (
        tube("M-13.5 -9Q0 -6 13.5 -9", colour, 3.6, 1.4)
        + shape("M0 -11H7V-4H0", buckle, 1.2)
        + dot(3.5, -7.5, 1.2, 1.4, INK)
    )


def _tunic(look):
    return (
        shape(_TUNIC, look.coat)
        + line("M-15 .5Q0 6 15 .5", look.trim, 2)
        + shape("M-4 -33L3 -22L10 -33", IVORY, 1.2)
        + tube("M11 -30L-12 -10", LEATHER, 2.4, 1.2)
        + _belt()
        + shape("M-16 -8H-7V1Q-11 3 -16 1", "#a9743f", 1.4)
    )


def _plate(look):
    metal = look.metal or STEEL
    return (
        shape(_TUNIC, look.coat)
        + "".join(shape(f"M{side * 7} -8L{side * 15} -9L{side * 19} 2L{side * 9} 5", metal, 1.5) for side in (-1, 1))
        + shape("M-3 -8H9L8 9L3 12L-2 9", look.coat, 1.5)
        + shape("M-12 -33H12Q18 -20 13 -9Q0 -5 -13 -9Q-16 -20 -12 -33", metal)
        + line("M-11 -26Q3 -19 13 -26", look.trim, 1.8)
        + star(3, -18, 5.5, look.coat, waist=0.5, edge=1)
        + _belt(buckle=look.trim)
    )


def _robe(look):
    return (
        shape(_GOWN, look.coat)
        + shape("M2 -26L-2 18Q5 19 12 17.5L5 -26", shade(look.trim, 1.45), 1.2)
        + line("M-19.5 12.5Q-10 16 -3 16M13 15L19.5 12.5", look.trim, 2.4)
        + line("M-8 -4L-12 10", shade(look.coat, 0.65), 1.1)
        + tube("M-13 -11Q0 -7 13 -11", look.trim, 2.6, 1.3)
        + shape("M-13 -34H13L17 -23Q9 -18 3 -25Q-6 -17 -17 -23", shade(look.coat, 0.8), 1.6)
        + gem(3, -25, 3.2, look.trim)
    )


def _vestment(look):
    stole = "".join(
        shape(f"M{x} -33H{x + 6}L{x * 1.3 + 7} 10L{x * 1.3 + 3.5} 13L{x * 1.3} 10", look.coat, 1.3)
        + star(x * 1.3 + 3.5, 5, 3, look.trim)
        for x in (-7, 6)
    )
    return (
        shape(_GOWN, "#fbf5e6")
        + line("M-19.5 12.5Q0 19 19.5 12.5", look.trim, 2.6)
        + stole
        + tube("M3 -24V-14M-.5 -20.5H6.5", look.trim, 1.8, 1)
    )


def _leather(look):
    return (
        shape("M-11 -33H11Q15 -16 17 5L8 2L3 7L-4 2L-17 6Q-15 -16 -11 -33", look.coat)
        + shape("M-12 -32H-2L3 -20L8 -32H12L14 -9H-14", shade(LEATHER, 0.9), 1.4)
        + line("M0 -18L6 -15L0 -12M6 -18L0 -15L6 -12", IVORY, 0.9)
        + _belt("#3b3448", look.trim)
        + gem(-10, -2, 3.2, "#7fe08a")
    )


def _bare(look):
    kilt = shape("M-14 -9H14L18 6L11 3L7 9L1 4L-5 9L-10 3L-18 6", look.coat)
    return (
        shape("M-12 -33H12Q17 -20 13 -6H-13Q-16 -20 -12 -33", look.skin)
        + ball(3, -16, 7.5, 9, shade(look.skin, 1.3), 0)
        + tube("M-11 -31L12 -11", LEATHER, 3, 1.3)
        + kilt
        + _belt(buckle=look.trim)
    )


def _dress(look):
    hem = puffs([(x, 14.5 - x * x / 140, 3.4) for x in range(-21, 22, 6)], WHITE, 1.4)
    return (
        hem
        + shape("M-10 -33H10L11 -13Q21 -2 24 9Q0 18 -24 9Q-21 -2 -11 -13", look.coat)
        + line("M-8 -8L-14 8M12 -6L16 7M2 -8V10", shade(look.coat, 0.68), 1.1)
        + shape("M-3 -33H9L6 -14H0", IVORY, 1.1)
        + tube("M-11 -13Q0 -10 11 -13", look.trim, 3, 1.3)
        + gem(3, -26, 2.8, look.trim)
    )


def _apron(look):
    cloth = look.metal or WHITE
    return (
        (_dress(look) if look.female else shape(_TUNIC, look.coat))
        + shape("M-5 -27H10L10 -12Q15 -2 15 8Q3 13 -10 8Q-10 -2 -5 -12", cloth, 1.5)
        + line("M-4 -27L-6 -33M9 -27L9 -33M-12 -12H12", INK, 1.2)
        + shape("M-2 -4H8V2Q3 5 -2 2", shade(cloth, 0.88), 1)
    )


def _ribs(look):
    ribs = "".join(
        tube(f"M{-w} {y}Q2 {y + 5} {w} {y}", look.skin, 2.8, 1.3) for y, w in ((-16, 8), (-22, 11), (-28, 12))
    )
    return (
        dot(0, -21, 11, 12, "#2d2233")
        + ribs
        + tube("M2 -32V-8", look.skin, 3, 1.3)
        + shape("M-13 -9H13L16 6L9 2L5 9L0 3L-6 8L-9 2L-16 5", look.coat)
        + _belt(buckle=look.trim)
    )


def _wraps(look):
    return (
        shape(_TUNIC, look.skin)
        + line("M-12 -27L12 -22L-13 -18L14 -13M-15 -3L16 1", shade(look.skin, 0.6), 1.2)
        + shape("M-4 -8H9L7 12H-2", look.coat, 1.4)
        + _belt(look.trim)
    )


_GARBS = {
    "tunic": _tunic,
    "plate": _plate,
    "robe": _robe,
    "vestment": _vestment,
    "leather": _leather,
    "bare": _bare,
    "dress": _dress,
    "apron": _apron,
    "ribs": _ribs,
    "wraps": _wraps,
}


def torso(look):
    drawing = _GARBS[look.garb](look)
    if "scarf" in look.extras:
        drawing += shape("M-14 -34H15Q16 -26 4 -23Q-12 -24 -14 -34", look.hat_colour, 1.6)
    if "fur" in look.extras:
        drawing += puffs([(-14, -30, 5), (14, -30, 4.5), (-7, -27, 5), (9, -27, 4.5), (1, -26, 4.5)], "#efe4cf", 1.5)
    return drawing


def hand(look):
    return ball(0, 0, 4.8, 4.8, shade(look.metal or STEEL, 0.9) if look.garb == "plate" else look.skin, 1.7)


def arm(look):
    """From the shoulder down to the wrist at (0, 16)."""
    if look.garb in ("robe", "vestment"):
        cloth = "#fbf5e6" if look.garb == "vestment" else look.coat
        return shape("M-4 -2Q0 -6 4 -2L8 14Q0 17 -8 14", cloth, 1.8) + line("M-6 12Q0 14.5 6 12", look.trim, 2.2)
    if look.garb == "ribs":
        return tube("M0 0V14", look.skin, 3.4, 1.6) + ball(0, 0, 4.4, 4.4, look.skin, 1.6)
    bare = look.garb in ("bare", "dress", "apron", "wraps")
    drawing = tube("M0 0V13", look.skin if bare else look.coat, 7, 1.8)
    if look.garb in ("dress", "apron"):
        return drawing + ball(0, 1, 6.3, 6, look.coat, 1.6)
    drawing += shape("M-5 9H5V14H-5", LEATHER, 1.3)
    if look.garb == "plate":
        drawing += shape("M-8.5 5Q-9 -7 0 -7Q9 -7 8.5 5Q0 2 -8.5 5", look.metal or STEEL, 1.7) + line(
            "M-6.5 2Q0 0 6.5 2", look.trim, 1.5
        )
    return drawing


def leg(look):
    """From the hip down to the sole at (0, 24)."""
    if look.garb in ("bare", "ribs", "wraps") and look.head:
        thickness = 3.6 if look.garb == "ribs" else 8.5
        claws = "".join(spike(x, 22, 5, 1.8, 100, IVORY, edge=1) for x in (10, 6))
        return (
            tube("M0 0L1 10L-1 19", look.skin, thickness, 1.8)
            + shape("M-6 24Q-6 16 0 17Q10 18 10 24", look.skin, 1.8)
            + claws
        )
    boot = (look.metal or STEEL) if look.garb == "plate" else LEATHER
    return (
        tube("M0 0V14", look.skin if look.female and look.garb != "plate" else "#5a4a5c", 7.5, 1.8)
        + shape("M-5 12H5V17Q11 18 11 24H-5.5", boot, 1.8)
        + shape("M-6 10H6V14H-6", shade(boot, 1.25), 1.4)
    )


def cape(look):
    """Hangs from the nape."""
    if "scarf" in look.extras and not look.cape:
        return shape("M-4 -2Q-20 -4 -36 8L-29 10L-32 18Q-18 6 -2 5", look.hat_colour, 1.7)
    if not look.cape:
        return ""
    return (
        shape("M-8 -2Q-24 14 -29 44Q-20 42 -15 48Q-4 44 4 48L16 44L12 -2", look.cape)
        + patch("M-6 6Q-14 24 -14 45L14 43L10 4", shade(look.cape, 0.6), 0.6)
        + line("M-27 41Q-20 39 -15 44.5", look.trim, 1.8)
    )


def feathered_wing(colour):
    """Grows up and back from the shoulder."""
    long = "".join(
        leaf(x, y, length, 6.5, turn, shade(colour, 0.9))
        for x, y, length, turn in (
            (-4, -4, 26, -118),
            (-8, -12, 33, -100),
            (-11, -20, 39, -80),
            (-13, -26, 42, -58),
            (-13, -28, 38, -36),
        )
    )
    return long + shape("M4 2Q4 -26 -16 -38Q-28 -36 -24 -27Q-30 -20 -21 -16Q-25 -7 -14 -6Q-12 3 4 2", colour, 1.7)


def leathery_wing(colour, rib):
    skin = shape("M0 0L-14 -40Q-40 -50 -64 -36Q-50 -32 -52 -16Q-38 -20 -34 -2Q-22 -12 -14 6", colour)
    return (
        skin
        + line("M-14 -40L-51 -17M-14 -40L-34 -4", rib, 1.6)
        + tube("M0 0L-14 -40Q-40 -50 -63 -36", rib, 2.6, 1.5)
        + spike(-14, -41, 8, 2.2, 20, IVORY, edge=1.2)
    )


def wing(look):
    if "wings" in look.extras:
        return feathered_wing("#ffffff")
    if "batwings" in look.extras:
        return put(0, 0, leathery_wing(look.hat_colour, shade(look.hat_colour, 0.6)), sx=0.9)
    if "fairy" in look.extras:
        return "".join(
            leaf(0, 0, length, width, turn, "#c9f4ff") for length, width, turn in ((38, 9, -112), (58, 13, -58))
        )
    return ""


def tail(look):
    if "beast" in look.extras or "brush" in look.extras:
        return shape("M0 0Q-14 8 -26 0Q-38 -10 -34 -26Q-28 -18 -22 -18L-23 -23Q-12 -12 0 -8", look.hair) + patch(
            "M-33 -23Q-35 -12 -29 -5L-27 -11L-22 -11L-24 -17Q-29 -18 -33 -23", IVORY, 0.85
        )
    if "lizard" in look.extras:
        ridge = "".join(spike(x, y, 8, 3, -15, look.hair) for x, y in ((-12, -4), (-22, 0), (-31, -1)))
        return ridge + shape("M2 -10Q-24 8 -44 -8Q-36 18 2 6", look.skin)
    return ""
