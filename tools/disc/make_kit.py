#!/usr/bin/env python3
"""Packs the disc kit that a publisher downloads: README.txt, the steps
that start a publisher off on Windows; the three shipped 32-bit programs,
their licence (LICENSE) and the notices of the compiler's runtime parts
inside them (THIRD-PARTY-NOTICES.txt); the publishers' guide as one page,
publishing.html, its pictures inside it, made from docs/publishing.md by
Python-Markdown (Debian's markdown_py), and as Markdown in docs/ with its
pictures; in Example/ the sample disc's settings and autorun.inf as
Pagecheck's init writes them, with a picture of the menu they give; and
SHA256SUMS, the SHA-256 of each of them, as
<output folder>/Pagemere-<version>.zip.

Usage: make_kit.py <win32 build folder> <output folder> [signing options]

The same programs and guide give the same zip, byte for byte: the entries
come in a fixed order, each with the same time and permissions. Given a
signing key (the options of tools/sign.py), the programs in the kit are
signed copies; the build's own programs stay as they were built. The zip
is written beside its name and renamed into place: a failure leaves an
older kit whole and no partial file.
"""
import argparse
import base64
import hashlib
import html
import re
import shutil
import sys
import tempfile
import zipfile
from pathlib import Path

from make_disc import licence_texts

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import sign  # noqa: E402
from programs import exit_with, run_program, run_tool  # noqa: E402
from replacing import replacing  # noqa: E402

PROGRAMS = ["menu/Pagemere.exe", "launcher/Pagestart.exe", "checker/Pagecheck.exe"]
DOCS = ["publishing.md", "menu-en.png", "menu-ru.png", "page-menu-ru.png", "report-faulty.png"]
README = ROOT / "docs" / "kit" / "README.txt"
GUIDE = ROOT / "docs" / "publishing.md"
# What "Pagecheck init DISC --autorun --label "Pagemere sample"" writes on the
# sample disc's documents (the kit's test runs it and compares), and the menu
# they give. The kit is made from the win32 build alone, without the native
# pagecheck, so it keeps them as text.
EXAMPLE_SETTINGS = ("en;pdf;Price list.pdf;Welcome.pdf;Guides\\Getting started.pdf;Guides\\Safety.pdf;"
                    "Guides\\Service.kvpdf")
EXAMPLE_AUTORUN = ("[autorun]\r\nopen=Pagemere.exe\r\nicon=Pagemere.exe\r\nlabel=Pagemere sample\r\n"
                   "action=Open the document menu\r\n")
EXAMPLE_PICTURE = ROOT / "docs" / "kit" / "example-menu.png"
CHECKSUMS = "SHA256SUMS"
# Python-Markdown's extensions for the guide's tables, fenced blocks and
# heading anchors.
MARKDOWN_EXTENSIONS = ["tables", "fenced_code", "toc"]
PAGE = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%s</title>
<style>
body { font-family: "Segoe UI", Tahoma, sans-serif; max-width: 52em; margin: 2em auto; padding: 0 1em; line-height: 1.45; }
pre, code { font-family: Consolas, "Courier New", monospace; }
code { overflow-wrap: break-word; }
pre { background: #f4f4f4; padding: .6em; overflow-x: auto; font-size: .8em; }
@media (max-width: 40em) { body { padding: 0 .5em; } pre { padding: .4em; } }
table { border-collapse: collapse; display: block; max-width: 100%%; overflow-x: auto; }
th, td { border: 1px solid #bbb; padding: .3em .5em; vertical-align: top; text-align: left; }
img { max-width: 100%%; }
</style>
</head>
<body>
%s
</body>
</html>
"""
# Every entry's time: the earliest that a zip file can hold.
ENTRY_TIME = (1980, 1, 1, 0, 0, 0)


def with_crlf(data):
    """The text with CR LF line ends, which every Notepad shows as lines."""
    return data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")


def guide_page():
    """The guide as one HTML page: Python-Markdown's conversion of the
    Markdown, each picture inside it as a data: address."""
    result = run_program(["markdown_py", "-e", "utf-8", "-o", "html"]
                         + [option for name in MARKDOWN_EXTENSIONS for option in ("-x", name)],
                         input=GUIDE.read_bytes(), capture_output=True)
    if result.returncode != 0:
        exit_with("markdown_py could not convert %s (status %d): %s"
                  % (GUIDE, result.returncode, result.stderr.decode("utf-8", "replace").strip()))
    body = result.stdout.decode("utf-8")

    def embed(match):
        picture = GUIDE.parent / html.unescape(match.group(2))
        return '%s"data:image/png;base64,%s"' % (match.group(1), base64.b64encode(picture.read_bytes()).decode("ascii"))
    body = re.sub(r'(<img [^>]*src=)"([^":]+\.png)"', embed, body)
    title = GUIDE.read_text(encoding="utf-8").splitlines()[0].lstrip("# ")
    return (PAGE % (html.escape(title), body)).encode("utf-8")


def kit_entries(programs):
    """(name in the kit, bytes) in the kit's order, SHA256SUMS last."""
    entries = [("README.txt", with_crlf(README.read_bytes()))]
    entries += [(Path(program).name, program.read_bytes()) for program in programs]
    entries += licence_texts()
    entries.append(("publishing.html", guide_page()))
    entries += [("docs/" + doc, (ROOT / "docs" / doc).read_bytes()) for doc in DOCS]
    entries.append(("Example/Pagemere.ini", EXAMPLE_SETTINGS.encode("utf-8")))
    entries.append(("Example/autorun.inf", EXAMPLE_AUTORUN.encode("ascii")))
    entries.append(("Example/menu.png", EXAMPLE_PICTURE.read_bytes()))
    checksums = "".join("%s  %s\n" % (hashlib.sha256(data).hexdigest(), name) for name, data in entries)
    entries.append((CHECKSUMS, checksums.encode("ascii")))
    return entries


def write_kit(kit, entries):
    """Writes the zip beside the kit and renames it over the kit: a failure
    leaves an older kit as it was, and no partial file."""
    with replacing(kit) as partial, zipfile.ZipFile(partial, "w") as z:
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
            signer = sign.make_signer(parser, args)
            for index, program in enumerate(programs):
                programs[index] = Path(shutil.copy(program, work))
                signer.sign(programs[index])
        entries = kit_entries(programs)
        write_kit(kit, entries)
    print("disc kit: %s" % kit)
    print("SHA-256 of the kit: %s" % hashlib.sha256(kit.read_bytes()).hexdigest())
    print("%s in the kit:\n%s" % (CHECKSUMS, entries[-1][1].decode("ascii")), end="")
    return 0


if __name__ == "__main__":
    run_tool(main, sys.argv[1:])
