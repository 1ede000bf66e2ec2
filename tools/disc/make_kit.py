"""Packs the disc kit that a publisher downloads: the three shipped 32-bit
programs, their licence (LICENSE) and the notices of the compiler's runtime
parts inside them (THIRD-PARTY-NOTICES.txt), the publishers' guide with its
pictures, an example settings file and SHA256SUMS, the SHA-256 of each of
them, as <output folder>/Pagemere-<version>.zip.

Usage: make_kit.py <win32 build folder> <output folder> [signing options]

The same programs and guide give the same zip, byte for byte: the entries
come in a fixed order, each with the same time and permissions. Given a
signing key (the options of tools/sign.py), the programs in the kit are
signed copies; the build's own programs stay as they were built.
"""
import argparse
import hashlib
import re
import shutil
import sys
import tempfile
import zipfile
from pathlib import Path

from make_disc import SETTINGS, licence_texts

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import sign  # noqa: E402

PROGRAMS = ["menu/Pagemere.exe", "launcher/Pagestart.exe", "checker/Pagecheck.exe"]
DOCS = ["publishing.md", "menu-en.png", "menu-ru.png"]
CHECKSUMS = "SHA256SUMS"
# Every entry's time: the earliest that a zip file can hold.
ENTRY_TIME = (1980, 1, 1, 0, 0, 0)


def kit_entries(programs):
    """(name in the kit, bytes) in the kit's order, SHA256SUMS last."""
    entries = [(Path(program).name, program.read_bytes()) for program in programs]
    entries += licence_texts()
    entries += [("docs/" + doc, (ROOT / "docs" / doc).read_bytes()) for doc in DOCS]
    entries.append(("Example/Pagemere.ini", SETTINGS.encode("utf-8")))
    checksums = "".join("%s  %s\n" % (hashlib.sha256(data).hexdigest(), name) for name, data in entries)
    entries.append((CHECKSUMS, checksums.encode("ascii")))
    return entries


def write_kit(kit, entries):
    with zipfile.ZipFile(kit, "w") as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, ENTRY_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3  # Unix, so that the permissions below are read
            info.external_attr = 0o644 << 16
            z.writestr(info, data)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", type=Path, help="the win32 build folder")
    parser.add_argument("output", type=Path, help="where the kit goes")
    sign.add_arguments(parser)
    args = parser.parse_args(argv)

    version = re.search(r"project\(Pagemere VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text()).group(1)
    kit = args.output / ("Pagemere-%s.zip" % version)
    with tempfile.TemporaryDirectory(prefix="pagemere-kit-") as work:
        programs = [args.build / program for program in PROGRAMS]
        if sign.wants_signing(args):
            try:
                signer = sign.Signer(args)
                for index, program in enumerate(programs):
                    programs[index] = Path(shutil.copy(program, work))
                    signer.sign(programs[index])
            except (sign.SigningError, OSError) as error:
                print("make_kit: %s" % error, file=sys.stderr)
                return 1
        entries = kit_entries(programs)
        write_kit(kit, entries)
    print("disc kit: %s" % kit)
    print("SHA-256 of the kit: %s" % hashlib.sha256(kit.read_bytes()).hexdigest())
    print("%s in the kit:\n%s" % (CHECKSUMS, entries[-1][1].decode("ascii")), end="")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
