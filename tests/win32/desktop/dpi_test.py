#!/usr/bin/python3
"""gapjack.exe on Wine's desktop at one DPI: the window and its controls where the table's layout
at 96 dpi puts them, scaled; and, at 96 and 192 dpi, the cards on the screen pixel for pixel the
reference pictures of the card library.
Usage: dpi_test.py PREFIX DPI BIN_DIR [unittest arguments]"""

import glob
import os
import unittest

import wine_desktop as wd
from wine_desktop import awaiting_decision, flag, shown

shared = wd.SharedDesktop()
setUpModule, tearDownModule = shared.start, shared.end
DPI = shared.dpi

REFERENCES = os.path.normpath(os.path.join(wd.HERE, "..", "..", "cards", "references"))

# The table at 96 dpi: its client area, and each control's box in it. A label that fits itself to
# its text has its corner alone here, and the wrapped link its corner and width.
CLIENT = (324, 251)
CONTROLS = {
    "labMessage": (24, 136, 273, 26),
    "labAnte": (115, 178, 74, 26),
    "labAccount": (216, 178, 91, 26),
    "Label1": (98, 212),
    "Label2": (38, 228, 249),
    "cmdAnteUp": (14, 178, 91, 26),
    "cmdDouble": (14, 178, 91, 26),
    "cmdStand": (115, 178, 91, 26),
    "UpDown": (189, 178, 17, 26),
}
FRAME_CORNER = (197, 165)
# The card slots: the first at (24, 24), each next one 101 to the right; a card is 77 x 108.
SLOTS = [(24 + 101 * slot, 24) for slot in range(3)]
CARD = (77, 108)


def scaled_box(box):
    """A box at this DPI, scaled edge by edge as the window places its controls, so that boxes
    that meet at 96 dpi still meet: its width and height are the distances between its scaled
    edges."""
    x, y = wd.scaled(box[0], DPI), wd.scaled(box[1], DPI)
    sizes = [wd.scaled(edge + size, DPI) - start for edge, size, start in zip(box[:2], box[2:], (x, y))]
    return (x, y, *sizes)




class LayoutTest(unittest.TestCase):
    def test_window_and_controls_are_the_table_scaled(self):
        game = wd.Game(shared.desktop)
        self.addCleanup(game.close)
        state = game.ready()
        self.assertEqual(state["dpi"], str(DPI))
        table = game.table()
        self.assertEqual((table["client"].w, table["client"].h), tuple(wd.scaled(v, DPI) for v in CLIENT))
        self.assertEqual(table["text"], "Gapjack")
        if DPI == 96:
            self.assertEqual((table["rect"].x, table["rect"].y), FRAME_CORNER)
        boxes = {name: wd.Rect.parse(state["rect." + name]) for name in CONTROLS}
        for name, box in CONTROLS.items():
            with self.subTest(control=name):
                self.assertEqual(boxes[name].as_tuple()[:len(box)], scaled_box(box))
        # Scaled edge by edge, the places still fit: Bet lies on Ante Up, and Stand covers the ante
        # and the stepper's left edge to the stepper's right edge as designed.
        self.assertEqual(boxes["cmdDouble"], boxes["cmdAnteUp"])
        stand = boxes["cmdStand"]
        self.assertEqual((stand.x, stand.y, stand.h), (boxes["labAnte"].x, boxes["labAnte"].y, boxes["labAnte"].h))
        self.assertEqual(stand.x + stand.w, wd.scaled(189 + 17, DPI))
        # The buttons are child windows with their captions, where the state says they are.
        buttons = {c["text"]: c["rect"] for c in table["children"] if c["class"].lower() == "button"}
        for caption, name in [("Ante Up", "cmdAnteUp"), ("Bet", "cmdDouble"), ("Stand", "cmdStand")]:
            with self.subTest(button=caption):
                self.assertEqual(buttons.get(caption), wd.Rect.parse(state["rect." + name]))


@unittest.skipUnless(DPI in (96, 192), "the card references are drawn at ratios 1 and 2")
class CardPixelsTest(unittest.TestCase):
    ratio = DPI // 96

    @classmethod
    def setUpClass(cls):
        cls.references = {}
        for path in glob.glob(os.path.join(REFERENCES, "*-ratio%d.png" % cls.ratio)):
            name = os.path.basename(path).rsplit("-ratio", 1)[0]
            cls.references[name] = wd.raw_pixels(path, alpha=True)

    def slot_rect(self, slot):
        x, y = SLOTS[slot]
        return wd.Rect(x * self.ratio, y * self.ratio, CARD[0] * self.ratio, CARD[1] * self.ratio)

    def pictures_shown(self, table):
        """The reference picture each slot shows exactly, None for a slot that shows none."""
        screen = shared.desktop.screenshot()
        found = []
        for slot in range(3):
            rect = self.slot_rect(slot)
            rect.x += table["client"].x
            rect.y += table["client"].y
            pixels = wd.raw_pixels(screen, rect)
            found.append(next((name for name, reference in self.references.items()
                               if wd.differing_pixels(pixels, reference) == 0), None))
        return found

    def wait_for_pictures(self, table, expected, what):
        """Polls the screen until each slot shows a picture that `expected` accepts."""
        last = []
        def matches():
            last[:] = self.pictures_shown(table)
            return all(name is not None and accept(name) for name, accept in zip(last, expected))
        try:
            wd.wait_until(matches, what, bound=15)
        except wd.Timeout as timeout:
            raise AssertionError(f"{timeout}; the slots show {last}") from None
        return last

    def test_cards_on_screen_are_the_reference_pictures(self):
        game = wd.Game(shared.desktop)
        self.addCleanup(game.close)
        game.ready()
        table = game.table()
        symbol, back = (lambda n: n == "symbol"), (lambda n: n == "back")
        face = lambda n: n not in ("symbol", "back")
        self.wait_for_pictures(table, [symbol, symbol, symbol], "the place-holders")
        for _ in range(10):
            hand = wd.next_hand(int(game.wait_for(wd.awaiting_ante, "the ante controls")["HandNo"]))
            game.key("Return")
            dealt = game.wait_for(lambda s: flag(s, "Idle") and int(s["HandNo"]) == hand, "the deal")
            if awaiting_decision(dealt):
                break
            self.wait_for_pictures(table, [face, face, face], "a pair's three faces")
        self.wait_for_pictures(table, [face, back, face], "two faces around the back")
        game.key("shift")
        game.wait_for(lambda s: flag(s, "Idle") and shown(s, "cmdAnteUp"), "the settled hand")
        shown_faces = self.wait_for_pictures(table, [face, face, face], "three faces")
        self.assertEqual(len(set(shown_faces)), 3, shown_faces)


if __name__ == "__main__":
    unittest.main()
