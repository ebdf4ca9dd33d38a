"""The town's roads are painted from the art's copy of the walk graph; it must be the game's graph."""
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))

from art.town import plan  # noqa: E402

MAP_CENTRE = (881, 666)
# One node of the game's graph: {{x, y}, {links}},  // id
NODE_LINE = re.compile(r"\{\{(-?[\d.]+), (-?[\d.]+)\}, \{([\d, ]*)\}\},\s*// (\d+)")


def game_graph():
    source = (ROOT / "Classes/FSM/WalkGraph.cpp").read_text()
    points, links = {}, set()
    for x, y, neighbours, node in NODE_LINE.findall(source):
        points[int(node)] = (float(x) + MAP_CENTRE[0], float(y) + MAP_CENTRE[1])
        links |= {frozenset((int(node), int(other))) for other in neighbours.split(",")}
    return points, links


class TownPlanTest(unittest.TestCase):
    def test_roads_join_the_nodes_that_the_adventurers_walk_between(self):
        points, links = game_graph()
        self.assertEqual(len(points), len(plan.NODES))
        for node, (x, y) in points.items():
            self.assertAlmostEqual(plan.NODES[node][0], x, delta=0.6, msg=f"node {node}")
            self.assertAlmostEqual(plan.NODES[node][1], y, delta=0.6, msg=f"node {node}")
        painted = {frozenset(street[i : i + 2]) for street in plan.STREETS for i in range(len(street) - 1)}
        self.assertEqual({tuple(sorted(link)) for link in painted ^ links}, set())

    def test_walkers_to_an_off_street_door_follow_its_painted_footpath(self):
        source = (ROOT / "Classes/UI/Town/MainTown.cpp").read_text()
        walked = re.search(r"kArmourShopFootpath\[\] = \{(.*)\};", source).group(1)
        points = tuple((int(x), int(y)) for x, y in re.findall(r"\{(-?\d+), (-?\d+)\}", walked))
        self.assertIn(points, plan.FOOTPATHS)
        self.assertIn(points[0], plan.NODES)


if __name__ == "__main__":
    unittest.main()
