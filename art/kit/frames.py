"""What stands behind an item's icon: its quality frame, or a formula's glow."""
from art.kit.ornaments import in_corners, rays, rim, stud
from art.lib.colour import GOLD, QUALITY, shade
from art.lib.output import centred, picture
from art.lib.svg import at, box, clipped, faded, lit, path, radial, sparkle

FRAME_SIZE = 103
GLOW_SIZE = 230
FIRST_CAPPED_GRADE = 3
FIRST_RADIANT_GRADE = 4


def quality_frame(grade):
    colour = QUALITY[grade]
    field = box(
        8, 8, 87, 87, 9, radial(shade(colour, 1.12), shade(colour, 0.72), shade(colour, 0.45), radius=0.72), 1.4
    )
    body = box(1.5, 1.5, 100, 100, 14, lit(colour, 1.45, 0.72), 2.5) + rim(4, 4, 95, 95, 12) + field
    if grade >= FIRST_RADIANT_GRADE:
        body += (
            clipped(field, faded(0.4, at(51.5, 51.5, rays(62, colour))))
            + sparkle(83, 24, 6, alpha=0.8)
            + sparkle(20, 78, 4, alpha=0.7)
        )
    if grade >= FIRST_CAPPED_GRADE:
        metal = GOLD if grade >= FIRST_RADIANT_GRADE else "#dfe8f2"
        cap = path("M0 24V13Q0 0 13 0H24L19 7Q9 8 7 19Z", lit(metal, 1.6, 0.85), 1.6)
        body += in_corners(
            1.5, 1.5, 101.5, 101.5, cap + (stud(8, 8, 4, "#e2402f") if grade == len(QUALITY) - 1 else "")
        )
    return body


def outputs():
    for grade, colour in enumerate(QUALITY):
        for ending in ("", "s"):
            yield picture(f"p_{grade}{ending}.png", FRAME_SIZE, FRAME_SIZE, quality_frame(grade), density=2)
        if grade > 0:
            yield centred(
                f"yf_guang{grade - 1}.png", GLOW_SIZE, GLOW_SIZE, rays(GLOW_SIZE / 2, shade(colour, 1.1)), density=1
            )
