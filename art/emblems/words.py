"""Lettering taken from the tables, and the armies' names as they are shown over a battle."""
from art.lib.colour import CREAM, GOLD
from art.lib.output import LANGUAGES, centred, in_language
from art.lib.svg import SERIF, linear, text, text_width

ARMY_NAME_SIZE = (360, 48)
# Most tables end the variants of a name in Hans, Hant and En; a few in Ch, Zh and En.
_NAME_COLUMNS = [
    dict(zip(LANGUAGES, columns))
    for columns in (("nameHans", "nameHant", "nameEn"), ("nameCh", "nameZh", "nameEn"), ("nameZhHans", "nameZhHant", "nameEn"))
]


def name_in(language, row):
    columns = next(each for each in _NAME_COLUMNS if each[language] in row)
    return row[columns[language]].strip()


def fitted(x, y, words, size, room, **style):
    """One line centred on (x, y), made smaller if it would be wider than `room`."""
    size = min(size, room / text_width(words, 1))
    return text(x, y + size * 0.35, words, size, **style)


def outputs(tables):
    gilt = linear(CREAM, CREAM, GOLD)
    for army in tables["army"]:
        for language in LANGUAGES:
            name = fitted(0, 0, name_in(language, army), 28, ARMY_NAME_SIZE[0] - 16, fill=gilt, edge=6, font=SERIF)
            yield in_language(language, centred(f"gwm_{army['id']}.png", *ARMY_NAME_SIZE, name))
