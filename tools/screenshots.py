"""Takes the README's screenshots of the menu on the sample disc, in English
and in Russian, under Wine in a virtual X server.

Usage: screenshots.py <sample disc folder> <output folder>

The disc is copied once per language with the settings' language token
changed; the pictures are <output folder>/menu-en.png and menu-ru.png."""
import shutil
import sys
import tempfile
from pathlib import Path

import show_menu

LANGUAGES = ("en", "ru")


def main(disc, output):
    disc, output = Path(disc), Path(output)
    settings = (disc / "Pagemere.ini").read_bytes()
    for language in LANGUAGES:
        with tempfile.TemporaryDirectory(prefix="pagemere-screenshot-") as work:
            copy = Path(work) / "disc"
            shutil.copytree(disc, copy)
            # The language is the first token of the settings.
            (copy / "Pagemere.ini").write_bytes(language.encode() + settings[settings.index(b";"):])
            picture = output / ("menu-%s.png" % language)
            if not show_menu.take_screenshot(copy / "Pagemere.exe", picture):
                return 1
            print("screenshot: %s" % picture)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
