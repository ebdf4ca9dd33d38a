"""Eyes, teeth and flashes that the monsters share."""
from art.figures.pen import IVORY, WHITE, ball, dot, glow, line, patch, put, shape, star
from art.lib.colour import INK

MAW = "#7a2436"


def round_eye(x, y, size):
    return dot(x, y, size * 0.72, size, INK) + dot(x - size * 0.2, y - size * 0.4, size * 0.3, size * 0.33, WHITE)


def fierce_eye(x, y, size, colour, side=1):
    """Slanted down toward the nose, which lies on the given side."""
    eye = (
        shape("M-6 -5.5L6 -1Q5.5 5.5 -.5 5.5Q-7 4.5 -6 -5.5", colour, 1.3)
        + dot(1.2, 1, 1.6, 3, INK)
        + dot(-1.5, -1, 1.1, 1.1, WHITE)
        + line("M-7.5 -6.5L7 -1", INK, 2.2)
    )
    return put(x, y, eye, sx=side * size / 6)


def fierce_eyes(near, far, y, size, colour):
    return fierce_eye(near, y, size, colour) + fierce_eye(far, y, size * 0.85, colour, -1)


def ember(x, y, size, colour):
    """A light in a dark socket."""
    return (
        glow(x, y, size * 2.2, colour)
        + dot(x, y, size, size * 1.15, colour)
        + dot(x, y, size * 0.45, size * 0.55, WHITE)
    )


def crosses(y, size, *xs, colour=INK):
    return line(
        "".join(
            f"M{x - size} {y - size}L{x + size} {y + size}M{x + size} {y - size}L{x - size} {y + size}" for x in xs
        ),
        colour,
        2,
    )


def fangs(points, length, width=2.4):
    """Teeth that point down; a negative length points them up."""
    return "".join(shape(f"M{x - width} {y}L{x} {y + length}L{x + width} {y}", IVORY, 1) for x, y in points)


def add_eyes(rig, bone, y, open_eyes, shut_eyes):
    """Eyes at the height y, which blink around it and wince."""
    rig.part("eyes", bone, 0, y, put(0, -y, open_eyes))
    rig.slot("wince", bone, shut_eyes, 0)


def add_impact(rig, x, y):
    rig.part("effect", "figure", x, y, star(0, 0, 17, "#ffe680", 7, 0.4) + star(0, 0, 10, WHITE, 7, 0.4), alpha=0)


def add_claw_marks(rig, x, y):
    rig.part(
        "effect",
        "figure",
        x,
        y,
        "".join(put(i * 8, i * -2, patch("M-10 -22Q12 -6 4 22Q4 -4 -10 -22", WHITE)) for i in (-1, 0, 1)),
        alpha=0,
    )


def spots(places, colour):
    return "".join(ball(x, y, r, r * 0.8, colour, 0) for x, y, r in places)
