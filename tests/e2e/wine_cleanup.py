#!/usr/bin/env python3
"""Stops what wine_setup.py started (the cleanup of the wine_env fixture).

usage: wine_cleanup.py <state folder> <tier>

Ends every Wine process of the tests' own prefix and its wine server
(wineserver -k), then the X server, by the process ids recorded in
state.json. The prefix itself stays for the next run.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import wineenv  # noqa: E402


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in wineenv.TIERS:
        print(__doc__, file=sys.stderr)
        return 2
    env = wineenv.WineEnvironment(sys.argv[1], sys.argv[2])
    state = env.read_state()
    if not state:
        print("nothing to stop")
        return 0
    if env.prefix.exists() and wineenv.why_tier_cannot_run(env.tier) is None:
        env.wineserver("-k")
    server_pid = state.get("wineserver_pid")
    if server_pid and not wineenv.wait_for_exit(server_pid, 10):
        wineenv.stop_process(server_pid)
    xvfb_pid = state.get("xvfb_pid")
    if xvfb_pid and Path(wineenv.process_command(xvfb_pid)[0] or "").name == "Xvfb":
        wineenv.stop_process(xvfb_pid)
    env.state_file.unlink()
    print("Wine environment stopped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
