#!/usr/bin/python3
"""What a screen reader on Windows hears of a whole game, on Wine's desktop: ArrangedGapjack.exe
(the program with its hands arranged) deals a triple, a hand won standing, a tie, and a
consecutive hand bet with the whole account and lost; ScreenReaderListener.exe, started beside it,
hears the events of assistive technology as a screen reader does. After each key the focus moves
and the words of the news must be what the table's screen-reader test hears of the same game
(tests/table/ScreenReaderTest.cpp), in the order the Linux bus test asks for
(tests/qt/screen-reader-bus.py): the news once, as the message line's live region, a status bar,
then the focus on the button to press next; of the table, which holds the focus while cards are
dealt, nothing at all. The table's own object shows the message line, the ante and the account as
its parts, and the stepper's its arrows.
Usage: screen_reader_test.py PREFIX DPI BIN_DIR [unittest arguments]"""

import os
import unittest

import wine_desktop as wd
from wine_desktop import awaiting_ante, awaiting_decision, flag

shared = wd.SharedDesktop()
setUpModule, tearDownModule = shared.start, shared.end

# Ranks, left, middle and right; a jack is 11.
HANDS = ["7-7-7", "6-9-11", "4-2-4", "8-2-9"]


class Listener:
    """ScreenReaderListener.exe on the game's process, and what a screen reader says of what it
    heard: "focus <name>" at each move of the focus ("focus Table" for the table, which has no
    name), "notice <words>" at each live region's change. As a screen reader does, it takes a
    focus event for the object that has the focus already as no move."""

    def __init__(self, desktop, pid):
        self.desktop = desktop
        self.path = os.path.join(desktop.scratch, "heard.txt")
        desktop.start(self.program(), wd.windows_path(self.path), "listen", pid)
        wd.wait_until(lambda: self.lines()[:1] == ["listening"], "the listener's hooks")
        self.read = 1
        self.focus = None
        self.events = []

    def program(self):
        return os.path.join(self.desktop.bin_dir, "ScreenReaderListener.exe")

    def lines(self):
        try:
            with open(self.path, encoding="utf-8") as heard:
                return [line.rstrip("\n") for line in heard if line.endswith("\n")]
        except FileNotFoundError:
            return []

    def take(self):
        """Every event heard since the last take, as tuples of its fields."""
        lines = self.lines()
        taken = [tuple(line.split("\t")) for line in lines[self.read:]]
        self.read = len(lines)
        self.events += taken
        return taken

    def spoken(self, events, move_focus=True):
        """What a screen reader says of these events, after those already spoken; with
        move_focus false, the focus is left where it was, so that the events can be said again."""
        said = []
        focus = self.focus
        for kind, _, child, role, name, value, description in events:
            if kind == "focus":
                if (child, role, name) == focus:
                    continue
                focus = (child, role, name)
                words = " ".join(word for word in (name, description) if word)
                said.append("focus Table" + (": " + words if words else "") if role == "pane" else "focus " + words)
            elif kind == "live":
                said.append(f"notice {name} ({role})")
        if move_focus:
            self.focus = focus
        return said

    def ask(self, *request):
        """The lines of the listener's answer to a request of its own (tree, press)."""
        path = os.path.join(self.desktop.scratch, "answer.txt")
        self.desktop.run(self.program(), wd.windows_path(path), *request)
        with open(path, encoding="utf-8") as lines:
            return [line.rstrip("\n") for line in lines]


def game_over(state):
    return flag(state, "Idle") and state["labMessage"] == "Choose Game>Start Again"


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.game = wd.Game(shared.desktop, program="ArrangedGapjack.exe", arguments=HANDS)
        self.addCleanup(self.game.close)
        self.game.ready()
        table = shared.desktop.window("GapjackTable")
        self.listener = Listener(shared.desktop, table["pid"])
        self.transcript = []

    def heard_after(self, key, settled, last):
        """What a screen reader says after a key, once the table has settled and `last` was said."""
        self.game.key(key)
        self.game.wait_for(settled, f"the table after {key}")
        events = []
        def said_last():
            events.extend(self.listener.take())
            return last in self.listener.spoken(events, move_focus=False)
        wd.wait_until(said_last, f"'{last}' after {key}")
        spoken = self.listener.spoken(events)
        self.transcript.append((key, spoken))
        return spoken

    def test_a_whole_game_is_heard_as_on_linux(self):
        status = "(status bar)"
        steps = [
            ("Return", awaiting_ante,
             ["focus Table", f"notice Seven, seven and seven, triple! You won 55 {status}", "focus Ante Up"]),
            ("Return", awaiting_decision,
             ["focus Table", f"notice Six and jack spread 4 pays 1 to 1 {status}", "focus Bet"]),
            ("shift", awaiting_ante,
             ["focus Table", f"notice Nine, you won 5, account 160 {status}", "focus Ante Up"]),
            ("Return", awaiting_ante,
             ["focus Table", f"notice Four, two and four, pair, tie hand! {status}", "focus Ante Up"]),
        ]
        for key, settled, expected in steps:
            self.assertEqual(self.heard_after(key, settled, expected[-1]), expected, f"after {key}")

        # The ante's name changes carry its child id, and no one says them while the focus is elsewhere.
        self.game.key(*["Up"] * 15)
        self.game.wait_for(lambda s: s["labAnte"] == "80", "the ante at 80")
        raised = []
        def ante_told():
            raised.extend(self.listener.take())
            return any(e[0] == "name" and e[4] == "Ante 80" for e in raised)
        wd.wait_until(ante_told, "the ante's name change")
        self.assertEqual(self.listener.spoken(raised), [])
        self.assertEqual({(e[1], e[2], e[3]) for e in raised if e[0] == "name"}, {("client", "2", "static text")})

        steps = [
            ("Return", awaiting_decision,
             ["focus Table", f"notice Eight and nine consecutive pays 4 to 1 {status}", "focus Bet"]),
            ("Return", game_over,
             ["focus Table", f"notice Two, you lose, account 0 {status}", f"notice You're broke! {status}",
              f"notice Choose Game, Start Again {status}"]),
            ("Return", awaiting_ante, ["focus Ante Up"]),
        ]
        for key, settled, expected in steps:
            self.assertEqual(self.heard_after(key, settled, expected[-1]), expected, f"after {key}")

        accounts = {(e[1], e[2], e[3]) for e in self.listener.events if e[0] == "name" and e[4].startswith("Account ")}
        self.assertEqual(accounts, {("client", "3", "static text")})

        print("\nWhat a screen reader hears:")
        for key, spoken in self.transcript:
            print(f"  {key}: " + " / ".join(spoken))

    def test_the_table_and_the_stepper_tell_their_parts(self):
        listener = self.listener
        self.assertEqual(listener.ask("tree", "GapjackTable")[:6], [
            "pane\t\t\tfocusable",
            "  status bar\t\tPlace ante to deal\tread-only",
            "  static text\tAnte 5\t\tread-only",
            "  static text\tAccount 100\t\tread-only",
            "  static text\tBrought to you by\t\tread-only",
            "  link\thttps://gapjack.example.com/\t\tlinked",
        ])
        self.assertEqual(listener.ask("tree", "GapjackTable", "msctls_updown32"), [
            "spin box\tAnte\t\t",
            "  push button\tRaise the ante\t\t",
            "  push button\tLower the ante\t\t",
        ])
        # The arrows are pressed through the stepper's object as by clicks, within the ante's bounds.
        for arrow, ante in [(1, "10"), (1, "15"), (2, "10"), (2, "5")]:
            self.assertEqual(listener.ask("press", "GapjackTable", "msctls_updown32", str(arrow)), ["pressed"])
            self.game.wait_for(lambda s: s["labAnte"] == ante, f"the ante at {ante}")


if __name__ == "__main__":
    unittest.main()
