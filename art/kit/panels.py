"""Windows, pages, panels, rows and bubbles. Most are nine-slices, so their edges vary only across."""
from art.kit.ornaments import in_corners, rim, scroll_corner, stud
from art.lib.colour import (
    BRASS,
    CREAM,
    GOLD,
    INK,
    NIGHT,
    PARCHMENT,
    PARCHMENT_DARK,
    PARCHMENT_EDGE,
    RED,
    TIMBER,
    WOOD,
    seeded,
    shade,
    vary,
)
from art.lib.output import picture
from art.lib.svg import at, box, clipped, disc, glow, linear, lit, path, polygon, radial, stroke

STAIN = "#b98a4a"
BUBBLE = "#fffaf0"
_CORNER_PLATE = (
    path("M-2 14Q-2 -2 14 -2H40L46 8L40 19H26Q19 19 19 26V40L8 46L-2 40Z", lit(GOLD, 1.55, 0.75), 2.2)
    + stud(35, 8.5, 2.6, BRASS)
    + stud(8.5, 35, 2.6, BRASS)
    + stud(11, 11, 6, RED)
)


def parchment(x, y, width, height, radius):
    """A sheet with faint stains, darkening toward its edges."""
    rnd = seeded("parchment")
    sheet = box(x, y, width, height, radius, linear(shade(PARCHMENT, 1.5), PARCHMENT, "#efdcb4"), 0)
    stains = "".join(
        glow(
            x + rnd.uniform(0, width),
            y + rnd.uniform(0, height),
            rnd.uniform(30, 90),
            rnd.uniform(20, 50),
            rnd.choice((STAIN, "#fffdf0")),
            0.07,
        )
        for _ in range(width * height // 5000)
    )
    edges = "".join(rim(x, y, width, height, radius, STAIN, 0.06, depth) for depth in (6, 12, 20, 30, 42))
    return (
        sheet
        + clipped(sheet, stains + edges)
        + box(x, y, width, height, radius, "none", 2.5)
        + in_corners(x + 9, y + 9, x + width - 9, y + height - 9, scroll_corner("#d2b57f"))
    )


def wooden_frame(x, y, width, height, radius):
    grain = "".join(
        box(
            x + inset,
            y + inset,
            width - 2 * inset,
            height - 2 * inset,
            radius - inset / 2,
            "none",
            1.1,
            shade(WOOD, light),
            0.7,
        ).replace("/>", f' stroke-dasharray="{dashes}"/>')
        for inset, light, dashes in ((6, 0.7, "70 22 30 40"), (9.5, 1.25, "44 50 90 26"), (12.5, 0.7, "120 36 18 20"))
    )
    return (
        box(x, y, width, height, radius, lit(WOOD, 1.12, 0.82), 3)
        + grain
        + rim(x + 2.5, y + 2.5, width - 5, height - 5, radius - 2, "#e0b07a", 0.6)
    )


def window(width=480, height=360):
    body = "".join(
        box(spread, 6 + spread, width - 2 * spread, height - 6 - 2 * spread, 22, "#000", 0, alpha=0.12)
        for spread in (0, 2, 4)
    )
    body += wooden_frame(4, 4, width - 8, height - 14, 16) + parchment(21, 21, width - 42, height - 48, 8)
    return picture("kit_window.png", width, height, body + in_corners(4, 4, width - 4, height - 10, _CORNER_PLATE), 64)


def planks(width, height, colour, plank_height):
    rnd, body = seeded("planks"), ""
    for y in range(0, height, plank_height):
        x = -rnd.uniform(0, 300)
        while x < width:
            length = rnd.uniform(260, 420)
            body += box(
                x, y, length, plank_height, 2, lit(vary(colour, rnd, 0.06), 1.08, 0.88), 1.5, shade(colour, 0.5)
            )
            for _ in range(5):
                body += stroke(
                    f"M{x + rnd.uniform(0, length - 140):.0f} {y + rnd.uniform(6, plank_height - 6):.0f}"
                    f"q60 {rnd.uniform(-4, 4):.0f} {rnd.uniform(80, 140):.0f} 0",
                    shade(colour, 0.65),
                    1,
                    0.5,
                )
            x += length
    return body


def page():
    body = (
        planks(1280, 720, TIMBER, 48)
        + box(10, 16, 1260, 700, 16, "#000", 0, alpha=0.3)
        + parchment(14, 14, 1252, 692, 12)
    )
    return picture("kit_page.png", 1280, 720, body + in_corners(5, 5, 1275, 715, _CORNER_PLATE), 64, density=1)


def page_side():
    """The wall with a hanging banner that a wide window shows on either side of a page."""
    body = planks(280, 720, TIMBER, 48) + box(0, 0, 280, 720, 0, "#1c1018", 0, alpha=0.25)
    cloth = "M178 60H250V380L214 344L178 380Z"
    body += at(4, 6, path(cloth, "#000", 0).replace("/>", ' opacity="0.25"/>'))
    body += path(cloth, lit(shade(RED, 0.8), 1.1, 0.75), 2.5)
    body += stroke("M186 62V360L214 332L242 360V62", GOLD, 2)
    body += "".join(
        polygon([(214, y - r * 1.4), (214 + r, y), (214, y + r * 1.4), (214 - r, y)], lit(GOLD), 1.5)
        for y, r in ((140, 8), (200, 16), (260, 8))
    )
    return picture("kit_page_side.png", 280, 720, body, density=1)


def top_bar():
    body = box(0, 68, 1280, 12, 0, linear((0, "#000", 0.4), (1, "#000", 0)), 0)
    body += clipped(box(0, 0, 1280, 66, 0, "#000", 0), planks(1280, 66, shade(WOOD, 0.88), 33))
    body += box(-4, 63, 1288, 8, 0, lit(GOLD, 1.5, 0.7), 2) + "".join(stud(x, 67, 4.5) for x in range(40, 1280, 120))
    return picture("kit_topbar.png", 1280, 80, body, (16, 0, 16, 0))


def ribbon():
    tail = (
        path("M62 20H4L20 44L4 68H62Z", lit(shade(RED, 0.75), 1.1, 0.8), 2.5)
        + stroke("M44 25H14M44 63H14", GOLD, 1.4, 0.8)
        + polygon([(42, 58), (62, 58), (62, 68)], shade(RED, 0.35), 2)
    )
    body = tail + at(400, 0, tail, flip=True) + box(42, 3, 316, 56, 7, lit(RED, 1.28, 0.78), 2.5)
    body += stroke("M44 10H356M44 52H356", GOLD, 2) + stroke("M50 6H350", "#fff", 1.4, 0.35)
    return picture("kit_ribbon.png", 400, 72, body, (72, 0, 72, 0))


def hollow(width, height, radius, fill, edge):
    """A recess: shadowed along the top, lit along the bottom."""
    shape = box(1, 1, width - 2, height - 3, radius, fill, 0)
    return (
        box(1, 3, width - 2, height - 3, radius, "#fff", 0, alpha=0.45)
        + shape
        + clipped(shape, box(-2, 1, width + 4, height + 12, radius + 4, "none", 8, shade(edge, 0.7), 0.16))
        + box(1, 1, width - 2, height - 3, radius, "none", 1.5, edge)
    )


def raised(width, height, radius, fill, edge, w=2):
    """A card standing a little proud of the page."""
    return (
        box(1, 4, width - 2, height - 4, radius, "#4a2c10", 0, alpha=0.25)
        + box(1.5, 1.5, width - 3, height - 6, radius, fill, w, edge)
        + rim(4, 4, width - 8, height - 11, radius - 2, alpha=0.55)
    )


def dark(width, height, radius, alpha):
    return (
        box(2, 2, width - 4, height - 4, radius, NIGHT, 0, alpha=alpha)
        + rim(1.5, 1.5, width - 3, height - 3, radius, INK, 1, 2)
        + rim(3, 3, width - 6, height - 6, radius - 1.5, BRASS, 0.9, 1.8)
    )


def selection():
    halo = "".join(rim(9, 9, 94, 94, 14, "#ffd84a", 0.2, w) for w in (18, 13, 9))
    return halo + rim(9, 9, 94, 94, 14, "#b06a10", 1, 6) + rim(9, 9, 94, 94, 14, "#fff3a0", 1, 3.5)


def divider():
    fade = linear((0, PARCHMENT_EDGE, 0), (0.2, "#b8975c"), (0.8, "#b8975c"), (1, PARCHMENT_EDGE, 0), across=True)
    return box(0, 3, 240, 2, 0, fade, 0) + box(24, 5, 192, 1, 0, "#fff", 0, alpha=0.5)


def outputs():
    yield from (window(), page(), page_side(), top_bar(), ribbon())
    card = raised(160, 160, 14, linear("#fffaea", "#f6e6c0"), "#8d6a3e", 2.2) + rim(
        8, 8, 144, 141, 8, PARCHMENT_EDGE, 0.6, 1.2
    )
    for name, width, height, inset, body in (
        ("panel", 96, 96, 20, hollow(96, 96, 12, PARCHMENT_DARK, PARCHMENT_EDGE)),
        (
            "panel_light",
            96,
            96,
            20,
            box(1, 1, 94, 94, 12, "#fdf5df", 1.5, PARCHMENT_EDGE) + rim(3, 3, 90, 90, 10, alpha=0.7),
        ),
        ("panel_dark", 96, 96, 20, dark(96, 96, 14, 0.78)),
        ("card", 160, 160, 24, card),
        ("row", 160, 72, 18, raised(160, 72, 12, linear("#fff8e4", "#f5e4bd"), "#b0905a")),
        ("row_on", 160, 72, 18, raised(160, 72, 12, linear("#fff2b8", "#ffd772"), "#c9781c", 3)),
        ("cell", 96, 96, 20, hollow(96, 96, 13, radial("#dbc598", "#cdb482", radius=0.7), "#b89c66")),
        ("select", 112, 112, 32, selection()),
        ("pill", 96, 40, (20, 18, 20, 18), dark(96, 40, 18, 0.88)),
        ("tooltip", 96, 96, 20, dark(96, 96, 10, 0.95) + in_corners(10, 10, 86, 86, disc(0, 0, 1.8, BRASS))),
        ("bubble", 96, 64, 22, box(1.5, 1.5, 93, 61, 18, BUBBLE, 2.5)),
        (
            "bubble_tail",
            28,
            20,
            None,
            box(3, 0, 22, 4, 0, BUBBLE, 0) + path("M2 2.5Q9 6 8 18Q18 13 26 2.5", BUBBLE, 2.5),
        ),
        ("input", 96, 48, 16, hollow(96, 48, 10, CREAM, "#8d6a3e")),
        ("input_dark", 96, 48, 16, hollow(96, 48, 10, NIGHT, BRASS)),
        ("divider", 240, 8, (56, 0, 56, 0), divider()),
    ):
        yield picture(f"kit_{name}.png", width, height, body, inset)
    yield picture("empty_96.png", 96, 96, "", 8, density=1)
