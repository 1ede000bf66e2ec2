"""Starts the menu of a sample disc under Wine: in a real window when a
display is there, otherwise in a virtual X server, where it saves a
screenshot and says where. The Wine prefix is the project's own
(build/wine-demo), made on first use.

Usage: show_menu.py <disc folder> <screenshot file>"""
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
PREFIX = Path(__file__).resolve().parent.parent / "build" / "wine-demo"
WAIT_SECONDS = 60


def wine_environment(display):
    env = dict(os.environ, WINEPREFIX=str(PREFIX), WINEDEBUG="-all", DISPLAY=display,
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    return env


def prepare_prefix(env):
    if (PREFIX / "system.reg").exists():
        return
    PREFIX.mkdir(parents=True, exist_ok=True)
    subprocess.run([WINE, "wineboot", "--init"], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=300, check=True)
    subprocess.run([WINESERVER, "-w"], env=env, timeout=120, check=True)


def display_works(display):
    if not display or not shutil.which("xdpyinfo"):
        return False
    return subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


def free_display():
    for number in range(90, 200):
        if not Path("/tmp/.X%d-lock" % number).exists() and not Path("/tmp/.X11-unix/X%d" % number).exists():
            return ":%d" % number
    raise RuntimeError("no free X display number")


def wait_for_menu(display, deadline):
    """Waits until the menu's window is shown (it exists, hidden, well before)."""
    while time.monotonic() < deadline:
        for caption in ("Open Document", "Открыть документ"):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % caption],
                                   env={"DISPLAY": display}, capture_output=True, text=True)
            if found.stdout.strip():
                return True
        time.sleep(0.02)
    return False


def save_screenshot(display, screenshot):
    """Saves the virtual desktop's corner that holds the menu: the desktop's
    own colour is trimmed away around the window."""
    Path(screenshot).parent.mkdir(parents=True, exist_ok=True)
    whole = Path(screenshot).with_suffix(".whole.png")
    subprocess.run(["import", "-display", display, "-window", "root", "-crop", "800x600+0+0", "+repage",
                    str(whole)], check=True, timeout=30)
    desktop = subprocess.run(["convert", str(whole), "-format", "%[pixel:p{799,599}]", "info:"],
                             capture_output=True, text=True, check=True, timeout=30).stdout.strip()
    subprocess.run(["convert", str(whole), "-bordercolor", desktop, "-border", "1", "-trim", "+repage",
                    str(screenshot)], check=True, timeout=30)
    whole.unlink()


def take_screenshot(program, screenshot):
    """Runs the menu in a virtual X server and saves a screenshot of it;
    returns whether the menu appeared."""
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = wine_environment(display)
    try:
        prepare_prefix(env)
        # Wine's virtual desktop draws the window's frame and caption.
        menu = subprocess.Popen([WINE, "explorer", "/desktop=Pagemere,800x600", str(program)], env=env,
                                cwd=program.parent, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for_menu(display, time.monotonic() + WAIT_SECONDS):
            print("the menu did not appear within %d s" % WAIT_SECONDS)
            return False
        time.sleep(1)  # let it finish painting
        save_screenshot(display, screenshot)
        menu.terminate()
        return True
    finally:
        subprocess.run([WINESERVER, "-k"], env=env, timeout=60)
        xvfb.terminate()
        xvfb.wait(timeout=30)


def main(disc, screenshot):
    program = Path(disc).resolve() / "Pagemere.exe"
    display = os.environ.get("DISPLAY", "")
    if display_works(display):
        env = wine_environment(display)
        prepare_prefix(env)
        print("starting the menu of %s; close it to go on" % disc)
        subprocess.run([WINE, str(program)], env=env, cwd=program.parent)
        return 0
    if not take_screenshot(program, screenshot):
        return 1
    print("no display here: the menu ran in a virtual X server; screenshot: %s" % Path(screenshot).resolve())
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
