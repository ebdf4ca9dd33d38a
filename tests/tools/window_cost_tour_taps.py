"""window-cost's tour times each tap from its press to the first picture of the screen whole after
the tap acted: a button on its release, a press outside a pop-up in the press's own frame, and a
frame shown in part not counted as the screen; a frame that went on working after its present is
timed to the present.

    window_cost_tour_taps.py
"""

import sys
import tempfile
import unittest
from pathlib import Path

import tool_module

tool = tool_module.load_tool("window-cost", "window_cost")

# A frame's length, ms.
FRAME = 1000 / 60


def log(*frames):
    """Frames as read_frames gives them, a frame apart from 10 s on, each given as (marks, ms)."""
    return [(10 + index * FRAME / 1e3, ms, marks) for index, (marks, ms) in enumerate(frames)]


class TourTaps(unittest.TestCase):
    def test_each_tap_runs_to_the_screen_whole_from_where_it_acted(self):
        cases = [
            # A close button: its press dips it, its release closes the screen.
            ("button", False, log(("tp", 1.0), ("up", 2.5), ("p", 0.5)), FRAME + 2.5, 0),
            # A press outside a pop-up closes it in the press's frame; the release paints nothing,
            # and whatever moves paints two frames on: 33 ms read from the release.
            ("press outside", True, log(("tp", 0.8), ("u", 0.2), ("", 0.3), ("p", 0.4)), 0.8, 0),
            # The screen shown in part while its pictures go up is whole only in the last try.
            ("shown in part", False, log(("tp", 1.0), ("uph", 5.0), ("ph", 4.0), ("p", 3.0)),
             3 * FRAME + 3.0, 2),
        ]
        for name, on_press, frames, ms, held in cases:
            with self.subTest(name):
                read, frames_held = tool.answered(frames, 9.99, on_press)
                self.assertAlmostEqual(read, ms, places=6)
                self.assertEqual(frames_held, held)

    def test_a_frame_that_works_on_after_its_present_is_timed_to_the_present(self):
        # The screen's frame presents 4 ms in and then puts other pictures up for 9 ms more; the
        # frames before it and a frame without the mark are timed to their ends.
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "frames.txt"
            path.write_text(f"10.0000 1.000 tp\n"
                            f"{10 + FRAME / 1e3:.4f} 13.000 upw shown=4.000 save=1.20\n"
                            f"{10 + 2 * FRAME / 1e3:.4f} 2.000 p\n")
            frames = tool.read_frames(path)
        read, held = tool.answered(frames, 9.99)
        self.assertAlmostEqual(read, 1000 * (round(10 + FRAME / 1e3, 4) - 10) + 4.0, places=6)
        self.assertEqual(held, 0)
        self.assertEqual(frames[1][1], 13.0)
        self.assertAlmostEqual(tool.shown_at(frames[2]), round(10 + 2 * FRAME / 1e3, 4) + 0.002)


if __name__ == "__main__":
    sys.exit(unittest.main(verbosity=2))
