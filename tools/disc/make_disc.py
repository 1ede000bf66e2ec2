"""Lays out a sample disc folder: the two programs with their licence and
third-party notices, a settings file, an autorun entry that starts the menu, a Data folder with small sample documents
made here, and a Viewer folder whose reader programs are stand-ins that show
what they were asked to open. Beside it, in <disc folder>-faulty, the same
disc with a settings file that falls into the usual traps, and no autorun
entry, for Pagecheck to show its findings on.

Usage: make_disc.py <build folder of a Windows preset> <disc folder>"""
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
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

# What "pagecheck init --autorun --label "Pagemere sample"" writes.
AUTORUN = ("[autorun]\r\nopen=Pagemere.exe\r\nicon=Pagemere.exe\r\nlabel=Pagemere sample\r\n"
           "action=Open the document menu\r\n")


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


def main(build, disc):
    build, disc = Path(build), Path(disc)
    lay_out(build, disc, SETTINGS)
    (disc / "autorun.inf").write_bytes(AUTORUN.encode("ascii"))
    lay_out(build, disc.with_name(disc.name + "-faulty"), FAULTY_SETTINGS)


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
    main(*sys.argv[1:])
