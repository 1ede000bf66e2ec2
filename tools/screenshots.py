"""Takes the README's screenshots of the menu on the sample disc, in English
and in Russian, and in English at a display scale of 150 %, under Wine in a
virtual X server.

Usage: screenshots.py <sample disc folder> <output folder>

The disc is copied once per picture with the settings' language token
changed; the pictures are <output folder>/menu-en.png, menu-ru.png and
menu-en-150.png."""
import argparse
import shutil
import tempfile
from pathlib import Path

import show_menu
from programs import run_tool

# The pictures: language, display scale (LogPixels) and file name.
PICTURES = (("en", 96, "menu-en.png"), ("ru", 96, "menu-ru.png"), ("en", 144, "menu-en-150.png"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("disc", type=Path, help="the sample disc folder")
    parser.add_argument("output", type=Path, help="the folder that the pictures go to")
    args = parser.parse_args()
    settings = (args.disc / "Pagemere.ini").read_bytes()
    for language, dpi, name in PICTURES:
        with tempfile.TemporaryDirectory(prefix="pagemere-screenshot-") as work:
            copy = Path(work) / "disc"
            shutil.copytree(args.disc, copy)
            # The language is the first token of the settings.
            (copy / "Pagemere.ini").write_bytes(language.encode() + settings[settings.index(b";"):])
            picture = args.output / name
            show_menu.take_screenshot(copy / "Pagemere.exe", picture, dpi)
            print("screenshot: %s" % picture)
    return 0


if __name__ == "__main__":
    run_tool(main)
