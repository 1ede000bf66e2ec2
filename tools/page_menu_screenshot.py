"""Takes a picture of a sample disc's page menu as a browser shows it in a
window as narrow as a phone's (headless Chromium), and, when the menu's own
screenshot is there, puts the two side by side: the menu on Windows and the
same menu for readers without Windows.

Usage: page_menu_screenshot.py <disc folder> <picture> [--beside <menu screenshot> <side-by-side picture>]"""
import argparse
import tempfile
from pathlib import Path

import browser
from disc_names import PAGE_MENU
from programs import INSTALL_HINT, exit_with, run_program, run_tool

# A phone's width in CSS pixels; the height is cut to the page's content.
WIDTH, HEIGHT = 400, 2000


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("disc", type=Path, help="the sample disc folder, with its page menu")
    parser.add_argument("picture", type=Path, help="where the picture of the page goes")
    parser.add_argument("--beside", nargs=2, type=Path, metavar=("MENU", "PICTURE"),
                        help="the menu's screenshot, and where the two side by side go")
    args = parser.parse_args()
    pages = [args.disc / name for name in PAGE_MENU.values() if (args.disc / name).is_file()]
    if not pages:
        exit_with("%s holds no page menu (%s): write it with pagecheck init --page-menu"
                  % (args.disc, " or ".join(PAGE_MENU.values())))
    if not browser.find_chromium():
        exit_with("Chromium is not installed; %s" % INSTALL_HINT)
    args.picture.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="pagemere-page-menu-") as work:
        raw = Path(work) / "raw.png"
        browser.take_screenshot(pages[0], raw, WIDTH, HEIGHT)
        # The white below the page goes; the window's width stays.
        run_program(["convert", str(raw), "-background", "white", "-gravity", "north", "-trim", "+repage",
                     "-extent", "%dx" % WIDTH, "-bordercolor", "white", "-border", "0x16", "-strip",
                     str(args.picture)], check=True, timeout=60)
    print("page menu: %s; its picture: %s" % (pages[0], args.picture.resolve()))
    if args.beside and args.beside[0].is_file():
        menu, both = args.beside
        # A margin right of the menu, then both top-aligned on white.
        run_program(["convert", str(menu), "-background", "white", "-gravity", "east", "-splice", "24x0",
                     str(args.picture), "-gravity", "north", "+append", str(both)], check=True, timeout=60)
        print("the menu and its page side by side: %s" % both.resolve())
    return 0


if __name__ == "__main__":
    run_tool(main)
