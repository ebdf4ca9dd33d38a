"""Monsters that walk upright. They share the adventurers' rig and clothes, under heads of their own."""
from dataclasses import replace

from art.figures.features import MAW, crosses, ember, fangs, fierce_eye, fierce_eyes
from art.figures.pen import IVORY, WHITE, ball, dot, gem, glow, leaf, line, patch, shape, spike, tube
from art.figures.people import Look, person
from art.lib.colour import GOLD, INK, shade

SOCKET = "#2d2233"


def goblin(look):
    skin = look.skin
    ears = shape("M22 -32L48 -42Q44 -20 24 -16", skin) + "".join(
        spike(x, -46, 15, 4, turn, look.hair) for x, turn in ((-6, -30), (1, -5), (8, 25))
    )
    head = (
        ears
        + shape("M-25 -24C-26 -56 28 -56 28 -24Q30 0 4 1Q-24 0 -25 -24", skin)
        + shape("M-19 -32L-54 -42Q-46 -14 -20 -13", skin)
        + patch("M-24 -27L-45 -35Q-39 -20 -24 -18", "#e08a7a", 0.8)
        + line("M-38 -19Q-42 -10 -35 -10Q-31 -12 -34 -17", GOLD, 1.8)
        + shape("M-8 -12Q8 -6 23 -12Q20 -2 8 -2Q-4 -2 -8 -12", MAW, 1.4)
        + fangs(((-2, -4), (17, -4)), -8)
        + shape("M7 -22Q26 -20 31 -12Q18 -9 7 -14", shade(skin, 1.1), 1.6)
    )
    return head, fierce_eyes(-3, 19, -25, 6.5, look.eyes), crosses(-24, 3.6, -3, 19)


def _snout(reach, colour):
    return (
        shape(f"M2 -10L{reach - 4} -9Q{reach - 6} 2 8 1", MAW, 1.6)
        + tube(f"M4 0Q20 3 {reach - 8} -2", colour, 3.4, 1.6)
        + fangs(((14, -10), (23, -9.5), (reach - 8, -10)), 6.5, 2.2)
        + shape(f"M0 -14Q8 -26 20 -23L{reach} -21Q{reach + 3} -10 {reach - 8} -9Q10 -7 0 -14", colour, 1.8)
    )


def wolf(look):
    fur, pale = look.skin, shade(look.skin, 1.55)
    ears = "".join(
        spike(x, -44, 28, 10, turn, fur, edge=2) + spike(x, -47, 17, 4.4, turn, "#d98a94", edge=0)
        for x, turn in ((16, 16), (-13, -16))
    )
    mane = "".join(leaf(-12, -24, 30, 8, turn, look.hair) for turn in (-50, -80, -110, -140))
    head = (
        mane
        + ears
        + shape("M-24 -28C-24 -56 27 -56 27 -26Q26 0 2 1L-10 0L-17 3L-18 -4L-29 -6L-23 -13L-31 -18", fur)
        + patch("M-20 -8Q-8 -22 6 -14L4 -1L-10 -2", pale)
        + patch("M-2 -48L5 -34L13 -48", look.hair)
        + _snout(41, pale)
        + ball(40, -20, 4.6, 3.6, "#3b3448", 1)
    )
    return head, fierce_eyes(0, 20, -29, 5.8, look.eyes), crosses(-28, 3.4, 0, 20)


def jackal(look):
    ears = "".join(
        spike(x, -44, 42, 8.5, turn, look.skin, edge=2) + spike(x, -48, 28, 3.6, turn, GOLD, edge=0)
        for x, turn in ((14, 8), (-9, -8))
    )
    cloth = shape("M-14 -48Q-36 -36 -36 6L-12 10L-4 -30", look.coat) + line(
        "M-27 -30L-9 -26M-32 -18L-10 -14M-34 -6L-12 -2", GOLD, 3.4
    )
    head = (
        ears
        + ball(3, -26, 24, 24, look.skin)
        + cloth
        + tube("M-18 -42Q4 -50 24 -39", GOLD, 3.6, 1.5)
        + gem(8, -45, 4, "#5fd4f2")
        + _snout(46, shade(look.skin, 1.1))
        + ball(45, -20, 3.6, 3, SOCKET, 1)
    )
    return head, fierce_eyes(4, 21, -29, 5.4, look.eyes), crosses(-28, 3.2, 4, 21, colour=GOLD)


def drake(look):
    scales = look.skin
    head = (
        spike(12, -46, 28, 5.5, 5, IVORY, -0.45)
        + "".join(leaf(-16, -22, 27, 6, turn, look.hair) for turn in (-62, -95, -128))
        + shape("M-24 -26C-25 -56 26 -58 27 -26Q26 0 2 1Q-23 0 -24 -26", scales)
        + spike(-11, -44, 32, 6.5, -32, IVORY, -0.3)
        + line("M-16 -22Q-13 -18 -10 -22M-12 -13Q-9 -9 -6 -13M0 -44Q3 -40 6 -44", shade(scales, 0.62), 1.2)
        + spike(34, -21, 11, 3.4, 10, IVORY)
        + _snout(42, shade(scales, 1.15))
        + dot(36, -17, 1.6, 1.2, INK)
    )
    return head, fierce_eye(2, -29, 6.2, look.eyes) + fierce_eye(21, -30, 4.6, look.eyes, -1), crosses(-28, 3.4, 2, 21)


def skull(look):
    head = (
        shape("M-8 -10H21L19 2Q6 5 -6 2", shade(look.skin, 0.92), 1.8)
        + shape("M-25 -28C-25 -58 29 -58 29 -28Q29 -14 22 -12L21 -5H-8L-10 -11Q-25 -12 -25 -28", look.skin)
        + line("M-2 -9V1M4 -9V2M10 -9V2M16 -9V1M-10 -48L-6 -41L-10 -37", INK, 1.2)
        + patch("M8 -19L4.5 -12H11.5", SOCKET)
        + patch("M-13 -32L4 -27Q4 -15 -5 -16Q-15 -18 -13 -32M26 -32L12 -27Q12 -16 19 -16Q27 -18 26 -32", SOCKET)
    )
    return (
        head,
        ember(-4, -23, 2.8, look.eyes) + ember(19, -23, 2.5, look.eyes),
        crosses(-23, 2.4, -4, 19, colour=WHITE),
    )


def mummy(look):
    head = (
        leaf(-22, -34, 26, 3.5, -125, look.skin)
        + ball(2, -25, 27, 26, look.skin)
        + shape("M-16 -28L27 -31L28 -17L-14 -15", SOCKET, 1.2)
        + line(
            "M-21 -38L20 -44M-12 -47L26 -35M-24 -28L-16 -28M-22 -14L20 -6M-12 -3L26 -13", shade(look.skin, 0.58), 1.3
        )
    )
    return (
        head,
        ember(-2, -22, 3.4, look.eyes) + ember(18, -23, 2.4, look.eyes),
        crosses(-22, 2.6, -2, 18, colour=WHITE),
    )


def effigy(look):
    """The blank mask of a trial's guardian."""
    head = (
        ball(2, -25, 27, 26, look.skin)
        + patch("M-10 -27L4 -23L2 -16H-8M26 -27L13 -23L15 -16H24", SOCKET)
        + line("M-4 -14V-7L0 -3M20 -14V-8M8.5 -40V-30", look.eyes, 1.8)
        + glow(8, -22, 22, look.eyes, 0.2)
    )
    return (
        head,
        ember(-3, -20, 2.5, look.eyes) + ember(19, -20, 2.3, look.eyes),
        crosses(-20, 2.2, -3, 19, colour=WHITE),
    )


_KIN = {
    goblin: Look("bare", "#9a6a3c", skin="#86b84a", hair="#6e3a2a", eyes="#ffe14a", weapon="club"),
    wolf: Look("bare", "#8a4a38", skin="#8c8496", eyes="#ffd23c", extras=("brush",)),
    jackal: Look("bare", "#2f62b0", skin="#4a425c", eyes="#ffd23c"),
    drake: Look("plate", skin="#c8503c", hair="#f2a040", eyes="#ffe14a", extras=("lizard",)),
    skull: Look("ribs", "#5f5478", skin="#ece4cf", eyes="#6fe0ff", trim="#a89a80"),
    mummy: Look("wraps", "#3a8a9a", skin="#dccfa8", eyes="#8ff0b0"),
    effigy: Look(skin="#b9c0d0", metal="#9aa4bc", trim="#f6e3a0"),
    None: Look(),
}


def upright(head, rank=1, extras="", **changes):
    """One of the kin with the given head (None for a human one), changed from their usual look."""
    usual = _KIN[head]
    look = replace(usual, head=head, extras=usual.extras + tuple(extras.split()), **changes)
    if head is wolf and "hair" not in changes:
        look = replace(look, hair=shade(look.skin, 0.72))
    if "hat_colour" not in changes:
        look = replace(look, hat_colour=look.coat)
    rig = person(look, rank)
    for action in ("walk", "zhanli"):
        del rig.actions[action]
    rig.actions["stand"] = rig.actions["standwithweapon"]
    return rig
