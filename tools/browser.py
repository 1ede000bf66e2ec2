"""Debian's Chromium, headless, for Pagecheck's HTML page: the page's DOM as
the browser built it, and a picture of the page. Shared by the page's tests
and tools/report_screenshot.py.

Each run gets a new empty profile and starts with every background service
off (updates, sync, component downloads, QUIC), so that the browser makes no
connection of its own: the page needs none, and a closed network refuses
them. As root Chromium runs only without its sandbox."""
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

FLAGS = ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--hide-scrollbars", "--mute-audio")


def find_chromium():
    """The browser program, or None when it is not installed."""
    return shutil.which("chromium")


def run_chromium(arguments, timeout=120):
    """Runs the browser with the flags above and a fresh profile; returns its standard output."""
    with tempfile.TemporaryDirectory(prefix="pagemere-chromium-") as profile:
        result = subprocess.run([find_chromium(), *FLAGS, "--user-data-dir=" + profile, *arguments],
                                capture_output=True, timeout=timeout, env=dict(os.environ, HOME=profile))
    if result.returncode != 0:
        raise RuntimeError("chromium failed (%d): %s" % (result.returncode, result.stderr.decode(errors="replace")))
    return result.stdout


def dump_dom(page):
    """The page's DOM after loading, serialised as HTML text."""
    return run_chromium(["--dump-dom", Path(page).resolve().as_uri()]).decode("utf-8")


def take_screenshot(page, picture, width=1000, height=2000):
    """A PNG of the page in a window of width × height CSS pixels at 100 %."""
    picture = Path(picture).resolve()
    run_chromium(["--window-size=%d,%d" % (width, height), "--screenshot=" + str(picture),
                  Path(page).resolve().as_uri()])
    return picture
