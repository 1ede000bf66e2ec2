"""The native pagecheck program, run the way a publisher runs it: exit
statuses, the usage that every command shows for --help, the JSON report
read back, UTF-8 names, the HTML page written beside the report, init
writing a settings file, and its autorun entry,
that the check then finds clean, init --update keeping a settings
file current, and fix making the edits that the findings advise; paths of more than 300 characters, a folder that cannot be
listed, an output that cannot be written.

Usage: test_pagecheck.py <pagecheck program>"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

from discs import MENU_AUTORUN, make_disc, program_image

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
from disc_names import PAGE_MENU  # noqa: E402

PAGECHECK = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/native/checker/pagecheck")

# The project's version, written once at the top of CMakeLists.txt.
with open(os.path.join(os.path.dirname(__file__), "..", "..", "CMakeLists.txt")) as f:
    VERSION = re.search(r"project\(Pagemere VERSION ([0-9.]+)", f.read()).group(1)

PDF_DISC = ["Pagemere.exe", "Viewer/KorvaneReader.exe", "Data/a.pdf", "Data/Руководства/Установка.pdf"]
PDF_SETTINGS = "ru;pdf;a.pdf;Руководства\\Установка.pdf".encode()


def run(*args, cwd=None):
    # The time-out only catches a hang: a loaded machine takes tens of
    # seconds over the largest settings files.
    return subprocess.run([PAGECHECK, *args], capture_output=True, timeout=300, cwd=cwd)


def autorun_text(label, action="Open the document menu"):
    return "[autorun]\r\nopen=Pagemere.exe\r\nicon=Pagemere.exe\r\nlabel=%s\r\naction=%s\r\n" % (label, action)


def utf16(text):
    return b"\xff\xfe" + text.encode("utf-16-le")


SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def finding_codes():
    """Every code the check's findings are made with, as the sources make them."""
    codes = set()
    folder = os.path.join(SOURCE, "checker", "findings")
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            codes |= set(re.findall(r'AddFinding\([^;]*?u"([a-z0-9]+(?:-[a-z0-9]+)+)"', f.read(), re.S))
    return codes


class Pagecheck(unittest.TestCase):
    def test_every_finding_has_a_title_and_a_line_in_the_guide(self):
        """A publisher meets each finding by its title, in the window and on
        the page, and looks its code up in the guide's table of findings."""
        codes = finding_codes()
        self.assertGreater(len(codes), 30)
        with open(os.path.join(SOURCE, "checker", "report", "FindingTitles.cpp"), encoding="utf-8") as f:
            titled = set(re.findall(r'\{u"([a-z0-9-]+)", u"[^"]+"\}', f.read()))
        with open(os.path.join(SOURCE, "docs", "publishing.md"), encoding="utf-8") as f:
            guide = set(re.findall(r"^\| `([a-z0-9-]+)` \|", f.read(), re.M))
        self.assertEqual(titled, codes)
        self.assertEqual(codes - guide, set())

    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.disc = self.temp.name

    def tearDown(self):
        self.temp.cleanup()

    def test_exit_statuses(self):
        make_disc(self.disc, PDF_DISC + ["Data/extra.pdf"], PDF_SETTINGS)
        file_path = os.path.join(self.disc, "Pagemere.exe")
        cases = [
            ("clean but for a note", [self.disc], 0),
            ("check named", ["check", self.disc], 0),
            ("missing folder", [os.path.join(self.disc, "nowhere")], 2),
            ("a file instead of a folder", [file_path], 2),
            ("no folder", [], 2),
            ("unknown option", [self.disc, "--fast"], 2),
            ("--menu without a name", [self.disc, "--menu"], 2),
            ("renamed menu without its settings", [self.disc, "--menu", "Catalogue.exe"], 1),
        ]
        for name, args, status in cases:
            with self.subTest(name):
                self.assertEqual(run(*args).returncode, status)

    def test_strict_counts_warnings(self):
        make_disc(self.disc, PDF_DISC, "ru;pdf;a.pdf;Руководства/Установка.pdf".encode())
        self.assertEqual(run(self.disc).returncode, 0)
        self.assertEqual(run(self.disc, "--strict").returncode, 1)

    def test_json_report(self):
        make_disc(self.disc, PDF_DISC, PDF_SETTINGS + b";missing.pdf")
        result = run(self.disc, "--json")
        self.assertEqual(result.returncode, 1)
        report = json.loads(result.stdout.decode("utf-8"))
        self.assertEqual(report["settings"], {"language": "ru", "russian": True, "viewerType": "pdf", "documents": 3})
        # Each item with the entry it comes from, a group with the first of its run.
        self.assertEqual([(i["level"], i["text"], i["kind"], i.get("path"), i["entry"]) for i in report["menu"]], [
            (1, "a.pdf", "document", "a.pdf", 1),
            (1, "missing.pdf", "document", "missing.pdf", 3),
            (1, "Руководства", "group", None, 2),
            (2, "Установка.pdf", "document", "Руководства\\Установка.pdf", 2),
        ])
        self.assertEqual(report["opens"][0], {"path": "a.pdf", "association": False, "starts": [{
            "file": '"<disc>\\Viewer\\KorvaneReader.exe"',
            "parameters": '-lng:ru "<disc>\\Data\\a.pdf"',
            "directory": "<disc>\\Data"}]})
        self.assertEqual([(f["severity"], f["code"], f.get("entry"), f.get("entryText"), f.get("path"))
                          for f in report["findings"]],
                         [("note", "unsigned-program", None, None, "Pagemere.exe"),
                          ("error", "document-missing", 3, "missing.pdf", None),
                          ("note", "order-differs", 3, "missing.pdf", None)])
        self.assertEqual(report["summary"], {"errors": 1, "warnings": 0, "notes": 2})
        self.assertEqual(report["version"], VERSION)

    def test_version(self):
        for args in (["--version"], ["--version", self.disc]):
            with self.subTest(" ".join(args)):
                result = run(*args)
                if len(args) == 1:
                    self.assertEqual((result.returncode, result.stdout), (0, b"Pagecheck %s\n" % VERSION.encode()))
                else:
                    self.assertEqual(result.returncode, 2)

    def test_help_of_either_command(self):
        """Either command shows the one usage for its help switches, with
        status 0 and nothing on the error output, and writes nothing to the
        disc that follows or precedes the switch."""
        for args in (["--help"], ["check", "-h"], ["init", "--help"], ["init", self.disc, "-h"],
                     ["init", "/?", self.disc], ["fix", self.disc, "--help"]):
            with self.subTest(" ".join(args)):
                result = run(*args)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertTrue(result.stdout.startswith(b"Usage: Pagecheck [check] DISC"), result.stdout)
                self.assertIn(b"\n       Pagecheck init DISC ", result.stdout)
                self.assertIn(b"\n       Pagecheck fix DISC [--dry-run]", result.stdout)
                self.assertEqual(result.stdout, run("--help").stdout)
                self.assertEqual(os.listdir(self.disc), [])

    def test_text_report_names_in_utf8(self):
        make_disc(self.disc, PDF_DISC, PDF_SETTINGS)
        text = run(self.disc).stdout.decode("utf-8")
        self.assertIn("    Установка.pdf\n", text)
        self.assertIn("(the menu will be Russian)", text)
        self.assertIn("Summary: 0 errors, 0 warnings and 1 note", text)

    def test_programs_read_from_the_disc(self):
        """The headers of the programs at the disc's top, whatever their bytes;
        a FIFO in the menu's place must not hang the check."""
        cases = [
            ("signed menu, unsigned launcher and checker",
             {"Pagemere.exe": program_image(signed=True), "Pagestart.exe": program_image(),
              "Pagecheck.exe": program_image(subsystem=3)},
             [("note", "unsigned-program"), ("note", "unsigned-program")], 0, 0),
            ("signed 64-bit menu", {"Pagemere.exe": program_image(64, signed=True)},
             [("warning", "program-64-bit")], 0, 1),
            ("console menu", {"Pagemere.exe": program_image(subsystem=3, signed=True)},
             [("error", "program-not-windows")], 1, 1),
            ("menu cut short", {"Pagemere.exe": program_image()[:0x60]}, [("error", "program-not-windows")], 1, 1),
            ("menu that is a FIFO", {"Pagemere.exe": None}, [], 0, 0),
        ]
        for name, programs, findings, status, strict_status in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as disc:
                    make_disc(disc, PDF_DISC[1:], PDF_SETTINGS)
                    for program, image in programs.items():
                        if image is None:
                            os.mkfifo(os.path.join(disc, program))
                        else:
                            with open(os.path.join(disc, program), "wb") as f:
                                f.write(image)
                    result = run(disc, "--json")
                    self.assertEqual(result.returncode, status)
                    report = json.loads(result.stdout.decode("utf-8"))
                    self.assertEqual([(f["severity"], f["code"]) for f in report["findings"]], findings)
                    self.assertEqual(run(disc, "--strict").returncode, strict_status)

    def test_names_that_windows_refuses(self):
        """A disc prepared on Linux: names Windows cannot open, and one that a
        Joliet master cuts, each named with its entry where one names it."""
        long_name = "x" * 61 + ".pdf"
        make_disc(self.disc, PDF_DISC + ["Data/Report: 2024.pdf", "Data/con.txt", "Data/Manual.pdf.",
                                         "Data/" + "y" * 60 + ".pdf", "Data/" + long_name],
                  PDF_SETTINGS + ";Report: 2024.pdf;".encode() + long_name.encode() + b";" + "y".encode() * 60 + b".pdf")
        result = run(self.disc, "--json")
        self.assertEqual(result.returncode, 1)
        report = json.loads(result.stdout.decode("utf-8"))
        findings = [(f["severity"], f["code"], f.get("entry")) for f in report["findings"]]
        self.assertEqual(sorted(findings, key=str), sorted([
            ("note", "unsigned-program", None), ("error", "name-not-windows", 3),
            ("warning", "name-not-windows", None), ("warning", "name-not-windows", None),
            ("note", "unlisted-document", None), ("warning", "name-too-long-for-joliet", 4),
            ("note", "order-differs", 5)], key=str))
        messages = " ".join(f["message"] for f in report["findings"])
        for text in ('"Data\\con.txt" is the name of a device', '"Data\\Manual.pdf." ends in a dot',
                     "holds the character ':'"):
            self.assertIn(text, messages)

    def test_sizes_from_sparse_files(self):
        """Sizes come from the file system without reading the files: a sparse
        file of 4 GiB against ISO 9660 and the media."""
        make_disc(self.disc, PDF_DISC, PDF_SETTINGS)
        with open(os.path.join(self.disc, "Data", "big.bin"), "wb") as f:
            f.truncate(4 << 30)
        files = 1 + len(PDF_DISC) + 2
        size = (4 << 30) + len(program_image()) + len(PDF_SETTINGS) + len(MENU_AUTORUN)
        cases = [([], 0, []), (["--media", "dvd"], 0, []), (["--media", "cd"], 1, [("error", "disc-too-large")])]
        for options, status, more in cases:
            with self.subTest(options):
                result = run(self.disc, "--json", *options)
                self.assertEqual(result.returncode, status)
                report = json.loads(result.stdout.decode("utf-8"))
                self.assertEqual((report["disc"]["files"], report["disc"]["bytes"]), (files, size))
                self.assertEqual([(f["severity"], f["code"]) for f in report["findings"]][1:],
                                 [("warning", "file-too-large-for-iso")] + more)
        self.assertIn(f"  size:    4.3 GB ({size:,} bytes) in {files} files\n", run(self.disc).stdout.decode("utf-8"))
        self.assertIn(f"  medium:  the disc fills 91.3 % of a dvd of 4.7 GB (4,700,372,992 bytes), 405.4 MB "
                      f"({4700372992 - size:,} bytes) free\n", run(self.disc, "--media", "dvd").stdout.decode("utf-8"))
        for options in (["--media", "floppy"], ["--media"]):
            self.assertEqual(run(self.disc, *options).returncode, 2)

    def test_autorun_entries(self):
        """autorun.inf in any letter case, ANSI or UTF-16 with its mark; the
        report says what it starts, the label and the icon, and each report
        (JSON, text, page) notes a label other than the disc folder's name."""
        utf16 = lambda text: b"\xff\xfe" + text.encode("utf-16-le")
        cases = [
            ("UTF-16, target missing", "AutoRun.INF",
             utf16("[AutoRun]\r\nopen=Каталог.exe\r\nicon=Pagemere.exe,0\r\nlabel=Руководства\r\n"), 1,
             [("error", "autorun-target-missing")], ('Каталог.exe', 'Руководства', 'Pagemere.exe,0')),
            ("ANSI, the menu through Pagestart", "autorun.inf",
             b"[autorun]\nopen=Pagestart.exe Pagemere.exe\nicon=disc.ico\n", 0,
             [("warning", "autorun-icon-missing")], ("Pagestart.exe Pagemere.exe", "", "disc.ico")),
            ("a document", "autorun.inf", b"[autorun]\nshellexecute=Data\\a.pdf\n", 0,
             [("note", "autorun-not-menu")], ("Data\\a.pdf", "", "")),
            ("UTF-8", "autorun.inf", b"\xef\xbb\xbf[autorun]\nopen=Pagemere.exe\n", 0,
             [("warning", "autorun-unreadable")], None),
            ("none", None, None, 0, [("note", "autorun-missing")], None),
            ("a label other than the folder's name", "autorun.inf", autorun_text("Manuals 2026").encode("ascii"), 0,
             [("note", "autorun-label-differs")], ("Pagemere.exe", "Manuals 2026", "Pagemere.exe")),
        ]
        for name, file_name, content, status, findings, shown in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as temp:
                    # Named as the first row's label.
                    disc = os.path.join(temp, "Руководства")
                    make_disc(disc, PDF_DISC + ["Pagestart.exe"], PDF_SETTINGS, autorun=None)
                    if file_name:
                        with open(os.path.join(disc, file_name), "wb") as f:
                            f.write(content)
                    result = run(disc, "--json")
                    self.assertEqual(result.returncode, status)
                    report = json.loads(result.stdout.decode("utf-8"))
                    self.assertEqual([(f["severity"], f["code"]) for f in report["findings"]][1:], findings)
                    # The USB stick is spoken of once, in the disc's part of the text report.
                    self.assertTrue(all("Windows 7" not in f["message"] for f in report["findings"]))
                    autorun = report["disc"]["autorun"]
                    self.assertEqual(autorun and (autorun["starts"], autorun["label"], autorun["icon"]), shown)
                    text = run(disc).stdout.decode("utf-8")
                    if shown:
                        self.assertIn(f'  autorun: starts "{shown[0]}"\n  label:   "{shown[1]}"\n'
                                      f'  icon:    "{shown[2]}"\n', text)
                    else:
                        self.assertIn("  autorun: none\n", text)
                    self.assertEqual(text.count("Windows 7"), 1)
                    page = os.path.join(temp, "page.html")
                    run(disc, "--html", page)
                    with open(page, encoding="utf-8") as f:
                        page_text = f.read()
                    for severity, code in findings:
                        self.assertIn(f"  {severity} {code}", text)
                        self.assertIn(f'<td class="code"><code>{code}</code>', page_text)

    def test_init_writes_then_refuses_to_replace(self):
        make_disc(self.disc, PDF_DISC + ["Data/b10.pdf", "Data/B2.pdf", "Data/notes.txt"], autorun=None)
        result = run("init", self.disc, "--language", "ru")
        self.assertEqual(result.returncode, 0, result.stderr)
        ini = os.path.join(self.disc, "Pagemere.ini")
        with open(ini, "rb") as f:
            self.assertEqual(f.read(), "ru;pdf;a.pdf;B2.pdf;b10.pdf;Руководства\\Установка.pdf".encode())
        self.assertEqual(run("init", self.disc, "--viewer", "ppt").returncode, 1)
        with open(ini, "rb") as f:
            self.assertTrue(f.read().startswith(b"ru;pdf;"))
        self.assertEqual(run("init", self.disc, "--viewer", "pdf", "--all", "--force").returncode, 0)
        with open(ini, "rb") as f:
            self.assertEqual(f.read(), "en;pdf;a.pdf;B2.pdf;b10.pdf;notes.txt;Руководства\\Установка.pdf".encode())
        self.assertEqual(sorted(os.listdir(self.disc)), ["Data", "Pagemere.exe", "Pagemere.ini", "Viewer"])

    def test_init_writes_the_autorun_entry(self):
        """ASCII when every character is, else UTF-16 LE with a byte-order mark;
        the label given or the disc folder's name; the action in the settings'
        language; the check that follows finds nothing wrong with the entry
        but, as a note, a label given other than the folder's name."""
        russian = "Открыть меню документов"
        other_label = ["autorun-label-differs"]
        cases = [
            ("ASCII label", "Manuals", ["--label", "Manuals 2024"], autorun_text("Manuals 2024").encode("ascii"),
             other_label),
            ("Cyrillic label", "Manuals", ["--label", "Руководства 2024"], utf16(autorun_text("Руководства 2024")),
             other_label),
            ("the folder's Cyrillic name", "Руководства", [], utf16(autorun_text("Руководства")), []),
            ("the folder's ASCII name", "Manuals", [], autorun_text("Manuals").encode("ascii"), []),
            ("ASCII label, Russian settings", "Manuals", ["--label", "Manuals", "--language", "ru"],
             utf16(autorun_text("Manuals", russian)), []),
        ]
        for name, folder, args, expected, codes in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as temp:
                    disc = os.path.join(temp, folder)
                    make_disc(disc, PDF_DISC, autorun=None)
                    result = run("init", disc, "--autorun", *args)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    with open(os.path.join(disc, "autorun.inf"), "rb") as f:
                        self.assertEqual(f.read(), expected)
                    self.assertEqual(sorted(os.listdir(disc)),
                                     ["Data", "Pagemere.exe", "Pagemere.ini", "Viewer", "autorun.inf"])
                    report = json.loads(run(disc, "--json").stdout.decode("utf-8"))
                    self.assertEqual([f["code"] for f in report["findings"] if f["code"].startswith("autorun")], codes)

    def test_init_refuses_to_replace_the_autorun_entry(self):
        make_disc(self.disc, PDF_DISC, autorun=None)
        with open(os.path.join(self.disc, "AUTORUN.INF"), "wb") as f:
            f.write(b"[autorun]\r\nopen=setup.exe\r\n")
        cases = [
            ("existing entry in another case", ["--label", "Disc"], 1, b"[autorun]\r\nopen=setup.exe\r\n"),
            ("a label that the folder \".\" does not tell", ["--force"], 1, b"[autorun]\r\nopen=setup.exe\r\n"),
            ("--force replaces it under its own name", ["--label", "Disc", "--force"], 0,
             autorun_text("Disc").encode("ascii")),
        ]
        for name, args, status, expected in cases:
            with self.subTest(name):
                self.assertEqual(run("init", ".", "--autorun", *args, cwd=self.disc).returncode, status)
                with open(os.path.join(self.disc, "AUTORUN.INF"), "rb") as f:
                    self.assertEqual(f.read(), expected)
                # A refusal writes no settings either.
                self.assertEqual(os.path.exists(os.path.join(self.disc, "Pagemere.ini")), status == 0)
        self.assertEqual(sorted(os.listdir(self.disc)), ["AUTORUN.INF", "Data", "Pagemere.exe", "Pagemere.ini", "Viewer"])
        self.assertEqual(run("init", self.disc, "--label", "Disc").returncode, 2)
        self.assertEqual(run("init", self.disc, "--autorun", "--label", "two\nlines", "--force").returncode, 2)

    def test_init_autorun_beside_existing_settings(self):
        """--autorun writes only the autorun entry beside settings that
        exist, in their language, and replaces an entry only with --force,
        which leaves the settings byte for byte; --update still keeps them
        current."""
        hand_ordered = "ru;pdf;Руководства\\Установка.pdf;a.pdf".encode()
        russian = "Открыть меню документов"
        old_entry = b"[autorun]\r\nopen=setup.exe\r\n"
        cases = [
            ("settings kept, entry written", None, [], 0, hand_ordered, utf16(autorun_text("Disc", russian))),
            ("an entry there already", old_entry, [], 1, hand_ordered, old_entry),
            ("--update keeps the entries and adds the new where the menu shows it", None, ["--update"], 0,
             b"ru;pdf;b.pdf;" + hand_ordered[len(b"ru;pdf;"):], utf16(autorun_text("Disc", russian))),
            ("--force replaces the entry alone", old_entry, ["--force"], 0, hand_ordered,
             utf16(autorun_text("Disc", russian))),
            ("--update --force keeps the settings current and replaces the entry", old_entry, ["--update", "--force"], 0,
             b"ru;pdf;b.pdf;" + hand_ordered[len(b"ru;pdf;"):], utf16(autorun_text("Disc", russian))),
        ]
        for name, entry, args, status, settings, autorun in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as disc:
                    make_disc(disc, PDF_DISC + ["Data/b.pdf"], hand_ordered, autorun=entry)
                    result = run("init", disc, "--autorun", "--label", "Disc", *args)
                    self.assertEqual(result.returncode, status, result.stderr)
                    with open(os.path.join(disc, "Pagemere.ini"), "rb") as f:
                        self.assertEqual(f.read(), settings)
                    with open(os.path.join(disc, "autorun.inf"), "rb") as f:
                        self.assertEqual(f.read(), autorun)
                    if status:
                        self.assertIn(b"exists already; give --force too to replace it (Pagecheck init %s --autorun "
                                      b"--force --label Disc; the settings stay as they are).\n" % disc.encode(),
                                      result.stderr)

    def test_init_for_a_renamed_menu_as_json(self):
        """--menu names the settings and the autorun entry's program;
        --json gives the check that follows alone on the standard output."""
        make_disc(self.disc, [p for p in PDF_DISC if p != "Pagemere.exe"], autorun=None)
        with open(os.path.join(self.disc, "Catalogue.exe"), "wb") as f:
            f.write(program_image())
        missing = run(self.disc, "--menu", "Catalogue.exe")
        self.assertEqual(missing.returncode, 1)
        self.assertIn(b"(Pagecheck init --menu Catalogue.exe writes it from the documents)", missing.stdout)
        result = run("init", self.disc, "--menu", "Catalogue.exe", "--autorun", "--label", "Cat", "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        report = json.loads(result.stdout.decode("utf-8"))
        self.assertEqual([f["code"] for f in report["findings"]], ["unsigned-program", "autorun-label-differs"])
        self.assertEqual(report["disc"]["autorun"], {"starts": "Catalogue.exe", "label": "Cat", "icon": "Catalogue.exe"})
        self.assertIn(b"Wrote ", result.stderr)
        self.assertEqual(sorted(os.listdir(self.disc)), ["Catalogue.exe", "Catalogue.ini", "Data", "Viewer", "autorun.inf"])
        self.assertEqual(run("init", self.disc, "--menu", "Catalogue.exe", "--update", "--dry-run", "--json").returncode, 2)
        self.assertEqual(run("init", self.disc, "--menu").returncode, 2)

    def test_init_update(self):
        """What --update prints and writes, and that it writes nothing when
        nothing changed or on a dry run; the old file kept as .bak."""
        old = "ru;pdf;Руководства\\Установка.pdf;a.pdf;gone.pdf".encode()
        # A folder in Explorer's order takes a new document where it sorts.
        updated = "ru;pdf;b.pdf;Руководства\\Обзор.pdf;Руководства\\Установка.pdf;a.pdf".encode()
        changes = ('Dropped "gone.pdf": not on the disc.\n'
                   'Added "b.pdf".\nAdded "Руководства\\Обзор.pdf".\n')
        cases = [
            ("nothing changed", PDF_DISC, PDF_SETTINGS, [], PDF_SETTINGS, False,
             'Nothing to change: "%s" was left as it was.\n'),
            ("added and dropped", PDF_DISC + ["Data/b.pdf", "Data/Руководства/Обзор.pdf"], old, [], updated, True,
             changes + 'Wrote "%s" with 4 documents: 2 added, 1 dropped; the old file is "%s.bak" '
             '(delete it before you make the disc).\n'),
            ("a dry run", PDF_DISC + ["Data/b.pdf", "Data/Руководства/Обзор.pdf"], old, ["--dry-run"], old, False,
             changes + "Dry run: nothing written.\n"),
            ("no settings file: as init writes it", PDF_DISC, None, ["--language", "ru"], PDF_SETTINGS, False,
             "Viewer type pdf: Data holds 2 PDF files, which the disc's PDF reader opens.\n"
             'Added "a.pdf".\nAdded "Руководства\\Установка.pdf".\nWrote "%s" with 2 documents: 2 added, 0 dropped.\n'),
        ]
        for name, files, settings, args, expected, backup, output in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as disc:
                    make_disc(disc, files, settings, autorun=None)
                    ini = os.path.join(disc, "Pagemere.ini")
                    before = os.stat(ini).st_mtime_ns if settings is not None else None
                    result = run("init", disc, "--update", *args)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    text = result.stdout.decode("utf-8")
                    self.assertTrue(text.startswith(output.replace("%s", ini)), text)
                    self.assertEqual("Summary:" in text, "--dry-run" not in args)
                    with open(ini, "rb") as f:
                        self.assertEqual(f.read(), expected)
                    if expected == settings:
                        # Left alone: not even written again.
                        self.assertEqual(os.stat(ini).st_mtime_ns, before)
                    self.assertEqual(sorted(os.listdir(disc)), ["Data", "Pagemere.exe", "Pagemere.ini"] +
                                     (["Pagemere.ini.bak"] if backup else []) + ["Viewer"])
                    if backup:
                        with open(ini + ".bak", "rb") as f:
                            self.assertEqual(f.read(), settings)

    def test_init_update_without_its_documents_folder(self):
        """Without the folder that the entries are relative to, --update can
        tell no document gone or new: it says so, adds and drops nothing and
        leaves the file as it was; the check that follows reports the missing
        folder. A dry run ends there."""
        cases = [
            ("pdf without Data", ["Pagemere.exe", "Viewer/KorvaneReader.exe"], b"en;pdf;Guides\\Setup.pdf", "Data"),
            ("pdfcont without Viewer", ["Pagemere.exe", "Data/a.pdf"], b"en;pdfcont;a.pdf;G\\b.pdf", "Viewer"),
            ("an unknown type without Data", ["Pagemere.exe", "Viewer/a.pdf"], b"en;pdfx;a.pdf", "Data"),
        ]
        for name, files, settings, folder in cases:
            for args in ([], ["--dry-run"]):
                with self.subTest(name, args=args), tempfile.TemporaryDirectory() as disc:
                    make_disc(disc, files, settings, autorun=None)
                    ini = os.path.join(disc, "Pagemere.ini")
                    result = run("init", disc, "--update", *args)
                    self.assertEqual(result.returncode, 1 if not args else 0, result.stderr)
                    text = result.stdout.decode("utf-8")
                    self.assertTrue(text.startswith(
                        'The disc has no folder "%s", so nothing is added or dropped: every entry stays as written.\n'
                        'Nothing to change: "%s" was left as it was.\n' % (folder, ini)), text)
                    self.assertEqual("Summary:" in text, not args)
                    if not args:
                        self.assertIn('The disc has no folder "%s"' % folder, text.split("Findings")[1])
                    with open(ini, "rb") as f:
                        self.assertEqual(f.read(), settings)
                    self.assertNotIn("Pagemere.ini.bak", os.listdir(disc))

    def test_init_update_refuses(self):
        make_disc(self.disc, PDF_DISC, PDF_SETTINGS)
        for args in (["--dry-run"], ["--update", "--force"]):
            with self.subTest(args):
                self.assertEqual(run("init", self.disc, *args).returncode, 2)
        with open(os.path.join(self.disc, "Pagemere.ini"), "rb") as f:
            self.assertEqual(f.read(), PDF_SETTINGS)

    def test_init_update_leaves_a_read_only_file(self):
        """A rename replaces a read-only file on Linux; Pagecheck does not, as
        Windows does not. Root may write any file, so a user that may not
        runs it."""
        make_disc(self.disc, PDF_DISC + ["Data/b.pdf"], PDF_SETTINGS)
        ini = os.path.join(self.disc, "Pagemere.ini")
        os.chmod(ini, 0o444)
        os.chmod(self.disc, 0o777)
        as_user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if os.geteuid() == 0 else []
        result = subprocess.run(as_user + [PAGECHECK, "init", self.disc, "--update"], capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stderr.decode("utf-8"),
                         'Pagecheck: "%s" cannot be written (Permission denied, error 13); it was left as it was.\n'
                         % ini)
        with open(ini, "rb") as f:
            self.assertEqual(f.read(), PDF_SETTINGS)
        with open(ini + ".bak", "rb") as f:
            self.assertEqual(f.read(), PDF_SETTINGS)

    def test_fix(self):
        """What fix prints and writes: each edit with the finding it clears,
        the findings left, the old file as .bak; a dry run writes nothing; a
        file without faults is left alone. The check that follows has none of
        the cleared findings."""
        faulty = "\ufeffru;pdf;a.pdf;Руководства/Установка.pdf;a.pdf;gone.pdf\r\n".encode()
        fixed = "ru;pdf;a.pdf;gone.pdf;Руководства\\Установка.pdf".encode()
        # Without its "/", the entry's folder goes after the documents at the top.
        edits = ('Fixes error byte-order-mark: the byte-order mark is removed.\n'
                 'Fixes warning forward-slash, entry 2 "Руководства/Установка.pdf": '
                 'entry 2 becomes "Руководства\\Установка.pdf"; entry 2 moves after entry 4.\n'
                 'Fixes warning duplicate-entry, entry 3 "a.pdf": entry 3 is removed.\n'
                 'Fixes warning line-break-in-token, entry 4 "gone.pdf\\r\\n": entry 4 becomes "gone.pdf"; '
                 'entry 4 moves after entry 1.\n'
                 'Left to you: error document-missing, entry 4 "gone.pdf\\r\\n"\n'
                 '    There is no such file in "Data", so opening the entry shows an error or nothing: correct the '
                 'entry or copy the document there.\n'
                 'Left to you: note unsigned-program\n')
        cases = [
            ("fixed", faulty, [], fixed, True, edits),
            ("a dry run", faulty, ["--dry-run"], faulty, False, edits),
            ("nothing to fix", PDF_SETTINGS, [], PDF_SETTINGS, False, 'Left to you: note unsigned-program\n'),
        ]
        for name, settings, args, expected, backup, output in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as disc:
                    make_disc(disc, PDF_DISC, settings)
                    ini = os.path.join(disc, "Pagemere.ini")
                    result = run("fix", disc, *args)
                    text = result.stdout.decode("utf-8")
                    self.assertTrue(text.startswith(output.replace("%s", ini)), text)
                    last = ('Wrote "%s" with 3 documents; the old file is "%s.bak" '
                            '(delete it before you make the disc).\n' if backup
                            else "Dry run: nothing written.\n" if args else 'Nothing to fix: "%s" was left as it was.\n')
                    self.assertIn(last.replace("%s", ini), text)
                    self.assertEqual("Summary:" in text, "--dry-run" not in args)
                    self.assertEqual(result.returncode, 1 if backup else 0, text)
                    with open(ini, "rb") as f:
                        self.assertEqual(f.read(), expected)
                    self.assertEqual(os.path.exists(ini + ".bak"), backup)
                    if backup:
                        with open(ini + ".bak", "rb") as f:
                            self.assertEqual(f.read(), settings)
                        # The backup is the one new finding, until it is
                        # deleted as the line that told of it says.
                        report = json.loads(run(disc, "--json").stdout)
                        self.assertEqual([f["code"] for f in report["findings"]],
                                         ["unsigned-program", "document-missing", "leftover-file"])
                        os.remove(ini + ".bak")
                        report = json.loads(run(disc, "--json").stdout)
                        self.assertEqual([f["code"] for f in report["findings"]],
                                         ["unsigned-program", "document-missing"])

    def test_page_menu_kept_current_with_the_settings(self):
        """init --page-menu writes the page beside the settings; init
        --update, init --force and fix write it anew whenever they write the
        settings, under the name of their language, the other's removed; a
        stale page is a warning that fix clears alone, without touching the
        settings; a disc without a page gets none but with --page-menu."""
        def page_links(name):
            with open(os.path.join(self.disc, name), encoding="utf-8") as f:
                return [urllib.parse.unquote(link) for link in re.findall(r'<a href="([^"]*)"', f.read())]

        def check():
            report = json.loads(run(self.disc, "--json").stdout.decode("utf-8"))
            return report["disc"]["pageMenu"], [f for f in report["findings"] if f["code"] == "page-menu-stale"]

        def listing():
            return sorted(os.listdir(self.disc))

        make_disc(self.disc, PDF_DISC, autorun=None)
        ini = os.path.join(self.disc, "Pagemere.ini")
        en, ru = PAGE_MENU["en"], PAGE_MENU["ru"]
        self.assertEqual(check(), (None, []))

        result = run("init", self.disc, "--page-menu")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn('Wrote "%s", the menu as a page for readers without Windows.\n' % os.path.join(self.disc, en),
                      result.stdout.decode("utf-8"))
        self.assertIn("page menu: \"%s\"\n" % en, result.stdout.decode("utf-8"))
        self.assertEqual(page_links(en), ["Data/a.pdf", "Data/Руководства/Установка.pdf"])
        self.assertEqual(check(), (en, []))

        # Settings on the disc: the page alone, the settings byte for byte;
        # what would change them is refused.
        with open(ini, "rb") as f:
            settings = f.read()
        os.remove(os.path.join(self.disc, en))
        result = run("init", self.disc, "--page-menu")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(b"as it was (--update keeps it current)", result.stdout)
        self.assertEqual(check(), (en, []))
        self.assertEqual(run("init", self.disc, "--page-menu", "--language", "ru").returncode, 2)
        with open(ini, "rb") as f:
            self.assertEqual(f.read(), settings)

        # A new document: the update writes the settings, and the page anew.
        make_disc(self.disc, ["Data/b.pdf"], autorun=None)
        self.assertEqual(check(), (en, []))
        self.assertEqual(run("init", self.disc, "--update").returncode, 0)
        self.assertEqual(page_links(en), ["Data/a.pdf", "Data/b.pdf", "Data/Руководства/Установка.pdf"])
        self.assertEqual(check(), (en, []))
        os.remove(ini + ".bak")

        # The settings edited by hand: the page is stale, and fix writes it
        # anew alone, with no backup of the settings.
        with open(ini, "wb") as f:
            f.write("en;pdf;b.pdf;a.pdf;Руководства\\Установка.pdf".encode())
        name, stale = check()
        self.assertEqual((name, [(f["severity"], f["path"], f["fix"]["edits"]) for f in stale]),
                         (en, [("warning", en, [{"edit": "write-page-menu", "name": en}])]))
        self.assertIn('it shows "a.pdf" where the menu shows "b.pdf"', stale[0]["message"])
        dry = run("fix", self.disc, "--dry-run").stdout.decode("utf-8")
        self.assertIn('Fixes warning page-menu-stale: the page menu "%s" is written anew from the settings.\n' % en,
                      dry)
        self.assertEqual(page_links(en), ["Data/a.pdf", "Data/b.pdf", "Data/Руководства/Установка.pdf"])
        result = run("fix", self.disc)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertNotIn(b"Nothing to fix", result.stdout)
        self.assertEqual(page_links(en), ["Data/b.pdf", "Data/a.pdf", "Data/Руководства/Установка.pdf"])
        self.assertEqual(check(), (en, []))
        self.assertNotIn("Pagemere.ini.bak", listing())

        # The language changed: the page of the new name, the other removed.
        self.assertEqual(run("init", self.disc, "--update", "--language", "ru").returncode, 0)
        self.assertEqual(check(), (ru, []))
        self.assertNotIn(en, listing())
        with open(os.path.join(self.disc, ru), encoding="utf-8") as f:
            self.assertIn('<html lang="ru">', f.read())
        os.remove(ini + ".bak")

        # A page left under the other name is stale; fix removes it.
        with open(os.path.join(self.disc, en), "wb") as f:
            f.write(b"<!DOCTYPE html>\n")
        name, stale = check()
        self.assertEqual([f["fix"]["edits"] for f in stale],
                         [[{"edit": "write-page-menu", "name": ru}, {"edit": "remove-page-menu", "name": en}]])
        result = run("fix", self.disc)
        self.assertIn('Removed "%s", the page menu named for another language.\n' % os.path.join(self.disc, en),
                      result.stdout.decode("utf-8"))
        self.assertEqual(check(), (ru, []))
        self.assertNotIn(en, listing())

        # Fix of the settings writes the page too; nothing to change writes neither.
        with open(ini, "wb") as f:
            f.write("ru;pdf;b.pdf;a.pdf;Руководства/Установка.pdf".encode())
        self.assertEqual(run("fix", self.disc).returncode, 0)
        self.assertEqual(check(), (ru, []))
        self.assertEqual(page_links(ru), ["Data/b.pdf", "Data/a.pdf", "Data/Руководства/Установка.pdf"])
        os.remove(ini + ".bak")
        before = os.stat(os.path.join(self.disc, ru)).st_mtime_ns
        self.assertIn(b"Nothing to change", run("init", self.disc, "--update").stdout)
        self.assertEqual(os.stat(os.path.join(self.disc, ru)).st_mtime_ns, before)

        # --force writes the settings anew, and so the page.
        self.assertEqual(run("init", self.disc, "--force").returncode, 0)
        self.assertEqual((page_links(en), check()), (["Data/a.pdf", "Data/b.pdf", "Data/Руководства/Установка.pdf"],
                                                     (en, [])))
        self.assertNotIn(ru, listing())

        # Without a page, writing the settings writes none.
        os.remove(os.path.join(self.disc, en))
        self.assertEqual(run("init", self.disc, "--force", "--language", "ru").returncode, 0)
        self.assertEqual(check(), (None, []))
        self.assertEqual(listing(), ["Data", "Pagemere.exe", "Pagemere.ini", "Viewer"])

    def test_fix_refuses(self):
        make_disc(self.disc, PDF_DISC)
        cases = [
            ("no settings file", ["fix", self.disc], 1, b"no settings file"),
            ("two discs", ["fix", self.disc, self.disc], 2, b"only one disc folder"),
            ("unknown option", ["fix", self.disc, "--force"], 2, b"unknown option --force"),
        ]
        for name, args, status, phrase in cases:
            with self.subTest(name):
                result = run(*args)
                self.assertEqual(result.returncode, status)
                self.assertIn(phrase, result.stderr)
        self.assertEqual(sorted(os.listdir(self.disc)), ["Data", "Pagemere.exe", "Viewer", "autorun.inf"])

    def test_fix_leaves_a_read_only_file(self):
        """As init --update: the backup is written, the read-only file is not."""
        settings = PDF_SETTINGS + b"\r\n"
        make_disc(self.disc, PDF_DISC, settings)
        ini = os.path.join(self.disc, "Pagemere.ini")
        os.chmod(ini, 0o444)
        os.chmod(self.disc, 0o777)
        as_user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if os.geteuid() == 0 else []
        result = subprocess.run(as_user + [PAGECHECK, "fix", self.disc], capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stderr.decode("utf-8"),
                         'Pagecheck: "%s" cannot be written (Permission denied, error 13); it was left as it was.\n'
                         % ini)
        with open(ini, "rb") as f:
            self.assertEqual(f.read(), settings)

    def test_settings_that_cannot_be_read_tell_why(self):
        """A settings file that vanished (a link to nothing) or that is a link
        to a folder, which no one reads, root neither: the check, init
        --update and fix give the system's reason, and leave the link."""
        ini = os.path.join(self.disc, "Pagemere.ini")
        cases = [
            ("a link to nothing", "Data/gone.ini", "No such file or directory, error 2"),
            ("a link to a folder", "Data", "Permission denied, error 13"),
        ]
        for name, target, reason in cases:
            with self.subTest(name):
                make_disc(self.disc, PDF_DISC)
                if os.path.lexists(ini):
                    os.remove(ini)
                os.symlink(target, ini)
                result = run(self.disc, "--json")
                findings = json.loads(result.stdout.decode("utf-8"))["findings"]
                self.assertIn("cannot be read as a whole (%s)" % reason,
                              "".join(f["message"] for f in findings if f["code"] == "settings-unreadable"))
                for args in (["fix", self.disc], ["init", self.disc, "--update"]):
                    result = run(*args)
                    self.assertEqual((result.returncode, result.stderr.decode("utf-8")),
                                     (1, 'Pagecheck: "%s" cannot be read (%s); it was left as it was.\n'
                                      % (ini, reason)), args)
                self.assertEqual(os.readlink(ini), target)

    def test_advice_followed_literally(self):
        """The publisher's moved document: the advice of document-missing,
        followed word for word, clears it and raises nothing else, as fix does."""
        files = PDF_DISC + ["Data/Новинки/Mars.pdf", "Data/Новинки/Astronomy.pdf", "Data/Каталог/Цены.pdf"]
        entries = ["Новинки\\Mars.pdf", "Каталог\\Цены.pdf", "Astronomy.pdf", "a.pdf", "Руководства\\Установка.pdf"]
        make_disc(self.disc, files, ("ru;pdf;" + ";".join(entries)).encode())
        report = json.loads(run(self.disc, "--json").stdout)
        (missing,) = [f for f in report["findings"] if f["code"] == "document-missing"]
        advice = re.search(r'Correct the entry to "(.*)"\. Then move it after entry (\d+) ', missing["message"])
        self.assertIsNotNone(advice, missing["message"])
        # The entry numbers are those of the settings as they were.
        before = entries[int(advice.group(2)) - 1]
        self.assertEqual(entries.pop(missing["entry"] - 1), "Astronomy.pdf")
        entries.insert(entries.index(before) + 1, advice.group(1).replace("\\\\", "\\"))
        with open(os.path.join(self.disc, "Pagemere.ini"), "wb") as f:
            f.write(("ru;pdf;" + ";".join(entries)).encode())
        codes = {f["code"] for f in report["findings"]}
        after_advice = json.loads(run(self.disc, "--json").stdout)
        self.assertNotIn("document-missing", [f["code"] for f in after_advice["findings"]])
        self.assertLessEqual({f["code"] for f in after_advice["findings"]}, codes - {"document-missing"},
                             after_advice["findings"])
        # The fix's own edit says the same.
        self.assertEqual([e["edit"] for e in missing["fix"]["edits"]], ["replace", "move"])

    def test_autorun_advice_followed_literally(self):
        """An autorun.inf that Windows reads nothing from: the init command
        its finding advises, given the disc, writes it anew and clears it,
        the settings left as they were."""
        make_disc(self.disc, PDF_DISC, PDF_SETTINGS)
        with open(os.path.join(self.disc, "autorun.inf"), "wb") as f:
            f.write(b"[other]\r\nopen=Pagemere.exe\r\n")
        report = json.loads(run(self.disc, "--json").stdout)
        (finding,) = [f for f in report["findings"] if f["code"] == "autorun-unreadable"]
        command = re.search(r"\(Pagecheck init([^)]*)\)", finding["message"]).group(1).split()
        result = run("init", self.disc, *command)
        self.assertEqual(result.stderr, b"")
        after = json.loads(run(self.disc, "--json").stdout)
        self.assertNotIn("autorun-unreadable", [f["code"] for f in after["findings"]])
        with open(os.path.join(self.disc, "Pagemere.ini"), "rb") as f:
            self.assertEqual(f.read(), PDF_SETTINGS)

    def test_json_of_merged_findings_and_fixes(self):
        make_disc(self.disc, PDF_DISC, PDF_SETTINGS + b";x.pdf;y.pdf;G/a.pdf")
        report = json.loads(run(self.disc, "--json").stdout)
        missing = [f for f in report["findings"] if f["code"] == "document-missing"]
        self.assertEqual(len(missing), 1, missing)
        self.assertEqual((missing[0]["entry"], missing[0]["entryText"]), (3, "x.pdf"))
        self.assertEqual(missing[0]["entries"], [{"entry": 3, "entryText": "x.pdf"}, {"entry": 4, "entryText": "y.pdf"},
                                                 {"entry": 5, "entryText": "G/a.pdf"}])
        self.assertNotIn("fix", missing[0])
        (slash,) = [f for f in report["findings"] if f["code"] == "forward-slash"]
        # Its folder goes after the other folder, as in the settings' order.
        self.assertEqual(slash["fix"], {"text": 'entry 5 becomes "G\\a.pdf"; entry 5 moves after entry 2', "edits": [
            {"edit": "replace", "token": "entry", "entry": 5, "text": "G\\a.pdf"},
            {"edit": "move", "entry": 5, "after": 2}]})
        self.assertNotIn("entries", slash)

    def test_html_page_beside_the_report(self):
        make_disc(self.disc, PDF_DISC, PDF_SETTINGS + b";missing.pdf")
        page = os.path.join(self.temp.name + "-page.html")
        self.addCleanup(lambda: os.path.exists(page) and os.remove(page))
        text = run(self.disc)
        self.assertEqual(run(self.disc, "--html").returncode, 2)
        # A page that cannot be written fails the run; the report still shows.
        result = run(self.disc, "--html", os.path.join(self.disc, "no folder", "page.html"))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode("utf-8"), 'Pagecheck: "%s" cannot be written '
                         '(No such file or directory, error 2); it was left as it was.\n'
                         % os.path.join(self.disc, "no folder", "page.html"))
        self.assertEqual(result.stdout, text.stdout)
        # Check and init write the page; the output is the report as it is without it.
        for arguments, status in (((self.disc, "--html", page), 1), (("init", self.disc, "--html", page, "--force"), 0)):
            with self.subTest(arguments=arguments):
                if os.path.exists(page):
                    os.remove(page)
                result = run(*arguments)
                self.assertEqual(result.returncode, status, result.stderr)
                with open(page, "rb") as f:
                    self.assertTrue(f.read().startswith(b"<!DOCTYPE html>\n"))
                if arguments[0] == self.disc:
                    self.assertEqual(result.stdout, text.stdout)

    def test_pathological_settings_survive(self):
        cases = [
            ("100,000 nested folders", b"en;pdf;" + b"a\\" * 100000 + b"b.pdf;a.pdf", 1),
            ("a million entries", b"en;pdf" + b";a.pdf" * 1000000, 0),
            ("invalid UTF-8 and zero bytes", b"en;pdf;a.pdf;\xff\xfe\x00;b\x00", 1),
        ]
        make_disc(self.disc, PDF_DISC)
        for name, settings, status in cases:
            with self.subTest(name):
                with open(os.path.join(self.disc, "Pagemere.ini"), "wb") as f:
                    f.write(settings)
                result = run(self.disc, "--json")
                self.assertEqual(result.returncode, status)
                json.loads(result.stdout.decode("utf-8"))
                self.assertEqual(run("init", self.disc, "--update", "--dry-run").returncode, 0)

    def test_long_paths_from_every_disc_name(self):
        folders = "/".join("%d Installation and service manuals, all models and all years" % i for i in range(5))
        make_disc(self.disc, PDF_DISC + ["Data/%s/b.pdf" % folders, "Tools/report.txt"],
                  PDF_SETTINGS + b";" + folders.replace("/", "\\").encode() + b"\\b.pdf")
        self.assertGreater(len(os.path.join(self.disc, "Data", folders, "b.pdf")), 300)
        for disc, cwd in ((self.disc, None), (".", self.disc), ("..", os.path.join(self.disc, "Tools")),
                          (os.path.join(self.disc, "Tools", ".."), None)):
            with self.subTest(disc=disc, cwd=cwd):
                result = run(disc, "--json", cwd=cwd)
                report = json.loads(result.stdout.decode("utf-8"))
                self.assertEqual(report["settings"]["documents"], 3)
                self.assertEqual([(f["severity"], f["code"]) for f in report["findings"]],
                                 [("note", "unsigned-program"), ("warning", "path-too-long")])
                self.assertEqual(result.returncode, 0)

    def test_folder_that_cannot_be_listed(self):
        # Root lists any folder whatever its mode, but none whose path runs
        # past PATH_MAX (4,096 bytes).
        make_disc(self.disc, PDF_DISC, PDF_SETTINGS)
        fd = os.open(os.path.join(self.disc, "Data"), os.O_RDONLY)
        path = os.path.join(self.disc, "Data")
        names = []
        while len(os.fsencode(path)) < 4096:
            names.append("Manuals of the models that were sold until 2009")
            os.mkdir(names[-1], dir_fd=fd)
            inner = os.open(names[-1], os.O_RDONLY, dir_fd=fd)
            os.close(fd)
            fd = inner
            path = os.path.join(path, names[-1])
        os.close(fd)
        result = run(self.disc, "--json")
        self.assertEqual(result.returncode, 1)
        findings = json.loads(result.stdout.decode("utf-8"))["findings"]
        self.assertEqual([(f["severity"], f["code"]) for f in findings],
                         [("note", "unsigned-program"), ("error", "folder-unreadable")])
        self.assertEqual(findings[-1]["message"].split(" cannot be listed ")[0],
                         'The folder "Data\\%s"' % "\\".join(names))
        self.assertIn("(File name too long, error 36)", findings[-1]["message"])

    def test_output_that_cannot_be_written(self):
        make_disc(self.disc, PDF_DISC, PDF_SETTINGS)
        for args in ([self.disc], [self.disc, "--json"], ["--help"]):
            with self.subTest(args=args), open("/dev/full", "wb") as full:
                result = subprocess.run([PAGECHECK, *args], stdout=full, stderr=subprocess.PIPE, timeout=60)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode("utf-8"),
                                 "Pagecheck: the output could not be written (No space left on device, error 28). "
                                 "It is incomplete.\n")


if __name__ == "__main__":
    unittest.main()
