"""Takes the guide's picture of Pagecheck's HTML page: the page of a disc
folder, written by the native pagecheck and shown by headless Chromium at
100 % in a window 1000 pixels wide, cut to the page's content.

Usage: report_screenshot.py <pagecheck program> <disc folder> <picture.png>

tools/run.sh makes the sample discs; the guide shows the faulty one's page:
  python3 tools/report_screenshot.py build/native/checker/pagecheck build/disc-faulty docs/report-faulty.png"""
import argparse
import tempfile
from pathlib import Path

import browser
from programs import BUILD_HINT, INSTALL_HINT, exit_with, run_program, run_tool


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("pagecheck", type=Path, help="the native pagecheck program")
    parser.add_argument("disc", type=Path, help="the disc folder")
    parser.add_argument("picture", type=Path, help="the picture to write (PNG)")
    args = parser.parse_args()
    pagecheck, disc, picture = args.pagecheck, args.disc, args.picture
    if not browser.find_chromium():
        exit_with("Chromium is not installed; %s" % INSTALL_HINT)
    with tempfile.TemporaryDirectory(prefix="pagemere-page-") as work:
        page = Path(work) / "page.html"
        # A disc with errors ends with status 1: the page is written all the same.
        result = run_program([pagecheck, disc, "--media", "cd", "--html", str(page)], hint=BUILD_HINT,
                             capture_output=True)
        if not page.exists():
            exit_with("pagecheck wrote no page of %s (status %d):\n%s"
                      % (disc, result.returncode, result.stderr.decode("utf-8", "replace").rstrip()))
        raw = Path(work) / "raw.png"
        browser.take_screenshot(page, raw, 1000, 5000)
        # The white below and beside the page goes; a margin stays.
        run_program(["convert", str(raw), "-trim", "+repage", "-bordercolor", "white", "-border", "16",
                     "-strip", str(picture)], check=True)
    print("screenshot: %s" % picture)
    return 0


if __name__ == "__main__":
    run_tool(main)
