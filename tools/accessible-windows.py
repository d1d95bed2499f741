#!/usr/bin/python3
"""Prints the windows that the running program named in argv[1] shows, read through the desktop's
accessibility bus: one line "role|name" for each window, then an indented line for each label,
status bar and button shown in it. Waits up to argv[2] seconds for a first window."""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

CONTENT_ROLES = {"label", "status bar", "push button"}


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def shown(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def contents(node, lines):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None or not shown(child):
            continue
        if child.get_role_name() in CONTENT_ROLES and child.get_name():
            lines.append(f"  {child.get_role_name()}|{child.get_name()}")
        contents(child, lines)


def windows(app):
    lines = []
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is None or not shown(window):
            continue
        lines.append(f"{window.get_role_name()}|{window.get_name()}")
        contents(window, lines)
    return lines


def main():
    name, seconds = sys.argv[1], float(sys.argv[2])
    deadline = time.monotonic() + seconds
    while True:
        app = application(name)
        lines = windows(app) if app is not None else []
        if lines or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    print("\n".join(lines))
    return 0 if lines else 1


if __name__ == "__main__":
    sys.exit(main())
