#!/usr/bin/python3
"""Plays hands of the running Gapjack through the desktop's accessibility bus, as a screen reader
and its user would, and checks: at every moment of a hand one shown object of the table window has
the focus, and the table says nothing while it has it; after each key the events a screen reader
speaks come in order: the message line's notice (in a status bar, so that no role name is said)
with the news of that step in words, once, then the focus on the button to press next; Ante Up,
then Bet, get the focus when they show; no hidden button can be pressed through the bus, in any
state: the account stays put; and the web address is a link that a reader's action presses. Exits 1 with a line for each failed check."""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def fail(what):
    failures.append(what)
    print(f"FAIL: {what}", file=sys.stderr)


def pump():
    """Delivers the accessibility events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Heard:
    """The events that make a screen reader speak, in the order they arrive: ('focus', role, name)
    for the object that took the focus, ('notice', role of its parent, words) for a notice shown.
    Like a screen reader, it takes a focus event for the object that has the focus as no move (Qt
    sends one while it disables the focused button)."""

    def __init__(self):
        self.events = []
        self.focus = None
        self.listener = Atspi.EventListener.new(self.on_event)
        for kind in ("object:state-changed:focused", "object:state-changed:showing"):
            self.listener.register(kind)

    def on_event(self, event):
        if not event.detail1:
            return
        source = event.source
        role = source.get_role_name()
        if event.type.startswith("object:state-changed:focused"):
            if source != self.focus:
                self.focus = source
                self.events.append(("focus", role, source.get_name()))
        elif role == "notification":
            parent = source.get_parent()
            self.events.append(("notice", parent.get_role_name() if parent else None, source.get_name()))

    def take(self):
        pump()
        taken, self.events = self.events, []
        return taken


def application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.2)
        pump()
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
        return f"{node.get_name()} {node.get_description()}".strip()

    def wait_until(self, test, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            pump()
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

    def expect_link(self, address, when):
        """The web address is a link whose first action, the one a screen reader's "activate" does,
        presses it."""
        link = next((node for node in nodes(self.app) if node.get_name() == address), None)
        if link is None:
            fail(f"{when}: no object named {address}")
            return
        if link.get_role_name() != "link":
            fail(f"{when}: {address} is a {link.get_role_name()}, not a link")
        count = Atspi.Action.get_n_actions(link) if "Action" in link.get_interfaces() else 0
        first = Atspi.Action.get_action_name(link, 0).lower() if count else None
        if first != "press":
            fail(f"{when}: the link's first action is {first}, not press")

    def expect_focus(self, name, when):
        focus = self.focused()
        if focus is None:
            fail(f"{when}: nothing has the focus")
            return
        if focus.get_name() != name:
            fail(f"{when}: the focus is on {focus.get_role_name()} '{focus.get_name()}', not {name}")
        if self.says(focus) != name:
            fail(f"{when}: the focused {name} says '{self.says(focus)}', more than what it does")


# The news of each step, in words a voice reads without punctuation.
RANK = r"(ace|two|three|four|five|six|seven|eight|nine|ten|jack|queen|king)"
DEALT = re.compile(rf"^{RANK} and {RANK} (spread \d+|consecutive) pays \d+ to 1$", re.I)
PAIR = re.compile(rf"^{RANK}, {RANK} and {RANK}, (pair, tie hand!|triple! You won \d+)$", re.I)
SETTLED = re.compile(rf"^{RANK}, you (won \d+|lose), account \d+$", re.I)


def expect_heard(events, news, button, when):
    """One notice that matches news, in a status bar, then the focus on button; no other object
    that says something takes the focus on the way."""
    notices = [e for e in events if e[0] == "notice"]
    if len(notices) != 1 or not news.match(notices[0][2] or ""):
        fail(f"{when}: the notices were {[n[2] for n in notices]}, not one like {news.pattern}")
    elif notices[0][1] != "status bar":
        fail(f"{when}: the notice lies in a {notices[0][1]}, so a screen reader says 'notification' first")
    spoken_focus = [e for e in events if e[0] == "focus" and e[2]]
    if [e[2] for e in spoken_focus] != [button]:
        fail(f"{when}: the focus said {[e[2] for e in spoken_focus]}, not only {button}")
    elif notices and events.index(notices[0]) > events.index(spoken_focus[0]):
        fail(f"{when}: {button} took the focus before the news was told")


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
        if focus.get_role_name() != "push button" and table.says(focus):
            fail(f"{when}: the table says '{table.says(focus)}' while the hand runs")
            return
        time.sleep(0.05)
        pump()
    if samples == 0:
        fail(f"{when}: the hand ran too fast to watch")


def main():
    app = application("Gapjack", 20)
    if app is None:
        print("FAIL: no Gapjack on the accessibility bus", file=sys.stderr)
        return 1
    table = Table(app)
    heard = Heard()
    if not table.wait_until(lambda: table.shown("Ante Up")):
        print("FAIL: the table never offered Ante Up", file=sys.stderr)
        return 1
    table.expect_focus("Ante Up", "a new game")
    heard.focus = table.focused()
    table.press_hidden_buttons("a new game")
    table.expect_link("https://gapjack.example.com/", "a new game")

    for hand in range(1, 4):
        when = f"hand {hand}"
        heard.take()
        key("Return")
        if not table.wait_until(lambda: not table.shown("Ante Up")):
            fail(f"{when}: Enter did not ante")
            break
        # A pair settles at once and brings Ante Up back; any other hand offers Bet.
        sample_focus_while(table, lambda: not (table.shown("Bet") or table.shown("Ante Up")), f"{when}, the deal")
        if table.shown("Bet"):
            table.wait_until(lambda: table.focused() is not None and table.focused().get_name() == "Bet")
            expect_heard(heard.take(), DEALT, "Bet", f"{when}, dealt")
            table.expect_focus("Bet", f"{when}, Bet offered")
            table.press_hidden_buttons(f"{when}, Bet offered")
            heard.take()
            key("shift")
            table.wait_until(lambda: not table.shown("Bet"))
            sample_focus_while(table, lambda: not table.shown("Ante Up"), f"{when}, settling")
            news = SETTLED
        else:
            news = PAIR
        if not table.wait_until(lambda: table.shown("Ante Up")):
            fail(f"{when}: Ante Up never came back")
            break
        table.wait_until(lambda: table.focused() is not None and table.focused().get_name() == "Ante Up")
        expect_heard(heard.take(), news, "Ante Up", f"{when}, settled")
        table.expect_focus("Ante Up", f"{when}, after the hand")
        table.press_hidden_buttons(f"{when}, after the hand")

    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
