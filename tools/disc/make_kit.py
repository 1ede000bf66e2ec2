"""Packs the disc kit that a publisher downloads: the three shipped 32-bit
programs, the publishers' guide with its pictures and an example settings
file, as build/Pagemere-<version>.zip.

Usage: make_kit.py <win32 build folder> <output folder>"""
import re
import sys
import zipfile
from pathlib import Path

from make_disc import SETTINGS

ROOT = Path(__file__).resolve().parents[2]
PROGRAMS = ["menu/Pagemere.exe", "launcher/Pagestart.exe", "checker/Pagecheck.exe"]


def main(build, output):
    build, output = Path(build), Path(output)
    version = re.search(r"project\(Pagemere VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text()).group(1)
    kit = output / ("Pagemere-%s.zip" % version)
    with zipfile.ZipFile(kit, "w", zipfile.ZIP_DEFLATED) as z:
        for program in PROGRAMS:
            z.write(build / program, Path(program).name)
        for doc in ["publishing.md", "menu-en.png", "menu-ru.png"]:
            z.write(ROOT / "docs" / doc, "docs/" + doc)
        z.writestr("Example/Pagemere.ini", SETTINGS.encode("utf-8"))
    print("disc kit: %s" % kit)


if __name__ == "__main__":
    main(*sys.argv[1:])
