#!/usr/bin/python3
"""gapjack.exe played on Wine's desktop with real keys and clicks: whole hands, the ante stepper,
the key hook in front of a focused button, and the waits of a running hand serving paint and menu.
Usage: table_test.py PREFIX DPI BIN_DIR [unittest arguments]"""

import unittest

import wine_desktop as wd
from wine_desktop import awaiting_ante, awaiting_decision, dealing, flag, money, shown

shared = wd.SharedDesktop()
setUpModule, tearDownModule = shared.start, shared.end




def settled(state):
    return flag(state, "Idle") and not shown(state, "cmdDouble") and not shown(state, "cmdStand")


class Hands:
    """Plays hands on one game, checking the money at each step."""

    def __init__(self, test, game):
        self.test, self.game = test, game

    def ante_up(self, press):
        """Presses Ante Up; answers the state once dealt (a pair settled), the ante and the account before."""
        before = self.game.wait_for(awaiting_ante, "the ante controls")
        account, ante = money(before, "labAccount"), money(before, "labAnte")
        press()
        hand = wd.next_hand(int(before["HandNo"]))
        dealt, messages = self.game.follow(lambda s: int(s["HandNo"]) == hand and flag(s, "Idle"), "the dealt hand")
        if awaiting_decision(dealt):
            self.test.assertEqual(money(dealt, "labAccount"), account - ante, "the ante is taken")
            self.test.assertTrue(shown(dealt, "cmdStand"), "Stand shows with Bet")
            self.test.assertRegex(dealt["labMessage"], r"^(Spread \d+|Consecutive) pays \d+:1$")
        else:
            self.test.assertEqual(money(dealt, "labAccount"), account + wd.outcome(messages, ante), messages)
        return dealt, ante, account

    def decide(self, press, bet, ante, account):
        """Presses Bet or Stand on a dealt hand; answers the settled state and every account seen."""
        accounts = []
        def seen(state):
            accounts.append(money(state, "labAccount"))
            return settled(state)
        press()
        final, messages = self.game.follow(seen, "the settled hand")
        stake = 2 * ante if bet else ante
        self.test.assertEqual(money(final, "labAccount"), account + wd.outcome(messages, stake), messages)
        if bet:
            self.test.assertIn(account - stake, accounts, "Bet takes a second ante")
        else:
            self.test.assertGreaterEqual(min(accounts), account - stake, "Stand takes no second ante")
        return final, accounts

    def deal_to_decision(self, ante_press):
        """Antes until a hand waits for Bet or Stand, the pairs on the way settled and checked."""
        for _ in range(10):
            dealt, ante, account = self.ante_up(ante_press)
            if awaiting_decision(dealt):
                return dealt, ante, account
        self.test.fail("ten pairs in a row")

    def whole_hands(self, ante_press, decisions):
        """Plays a dealt hand to its end with each of `decisions` (press, bet) in turn."""
        for press, bet in decisions:
            _, ante, account = self.deal_to_decision(ante_press)
            self.decide(press, bet, ante, account)


class TableTest(unittest.TestCase):
    def setUp(self):
        self.game = wd.Game(shared.desktop)
        self.addCleanup(self.game.close)
        self.game.ready()

    def test_whole_hands_by_keys(self):
        key = self.game.key
        Hands(self, self.game).whole_hands(lambda: key("Return"),
                                           [(lambda: key("shift"), False), (lambda: key("Return"), True)])

    def test_whole_hands_by_clicks(self):
        click = self.game.click_control
        Hands(self, self.game).whole_hands(lambda: click("cmdAnteUp"),
                                           [(lambda: click("cmdStand"), False), (lambda: click("cmdDouble"), True)])

    def test_the_ante_stepper_by_clicks_and_keys(self):
        game = self.game
        state = game.state()
        self.assertEqual(state["labAnte"], "5")
        stepper = wd.Rect.parse(state["rect.UpDown"])
        upper, lower = stepper.h // 4, stepper.h - 1 - stepper.h // 4
        for dy, ante in [(upper, "10"), (upper, "15"), (lower, "10"), (upper, "15")]:
            game.click_control("UpDown", dx=stepper.w // 2, dy=dy)
            game.wait_for(lambda s: s["labAnte"] == ante, f"the ante at {ante}")
        for key, ante in [("Up", "20"), ("Page_Down", "15"), ("Down", "10"), ("Page_Up", "15")]:
            game.key(key)
            game.wait_for(lambda s: s["labAnte"] == ante, f"the ante at {ante} after {key}")
        dealt, ante, account = Hands(self, game).ante_up(lambda: game.key("Return"))
        self.assertEqual((ante, account), (15, 100))

    def test_enter_and_space_on_a_focused_button_reach_the_table_only(self):
        game, hands = self.game, Hands(self, self.game)
        game.wait_for(lambda s: s.get("focus") == "cmdAnteUp", "the focus on Ante Up")
        # Space must not press the focused Ante Up; the stepper's key after it shows it was served.
        game.key("space", "Up")
        state = game.wait_for(lambda s: s["labAnte"] == "10", "the ante raised")
        self.assertEqual((state["HandNo"], state["labAccount"]), ("-1", "100"), "Space dealt a hand")
        dealt, ante, account = hands.deal_to_decision(lambda: game.key("Return"))
        # With Stand focused, Enter is still Bet.
        if dealt.get("focus") != "cmdStand":
            game.key("Tab")
            game.wait_for(lambda s: s.get("focus") == "cmdStand", "the focus on Stand")
        hands.decide(lambda: game.key("Return"), True, ante, account)
        dealt, ante, account = hands.deal_to_decision(lambda: game.key("Return"))
        # With Bet focused, Space presses nothing; Shift stands.
        if dealt.get("focus") != "cmdDouble":
            game.key("shift+Tab")
            game.wait_for(lambda s: s.get("focus") == "cmdDouble", "the focus on Bet")
        hands.decide(lambda: game.key("space", "shift"), False, ante, account)

    def test_game_keys_with_alt_leave_no_menu_behind(self):
        # Alt released before the key: the window saw nothing of the key between Alt's press and
        # release, yet must not take it for Alt alone and enter its menu bar, where the hand
        # running in its waits would stand still until Escape.
        game, hands = self.game, Hands(self, self.game)
        _, ante, account = hands.deal_to_decision(lambda: game.key_events("+alt", "+Return", "-alt", "-Return"))
        # Alt+Shift is a combination (the system's own, for the keyboard's layout): it stands on
        # nothing, and leaves no menu behind either, for a lone Shift then stands.
        game.key_events("+alt", "+shift", "-alt", "-shift")
        hands.decide(lambda: game.key("shift"), False, ante, account)
        hands.ante_up(lambda: game.key("Return"))

    def test_menu_shortcuts_pass_while_a_button_has_the_focus(self):
        game = self.game
        dealt, _, _ = Hands(self, game).deal_to_decision(lambda: game.key("Return"))
        self.assertIn(dealt.get("focus"), ("cmdDouble", "cmdStand"))
        game.key("ctrl+n")
        state = game.wait_for(lambda s: s["HandNo"] == "-1", "a new game")
        self.assertEqual((state["labAccount"], state["labMessage"]), ("100", "Place ante to deal"))
        game.key("ctrl+q")
        self.assertEqual(game.end(), 0)

    def test_a_menu_command_during_a_deal_abandons_the_hand(self):
        game = self.game
        game.key("Return")
        game.wait_for(dealing, "the deal")
        game.key("ctrl+n")
        states = []
        def seen(state):
            states.append(state)
            return state["HandNo"] == "-1" and awaiting_ante(state)
        final = game.wait_for(seen, "the new game")
        self.assertEqual(final["labAccount"], "100")
        self.assertFalse(any(shown(s, "cmdDouble") for s in states), "the deal ran to its end first")

    def test_quit_or_close_during_a_deal_ends_the_program_cleanly(self):
        # A fault on the way out (a call on a destroyed window) ends a program with an exception's
        # code, for the test prefix has no debugger to catch it.
        for keys in ("ctrl+q", "alt+F4"):
            with self.subTest(keys=keys):
                game = self.game if keys == "ctrl+q" else wd.Game(shared.desktop)
                self.addCleanup(game.close)
                game.ready()
                game.key("Return")
                game.wait_for(dealing, "the deal")
                game.key(keys)
                self.assertEqual(game.end(), 0)

    def test_a_running_hand_serves_paint_in_its_waits(self):
        game, hands = self.game, Hands(self, self.game)
        for _ in range(10):
            hands.deal_to_decision(lambda: game.key("Return"))
            game.key("Return")
            game.wait_for(dealing, "the settling hand")
            painted = shared.desktop.repaint("GapjackTable")
            if dealing(game.state()):
                self.assertIsNotNone(painted, "the table was not painted while the hand ran")
                return
            game.wait_for(awaiting_ante, "the next ante")
        self.fail("no hand was still running once the table had been repainted")


if __name__ == "__main__":
    unittest.main()
