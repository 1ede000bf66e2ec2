"""What init and init --update write, checked by the check that follows, as
a table over discs: the publisher's catalogue of PDF files with one
presentation, a renamed presentation, nested Cyrillic folders, files that
are no documents, hand-ordered settings with faults of their own.

After init on a disc without settings, the check raises no finding about
the settings that init could have avoided: none about the settings file,
and none about an entry but the documents that the menu hands to the
user's own programs, which init announces, and names too long for a
drive's root or for Joliet, which only the disc can change. After
--update, no finding concerns an entry that the update wrote, and none the
settings file that it did not have before (a blank around the viewer type
stays for fix to clean).

Usage: test_init_invariant.py <pagecheck program>"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

from discs import make_disc

PAGECHECK = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/native/checker/pagecheck")

READER = ["Pagemere.exe", "Viewer/KorvaneReader.exe"]
CATALOGUE = READER + ["Data/Catalogue %d.pdf" % i for i in range(1, 10)] + ["Data/Show.pptx"]
# Findings about the settings file itself, which init never has a reason to cause.
SETTINGS_CODES = {"settings-missing", "settings-unreadable", "settings-empty", "byte-order-mark",
                  "blank-around-token", "line-break-in-token", "zero-byte", "invalid-utf8",
                  "language-not-recognised", "unknown-viewer-type"}
# Findings about an entry that only the disc's names can change.
NAME_CODES = {"path-too-long", "name-too-long-for-joliet"}


def run(*args):
    return subprocess.run([PAGECHECK, *args], capture_output=True, timeout=120)


def read_entries(disc):
    with open(os.path.join(disc, "Pagemere.ini"), "rb") as f:
        return [token for token in f.read().decode("utf-8").split(";") if token][2:]


def finding_entries(finding):
    """The entry numbers a finding concerns: its entry, and every one it lists."""
    numbers = [finding["entry"]] if "entry" in finding else []
    for listed in finding.get("entries", []):
        numbers.append(listed["entry"] if isinstance(listed, dict) else listed)
    return numbers


def opens_in_users_program(entry):
    return not entry.lower().endswith((".pdf", ".kvpdf"))


class InitInvariant(unittest.TestCase):
    def check(self, disc):
        result = run(disc, "--json")
        self.assertIn(result.returncode, (0, 1), result.stderr)
        return json.loads(result.stdout.decode("utf-8"))["findings"]

    def settings_codes(self, disc):
        return {finding["code"] for finding in self.check(disc)} & SETTINGS_CODES

    def assert_nothing_avoidable(self, disc, written, name, had=frozenset()):
        """No finding of the check concerns an entry in written (all entries
        after init), but for a document that the user's program opens or a
        name only the disc can change; none concerns the settings file but
        those in had, which it had before."""
        entries = read_entries(disc)
        for finding in self.check(disc):
            self.assertTrue(finding["code"] not in SETTINGS_CODES or finding["code"] in had, (name, finding))
            for number in finding_entries(finding):
                entry = entries[number - 1]
                if entry not in written or finding["code"] in NAME_CODES:
                    continue
                self.assertTrue(finding["code"] == "association-needed" and opens_in_users_program(entry),
                                (name, finding))

    def test_init_writes_what_the_check_passes(self):
        cases = [
            # name, files, arguments, settings written, init's first line
            ("nine PDF files and one presentation", CATALOGUE, [],
             "en;pdf;" + ";".join("Catalogue %d.pdf" % i for i in range(1, 10)) + ";Show.pptx",
             "Viewer type pdf: Data holds 9 PDF files and 1 presentation, and the disc's PDF reader opens the PDF "
             "files; 1 presentation (.pptx) will open in the user's own presentation program."),
            ("nested Cyrillic folders, a branded PDF file, files that are no documents",
             READER + ["Data/Новинки/Astronomy.pdf", "Data/Новинки/2026/Весна.kvpdf", "Data/Архив/2019/a.pdf",
                       "Data/Обзор.pdf", "Data/Thumbs.db", "Data/~$Show.pptx", "Data/desktop.ini", "Data/.DS_Store",
                       "Data/Notes for printer.docx", "Data/Обзор.pdf.bak", "Data/setup.exe", "Pagemere.ini.bak"],
             ["--all"],
             "en;pdf;Notes for printer.docx;Обзор.pdf;Архив\\2019\\a.pdf;Новинки\\Astronomy.pdf;"
             "Новинки\\2026\\Весна.kvpdf",
             "Viewer type pdf: Data holds 4 PDF files, which the disc's PDF reader opens; 1 other document (.docx) "
             "will open in the user's own programs."),
            ("presentations and no PDF files", ["Pagemere.exe", "Data/PPTVIEW.EXE", "Data/b.ppt", "Data/a.pptx"], [],
             "en;ppt;a.pptx;b.ppt",
             "Viewer type ppt: Data holds 2 presentations, no PDF files and no 2010 viewer installer."),
            ("PDF files below Viewer", ["Pagemere.exe", "Viewer/KorvaneReader.exe", "Viewer/m.pdf", "Viewer/G/n.pdf"],
             [], "en;pdfcont;m.pdf;G\\n.pdf", "Viewer type pdfcont: Viewer holds 2 PDF files, Data 0."),
            ("names Windows cannot open are left out",
             READER + ["Data/a.pdf", "Data/d.pdf", "Data/CON.pdf", "Data/b?.pdf", "Data/c.pdf "], [], "en;pdf;a.pdf;d.pdf",
             "Viewer type pdf: Data holds 2 PDF files, which the disc's PDF reader opens."),
        ]
        for name, files, args, settings, line in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as disc:
                make_disc(disc, files)
                result = run("init", disc, *args)
                self.assertEqual(result.stdout.decode("utf-8").split("\n")[0], line, result.stderr)
                with open(os.path.join(disc, "Pagemere.ini"), "rb") as f:
                    self.assertEqual(f.read().decode("utf-8"), settings)
                self.assert_nothing_avoidable(disc, set(read_entries(disc)), name)

    def test_update_writes_what_the_check_passes(self):
        renamed = READER + ["Data/Catalogue %d.pdf" % i for i in (1, 2, 3)] + [
            "Data/Catalogue presentation 2026.pptx", "Data/Новинки/Astronomy.pdf", "Data/Новинки/Biology.pdf"]
        hand_ordered = READER + ["Data/a.pdf", "Data/b.pdf", "Data/c.pdf", "Data/G/g1.pdf", "Data/G/g2.pdf",
                                 "Data/G/S/s.pdf", "Data/G/S/s2.pdf", "Data/G/T/t.pdf", "Data/H/h.pdf", "Data/N/n.pdf"]
        cases = [
            # name, files, old settings, arguments, lines init prints about the entries
            ("the renamed presentation", renamed,
             "en;pdf;Catalogue 1.pdf;Catalogue presentation 2025.pptx;Catalogue 2.pdf;Новинки\\Astronomy.pdf", [],
             ['Renamed "Catalogue presentation 2025.pptx" to "Catalogue presentation 2026.pptx".',
              'Added "Catalogue 3.pdf".', 'Added "Новинки\\Biology.pdf".']),
            ("--all with Thumbs.db and notes for the printer",
             CATALOGUE + ["Data/Thumbs.db", "Data/Notes for printer.docx", "Data/~$Show.pptx"],
             "en;pdf;" + ";".join("Catalogue %d.pdf" % i for i in range(1, 10)), ["--all"],
             ['Added "Notes for printer.docx".', 'Added "Show.pptx".']),
            ("hand-ordered settings with faults of their own", hand_ordered,
             "en;pdf;G\\g1.pdf;a.pdf;G\\S\\s.pdf;b.pdf;H\\h.pdf;g\\g2.pdf", [],
             ['Added "c.pdf".', 'Added "G\\S\\s2.pdf".', 'Added "G\\T\\t.pdf".', 'Added "N\\n.pdf".']),
            ("a document whose folder was renamed", READER + ["Data/a.pdf", "Data/Новинки 2026/Astronomy.pdf"],
             "en;pdf;a.pdf;Новинки 2025\\Astronomy.pdf", [],
             ['Dropped "Новинки 2025\\Astronomy.pdf": not on the disc.', 'Added "Новинки 2026\\Astronomy.pdf".']),
            # The viewer type read as the check reads it; the blank or line
            # break stays for the check to report and fix to clean.
            ("a blank after the viewer type", READER + ["Data/Welcome.pdf", "Data/Catalogue 2026.pdf", "Data/New.pdf"],
             "en;pdf ;Welcome.pdf;Catalogue 2025.pdf", [],
             ['Renamed "Catalogue 2025.pdf" to "Catalogue 2026.pdf".', 'Added "New.pdf".']),
            ("a line break before the viewer type",
             READER + ["Data/Welcome.pdf", "Data/Catalogue 2026.pdf", "Data/New.pdf"],
             "en;\r\npdf;Welcome.pdf;Catalogue 2025.pdf", [],
             ['Renamed "Catalogue 2025.pdf" to "Catalogue 2026.pdf".', 'Added "New.pdf".']),
            ("two renamed with nothing kept", READER + ["Data/Zebra 2026.pdf", "Data/Apple 2026.pdf"],
             "en;pdf;Zebra 2025.pdf;Apple 2025.pdf", [],
             ['Renamed "Zebra 2025.pdf" to "Zebra 2026.pdf".', 'Renamed "Apple 2025.pdf" to "Apple 2026.pdf".']),
            ("a document and a folder's renamed at one place",
             READER + ["Data/a.pdf", "Data/Top 2026.pdf", "Data/F/Manual 2026.pdf"],
             "en;pdf;a.pdf;Top 2025.pdf;F\\Manual 2025.pdf", [],
             ['Renamed "Top 2025.pdf" to "Top 2026.pdf".', 'Renamed "F\\Manual 2025.pdf" to "F\\Manual 2026.pdf".']),
        ]
        for name, files, old, args, lines in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as disc:
                make_disc(disc, files, old.encode())
                old_entries = read_entries(disc)
                had = self.settings_codes(disc)
                result = run("init", disc, "--update", *args)
                said = [line for line in result.stdout.decode("utf-8").split("\n")
                        if line.startswith(("Renamed ", "Added ", "Dropped "))]
                self.assertEqual(said, lines, result.stderr)
                written = set(read_entries(disc)) - set(old_entries)
                self.assertEqual(len(written), sum(not line.startswith("Dropped ") for line in lines))
                self.assertFalse({"Thumbs.db", "~$Show.pptx"} & written)
                self.assert_nothing_avoidable(disc, written, name, had)


if __name__ == "__main__":
    unittest.main()
