#!/usr/bin/python3
"""The Windows build's benchmarks under Wine, on a display of their own, printed as raw figures
one a line, as run-all.sh prints the Linux ones:
  win32_startup_ms <game> <bare>          median start-up to the first painted frame
  win32_hand_cpu_percent <game> <server> <hands> <wall ms>
                                          the game's and the wineserver's CPU time over the wall
                                          time of whole hands played with real keys
  win32_bytes <gapjack.exe> <gapjack.exe stripped> <CardFaces.dll>
Usage: windows-bench.py PREFIX BIN_DIR [runs] [hands]"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "win32", "desktop"))
import wine_desktop as wd  # noqa: E402


def cpu_seconds(pid):
    """User and system time of a process so far, from /proc."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def own_wineserver(desktop):
    """The wineserver this desktop started: it carries the desktop's mark."""
    mark = ("GAPJACK_DISPLAY_OWNER=" + desktop.env["GAPJACK_DISPLAY_OWNER"]).encode()
    for name in os.listdir("/proc"):
        try:
            with open(f"/proc/{name}/comm") as comm:
                if not comm.read().startswith("wineserver"):
                    continue
            with open(f"/proc/{name}/environ", "rb") as environ:
                if mark in environ.read().split(b"\0"):
                    return int(name)
        except (OSError, ValueError):
            pass
    raise RuntimeError("the desktop's wineserver is not running")


def startup(desktop, runs):
    bench = os.path.join(desktop.bin_dir, "WineStartupBench.exe")
    said = subprocess.run(["wine", bench, os.path.join(desktop.bin_dir, "gapjack.exe"),
                           os.path.join(desktop.bin_dir, "BareWindow.exe"), str(runs)],
                          env=desktop.env, capture_output=True, text=True, timeout=600)
    if said.returncode != 0:
        sys.exit(f"WineStartupBench failed: {said.stderr}")
    return said.stdout.split()[1:3]


def hand_cpu(desktop, hands):
    game = wd.Game(desktop)
    try:
        game.ready()
        server = own_wineserver(desktop)
        game_cpu, server_cpu = cpu_seconds(game.process.pid), cpu_seconds(server)
        started = wd.time.monotonic()
        for _ in range(hands):
            state = game.wait_for(wd.awaiting_ante, "the ante controls")
            hand = wd.next_hand(int(state["HandNo"]))
            game.key("Return")
            state = game.wait_for(lambda s: wd.flag(s, "Idle") and int(s["HandNo"]) == hand, "the deal")
            if wd.awaiting_decision(state):
                game.key("shift")
            game.wait_for(wd.awaiting_ante, "the settled hand")
        wall = wd.time.monotonic() - started
        game_share = 100 * (cpu_seconds(game.process.pid) - game_cpu) / wall
        server_share = 100 * (cpu_seconds(server) - server_cpu) / wall
        return "%.2f" % game_share, "%.2f" % server_share, str(hands), "%.0f" % (wall * 1000)
    finally:
        game.close()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    prefix, bin_dir = sys.argv[1:3]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    hands = int(sys.argv[4]) if len(sys.argv) > 4 else 4
    with wd.Desktop(prefix, 96, bin_dir) as desktop:
        print("win32_startup_ms", *startup(desktop, runs), flush=True)
        print("win32_hand_cpu_percent", *hand_cpu(desktop, hands), flush=True)
    print("win32_bytes", *sizes(bin_dir))


def sizes(bin_dir):
    """The program as built and without its symbols, as it would ship, and its card library."""
    program = os.path.join(bin_dir, "gapjack.exe")
    stripped = os.path.join(wd.tempfile.mkdtemp(), "gapjack.exe")
    try:
        subprocess.run(["x86_64-w64-mingw32-strip", "-o", stripped, program], check=True)
        return os.path.getsize(program), os.path.getsize(stripped), os.path.getsize(os.path.join(bin_dir, "CardFaces.dll"))
    finally:
        wd.shutil.rmtree(os.path.dirname(stripped), ignore_errors=True)


if __name__ == "__main__":
    main()
