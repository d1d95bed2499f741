#!/usr/bin/python3
"""gapjack.exe's About box on Wine's desktop: its words in the desktop's own colours under a dark
high-contrast scheme, its place centred on the table, and the warning its link raises owned by
the box itself, with every window of the program waiting for it.
Usage: about_test.py PREFIX DPI BIN_DIR [unittest arguments]"""

import subprocess
import unittest

import wine_desktop as wd

shared = wd.SharedDesktop()
setUpModule, tearDownModule = shared.start, shared.end
DPI = shared.dpi

# The box's controls in its client area at 96 dpi (web/About.cpp's layout).
TITLE = wd.Rect(88, 8, 206, 33)
LINK = wd.Rect(121, 90, 159, 15)
# A point of the bare background, left of the OK button and below the picture.
BACKGROUND = (4, 120)

COLOURS_KEY = r"HKCU\Control Panel\Colors"
# A dark high-contrast scheme: yellow words on black.
DARK_SCHEME = {"WindowText": "255 255 0", "ButtonFace": "0 0 0"}


def scaled_rect(rect):
    return wd.Rect(*(wd.scaled(v, DPI) for v in rect.as_tuple()))


def registry_value(name):
    found = subprocess.run(["wine", "reg", "query", COLOURS_KEY, "/v", name], env=shared.desktop.env,
                           capture_output=True, text=True, timeout=60).stdout
    for line in found.splitlines():
        fields = line.split(None, 2)
        if len(fields) == 3 and fields[0] == name:
            return fields[2]
    return None


def set_registry_value(name, value):
    command = ["add", COLOURS_KEY, "/v", name, "/t", "REG_SZ", "/d", value, "/f"] if value is not None \
        else ["delete", COLOURS_KEY, "/v", name, "/f"]
    subprocess.run(["wine", "reg", *command], env=shared.desktop.env, capture_output=True, timeout=60)


def pixels_of(screen, rect, colour):
    """How many pixels of the rect show exactly that colour."""
    pixels = wd.raw_pixels(screen, rect)
    wanted = bytes(colour)
    return sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == wanted)


def shown(class_name):
    return [w for w in shared.desktop.windows() if w["class"] == class_name and w["visible"]]


class AboutBoxTest(unittest.TestCase):
    def start_game(self):
        game = wd.Game(shared.desktop)
        self.addCleanup(game.close)
        game.ready()
        return game

    def open_about(self, game):
        game.key("alt+h", "a")
        return shared.desktop.window("GapjackAbout")

    def test_words_in_the_desktops_colours_centred_on_the_table(self):
        # The scheme is the prefix's, read by each program as it starts: set for this game alone.
        for name, value in DARK_SCHEME.items():
            self.addCleanup(set_registry_value, name, registry_value(name))
            set_registry_value(name, value)
        game = self.start_game()
        about = self.open_about(game)

        table = game.table()
        for axis in ("x", "y"):
            size = "w" if axis == "x" else "h"
            margins = (getattr(about["rect"], axis) - getattr(table["rect"], axis),
                       getattr(table["rect"], axis) + getattr(table["rect"], size)
                       - getattr(about["rect"], axis) - getattr(about["rect"], size))
            self.assertLessEqual(abs(margins[0] - margins[1]), 1, f"centred along {axis}: {margins}")

        client = about["client"]
        def on_screen(rect):
            return wd.Rect(client.x + rect.x, client.y + rect.y, rect.w, rect.h)
        def painted(_=None):
            screen = shared.desktop.screenshot()
            x, y = (wd.scaled(v, DPI) for v in BACKGROUND)
            return screen if pixels_of(screen, wd.Rect(client.x + x, client.y + y, 1, 1), (0, 0, 0)) == 1 else None
        screen = wd.wait_until(painted, "the box painted on the scheme's black")
        self.assertGreater(pixels_of(screen, on_screen(scaled_rect(TITLE)), (255, 255, 0)), 20,
                           "the title is not in the scheme's window-text colour")
        self.assertGreater(pixels_of(screen, on_screen(scaled_rect(LINK)), (0, 0, 255)), 20,
                           "the web address is not in its own blue")
        shared.desktop.key(about, "Escape")

    def test_the_links_warning_is_the_boxs_own_and_every_window_waits(self):
        # No browser is named: the link ends in the launcher's warning.
        game = self.start_game()
        about = self.open_about(game)
        link = scaled_rect(LINK)
        shared.desktop.click(about, link.x + link.w // 2, link.y + link.h // 2)
        box = shared.desktop.window("#32770")
        self.assertEqual(box["owner"], about["hwnd"])
        windows = {w["hwnd"]: w for w in shared.desktop.windows()}
        self.assertFalse(windows[about["hwnd"]]["enabled"] == "1", "the About box takes input under the box")
        self.assertFalse(windows[game.table()["hwnd"]]["enabled"] == "1", "the table takes input under the box")

        shared.desktop.key(box, "Return")
        wd.wait_until(lambda: not shown("#32770"), "the warning to close")
        wd.wait_until(lambda: any(w["hwnd"] == about["hwnd"] and w["enabled"] == "1" for w in shown("GapjackAbout")),
                      "the About box to take input again")
        shared.desktop.key(about, "Escape")
        wd.wait_until(lambda: not shown("GapjackAbout"), "the About box to close")


if __name__ == "__main__":
    unittest.main()
