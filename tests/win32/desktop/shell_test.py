#!/usr/bin/python3
"""gapjack.exe on Wine's desktop with what lies around it: started from a folder whose name holds
a blank, its help page and both web links reach the recording browser as one argument each and
leave no temporary page behind; started without its card library, it says so and ends.
Usage: shell_test.py PREFIX DPI BIN_DIR [unittest arguments]"""

import glob
import os
import shutil
import unittest

import wine_desktop as wd

shared = wd.SharedDesktop()
setUpModule, tearDownModule = shared.start, shared.end
DPI = shared.dpi

# The About box's link, in its client area at 96 dpi (web/About.cpp's layout).
ABOUT_LINK = wd.Rect(121, 90, 159, 15)




def installed(folder_name, files):
    """A folder of the scratch area holding copies of the named files of the build."""
    folder = os.path.join(shared.desktop.scratch, folder_name)
    os.makedirs(folder, exist_ok=True)
    for name in files:
        shutil.copy(os.path.join(shared.desktop.bin_dir, name), folder)
    return folder


def temporary_pages():
    """Pages the browser launcher left in Windows' temporary folder (C:\\users\\<name>\\Temp
    in Wine's prefixes), or anywhere else on drive C:."""
    folders = glob.glob(os.path.join(shared.desktop.prefix, "drive_c", "users", "*", "Temp"))
    if not folders:
        raise AssertionError("the prefix has no temporary folder to look in")
    return glob.glob(os.path.join(shared.desktop.prefix, "drive_c", "**", "Wendrake*"), recursive=True)


class BrowserTest(unittest.TestCase):
    def setUp(self):
        self.folder = installed("Program Files/Gapjack", ["gapjack.exe", "CardFaces.dll", "index.htm"])
        self.record = os.path.join(shared.desktop.scratch, "browser-arguments.txt")
        self.game = wd.Game(shared.desktop, self.folder, env={
            "GAPJACK_TEST_BROWSER": wd.windows_path(os.path.join(shared.desktop.bin_dir, "recording-browser.exe")),
            "GAPJACK_BROWSER_RECORD": wd.windows_path(self.record),
        })
        self.addCleanup(self.game.close)
        self.game.ready()

    def opened(self, press):
        """The arguments the browser gets when `press` opens a page."""
        if os.path.exists(self.record):
            os.remove(self.record)
        press()
        wd.wait_until(lambda: os.path.exists(self.record), "the browser to start")
        with open(self.record, encoding="utf-8") as lines:
            arguments = lines.read().splitlines()
        wd.wait_until(lambda: not temporary_pages(), "no temporary page left", bound=10)
        return arguments

    def test_help_page_and_links_reach_the_browser_whole(self):
        game = self.game
        self.assertEqual(game.state()["focus"], "cmdAnteUp", "F1 passes the key hook with a button focused")
        self.assertEqual(self.opened(lambda: game.key("F1")), [wd.windows_path(os.path.join(self.folder, "index.htm"))])
        self.assertEqual(self.opened(lambda: game.click_control("Label2", dx=20)), ["https://gapjack.example.com/"])

        game.key("alt+h", "a")
        about = shared.desktop.window("GapjackAbout")
        link = wd.Rect(*(wd.scaled(v, DPI) for v in ABOUT_LINK.as_tuple()))
        self.assertEqual(self.opened(lambda: shared.desktop.click(about, link.x + link.h, link.y + link.h // 2)),
                         ["https://gapjack.example.com"])
        shared.desktop.key(about, "Escape")
        wd.wait_until(lambda: not any(w["class"] == "GapjackAbout" and w["visible"] for w in shared.desktop.windows()),
                      "the About box to close")


class WithoutCardLibraryTest(unittest.TestCase):
    def test_says_so_and_ends_without_a_table(self):
        folder = installed("Without cards", ["gapjack.exe", "index.htm"])
        game = wd.Game(shared.desktop, folder)
        self.addCleanup(game.close)
        box = shared.desktop.window("#32770")
        texts = [child["text"] for child in box["children"] if child["class"].lower() == "static"]
        self.assertEqual(box["text"], "Gapjack")
        self.assertIn("Sorry. Unable to locate or open CardFaces.dll", texts)
        self.assertFalse([w for w in shared.desktop.windows() if w["class"] == "GapjackTable" and w["visible"]])
        shared.desktop.key(box, "Return")
        game.end()
        self.assertFalse([w for w in shared.desktop.windows() if w["class"] == "GapjackTable"])


if __name__ == "__main__":
    unittest.main()
