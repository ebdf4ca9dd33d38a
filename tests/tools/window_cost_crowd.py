"""window-cost's crowded town is the one saved at the moment whose span measured after entering it
holds the most walkers in view, as the driver counted them: the span begins the settling time after
the tap on Enter, and the earliest of equal moments is taken.

    window_cost_crowd.py
"""

import sys
import unittest

import tool_module


def load_tool():
    return tool_module.load_tool("window-cost", "window_cost")


tool = load_tool()

# As the driver prints them: the first as Enter is tapped, before the town is there.
LINES = ["walkers 0 in view, 0 on the streets, 0 of them in view, at 1800000900.2",
         "text: something else",
         "walkers 19 in view, 23 on the streets, 20 of them in view, at 1800000901.1",
         "walkers 12 in view, 14 on the streets, 12 of them in view, at 1800000902.1",
         "walkers 6 in view, 8 on the streets, 6 of them in view, at 1800000903.1"]


class CrowdedMoment(unittest.TestCase):
    def test_the_drivers_lines_give_seconds_from_the_tap_and_figures_in_view(self):
        counts = tool.walker_counts(LINES)
        self.assertEqual([count for _, count in counts], [0, 19, 12, 6])
        self.assertEqual([round(at, 3) for at, _ in counts], [0, 0.9, 1.9, 2.9])

    def test_the_span_measured_is_averaged(self):
        counts = tool.walker_counts(LINES)
        cases = [
            ("from the tap on, the empty screen before the town counts", 0, 2, (0 + 19 + 12) / 3),
            ("after a second to settle", 1, 2, (12 + 6) / 2),
            ("a span longer than the counts takes those there are", 1, 10, (12 + 6) / 2),
        ]
        for name, settle, seconds, average in cases:
            with self.subTest(name):
                self.assertEqual(tool.span_average(counts, settle, seconds), average)
        with self.assertRaises(RuntimeError):
            tool.span_average(counts, 5, 10)

    def test_the_most_walkers_and_of_equals_the_earliest(self):
        cases = [
            ([(900, 8.0), (910, 21.5), (920, 13.0)], 910),
            ([(900, 8.0), (910, 15.0), (920, 15.0), (930, 2.0)], 910),
            ([(1200, 3.0)], 1200),
        ]
        for averages, moment in cases:
            with self.subTest(averages=averages):
                self.assertEqual(tool.busiest_moment(averages)[0], moment)


if __name__ == "__main__":
    sys.exit(unittest.main())
