"""The tutorial: its arrow and rim, the road that the gifted adventurers come by, and the advisor's pictures."""
from art.figures.bestiary import monster
from art.figures.portraits import fitted
from art.lib.colour import CREAM, GOLD, INK
from art.lib.output import picture
from art.lib.svg import box, lit, path, stroke
from art.screens.story import bracken, heavens, land, road
from art.title import HEIGHT, WIDTH


def arrow():
    shape = path("M22 4H50V36H68L36 72L4 36H22Z", lit(GOLD), 3.5)
    return shape + stroke("M28 10V42H17", CREAM, 3, 0.8)


def rim():
    """Hugs a hole that starts 16 points inside the picture."""

    def ring(colour, width, alpha=1):
        return box(14, 14, 52, 52, 6, "none", width, colour, alpha)

    halo = "".join(ring(GOLD, width, 0.14) for width in (26, 20, 14))
    return halo + ring(INK, 9) + ring(GOLD, 6) + ring(CREAM, 2)


def road_to_town():
    country = heavens("#7cc0ee", "#d8f0fa") + land() + road(f"M-20 500Q{WIDTH / 2} 484 {WIDTH + 20} 500", 96)
    return country + bracken("verge", 0, WIDTH, 650, 30, 80)


def outputs():
    yield picture("guide_arrow.png", 72, 76, arrow())
    yield picture("guide_rim.png", 80, 80, rim(), insets=32)
    yield picture("guide_road.png", WIDTH, HEIGHT, road_to_town(), density=1)
    yield picture("guide_monster.png", 200, 170, fitted(monster(1001).pose("stand"), 200, 170, 8, 2))
