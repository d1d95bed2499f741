#!/usr/bin/python3
"""A desktop script leaves nothing running however it ends: killed outright in the middle (alone,
or with everything below it, as ctest kills a test at its time-out) or ended normally. Each run
carries a probe in its environment that everything it starts inherits: Xvfb, the wineserver,
Wine's own services and the program on the display. A few seconds after the end no process may
carry it.
Usage: leftovers_test.py PREFIX DPI BIN_DIR [unittest arguments]
       leftovers_test.py --hold PREFIX DPI BIN_DIR STARTED_FILE  (the script that is ended)"""

import os
import signal
import tempfile
import subprocess
import sys
import time
import unittest

import wine_desktop as wd


def hold(prefix, dpi, bin_dir, started, end):
    """A desktop with a window on it; names its scratch folder in `started`, then waits to be
    killed or ends."""
    with wd.Desktop(prefix, int(dpi), bin_dir) as desktop:
        desktop.start(os.path.join(desktop.bin_dir, "BareWindow.exe"))
        desktop.window("BareWindow")
        with open(started + ".new", "w") as said:
            said.write(desktop.scratch)
        os.rename(started + ".new", started)
        if end:
            return
        time.sleep(600)


def probed(probe):
    """The processes that carry the probe, as (pid, name)."""
    entry = ("GAPJACK_LEFTOVER_PROBE=" + probe).encode()
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit() or int(name) == os.getpid():
            continue
        try:
            with open(f"/proc/{name}/environ", "rb") as environ:
                if entry not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{name}/comm") as comm:
                found.append((int(name), comm.read().strip()))
        except OSError:
            pass
    return found


def kill_tree(pid):
    """SIGKILL to a process and all below it, each stopped first so that it starts no more."""
    try:
        os.kill(pid, signal.SIGSTOP)
    except ProcessLookupError:
        return
    for name in os.listdir("/proc"):
        try:
            with open(f"/proc/{name}/stat") as stat:
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            continue
        if parent == pid:
            kill_tree(int(name))
    os.kill(pid, signal.SIGKILL)


class LeftoversTest(unittest.TestCase):
    def run_script(self, how):
        probe = "%s-%d-%d" % (how, os.getpid(), time.monotonic_ns())
        started = os.path.join(tempfile.gettempdir(), probe + ".started")
        self.addCleanup(lambda: os.path.exists(started) and os.remove(started))
        script = subprocess.Popen(
            [sys.executable, os.path.abspath(__file__), "--hold", PREFIX, str(DPI), BIN, started]
            + (["--end"] if how == "end" else []),
            env={**os.environ, "GAPJACK_LEFTOVER_PROBE": probe},
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            wd.wait_until(lambda: os.path.exists(started) or script.poll() is not None, "the window on the display", bound=120)
            self.assertTrue(os.path.exists(started), script.stderr.read().decode() if script.poll() is not None else "")
            if how != "end":
                names = {name for _, name in probed(probe)}
                for expected in ("Xvfb", "wineserver", "BareWindow.exe"):
                    self.assertTrue(any(name.startswith(expected) for name in names), f"no {expected} among {names}")
            if how == "script":
                script.kill()
            elif how == "tree":
                kill_tree(script.pid)
            script.wait(timeout=120)
        finally:
            if script.poll() is None:
                script.kill()
                script.wait()
        # A script killed outright leaves its scratch folder; the test takes it away.
        with open(started) as said:
            self.addCleanup(wd.shutil.rmtree, said.read(), True)
        try:
            wd.wait_until(lambda: not probed(probe), "nothing left running", bound=20)
        except wd.Timeout:
            left = probed(probe)
            for pid, _ in left:
                os.kill(pid, signal.SIGKILL)
            self.fail(f"left running after the script was ended ({how}): {left}")

    def test_killed_alone(self):
        self.run_script("script")

    def test_killed_with_all_below_it(self):
        self.run_script("tree")

    def test_ended_normally(self):
        self.run_script("end")


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--hold":
        hold(*sys.argv[2:6], end=sys.argv[6:] == ["--end"])
        sys.exit(0)
    PREFIX, DPI, BIN = wd.arguments()
    unittest.main()
