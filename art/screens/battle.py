"""The battle HUD's emblems, and the expeditions' markers, views and titles."""
from art.battle import lands, props
from art.battle.strip import WHOLE
from art.emblems.words import fitted, name_in
from art.kit.ornaments import arrow, in_corners, medallion, rays, rim, stud
from art.lib.colour import BLUE, CREAM, GOLD, GREEN, INK, NIGHT, RED, STEEL, WOOD, shade
from art.lib.icons import icon
from art.lib.output import LANGUAGES, centred, in_language, picture
from art.lib.svg import SERIF, at, box, clipped, glow, lit, path, rod, sparkle
from art.world.scenery import crystals, tent

_VIEW = (688, 232)
# A quarry's region and the colour of its stone.
_QUARRIES = {101: (1, "#7fe08a"), 102: (3, "#c08af0"), 103: (6, "#ff6a4c")}
_TITLES = {
    "ui_gj_yzcg.png": (BLUE, ("远征成功", "遠征成功", "Expedition complete")),
    "ui_gj_yzdcg.png": (RED, ("远征大成功！", "遠征大成功！", "A great success!")),
}


def campfire():
    return at(0, -6, props.flame()) + rod("M-18 4L18 -4M-18 -4L18 4", WOOD, 6)


def marker(away):
    if away:
        return glow(0, 0, 40, 40, GOLD, 0.9) + medallion(30, RED) + icon("campfire", 0, -1, 40, GOLD)
    return medallion(30, GREEN) + icon("camping-tent", 0, -2, 40, CREAM)


def view(expedition):
    """The team's camp in the expedition's country."""
    region, ore = _QUARRIES.get(expedition, (expedition, None))
    land, length = lands.LANDS[region - 1], 1024
    scene = at(-300, 0, lands.sky(land))
    for strip in (lands.skyline, lands.hills, lands.ground):
        scene += strip(land, length).view(0, length, WHOLE)
    scene += at(300, 410, tent(RED), 2.6) + at(480, 416, campfire(), 1.4)
    if ore:
        scene += at(820, 410, crystals(expedition, ore), 3) + at(660, 420, props.ore_cart(expedition))
    else:
        scene += at(780, 410, lands.clump(expedition, land.tall[0], land.low))
    width, height = _VIEW
    scale, frame = width / length, (3, 3, width - 6, height - 6, 14)
    body = clipped(box(*frame, "#000", 0), at(0, -104 * scale, scene, scale))
    return body + box(*frame, "none", 6) + box(*frame, "none", 2.4, GOLD)


def title(colour, words):
    tail = path("M-220 -14H-290L-268 16L-290 46H-220Z", shade(colour, 0.6), 2.6)
    banner = path("M-244 -26Q0 -50 244 -26V38Q0 14 -244 38Z", lit(colour), 3)
    glints = sparkle(-212, -36, 13) + sparkle(226, -30, 10)
    lettering = fitted(0, -4, words, 40, 440, font=SERIF, edge=6)
    return rays(56, GOLD) + tail + at(0, 0, tail, flip=True) + banner + lettering + glints


def rear_plate():
    """The plate of the rear line when two lines fight: the HUD's dark plate, rimmed and studded in steel."""
    return (
        box(2, 2, 92, 92, 14, NIGHT, 0, alpha=0.78)
        + rim(1.5, 1.5, 93, 93, 14, INK, 1, 2)
        + rim(3, 3, 90, 90, 12.5, STEEL, 0.9, 1.8)
        + rim(6, 6, 84, 84, 10, STEEL, 0.25, 1)
        + in_corners(9.5, 9.5, 86.5, 86.5, stud(0, 0, 2.6, STEEL))
    )


def outputs(tables):
    yield centred("battle_versus.png", 88, 88, medallion(36, RED) + icon("crossed-swords", 0, 0, 50, STEEL))
    for name, flip in (("zd_you.png", False), ("zd_zuo.png", True)):
        yield centred(name, 56, 56, medallion(24) + at(0, 0, arrow(), 0.6, flip))
    yield picture("zd_hhp.png", 96, 96, rear_plate(), 20)
    yield centred("ui_gj_gh.png", 80, 80, marker(False))
    yield centred("ui_gj_gh_2.png", 80, 80, marker(True))
    for name, (colour, texts) in _TITLES.items():
        for language, words in zip(LANGUAGES, texts):
            yield in_language(language, centred(name, 592, 112, title(colour, words)))
    for row in tables["expedition"]:
        yield picture(f"ui_gj_gjd_{row['id']}.png", *_VIEW, view(row["id"]))
        for language in LANGUAGES:
            words = fitted(0, 0, name_in(language, row), 32, 350, font=SERIF, fill=GOLD, ink=INK, edge=5)
            yield in_language(language, centred(f"ui_gj_gjdm_{row['id']}.png", 360, 48, words))
