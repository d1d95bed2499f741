#!/usr/bin/python3
"""The table's frames during scripted hands on Wine's desktop at one DPI: runs the Windows build's
table_frames_test.exe there, which plays the scenes step by step on a real table window, reads
each frame back from the window and compares it with the reference pictures.
Usage: frames_test.py PREFIX DPI BIN_DIR [unittest arguments]"""

import os
import unittest

import wine_desktop as wd

shared = wd.SharedDesktop()
setUpModule, tearDownModule = shared.start, shared.end


class FramesTest(unittest.TestCase):
    def test_every_frame_shows_its_reference_picture(self):
        program = os.path.join(shared.bin_dir, "table_frames_test.exe")
        code = shared.desktop.run(program, bound=300)
        with open(os.path.join(shared.desktop.scratch, os.path.basename(program) + ".log"), errors="replace") as log:
            said = log.read()
        self.assertEqual(code, 0, said)
        self.assertRegex(said, r"\[  PASSED  \] \d+ tests?\.", said)


if __name__ == "__main__":
    unittest.main()
