"""The road out to the dungeons and home again: one landscape for every region, which repeats one picture in
each layer."""
from art.battle import lands, props
from art.battle.strip import FAR, FORE, GROUND
from art.lib.output import picture
from art.lib.svg import at
from art.town.props import barrel, crate, signpost

_LENGTH = 1024


def outputs():
    land = lands.LANDS[0]
    yield picture("yw_sky.png", lands.SKY_WIDTH, lands.SKY_HEIGHT, lands.sky(land), density=1)
    yield from lands.skyline(land, _LENGTH).cut("yw_far.png", 1, FAR)
    yield from lands.hills(land, _LENGTH).cut("yw_near.png", 1, FAR)
    yield from lands.ground(land, _LENGTH, True).cut("yw_ground.png", 1, GROUND)
    yield from lands.foreground(land, _LENGTH).cut("yw_fore.png", 1, FORE)
    # Things by any road, whatever the land it crosses: a milestone at the fork, and travellers resting.
    waymarks = at(150, 140, props.milestone(), 2.2) + at(270, 142, signpost(), 2.4)
    camp = at(84, 144, crate(), 2.2) + at(126, 152, barrel(), 2) + at(246, 110, props.wagon(), 2)
    for number, scene in enumerate((waymarks, camp), 1):
        yield picture(f"yw_qj{number}.png", 400, 160, scene)
