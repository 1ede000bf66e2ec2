"""Benchmark: the menu's start-up time against a bare dialog program, and how
it grows with the number of top-level entries.

For each size it lays out a disc with that many documents, and starts under
Wine in a virtual X server, in turns, the menu and the bare dialog of the
same build (tests/bench/bare: the menu's own dialog template, icons and
manifest, the same items inserted with the tree's redrawing off). It reports
the median time from the start until each one's window is shown, and their
ratio. A persistent wine server keeps Wine's own start out of the figures.

Usage: menu_startup.py [--tier win64|win32] [--build DIR] [--runs N] [sizes...]
  --tier   which build runs: win64, the x86_64 twins (default), or win32, the
           shipped 32-bit programs (emulated on this machine: slower, and the
           ratio is what counts)
  --build  the build folder of the programs (default: that of the tier)
  sizes    numbers of top-level entries (default 10 1000 10000)"""
import argparse
import shutil
import statistics
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import wineenv  # noqa: E402
from programs import BUILD_HINT, exit_with, run_tool  # noqa: E402
from show_menu import menu_shown, wait_for_menu  # noqa: E402

PROGRAMS = {"menu": "menu/Pagemere.exe", "bare": "tests/bench/bare/BareDialog.exe"}
WAIT_SECONDS = 120


def time_start(env, program):
    """Seconds from the start of the program until its window is shown, or None."""
    while menu_shown(env.display):  # the window of the run before is going
        time.sleep(0.05)
    started = time.monotonic()
    process = env.start([program], cwd=program.parent)
    shown = wait_for_menu(env.display, started + WAIT_SECONDS)
    elapsed = time.monotonic() - started
    process.proc.terminate()
    process.finish(60)
    return elapsed if shown else None


def lay_out(work, build, size):
    """A disc folder with both programs, each with the same settings text."""
    disc = work / str(size)
    disc.mkdir()
    settings = ("en;pdf;" + ";".join("Document %06d.pdf" % i for i in range(size))).encode()
    programs = {}
    for kind, built in PROGRAMS.items():
        program = disc / Path(built).name
        shutil.copy2(build / built, program)
        program.with_suffix(".ini").write_bytes(settings)
        programs[kind] = program
    return programs


def median(times):
    shown = [t for t in times if t is not None]
    return statistics.median(shown) if len(shown) == len(times) else None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tier", choices=sorted(wineenv.TIERS), default="win64")
    parser.add_argument("--build", type=Path)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("sizes", nargs="*", type=int, default=[10, 1000, 10000])
    args = parser.parse_args()

    tier = wineenv.TIERS[args.tier]
    build = args.build or ROOT / tier.build
    for built in PROGRAMS.values():
        if not (build / built).is_file():
            exit_with("%s is not built; %s" % (build / built, BUILD_HINT))
    env = wineenv.WineEnvironment(ROOT / "build" / "bench-wine" / tier.name, tier)
    reason = wineenv.why_tier_cannot_run(tier)
    if reason:
        exit_with(reason)
    if not (env.prefix / "system.reg").exists():
        env.create_prefix()
    xvfb_pid, env.display = wineenv.start_xvfb(env.state_dir / "xvfb.log", "1024x768x24")
    work = Path(tempfile.mkdtemp(prefix="pagemere-bench-"))
    try:
        env.start_wineserver()
        print("%s, median of %d runs each, interleaved" % (tier.name, args.runs))
        print("entries  bare dialog (s)  menu (s)  menu / bare")
        for size in args.sizes:
            programs = lay_out(work, build, size)
            for program in programs.values():
                time_start(env, program)  # warm-up
            times = {kind: [] for kind in programs}
            for _ in range(args.runs):
                for kind, program in programs.items():
                    times[kind].append(time_start(env, program))
            menu, bare = median(times["menu"]), median(times["bare"])
            if menu is None or bare is None:
                print("%7d  not always shown" % size)
                continue
            print("%7d  %15.3f  %8.3f  %11.2f" % (size, bare, menu, menu / bare))
    finally:
        env.wineserver("-k", timeout=60)
        wineenv.stop_process(xvfb_pid)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    run_tool(main)
