"""The road to each region. All seven share a layout, which repeats one picture in each layer."""
from art.battle import lands, props
from art.battle.strip import FAR, FORE, GROUND
from art.lib.output import picture
from art.lib.svg import at, box, linear
from art.town.props import barrel, crate, signpost

_LENGTH = 1024


def outputs():
    for region, land in enumerate(lands.LANDS, 1):
        yield picture(f"road{region}_sky.png", lands.SKY_WIDTH, lands.SKY_HEIGHT, lands.sky(land), density=1)
        yield from lands.skyline(land, _LENGTH).cut(f"road{region}_far.png", 1, FAR)
        yield from lands.hills(land, _LENGTH).cut(f"road{region}_near.png", 1, FAR)
        yield from lands.ground(land, _LENGTH, land is not lands.RIFT).cut(f"road{region}_ground.png", 1, GROUND)
        yield from lands.foreground(land, _LENGTH).cut(f"road{region}_fore.png", 1, FORE)
    # Things by any road, whatever the land it crosses: a milestone at the fork, and travellers resting.
    waymarks = at(150, 140, props.milestone(), 2.2) + at(270, 142, signpost(), 2.4)
    camp = at(84, 144, crate(), 2.2) + at(126, 152, barrel(), 2) + at(246, 110, props.wagon(), 2)
    for number, scene in enumerate((waymarks, camp), 1):
        yield picture(f"yw_qj{number}.png", 400, 160, scene)
    evening = linear((0, "#5a2a80", 0.4), (0.4, "#ff7a3c", 0.3), (1, "#3a1c50", 0.3))
    yield picture("road_dusk.png", 8, 360, box(0, 0, 8, 360, 0, evening, 0))
