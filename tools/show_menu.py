"""Starts the menu of a sample disc under Wine: in a real window when a
display is there, otherwise in a virtual X server, where it saves a
screenshot and says where. The disc's programs decide the Wine tier (the
shipped 32-bit ones run in a 32-bit prefix); the prefix is the project's own
(build/wine-demo/<tier>), made on first use.

Usage: show_menu.py <disc folder> <screenshot file>"""
import argparse
import os
import shutil
import subprocess
import time
from pathlib import Path

import wineenv
from programs import exit_with, run_program, run_tool

DEMO_DIR = Path(__file__).resolve().parent.parent / "build" / "wine-demo"
WAIT_SECONDS = 120
CAPTIONS = ("Open Document", "Открыть документ")


def program_tier(program):
    """The tier that runs a Windows program: win32 for a PE32 file, win64 for PE32+."""
    data = Path(program).read_bytes()[:4096]
    offset = int.from_bytes(data[0x3C:0x40], "little")
    machine = int.from_bytes(data[offset + 4:offset + 6], "little")
    return "win64" if machine == 0x8664 else "win32"


def demo_environment(program, display=None):
    """The demo prefix of the program's tier, created when it is not there yet."""
    tier = program_tier(program)
    env = wineenv.WineEnvironment(DEMO_DIR / tier, tier, display)
    reason = wineenv.why_tier_cannot_run(env.tier)
    if reason:
        exit_with(reason)
    if not (env.prefix / "system.reg").exists():
        print("making the %s Wine prefix %s (once)" % (tier, env.prefix))
        env.create_prefix()
    return env


def display_works(display):
    if not display or not shutil.which("xdpyinfo"):
        return False
    return subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


def menu_shown(display):
    """Whether a window with the menu's caption is shown on the display."""
    return any(run_program(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % caption],
                           env={"DISPLAY": display}, capture_output=True, text=True).stdout.strip()
               for caption in CAPTIONS)


def wait_for_menu(display, deadline):
    """Waits until the menu's window is shown (it exists, hidden, well before)."""
    while time.monotonic() < deadline:
        if menu_shown(display):
            return True
        time.sleep(0.02)
    return False


def save_screenshot(display, screenshot, width, height):
    """Saves the virtual desktop (width x height, in the screen's top left
    corner) that holds the menu: the desktop's own colour is trimmed away
    around the window."""
    Path(screenshot).parent.mkdir(parents=True, exist_ok=True)
    whole = Path(screenshot).with_suffix(".whole.png")
    run_program(["import", "-display", display, "-window", "root", "-crop", f"{width}x{height}+0+0", "+repage",
                 str(whole)], check=True, timeout=30)
    desktop = run_program(["convert", str(whole), "-format", f"%[pixel:p{{{width - 1},{height - 1}}}]", "info:"],
                          capture_output=True, text=True, check=True, timeout=30).stdout.strip()
    run_program(["convert", str(whole), "-bordercolor", desktop, "-border", "1", "-trim", "+repage",
                 str(screenshot)], check=True, timeout=30)
    whole.unlink()


def take_screenshot(program, screenshot, dpi=96):
    """Runs the menu in a virtual X server at a display scale (LogPixels, 96
    at 100 %) and saves a screenshot of it; ends the tool when the menu does
    not appear. The prefix is left at 96."""
    env = demo_environment(program)
    # A desktop of 800 x 600 at 100 %, as large as the scale makes the menu.
    width, height = 800 * dpi // 96, 600 * dpi // 96
    xvfb_pid, env.display = wineenv.start_xvfb(env.state_dir / "xvfb.log", f"{width + 224}x{height + 168}x24")
    menu = None
    try:
        env.set_log_pixels(dpi)
        # Wine's virtual desktop draws the window's frame and caption.
        menu = env.start(["explorer", f"/desktop=Pagemere,{width}x{height}", program], cwd=program.parent)
        if not wait_for_menu(env.display, time.monotonic() + WAIT_SECONDS):
            exit_with("the menu did not appear within %d s" % WAIT_SECONDS)
        time.sleep(1)  # let it finish painting
        save_screenshot(env.display, screenshot, width, height)
    finally:
        env.wineserver("-k", timeout=60)
        if menu:
            menu.finish(30)
        if dpi != 96:
            env.set_log_pixels(96)
        wineenv.stop_process(xvfb_pid)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("disc", type=Path, help="the sample disc folder")
    parser.add_argument("screenshot", type=Path, help="where the screenshot goes when there is no display")
    args = parser.parse_args()
    program = args.disc.resolve() / "Pagemere.exe"
    display = os.environ.get("DISPLAY", "")
    if display_works(display):
        env = demo_environment(program, display)
        print("starting the menu of %s; close it to go on" % args.disc)
        env.run([program], timeout=None, cwd=program.parent)
        return 0
    take_screenshot(program, args.screenshot)
    print("no display here: the menu ran in a virtual X server; screenshot: %s" % args.screenshot.resolve())
    return 0


if __name__ == "__main__":
    run_tool(main)
