#!/usr/bin/env python3
"""Lays out a sample disc folder: the two programs with their licence and
third-party notices, a settings file, an autorun entry that starts the menu
and the page menu for readers without Windows (both written by the native
pagecheck's init), a Data folder with small sample
documents made here, and a Viewer folder whose reader programs are stand-ins that show
what they were asked to open. Beside it, in <disc folder>-faulty, the same
disc with a settings file that falls into the usual traps, and no autorun
entry, for Pagecheck to show its findings on.

Usage: make_disc.py <build folder of a Windows preset> <disc folder> [--pagecheck PROGRAM]
(PROGRAM: the native pagecheck, build/native/checker/pagecheck by default)"""
import argparse
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from disc_names import PAGE_MENU  # noqa: E402
from programs import BUILD_HINT, NATIVE_PAGECHECK, exit_with, run_program, run_tool  # noqa: E402

SETTINGS = "en;pdf;Welcome.pdf;Guides\\Getting started.pdf;Guides\\Service.kvpdf;Price list.pdf;Guides\\Safety.pdf"

DOCUMENTS = {
    "Welcome.pdf": "Welcome to the sample disc",
    "Guides/Getting started.pdf": "Getting started",
    "Guides/Service.kvpdf": "Service guide (branded)",
    "Guides/Safety.pdf": "Safety notes",
    "Price list.pdf": "Price list",
}

# A byte-order mark, a blank before an entry, a folder split in two runs, a
# forward slash, a misspelt document, a duplicate and a final line break.
FAULTY_SETTINGS = ("\ufeffru;pdf;Welcome.pdf;Guides\\Getting started.pdf; Price list.pdf;Extras\\Notes.pdf;"
                   "Guides/Safety.pdf;Guides\\Servise.kvpdf;Welcome.pdf\r\n")

VIEWERS = ["KorvaneReader.exe", "FoxitReader.exe"]

LABEL = "Pagemere sample"


def make_pdf(title):
    """A one-page PDF that shows the title."""
    text = title.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
    stream = "BT /F1 24 Tf 72 720 Td (%s) Tj ET" % text
    objects = [
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R"
        " /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length %d >>\nstream\n%s\nendstream" % (len(stream), stream),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    ]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n%s\nendobj\n" % (number, body.encode("latin-1"))
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return bytes(out)


def licence_texts():
    """(name, bytes) of the texts that go wherever the programs go: their
    licence and the notices of the runtime parts linked into them, with CR LF
    line ends, which every Notepad shows as lines."""
    return [(name, (ROOT / name).read_bytes().replace(b"\r\n", b"\n").replace(b"\n", b"\r\n"))
            for name in ("LICENSE", "THIRD-PARTY-NOTICES.txt")]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", type=Path, help="the build folder of a Windows preset")
    parser.add_argument("disc", type=Path, help="the disc folder; its faulty twin goes beside it")
    parser.add_argument("--pagecheck", type=Path, default=NATIVE_PAGECHECK,
                        help="the native pagecheck program, which writes the autorun entry and the page menu")
    args = parser.parse_args()
    lay_out(args.build, args.disc, SETTINGS)
    write_autorun_and_page(args.pagecheck, args.disc)
    lay_out(args.build, args.disc.with_name(args.disc.name + "-faulty"), FAULTY_SETTINGS)
    return 0


def write_autorun_and_page(pagecheck, disc):
    """Has pagecheck's init write the autorun entry and the page menu beside
    the settings, which it leaves as they are; the check that init ends with
    is not shown here (tools/run.sh shows it)."""
    result = run_program([str(pagecheck), "init", str(disc), "--autorun", "--label", LABEL, "--page-menu"],
                         hint=BUILD_HINT, capture_output=True)
    if not (disc / "autorun.inf").is_file() or not (disc / PAGE_MENU["en"]).is_file():
        exit_with("pagecheck wrote no autorun entry or page menu on %s (status %d):\n%s"
                  % (disc, result.returncode, result.stderr.decode("utf-8", "replace")))


def lay_out(build, disc, settings):
    if disc.exists():
        shutil.rmtree(disc)
    (disc / "Viewer").mkdir(parents=True)
    shutil.copy2(build / "menu" / "Pagemere.exe", disc)
    shutil.copy2(build / "launcher" / "Pagestart.exe", disc)
    (disc / "Pagemere.ini").write_bytes(settings.encode("utf-8"))
    for name, text in licence_texts():
        (disc / name).write_bytes(text)
    for name, title in DOCUMENTS.items():
        path = disc / "Data" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(make_pdf(title))
    for name in VIEWERS:
        shutil.copy2(build / "tests" / "wine" / "standin.exe", disc / "Viewer" / name)
    print("sample disc: %s" % disc)


if __name__ == "__main__":
    run_tool(main)
