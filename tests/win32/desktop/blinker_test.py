#!/usr/bin/python3
"""gapjack.exe on Wine's desktop played until the player is broke, as fast as the stakes allow;
then the blinker keeps ticking while a message box of the system runs its own loop, and while
the About box runs the program's own. (A hand's waits never serve it: it runs only once a game
is over, when no hand can start.)
Usage: blinker_test.py PREFIX DPI BIN_DIR [unittest arguments]"""

import unittest

import wine_desktop as wd
from wine_desktop import awaiting_ante, awaiting_decision, flag, money, shown

shared = wd.SharedDesktop()
setUpModule, tearDownModule = shared.start, shared.end




def game_over(state):
    return flag(state, "Idle") and state["labMessage"] == "Choose Game>Start Again" and not any(
        shown(state, c) for c in ("cmdAnteUp", "cmdDouble", "cmdStand", "UpDown"))


def stake_limit(account):
    return min(100, account // 2 // 5 * 5)


class BlinkerTest(unittest.TestCase):
    def test_blinker_ticks_inside_a_message_box(self):
        # No browser is named: opening the help page ends in the launcher's warning box.
        game = wd.Game(shared.desktop)
        self.addCleanup(game.close)
        state = game.ready()
        for _ in range(60):
            if game_over(state):
                break
            limit = stake_limit(money(state, "labAccount"))
            raises = (limit - money(state, "labAnte")) // 5
            if raises > 0:
                game.key(*["Page_Up"] * raises)
                game.wait_for(lambda s: money(s, "labAnte") == limit, f"the ante at {limit}")
            hand = wd.next_hand(int(state["HandNo"]))
            game.key("Return")
            state = game.wait_for(lambda s: flag(s, "Idle") and int(s["HandNo"]) == hand, "the deal")
            if awaiting_decision(state):
                game.key("Return")
            state = game.wait_for(lambda s: awaiting_ante(s) or game_over(s), "the settled hand")
        else:
            self.fail("still playing after 60 hands at the highest stakes")

        ticks = int(game.wait_for(lambda s: int(s.get("blinkTicks", "0")) > 0, "the blinker")["blinkTicks"])
        game.key("F1")
        box = shared.desktop.window("#32770")
        started = int(game.state()["blinkTicks"])
        game.wait_for(lambda s: int(s["blinkTicks"]) >= started + 2, "two ticks while the box shows", bound=10)
        self.assertTrue(any(w["hwnd"] == box["hwnd"] and w["visible"] for w in shared.desktop.windows()),
                        "the box went before the ticks came")
        self.assertGreaterEqual(started, ticks)
        shared.desktop.key(box, "Return")
        wd.wait_until(lambda: not any(w["class"] == "#32770" and w["visible"] for w in shared.desktop.windows()),
                      "the box to close")

        # And inside the About box's loop, which is the program's own.
        game.key("alt+h", "a")
        about = shared.desktop.window("GapjackAbout")
        started = int(game.state()["blinkTicks"])
        game.wait_for(lambda s: int(s["blinkTicks"]) >= started + 2, "two ticks while the About box shows", bound=10)
        self.assertTrue(any(w["hwnd"] == about["hwnd"] and w["visible"] for w in shared.desktop.windows()),
                        "the About box went before the ticks came")
        shared.desktop.key(about, "Escape")


if __name__ == "__main__":
    unittest.main()
