"""The landscape of each region's dungeon. Names, counts and widths agree with Landscapes.cpp and the layouts."""
from art.battle import lands, props
from art.battle.lands import CANYON, CRYPT, DESERT, FOREST, MINE, RIFT, RUINS, big, fixed, tinted
from art.battle.strip import FAR, FORE, GROUND, HORIZON, WHOLE, Strip, hazed
from art.lib.colour import TIMBER, seeded, shade, vary
from art.lib.output import picture
from art.lib.svg import at, box, glow, linear, lit, oval, polygon, stroke
from art.town import props as town
from art.world import scenery as world

_LENGTH = 2560


def _sky(region, body):
    return picture(f"s{region}_sky.png", lands.SKY_WIDTH, lands.SKY_HEIGHT, body, density=1)


def _still(*strips):
    """Strips as part of a backdrop that does not move."""
    return "".join(strip.view(0, lands.SKY_WIDTH, (0, lands.SKY_HEIGHT)) for strip in strips)


def _roadside(name, count, mains, low, width=400):
    for i in range(count):
        clump = lands.clump(i + 1, mains[i % len(mains)], low)
        yield picture(name.format(i + 1), width, 360, at(width / 2, 338, clump), density=1.25)


def _in_front(name, count, width, mains, low):
    for i in range(count):
        clump = at(width / 2, 232, lands.clump(i + 1, mains[i % len(mains)], low, width / 7), 1.4)
        yield picture(name.format(i + 1), width, 220, hazed(clump, width, 220, "#1d1830", 0.34), density=1.25)


def forest():
    depths = Strip("depths", lands.SKY_WIDTH, ("#9fdcb4", 0.78))
    depths.scatter(110, (330, 340), [props.trunk], (0.85, 0.9))
    yield _sky(1, lands.wash("#7cc9a4", "#e6f7c4") + _still(depths))
    wood = Strip("wood", _LENGTH, ("#6fb890", 0.42))
    wood.scatter(80, (316, 326), FOREST.tall[1::2], (0.55, 0.9))
    wood.scatter(300, (326, 332), [props.trunk], (0.85, 0.95))
    wood.scatter(50, (324, 336), [big(2.2, town.bush)])
    wood.scatter(420, (360, 360), [props.sunbeam])
    wood.scatter(70, (10, 70), [props.bough], (1.6, 2))
    yield from wood.cut("sl_bj_0{}.png", 4, FAR)
    yield from lands.ground(FOREST, _LENGTH).cut("sl_zj_0{}.png", 4, GROUND)

    def crowned(seed):
        return props.trunk(seed) + "".join(
            at(x, y, props.bough(seed + x), 2) for x, y in ((-64, -316), (64, -310), (0, -280))
        )

    toadstool = big(3.2, world.mushroom)
    yield from _roadside(
        "sl_zj{}.png", 6, (crowned, toadstool, crowned, FOREST.tall[2], crowned, toadstool), FOREST.low
    )
    yield from lands.foreground(FOREST, _LENGTH).cut("sl_qj_0{}.png", 4, FORE)
    yield from _in_front("sl_qj{}.png", 4, 360, (big(2.2, world.mushroom), big(3, town.fern)), FOREST.low)


def mine():
    land = MINE._replace(verge="#5c5470", track="#8a7a76")
    cave = Strip("cave", lands.SKY_WIDTH, ("#2c2850", 0.55))
    for y in range(40, 380, 44):
        cave.scatter(90, (y, y + 20), [tinted(props.boulder, "#645c84")], (1.1, 1.6))
    cave.scatter(150, (130, 290), MINE.low[::2], (0.5, 0.9))
    yield _sky(2, lands.wash("#1f1a34", "#2c2850") + _still(cave))
    for i in range(3):
        rnd = seeded("gallery", i)
        roof = "".join(
            at(x, -4, props.spike(x + i, "#625a80", True), rnd.uniform(0.8, 1.5)) for x in range(46, 930, 44)
        )
        floor = "".join(at(x, 334, props.spike(x - i, "#625a80"), rnd.uniform(0.6, 1.2)) for x in range(60, 930, 76))
        gems = "".join(at(x, 322, rnd.choice(MINE.low[::2])(x + i), 1.3) for x in (180, 500, 790))
        yield picture(f"kd_bj{i + 1}.png", 960, 360, roof + floor + gems, density=1.25)
    floor = lands.ground(land, _LENGTH, False)
    floor.row(40, 366, lambda _: polygon([(-2, -14), (14, -14), (4, 14), (-12, 14)], lit(TIMBER), 1.8))
    for y in (355, 371):
        floor.band(y, y + 6, linear("#e4e8f0", "#4c4656"))
    yield from floor.cut("kd_zj_0{}.png", 4, GROUND)
    stores = (fixed(2.6, town.barrel()), fixed(2.6, town.crate()), *MINE.low)

    def shored(seed):
        return at(0, 0, props.pit_prop(seed), 1.16)

    yield from _roadside("kd_zj{}.png", 6, (shored, props.ore_cart, shored, big(3, world.crystals, "#5fc8f0")), stores)
    yield from _in_front("kd_qj{}.png", 4, 640, (big(0.8, props.spike, "#625a80"), MINE.low[0]), MINE.low)


def canyon():
    yield _sky(3, lands.sky(CANYON))
    yield from lands.skyline(CANYON, _LENGTH).cut("xg_bjB_0{}.png", 4, FAR)
    walls = Strip("walls", _LENGTH, (CANYON.sky[1], 0.14))
    walls.scatter(420, (326, 332), [props.butte], (1.1, 1.3))
    walls.scatter(70, (322, 334), [tinted(props.boulder, CANYON.rock)], (0.4, 0.9))
    walls.scatter(500, (120, 220), [fixed(1, world.gust())])
    yield from walls.cut("xg_bjA_0{}.png", 4, FAR)
    yield from lands.ground(CANYON, _LENGTH).cut("xg_zj_0{}.png", 4, GROUND)
    mains = (*CANYON.tall[1:], props.ribs, big(1.6, props.boulder, CANYON.rock), fixed(2, world.tent("#c8503c")))
    yield from _roadside("xg_zj{}.png", 7, mains, CANYON.low)
    yield from _in_front(
        "xg_qj{}.png", 5, 480, (tinted(props.boulder, CANYON.rock), big(1.6, world.cactus)), CANYON.low
    )


def ruins():
    yield _sky(4, lands.sky(RUINS) + _still(lands.skyline(RUINS, lands.SKY_WIDTH)))
    city = Strip("city", _LENGTH, (RUINS.sky[1], 0.28))
    city.scatter(150, (316, 324), RUINS.tall[2:] + FOREST.tall[:1], (0.5, 0.8))
    for i in range(16):
        if i % 5 == 3:
            city.put(i * 160, 322, world.temple(), 1.5)
        elif i % 5 != 4 and i % 5 != 2:
            city.put(i * 160, 326, props.arch(i, "#cfc3ab", tall=192) + at(50, -176, props.bough(i, "#62a63f"), 0.8))
    city.scatter(60, (324, 334), RUINS.low)
    yield from city.cut("fx_bj_0{}.png", 4, FAR)
    street = lands.ground(RUINS._replace(track="#9fa874"), _LENGTH)
    lands.pave(street, RUINS.track, 0.16)
    yield from street.cut("fx_zj_0{}.png", 4, GROUND)
    mains = (props.pillar, props.pillar, fixed(2.6, town.statue()), tinted(props.boulder, RUINS.rock), RUINS.tall[2])
    yield from _roadside("fx_zj{}.png", 16, mains, RUINS.low, 300)
    yield from lands.foreground(RUINS, 2240).cut("fx_qj{}.png", 7, FORE)


def crypt():
    """A vault whose wall slides with its floor, and whose arches open on the graveyard."""
    yield _sky(5, lands.sky(CRYPT) + _still(lands.skyline(CRYPT, lands.SKY_WIDTH), lands.hills(CRYPT, lands.SKY_WIDTH)))
    vault = Strip("vault", _LENGTH)
    for bay in range(8):
        window = bay % 2 == 0
        for course in range(12):
            for x in range(-160 + 32 * (course % 2), 160, 64):
                y = course * 28
                for left in (x, x + 32):  # by halves, so that the window's edge hides under its arch
                    if window and (left + 16) ** 2 + min(y + 14 - 176, 0) ** 2 < 100**2 and y < 280:
                        continue
                    tone = shade(vary("#5d5a7c", seeded("brick", bay, course, x), 0.14), 0.7 + course / 40)
                    joints = stroke("M0 0H32" + ("M0 0V28" if left == x else ""), "#2a2440", 2.4)
                    vault.put(160 + bay * 320 + left, y, box(0, 0, 33, 29, 0, tone, 0) + joints, reach=40)
    for bay in range(8):
        x = 160 + bay * 320
        if bay % 2 == 0:
            vault.put(
                x,
                288,
                props.arch(bay, "#8884a4", 100, 212)
                + stroke("M-50 0V-186M0 0V-196M50 0V-186M-86 -90H86", "#241e34", 5),
            )
        else:
            niche = props.arch(bay, "#8884a4", 64, 176, linear("#14101f", "#2c3c48"))
            vault.put(
                x,
                322,
                niche + (props.coffin(bay) if bay % 4 == 1 else at(0, 0, town.statue("#b8c4c8", "grim-reaper"), 1.9)),
            )
        vault.put(x + 160, 170, props.sconce(bay))
    lands.lay_ground(vault, CRYPT._replace(verge="#4a4764", track="#4f4c68"), False)
    lands.pave(vault, CRYPT.track, 0.04)
    vault.scatter(130, (336, 348), (*CRYPT.low, props.skull), (0.8, 1))
    vault.scatter(240, (350, 620), [lambda _: glow(0, 0, 200, 44, props.GHOST, 0.2)])
    yield from vault.cut("s5_zj_0{}.png", 4, WHOLE)
    yield from _in_front("s5_qj_0{}.png", 8, 280, (big(2.2, world.grave), props.candles), (props.skull, props.candles))


def desert():
    dunes = Strip("dunes", lands.SKY_WIDTH)
    for y, light in ((286, 1.3), (306, 1.1)):
        dunes.ridge(y, 16, 380, 400, linear(shade(DESERT.verge, light), shade(DESERT.verge, 0.8)), 2, "#b98a4c")
    yield _sky(6, lands.sky(DESERT) + _still(lands.skyline(DESERT, lands.SKY_WIDTH), dunes))
    sands = lands.ground(DESERT, _LENGTH, False)
    sands.scatter(34, (376, 610), [fixed(1, stroke("M-40 0q14 -8 28 0t28 0t28 0", "#d9b06a", 2.4))], (0.6, 1.2), 80)
    sands.scatter(170, (352, 358), DESERT.low, (0.6, 0.9))
    yield from sands.cut("s6_zj_0{}.png", 4, GROUND)

    def oasis(seed):
        palms = "".join(at(x, -6, world.palm(seed + x), scale) for x, scale in ((-70, 2.2), (60, 2.7)))
        return palms + oval(0, 4, 130, 15, "#8dbf55", 2) + oval(0, 4, 110, 10, lit("#56aed0"), 1.6)

    yield from _roadside(
        "s6_zj{}.png", 4, (oasis, props.obelisk, props.ribs, fixed(2.4, world.tent("#3f8fd9"))), DESERT.low[:1]
    )
    yield from _in_front(
        "s6_qj{}.png", 2, 960, (big(1.9, world.cactus), tinted(props.boulder, DESERT.rock)), DESERT.low
    )


def rift():
    length = 1920
    yield _sky(7, lands.sky(RIFT) + _still(lands.skyline(RIFT, lands.SKY_WIDTH)))
    crags = Strip("crags", length)
    crags.scatter(270, (292, 298), [props.lava_fall], (0.8, 1.05))
    crags.ridge(290, 4, 200, 380, linear("#ffe27a", (0.3, props.LAVA), "#c8381c"), 4, "#ff6a2c")
    crags.scatter(60, (298, 314), [lambda seed: oval(0, 0, 10 + seed % 18, 3, "#7a2c24")], reach=40)
    crags.scatter(240, (HORIZON, 330), RIFT.tall + RIFT.low, (0.7, 1))
    yield from crags.cut("s7_bj.png", 1, FAR)
    ash = lands.ground(RIFT, length, False)
    ash.scatter(90, (380, 700), [tinted(props.crack, props.LAVA)], (0.7, 1.3), 120)
    yield from ash.cut("s7_zj.png", 1, GROUND)
    yield from lands.foreground(RIFT, length).cut("s7_qj.png", 1, FORE)
    yield from _in_front("s7_qj{}.png", 5, 360, (big(0.9, props.spike, RIFT.rock), RIFT.low[0]), RIFT.low)


def outputs():
    for landscape in (forest, mine, canyon, ruins, crypt, desert, rift):
        yield from landscape()
