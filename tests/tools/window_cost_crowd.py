"""window-cost's crowded town is the moment of its 15th to 20th minutes whose span measured holds the
most walkers in view, as the driver counted them in the town saved the lead-in before and lived on
from the tap on Enter: the span begins the lead-in after that tap, and the earliest of equal moments
is taken.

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
    def test_each_moment_is_entered_from_the_town_saved_the_lead_in_before(self):
        moments = tool.crowd_moments()
        self.assertEqual((moments[0][0], moments[-1][0]), tool.CROWD_LIVED)
        for moment, saved in moments:
            with self.subTest(moment=moment):
                self.assertEqual(saved + tool.CROWD_LEAD, moment)
                self.assertGreater(saved, 0)

    def test_the_scouting_script_counts_through_the_whole_span(self):
        # The driver counts as Enter is tapped, then about a second on once the town is there, and
        # every second after: the counts must reach past the end of the span from the lead-in on.
        for phase in (30, 12.5, 1):
            with self.subTest(phase=phase):
                script = tool.entering_script(phase).splitlines()
                after = script[script.index("tap UIArchive.OnEnter"):]
                self.assertEqual(script[-1], "quit")
                lines = [LINES[0]] + [f"walkers 7 in view, 9 on the streets, 7 of them in view, "
                                      f"at {1800000900.2 + 0.9 + second:.1f}"
                                      for second in range(after.count("walkers"))]
                counts = tool.walker_counts(lines)
                self.assertGreaterEqual(counts[-1][0], tool.CROWD_LEAD + phase)
                self.assertEqual(tool.span_average(counts, tool.CROWD_LEAD, phase), 7)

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
