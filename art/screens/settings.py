"""The pictures of the settings, the language chooser and the about card."""
from art.kit.ornaments import rim
from art.lib.colour import CREAM, GOLD, RED, WOOD
from art.lib.icons import icon
from art.lib.output import LANGUAGES, centred, picture
from art.lib.svg import at, box, clipped, lit, rod, text, traditional
from art.title import login_view

LANGUAGE_NAMES = ("简体中文", "繁體中文", "English")


def name_plate(name):
    plate = box(-86, -23, 172, 46, 12, lit(WOOD, 1.25)) + rim(-83, -20, 166, 40, 9)
    return plate + icon("world", -61, 0, 26, GOLD) + text(15, 8, name, 23)


def postcard():
    view = clipped(box(2, 2, 268, 140, 10, "#fff", 0), at(-110, -52, login_view(), 0.32))
    return view + box(2, 2, 268, 140, 10, "none", 3)


def outputs():
    for language, name in zip(LANGUAGES, LANGUAGE_NAMES):
        plate = name_plate(name)
        yield centred(f"sz_lg_{language}.png", 176, 52, traditional(plate) if language == "zh" else plate)
    yield centred("volume_music.png", 52, 52, icon("musical-notes", 0, 0, 42, GOLD))
    yield centred("volume_sound.png", 52, 52, icon("speaker", 0, 0, 42, GOLD))
    yield centred("volume_mute.png", 56, 56, rod("M-20 -20L20 20", CREAM, 9) + rod("M-20 -20L20 20", RED, 6, 0))
    yield picture("about.png", 272, 144, postcard())
