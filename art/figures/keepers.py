"""The keepers behind the counters, and their portraits as advisors and in the collection book."""
from art.figures.cast import KEEPERS, WORKSHOP_MASTER
from art.figures.dressed import NEAR_DENSITY
from art.figures.export import Figure
from art.figures.people import person
from art.figures.portraits import bust, full_length

# The book numbers them by building; the advisor by topic: general, jewellery, weapons, armour, workshop.
_IN_THE_BOOK = {
    2: KEEPERS["npc1"],
    4: KEEPERS["npc6"],
    5: KEEPERS["npc2"],
    6: KEEPERS["npc3"],
    7: KEEPERS["npc4"],
    8: WORKSHOP_MASTER,
}
_ADVISORS = (2, 7, 5, 6, 8)


def outputs():
    for name, look in KEEPERS.items():
        yield from Figure(person(look)).files(name, NEAR_DENSITY)
    for building, look in _IN_THE_BOOK.items():
        yield full_length(f"ui_tj_npc{building}_2.png", look, 280, 340)
    for topic, building in enumerate(_ADVISORS):
        yield bust(f"tx2_npc{topic}.png", _IN_THE_BOOK[building], 128)
