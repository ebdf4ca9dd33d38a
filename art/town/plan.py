"""Where things stand, in the map's own points (y upward). MainTown's layout places its sprites to match."""
from typing import Callable, NamedTuple

from art.lib.iso import iso
from art.town import buildings

WIDTH, HEIGHT = 1761, 1666
FIRST_WIDTH, FIRST_HEIGHT = 1600, 1020  # all that a town of the first class can see
CLASSES = 6

# The walk graph of TownMap, as runs of linked nodes.
NODES = (
    (7, 151), (216, 284), (351, 353), (445, 282), (600, 185), (715, 264), (748, 410), (864, 390), (926, 471),
    (1087, 420), (1374, 271), (1532, 185), (1633, 284), (1559, 320), (1664, 440), (1689, 523), (1563, 648),
    (1523, 535), (1314, 642), (1460, 753), (1288, 846), (1137, 1124), (1157, 956), (1039, 1016), (1069, 1072),
    (929, 1163), (818, 1164), (723, 1130), (681, 1165), (561, 1042), (399, 962), (336, 1005), (514, 885),
    (638, 981), (802, 1079), (621, 822), (589, 750), (497, 771), (335, 700), (274, 731), (533, 675), (486, 580),
    (453, 422), (386, 446), (734, 495), (749, 758), (878, 801), (872, 856), (964, 632), (1031, 681), (1056, 577),
    (1152, 573),
)  # fmt: skip
STREETS = (
    (0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 29, 30, 31),
    (2, 42, 41, 40, 36, 35, 32, 33, 29), (41, 6, 7), (6, 44), (42, 43), (12, 13), (14, 15, 16), (18, 51, 50, 8),
    (50, 48, 45, 35), (48, 49), (39, 38, 37, 36, 45, 46, 22), (46, 47), (24, 21), (27, 28), (33, 34),
)  # fmt: skip


class Building(NamedTuple):
    draw: Callable
    emblem: str
    ground: tuple  # the middle of its plot
    plot: tuple  # half its extent along u and along v


def _behind(node, u, v):
    """The middle of a plot whose doorstep, at (u, v) from that middle, is a node."""
    x, y = iso(u, v)
    return round(NODES[node][0] - x), round(NODES[node][1] + y)


BUILDINGS = {
    0: Building(buildings.church, "church", _behind(39, 72, 0), (66, 32)),
    1: Building(buildings.town_hall, "crown", (592, 330), (68, 48)),
    2: Building(buildings.association, "crossed-swords", _behind(43, 66, 0), (60, 46)),
    3: Building(buildings.plaza, "water-fountain", (796, 218), (42, 42)),
    4: Building(buildings.hotel, "beer-stein", _behind(44, -14, 40), (64, 50)),
    5: Building(buildings.weapon_shop, "broadsword", _behind(47, 52, -3), (48, 48)),
    6: Building(buildings.armour_shop, "breastplate", (984, 346), (62, 38)),
    7: Building(buildings.jewellery_shop, "diamond-ring", _behind(49, -22, 40), (46, 36)),
    8: Building(buildings.workshop, "cog", _behind(13, 66, -2), (62, 42)),
    9: Building(buildings.honour_hall, "trophy-cup", _behind(28, 84, 0), (72, 52)),
    11: Building(buildings.magic_guild, "crystal-ball", _behind(21, 8, 44), (44, 44)),
    13: Building(buildings.abbey, "ringing-bell", _behind(31, 66, -6), (62, 54)),
    15: Building(buildings.skill_union, "open-book", _behind(16, 0, 56), (52, 48)),
}
GATE = (150, 242)
GATE_HALF_SPAN = 52
COTTAGES = ((1148, 478), (1258, 506), (1262, 420), (1346, 540))
PROPS = {
    "S0": (268, 572),
    "S1": (612, 612),
    "S2": (1216, 770),
    "S3": (1112, 300),
    "S4": (446, 160),
    "S5": (984, 940),
    "S6": (520, 172),
    "S7": (420, 668),
    "S8": (968, 186),
    "S9": (1040, 218),
    "S10": (1040, 488),
    "S11": (348, 290),
    "S12": (1330, 212),
    "S13": (660, 872),
    "S14": (1420, 668),
    "C1": (1170, 84),
    "D1": (672, 172),
}

# Paths that nobody walks, to doors that lie off the walk graph.
FOOTPATHS = (
    ((445, 282), (490, 276), (536, 300)),
    ((864, 390), (884, 336), (946, 322)),
    ((1152, 573), (1200, 520), (1196, 450), (1170, 378)),
)
RIVER = (
    (-60, 262), (20, 222), (84, 176), (170, 112), (330, 66), (520, 62), (720, 44), (930, 58), (1100, 92),
    (1240, 84), (1400, 40), (1560, -30),
)  # fmt: skip
STREAM = ((1470, 1400), (1476, 1310), (1530, 1220), (1540, 1110), (1620, 1020), (1820, 960))
PONDS = ((1170, 96, 130, 56), (1580, 1050, 150, 74), (1474, 1318, 70, 30))  # middle and radii
CASTLE = (890, 1304)
