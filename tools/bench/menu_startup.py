"""Benchmark: how the menu's start-up time grows with the number of top-level
entries. For each size it lays out a disc with that many documents, starts the
64-bit menu under Wine in a virtual X server several times, and reports the
median time from the start until the menu's window exists.

Usage: menu_startup.py [win64 build folder] [sizes...]"""
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from show_menu import WINE, WINESERVER, free_display, prepare_prefix, wait_for_menu, wine_environment  # noqa: E402

RUNS = 5


def time_start(program, env, display):
    started = time.monotonic()
    menu = subprocess.Popen([WINE, str(program)], env=env, cwd=program.parent,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = wait_for_menu(display, started + 120)
    elapsed = time.monotonic() - started
    menu.terminate()
    menu.wait(timeout=30)
    return elapsed if shown else None


def main(build="build/win64", *sizes):
    sizes = [int(s) for s in sizes] or [100, 1000, 10000]
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = wine_environment(display)
    work = Path(tempfile.mkdtemp(prefix="pagemere-bench-"))
    try:
        prepare_prefix(env)
        # A persistent server, so every run measures the program, not Wine's own start.
        subprocess.Popen([WINESERVER, "-p"], env=env).wait(timeout=60)
        print("entries  median start-up (s)  runs")
        for size in sizes:
            disc = work / str(size)
            disc.mkdir()
            program = disc / "Pagemere.exe"
            shutil.copy2(Path(build) / "menu" / "Pagemere.exe", program)
            entries = ";".join("Document %05d.pdf" % i for i in range(size))
            (disc / "Pagemere.ini").write_text("en;pdf;" + entries, encoding="utf-8")
            time_start(program, env, display)  # warm-up
            times = [time_start(program, env, display) for _ in range(RUNS)]
            shown = [t for t in times if t is not None]
            median = "%.3f" % statistics.median(shown) if shown else "never shown"
            print("%7d  %19s  %s" % (size, median, " ".join("%.3f" % t for t in shown)))
    finally:
        subprocess.run([WINESERVER, "-k"], env=env, timeout=60)
        xvfb.terminate()
        xvfb.wait(timeout=30)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
