"""Weapons in six grades, from worn wood to shining. The origin is the grip and the point is up."""
from dataclasses import dataclass

from art.figures.pen import (IVORY, LEATHER, STEEL, WHITE, WOOD, ball, gem, glow, leaf, line, pair, patch, put, shape,
                             spike, star, tube)
from art.lib.colour import GOLD, INK, shade


@dataclass(frozen=True)
class Grade:
    rank: int
    blade: str
    fitting: str
    shaft: str
    jewel: str


GRADES = {
    grade.rank: grade
    for grade in (
        Grade(1, "#b9b6ae", LEATHER, WOOD, "#8fd08a"),
        Grade(2, STEEL, "#8e98a8", "#6b4226", "#6fe0ff"),
        Grade(3, "#e2ecf7", GOLD, "#47598f", "#4f9bf0"),
        Grade(4, "#b79cf0", "#d9dfee", "#4a3a66", "#e07bff"),
        Grade(5, "#ffe08a", GOLD, IVORY, "#ff5d5d"),
        Grade(6, "#ff7a5c", "#ffd873", "#5a2430", "#fff07a"),
    )
}


def _shine(grade, y):
    """The halo and sparks of an enchanted weapon."""
    if grade.rank < 4:
        return ""
    sparks = ((11, -8, 4), (-10, 5, 3), (9, 12, 2.5))[: grade.rank - 3]
    return glow(0, y, 16, grade.jewel, 0.35) + "".join(star(x, y + dy, r, "#fffbe0") for x, dy, r in sparks)


def _guard(grade, width):
    guard = tube(f"M{-width} {-7 - grade.rank * .6}Q0 -4 {width} {-7 - grade.rank * .6}", grade.fitting, 3.2, 1.6)
    if grade.rank >= 5:
        guard = pair(leaf(2, -6, width + 8, 3.5, 55, grade.fitting)) + guard
    return (
        tube("M0 -5V8", grade.shaft, 3.4, 1.6)
        + gem(0, 10, 2.8, grade.fitting)
        + guard
        + (gem(0, -7, 3, grade.jewel) if grade.rank >= 3 else "")
    )


def _blade(grade, length, width):
    shoulder = -length + width * 2
    flare = width + (2 if grade.rank >= 4 else 0)
    barbs = pair(spike(width - 1, -length * 0.35, 9, 3, 55, grade.blade)) if grade.rank == 6 else ""
    return (
        barbs
        + shape(f"M{-width} -7L{-flare} {shoulder}L0 {-length}L{flare} {shoulder}L{width} -7", grade.blade, 1.8)
        + patch(f"M0 -8V{-length + 2}L{flare - 1} {shoulder}L{width - 1} -8", shade(grade.blade, 0.65), 0.45)
        + line(f"M{-width / 2} -14V{shoulder}", WHITE, 1, 0.7)
    )


def sword(grade):
    return (
        _shine(grade, -36)
        + _blade(grade, 42 + grade.rank * 3, 3.8 + grade.rank * 0.2)
        + _guard(grade, 8 + grade.rank * 0.5)
    )


def greatsword(grade):
    return _shine(grade, -42) + _blade(grade, 54 + grade.rank * 3, 6.5 + grade.rank * 0.3) + _guard(grade, 12)


def dagger(grade):
    length = 26 + grade.rank * 2
    return (
        _shine(grade, -22)
        + shape(f"M-3 -6Q-6 -20 -3 {-length}Q9 -20 3.5 -6", grade.blade, 1.7)
        + line(f"M0 -10Q1 -18 -1.5 {-length + 7}", WHITE, 1, 0.7)
        + put(0, 0, _guard(grade, 7), sx=0.8)
    )


def _pole(grade, top):
    rings = "".join(tube(f"M-2 {y}H2", grade.fitting, 2, 1.2) for y in (top + 6, 24)[: grade.rank - 1])
    return tube(f"M0 30V{top}", grade.shaft, 3.4, 1.7) + rings


def axe(grade):
    bit = shape("M2 -44Q12 -45 17 -54Q29 -38 18 -20Q12 -30 2 -31", grade.blade) + line(
        "M18 -48Q24 -38 18.5 -27", WHITE, 1.4, 0.8
    )
    return (
        _shine(grade, -38)
        + put(0, -14, _pole(grade, -36))
        + (pair(bit) if grade.rank > 2 else bit)
        + gem(0, -38, 4, grade.jewel if grade.rank > 2 else grade.fitting)
    )


def spear(grade):
    return (
        _shine(grade, -58)
        + _pole(grade, -48)
        + leaf(0, -46, 16, 3, -150, "#c8503c")
        + leaf(0, -46, 26 + grade.rank, 6, 0, grade.blade)
        + gem(0, -47, 3, grade.fitting)
    )


def scythe(grade):
    return (
        _shine(grade, -52)
        + _pole(grade, -58)
        + shape("M-3 -59Q26 -66 38 -36Q22 -52 -3 -49", grade.blade)
        + gem(0, -54, 4, grade.jewel)
    )


def staff(grade):
    orb = glow(0, -55, 13, grade.jewel, 0.4)
    if grade.rank == 1:
        return (
            orb
            + tube("M0 30L1 -20L-1 -42C-14 -52 -6 -68 5 -63Q13 -57 6 -49", WOOD, 3.6, 1.7)
            + gem(0, -55, 4.5, grade.jewel)
        )
    claws = pair(spike(2, -43, 13 + grade.rank * 2.5, 3, 48, grade.fitting, -0.75))
    heart = (
        gem(0, -55, 7, grade.jewel)
        if grade.rank < 4
        else shape("M0 -72L7 -57L0 -45L-7 -57", grade.jewel, 1.6) + patch("M0 -69L-5 -57H0", WHITE, 0.7)
    )
    return _shine(grade, -56) + orb + _pole(grade, -44) + claws + heart


def sceptre(grade):
    rays = star(0, -52, 11 + grade.rank * 1.4, grade.fitting, 4 if grade.rank < 3 else 8, 0.55, 1.6)
    wings = pair(leaf(2, -38, 17, 3.5, 68, WHITE)) if grade.rank >= 4 else ""
    return (
        _shine(grade, -52)
        + _pole(grade, -42)
        + wings
        + rays
        + ball(0, -52, 6.8, 6.8, IVORY, 1.3)
        + gem(0, -52, 4.2, grade.jewel)
    )


def moonstaff(grade):
    moon = shape(
        "M4 -69C-20 -68 -18 -38 2 -40Q12 -41 15 -51C4 -42 -12 -56 4 -69",
        grade.fitting if grade.rank > 1 else "#d9b36a",
        1.7,
    )
    return (
        _shine(grade, -55)
        + _pole(grade, -42)
        + moon
        + glow(6, -57, 10, grade.jewel)
        + star(6, -57, 5 + grade.rank * 0.5, grade.jewel, 5, 0.5, 1.2)
    )


def bow(grade):
    reach = 23 + grade.rank
    limb = tube(
        f"M1 0Q4 {-reach * .6:.1f} -11 {-reach}Q-13 {-reach - 3} -10 {-reach - 6}",
        grade.shaft if grade.rank < 4 else grade.blade,
        3.4,
        1.7,
    )
    limb += leaf(0, -12, 9 + grade.rank * 2, 2.6, 22, grade.fitting) if grade.rank >= 3 else ""
    return (
        _shine(grade, 0)
        + line(f"M-11 {-reach}V{reach}", IVORY, 1.1)
        + limb
        + put(0, 0, limb, sy=-1)
        + gem(2, 0, 3.4, grade.fitting)
    )


def club(grade):
    studs = "".join(
        spike(x, y, 7, 2.4, turn, IVORY, edge=1.2)
        for x, y, turn in ((-7, -34, -80), (7, -29, 85), (4, -43, 35), (-5, -22, -90))
    )
    return (
        (studs if grade.rank > 1 else "")
        + shape("M-2.5 9L-8 -34Q-8 -46 0 -46Q9 -45 8 -33L2.5 9", WOOD)
        + line("M-2 -38L-1 -24M3 -28L2 -14", INK, 0.9, 0.6)
    )


def hammer(grade):
    return (
        tube("M0 10V-30", WOOD, 3.6, 1.7)
        + shape("M-12 -38H12L14 -35V-25L12 -22H-12L-14 -25V-35", grade.blade)
        + line("M-7 -37V-23M7 -37V-23", INK, 1)
    )


def arrow():
    return (
        tube("M-16 0H16", "#d9a066", 1.4, 1)
        + spike(15, 0, 9, 3, 90, STEEL, edge=1.1)
        + leaf(-9, 0, 11, 3, -90, WHITE, 1)
    )


def shield(grade, colour, tall):
    if not tall:
        return (
            ball(0, 0, 12.5, 13.5, grade.fitting) + ball(0, 0, 9.3, 10.3, colour, 1.1) + gem(0.5, 0, 3.8, grade.blade)
        )
    outline = "M0 -17Q7 -13 14 -14Q16 10 0 20Q-16 10 -14 -14Q-7 -13 0 -17"
    return (
        shape(outline, grade.fitting if grade.rank > 1 else STEEL)
        + put(0, 0, shape(outline, colour, 1.3), sx=0.76)
        + star(0, 0, 9, grade.blade, edge=1)
    )


# How each kind is drawn, and which strike goes with it.
WEAPONS = {
    "sword": (sword, "slash"),
    "greatsword": (greatsword, "slash"),
    "axe": (axe, "slash"),
    "club": (club, "slash"),
    "hammer": (hammer, "slash"),
    "scythe": (scythe, "cast"),
    "dagger": (dagger, "stab"),
    "spear": (spear, "stab"),
    "staff": (staff, "cast"),
    "sceptre": (sceptre, "cast"),
    "moonstaff": (moonstaff, "cast"),
    "bow": (bow, "shoot"),
}
