"""window-cost's launch clicks say which screen the slowest tap opened, each screen's slowest beside
its median, and every tap released at once that was not whole within 17 ms, by its screen and its
place among that screen's taps; a tap whose screen was never whole is the slowest of all.

    window_cost_clicks.py
"""

import math
import sys
import unittest

import tool_module

tool = tool_module.load_tool("window-cost", "window_cost")


def taps(*wholes):
    """Clicks as `clicked` gives them, in turn released at once and by a hand: (answer, whole,
    held, after the release), the hand's whole in 5 ms always."""
    return [read for whole in wholes
            for read in ((3.0, whole, whole / 2, -1), (3.0, 90.0, 1.0, 5.0))]


class SlowTaps(unittest.TestCase):
    def test_the_slowest_tap_is_named_and_every_tap_over_17_listed(self):
        figures = tool.click_figures([5.0], {"title": taps(9.0, 8.0),
                                             "heroes": taps(10.0, 19.1, 9.5),
                                             "square": taps(24.8, 12.0, 11.0)})
        self.assertEqual(figures["click screen slowest ms"], 24.8)
        self.assertEqual(figures["click screen slowest name"], "square")
        self.assertEqual([(name, figures[f"click screen {name} ms"],
                           figures[f"click screen {name} slowest ms"])
                          for name in ("title", "heroes", "square")],
                         [("title", 8.5, 9.0), ("heroes", 10.0, 19.1), ("square", 12.0, 24.8)])
        # The hand's taps, timed from their release, are not the taps released at once.
        self.assertEqual(figures["click slow taps"],
                         [{"screen": "heroes", "tap": 1, "ms": 19.1, "held": 9.55},
                          {"screen": "square", "tap": 0, "ms": 24.8, "held": 12.4}])

    def test_a_screen_never_whole_is_the_slowest_and_listed(self):
        figures = tool.click_figures([5.0], {"title": taps(9.0), "map": taps(30.0, -1, 10.0)})
        self.assertEqual(figures["click screen slowest name"], "map")
        self.assertTrue(math.isinf(figures["click screen map slowest ms"]))
        self.assertEqual([(slow["tap"], slow["ms"]) for slow in figures["click slow taps"]],
                         [(0, 30.0), (1, -1)])

    def test_the_runs_json_names_the_slowest_runs_screen_and_lists_each_runs_slow_taps(self):
        runs = [tool.click_figures([5.0], screens) for screens in (
            {"title": taps(9.0), "team": taps(18.0)},
            {"title": taps(21.0), "team": taps(10.0)},
            {"title": taps(9.0), "team": taps(12.0)})]
        medians = tool.json_figures(runs)
        self.assertEqual(medians["click_screen_slowest_name"], "title")
        self.assertEqual(medians["click_screen_slowest_ms"], 18.0)
        self.assertEqual(medians["click_screen_team_slowest_ms"], 12.0)
        self.assertEqual([(slow["run"], slow["screen"], slow["ms"])
                          for slow in medians["click_slow_taps"]],
                         [(1, "team", 18.0), (2, "title", 21.0)])


if __name__ == "__main__":
    sys.exit(unittest.main())
