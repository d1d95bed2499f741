#!/usr/bin/python3
"""Ends every process whose environment holds the entry argv[2] ("NAME=VALUE") once the process
argv[1] has ended, however it ended. A script killed outright runs no exit trap, and what it
started lives on without it: the X server and the programs it ran as orphans, the session bus and
the daemons that bus starts having forked away from the script at once. Each is asked to end
first, so that the X server takes its lock file and socket with it, and is killed when it has not
ended within two seconds. Prints "watching" once the process is watched."""

import os
import select
import signal
import sys
import time

GRACE_SECONDS = 2
ROUNDS = 5


def marked(entry):
    """Processes whose environment holds `entry`, this one aside, each as a pidfd."""
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit() or int(name) == os.getpid():
            continue
        try:
            with open(f"/proc/{name}/environ", "rb") as environ:
                if entry not in environ.read().split(b"\0"):
                    continue
            # Held by its pidfd, a process is signalled as itself even if its number is reused.
            found.append(os.pidfd_open(int(name)))
        except OSError:
            pass  # ended meanwhile, or not ours to read
    return found


def wait_for_ends(pidfds, seconds):
    """Waits until every process has ended or `seconds` have passed; answers those still running."""
    running = set(pidfds)
    deadline = time.monotonic() + seconds
    while running:
        left = deadline - time.monotonic()
        if left <= 0:
            break
        ended, _, _ = select.select(list(running), [], [], left)
        running.difference_update(ended)
    return running


def signal_each(pidfds, signum):
    for pidfd in pidfds:
        try:
            signal.pidfd_send_signal(pidfd, signum)
        except ProcessLookupError:
            pass


def end_marked(entry):
    # A daemon may start another while the first are ending: look again until none is left.
    for _ in range(ROUNDS):
        pidfds = marked(entry)
        if not pidfds:
            return
        signal_each(pidfds, signal.SIGTERM)
        signal_each(wait_for_ends(pidfds, GRACE_SECONDS), signal.SIGKILL)
        wait_for_ends(pidfds, GRACE_SECONDS)
        for pidfd in pidfds:
            os.close(pidfd)


def main():
    watched, entry = int(sys.argv[1]), sys.argv[2].encode()
    # Whatever the script had open, its output pipes included, is not kept open after it.
    os.closerange(3, os.sysconf("SC_OPEN_MAX"))
    try:
        pidfd = os.pidfd_open(watched)
    except ProcessLookupError:
        pidfd = None
    print("watching", flush=True)
    # Nothing more is said: the reader does not stay to listen.
    devnull = os.open(os.devnull, os.O_WRONLY)
    os.dup2(devnull, sys.stdout.fileno())
    if pidfd is not None:
        select.select([pidfd], [], [])
    end_marked(entry)


if __name__ == "__main__":
    main()
