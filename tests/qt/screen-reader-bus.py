#!/usr/bin/python3
"""Plays hands of the running Gapjack through the desktop's accessibility bus, as a screen reader
and its user would, and checks: at every moment of a hand one shown object of the table window has
the focus and tells the message line and the account; Ante Up, then Bet, get the focus when they
show; and no hidden button can be pressed through the bus, in any state: the account stays put.
Exits 1 with a line for each failed check."""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

failures = []


def fail(what):
    failures.append(what)
    print(f"FAIL: {what}", file=sys.stderr)


def application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.2)
    return None


def nodes(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from nodes(child)


def has(node, state):
    return node.get_state_set().contains(state)


class Table:
    def __init__(self, app):
        self.app = app

    def button(self, name):
        for node in nodes(self.app):
            if node.get_role_name() == "push button" and node.get_name() == name:
                return node
        return None

    def shown(self, name):
        button = self.button(name)
        return button is not None and has(button, Atspi.StateType.SHOWING)

    def account(self):
        for node in nodes(self.app):
            name = node.get_name() or ""
            if node.get_role_name() == "label" and name.startswith("Account "):
                return name
        return None

    def focused(self):
        for node in nodes(self.app):
            if has(node, Atspi.StateType.FOCUSED):
                return node
        return None

    def says(self, node):
        return f"{node.get_name()} {node.get_description()}"

    def wait_until(self, test, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if test():
                return True
            time.sleep(0.05)
        return False

    def press_hidden_buttons(self, when):
        """Tries every action of every hidden hand button; none may be offered, none may pay."""
        before = self.account()
        for name in ("Ante Up", "Bet", "Stand"):
            button = self.button(name)
            if button is None or has(button, Atspi.StateType.SHOWING):
                continue
            count = Atspi.Action.get_n_actions(button) if "Action" in button.get_interfaces() else 0
            if count:
                fail(f"{when}: the hidden {name} offers {count} action(s)")
            for i in range(count):
                Atspi.Action.do_action(button, i)
        time.sleep(0.3)
        if self.account() != before:
            fail(f"{when}: pressing hidden buttons changed {before} to {self.account()}")

    def expect_focus(self, name, words, when):
        focus = self.focused()
        if focus is None:
            fail(f"{when}: nothing has the focus")
            return
        if name is not None and focus.get_name() != name:
            fail(f"{when}: the focus is on {focus.get_role_name()} '{focus.get_name()}', not {name}")
        says = self.says(focus)
        for word in words:
            if word not in says:
                fail(f"{when}: the focus says '{says}', without '{word}'")


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def sample_focus_while(table, running, when):
    """Reads the focus every 50 ms while the hand runs: something shown must have it throughout."""
    samples = 0
    while running():
        focus = table.focused()
        samples += 1
        if focus is None or not has(focus, Atspi.StateType.SHOWING):
            fail(f"{when}: at one moment no shown object had the focus")
            return
        if "Account" not in table.says(focus):
            fail(f"{when}: the focus says '{table.says(focus)}', without the account")
            return
        time.sleep(0.05)
    if samples == 0:
        fail(f"{when}: the hand ran too fast to watch")


def main():
    app = application("Gapjack", 20)
    if app is None:
        print("FAIL: no Gapjack on the accessibility bus", file=sys.stderr)
        return 1
    table = Table(app)
    if not table.wait_until(lambda: table.shown("Ante Up")):
        print("FAIL: the table never offered Ante Up", file=sys.stderr)
        return 1
    table.expect_focus("Ante Up", ["Place ante to deal", "Account 100"], "a new game")
    table.press_hidden_buttons("a new game")

    for hand in range(1, 4):
        when = f"hand {hand}"
        key("Return")
        if not table.wait_until(lambda: not table.shown("Ante Up")):
            fail(f"{when}: Enter did not ante")
            break
        # A pair settles at once and brings Ante Up back; any other hand offers Bet.
        sample_focus_while(table, lambda: not (table.shown("Bet") or table.shown("Ante Up")), f"{when}, the deal")
        if table.shown("Bet"):
            table.expect_focus("Bet", ["pays", "Middle: face down", "Account"], f"{when}, Bet offered")
            table.press_hidden_buttons(f"{when}, Bet offered")
            key("shift")
            table.wait_until(lambda: not table.shown("Bet"))
            sample_focus_while(table, lambda: not table.shown("Ante Up"), f"{when}, settling")
        if not table.wait_until(lambda: table.shown("Ante Up")):
            fail(f"{when}: Ante Up never came back")
            break
        table.expect_focus("Ante Up", ["Place ante to deal", "Account"], f"{when}, after the hand")
        table.press_hidden_buttons(f"{when}, after the hand")

    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
