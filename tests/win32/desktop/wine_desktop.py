"""The Windows build on a display of its own: Xvfb, a Wine prefix at one DPI (made by
make-prefix.sh), the game started with GAPJACK_STATE_FILE, real keys and clicks through xdotool,
and what Windows sees read back through WindowProbe.exe. Whatever a desktop starts ends with it,
and with the test script however that ends: everything it starts carries a mark in its environment
that tools/clean-up-after.py, watching the script from outside, ends once the script has gone."""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools"))

# Every wait is for something the program does, polled, with a bound that only a fault reaches.
POLL_SECONDS = 0.02
BOUND_SECONDS = 30


class Timeout(AssertionError):
    pass


def wait_until(condition, what, bound=BOUND_SECONDS):
    """Polls `condition` until it answers something true, and answers that."""
    deadline = time.monotonic() + bound
    while True:
        answer = condition()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Timeout(f"gave up after {bound} s waiting for {what}")
        time.sleep(POLL_SECONDS)


def windows_path(path):
    """The name a Windows program gives a file of this machine: Wine's drive Z: is the root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def scaled(value, dpi):
    """MulDiv(value, dpi, 96): rounded half away from zero."""
    return (value * dpi + 48) // 96 if value >= 0 else -((-value * dpi + 48) // 96)


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    @classmethod
    def parse(cls, text):
        return cls(*(int(part) for part in text.split(",")))

    def as_tuple(self):
        return (self.x, self.y, self.w, self.h)

    def __eq__(self, other):
        return self.as_tuple() == other.as_tuple()

    def __repr__(self):
        return "Rect(%d, %d, %d, %d)" % self.as_tuple()


class Desktop:
    """Xvfb and a wineserver for one prefix, from `with` to its end."""

    def __init__(self, prefix, dpi, bin_dir, size="1024x768"):
        self.prefix = os.path.abspath(prefix)
        self.dpi = dpi
        self.bin_dir = os.path.abspath(bin_dir)
        self.size = size
        self.env = dict(os.environ)
        self.scratch = tempfile.mkdtemp(prefix="gapjack-desktop-")
        self.processes = []
        self.xvfb = None

    # --- start and end -----------------------------------------------------------------------

    def __enter__(self):
        try:
            self._mark_and_watch()
            self._start_display()
            self._start_wine()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()
        if self.env.get("WINEPREFIX"):
            # Only this prefix's server, and the programs it serves.
            subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
            subprocess.run(["wineserver", "-w"], env=self.env, stderr=subprocess.DEVNULL)
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            self.xvfb.wait()
        shutil.rmtree(self.scratch, ignore_errors=True)
        return False

    def _mark_and_watch(self):
        owner = "%d-%d" % (os.getpid(), random.getrandbits(48))
        mark = "GAPJACK_DISPLAY_OWNER=" + owner
        watcher = subprocess.Popen(
            ["setsid", "-f", "/usr/bin/python3", os.path.join(TOOLS, "clean-up-after.py"), str(os.getpid()), mark],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        said = watcher.stdout.readline().strip()
        watcher.stdout.close()
        watcher.wait()
        if said != "watching":
            raise RuntimeError("could not set a watcher on this script's processes")
        self.env["GAPJACK_DISPLAY_OWNER"] = owner

    def _start_display(self):
        read_end, write_end = os.pipe()
        # -displayfd picks a free display itself, so several tests can start servers at once.
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size + "x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, env=self.env)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number.isdigit():
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        self.env.pop("WAYLAND_DISPLAY", None)

    def _start_wine(self):
        self.env.update({
            "WINEPREFIX": self.prefix,
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
        })
        # Kept running until the end, so each program starts warm; the boot starts Wine's desktop
        # on this display, which every later program then draws on.
        subprocess.run(["wineserver", "-p"], env=self.env, check=True, stderr=subprocess.DEVNULL)
        subprocess.run(["wineboot"], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True, timeout=120)
        found = subprocess.run(["wine", "reg", "query", r"HKCU\Control Panel\Desktop", "/v", "LogPixels"],
                               env=self.env, capture_output=True, text=True, timeout=60).stdout
        if "0x%x" % self.dpi not in found:
            raise RuntimeError(f"the prefix {self.prefix} is not at {self.dpi} dpi: {found!r}")

    # --- programs ----------------------------------------------------------------------------

    def start(self, program, *arguments, env=None):
        """Starts a Windows program under Wine; its output goes to a file of the scratch folder."""
        log = open(os.path.join(self.scratch, os.path.basename(program) + ".log"), "ab")
        process = subprocess.Popen(["wine", program, *arguments], env={**self.env, **(env or {})},
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        self.processes.append(process)
        return process

    def run(self, program, *arguments, bound=60):
        process = self.start(program, *arguments)
        return process.wait(timeout=bound)

    def probe(self, *arguments):
        """WindowProbe's lines for these arguments."""
        output = os.path.join(self.scratch, "probe.txt")
        if os.path.exists(output):
            os.remove(output)
        code = self.run(os.path.join(self.bin_dir, "WindowProbe.exe"), windows_path(output), *arguments)
        if code != 0:
            raise RuntimeError(f"WindowProbe {' '.join(arguments)} failed with {code}")
        with open(output, encoding="utf-8") as lines:
            return lines.read().splitlines()

    def repaint(self, class_name, bound_ms=5000):
        """Invalidates the shown window of that class, as an uncovering does; answers the
        milliseconds its owner took to paint it, or None when it did not within the bound."""
        said = self.probe("repaint", class_name, str(bound_ms))[0]
        return int(said.split()[1]) if said.startswith("painted ") else None

    def windows(self):
        """Every top-level window and child window that Windows knows, as WindowProbe lists them."""
        tops = []
        for line in self.probe():
            kind, *fields = line.split("\t")
            record = dict(field.split("=", 1) for field in fields)
            for name in ("rect", "client"):
                if name in record:
                    record[name] = Rect.parse(record[name])
            record["visible"] = record.get("visible") == "1"
            if kind == "top":
                record["children"] = []
                tops.append(record)
            else:
                tops[-1]["children"].append(record)
        return tops

    def window(self, class_name, bound=BOUND_SECONDS):
        """The shown top-level window of that class, once there is one."""
        def shown():
            return next((w for w in self.windows() if w["class"] == class_name and w["visible"]), None)
        return wait_until(shown, f"a shown window of class {class_name}", bound)

    def focus(self, window):
        # Without a window manager, keys sent to a window without the focus are lost. Never
        # --sync: Wine's windows do not answer what it waits for.
        subprocess.run(["xdotool", "windowfocus", window["xid"]], env=self.env, check=True)

    def key(self, window, *keys):
        self.focus(window)
        subprocess.run(["xdotool", "key", *keys], env=self.env, check=True)

    def key_events(self, window, *events):
        """Presses ("+name") and releases ("-name") keys one at a time, in this order."""
        self.focus(window)
        command = ["xdotool"]
        for event in events:
            command += ["keydown" if event[0] == "+" else "keyup", event[1:]]
        subprocess.run(command, env=self.env, check=True)

    def click(self, window, x, y, button=1):
        """A click at a point of the window's client area, in device pixels."""
        self.focus(window)
        client = window["client"]
        subprocess.run(["xdotool", "mousemove", str(client.x + x), str(client.y + y), "click", str(button)],
                       env=self.env, check=True)

    def screenshot(self, name="screen.png"):
        """The whole screen as a PNG file in the scratch folder."""
        path = os.path.join(self.scratch, name)
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
        return path


def raw_pixels(picture, crop=None, alpha=False):
    """A picture file's pixels as bytes, RGB or RGBA, of the whole or of a Rect."""
    command = ["convert", picture]
    if crop:
        command += ["-crop", "%dx%d+%d+%d" % (crop.w, crop.h, crop.x, crop.y), "+repage"]
    command.append(("rgba:" if alpha else "rgb:") + "-")
    return subprocess.run(command, capture_output=True, check=True).stdout


def differing_pixels(shown_rgb, reference_rgba):
    """How many pixels of the reference that are opaque the screen shows otherwise."""
    count = 0
    for i in range(len(reference_rgba) // 4):
        if reference_rgba[4 * i + 3] == 255 and shown_rgb[3 * i:3 * i + 3] != reference_rgba[4 * i:4 * i + 3]:
            count += 1
    return count


class Game:
    """gapjack.exe, started from a folder, with its state file; or another program of that folder
    that runs it, with its arguments."""

    def __init__(self, desktop, folder=None, env=None, program="gapjack.exe", arguments=()):
        self.desktop = desktop
        self.folder = folder or desktop.bin_dir
        self.state_path = os.path.join(desktop.scratch, "state-%d.txt" % random.getrandbits(32))
        self.program = program
        self.process = desktop.start(os.path.join(self.folder, program), *arguments,
                                     env={"GAPJACK_STATE_FILE": windows_path(self.state_path), **(env or {})})
        self._table = None

    def state(self):
        try:
            with open(self.state_path, encoding="utf-8") as lines:
                return dict(line.rstrip("\n").split("=", 1) for line in lines if "=" in line)
        except FileNotFoundError:
            return {}

    def wait_for(self, condition, what, bound=BOUND_SECONDS):
        """Polls the state file until `condition(state)` holds, and answers that state."""
        def holds():
            if self.process.poll() is not None:
                raise AssertionError(f"the game ended with {self.process.returncode} while waiting for {what}")
            state = self.state()
            return state if state and condition(state) else None
        return wait_until(holds, what, bound)

    def follow(self, condition, what, bound=BOUND_SECONDS):
        """As wait_for, and answers too every message line that showed on the way, in order."""
        messages = []
        def seen(state):
            if state.get("labMessage") is not None and (not messages or messages[-1] != state["labMessage"]):
                messages.append(state["labMessage"])
            return condition(state)
        return self.wait_for(seen, what, bound), messages

    def table(self):
        """The table window once it shows, found by the game's pid among the X windows."""
        if self._table is None:
            table = self._first_table()
            pid = str(self.process.pid)
            def among_the_games():
                return table["xid"] in subprocess.run(["xdotool", "search", "--pid", pid], env=self.desktop.env,
                                                      capture_output=True, text=True).stdout.split()
            wait_until(among_the_games, f"the table's X window {table['xid']} among the game process's")
            self._table = table
        return self._table

    def _first_table(self):
        """The shown table window. A program's first window under Wine on a busy machine can take
        a while, so the bound is doubled; should it still not show, the failure says whether the
        game ended, what windows there were and what the game printed."""
        def shown():
            if self.process.poll() is not None:
                raise AssertionError(f"the game ended with {self.process.returncode} before its table showed"
                                     + self._printed())
            return next((w for w in self.desktop.windows() if w["class"] == "GapjackTable" and w["visible"]), None)
        try:
            return wait_until(shown, "a shown window of class GapjackTable", 2 * BOUND_SECONDS)
        except Timeout as timeout:
            seen = [(w["class"], w.get("text", ""), w["visible"]) for w in self.desktop.windows()]
            raise Timeout(f"{timeout}; windows: {seen}" + self._printed()) from None

    def _printed(self):
        try:
            with open(os.path.join(self.desktop.scratch, os.path.basename(self.program) + ".log"),
                      errors="replace") as log:
                return "; the game printed: " + (log.read()[-2000:] or "nothing")
        except FileNotFoundError:
            return "; the game printed nothing"

    def ready(self):
        """Waits for the shown table waiting for the first ante."""
        self.table()
        return self.wait_for(awaiting_ante, "the table waiting for the ante")

    def key(self, *keys):
        self.desktop.key(self.table(), *keys)

    def key_events(self, *events):
        self.desktop.key_events(self.table(), *events)

    def click_control(self, name, state=None, dx=None, dy=None):
        """A click inside a control, at its centre unless told where, from its rect in the state."""
        rect = Rect.parse((state or self.state())["rect." + name])
        x = rect.x + (rect.w // 2 if dx is None else dx)
        y = rect.y + (rect.h // 2 if dy is None else dy)
        self.desktop.click(self.table(), x, y)

    def close(self):
        """Ends the program if it still runs: a test's clean-up, whatever the test did."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def end(self, bound=BOUND_SECONDS):
        """Waits for the program to end, and answers its exit code."""
        wait_until(lambda: self.process.poll() is not None, "the game to end", bound)
        return self.process.returncode


def flag(state, name):
    return state.get(name, "").lower() in ("1", "true")


def money(state, label):
    return int(state[label])


def shown(state, control):
    return state.get(control) == "shown"


def awaiting_ante(state):
    return flag(state, "Idle") and shown(state, "cmdAnteUp")


def awaiting_decision(state):
    return flag(state, "Idle") and shown(state, "cmdDouble")


def dealing(state):
    return not flag(state, "Idle")


def outcome(messages, stake):
    """What a settled hand changed the account by, from the outcome it flashed."""
    for message in messages:
        if message.startswith("You won ") or message.startswith("Triple! You won "):
            return int(message.rsplit(" ", 1)[1])
        if message == "You lose":
            return -stake
        if message == "Pair - tie hand!":
            return 0
    raise AssertionError(f"no outcome among the messages {messages}")


def next_hand(hand_no):
    return 0 if hand_no + 1 == 17 else hand_no + 1


def arguments():
    """PREFIX DPI BIN_DIR from the command line, before unittest's own."""
    if len(sys.argv) < 4:
        sys.exit(f"usage: {sys.argv[0]} PREFIX DPI BIN_DIR [unittest arguments]")
    prefix, dpi, bin_dir = sys.argv[1:4]
    del sys.argv[1:4]
    return prefix, int(dpi), bin_dir


class SharedDesktop:
    """The desktop that the command line names, shared by the tests of one script: a script sets
    setUpModule and tearDownModule to its start and end."""

    def __init__(self):
        self.prefix, self.dpi, self.bin_dir = arguments()
        self.desktop = None

    def start(self):
        self.desktop = Desktop(self.prefix, self.dpi, self.bin_dir).__enter__()

    def end(self):
        if self.desktop:
            self.desktop.__exit__(None, None, None)
