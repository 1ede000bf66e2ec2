#!/usr/bin/env python3
"""Pagecheck.exe, run under Wine as a console program: its exit statuses, its
JSON report read back from a redirected output, a Cyrillic name written as
UTF-8 when the output goes to a file, what it reads from the headers of the
tier's own programs on the disc, a UTF-16 autorun.inf read back, init
--update leaving a read-only file, fix writing through long paths
and leaving a read-only file, init leaving out hidden and system files and
a renamed presentation taking its old place, init adding the autorun entry
of a renamed menu beside its settings and --force replacing it alone,
--version, the HTML page, the same bytes as
the native pagecheck writes, the page menu that init writes and init
--update and fix keep current, as the native pagecheck writes it, paths of more than 300 characters with the disc
named in every way a user names it, a folder that cannot be listed, an
output that cannot be written, and the wait for Enter on a console of its
own (a double-click, a folder dropped on it) that a Command Prompt never
sees."""

import json
import os
import subprocess

import harness
from disc_names import PAGE_MENU

PROGRAM = "checker/Pagecheck.exe"
LAUNCHER = "launcher/Pagestart.exe"
SETTINGS = "ru;pdf;a.pdf;Руководства\\Установка.pdf"
MENU_AUTORUN = "[autorun]\r\nopen=Pagemere.exe\r\nicon=Pagemere.exe\r\n"
# Five folders of 60 characters: a document below them has a path of more
# than 300 characters from any disc folder.
LONG_FOLDERS = "\\".join("%d Installation and service manuals, all models and all years" % i for i in range(5))
# What Pagecheck asks on a console of its own before that console closes.
PROMPT = "Press Enter to close this window."
# The drive letter that a case maps to the disc folder, and one that it maps
# to the case's folder, which holds the disc folder.
DISC_DRIVE = "p:"
CASE_DRIVE = "q:"


def make_unlistable_folder(parent):
    """Makes folders below `parent`, each in the one before, until the last
    is one that nobody can list on this machine, root included: its path
    runs past Linux's PATH_MAX of 4,096 bytes, which Wine and the native
    checker alike run into. (A mode of 000 stops nobody: the tests run as
    root.) Returns the path of the first folder below `parent`."""
    first = "Archive of the manuals that no longer ship"
    fd = os.open(parent, os.O_RDONLY)
    path = str(parent)
    try:
        while len(os.fsencode(path)) < 4096:
            name = first if path == str(parent) else "Manuals of the models that were sold until 2009"
            os.mkdir(name, dir_fd=fd)
            inner = os.open(name, os.O_RDONLY, dir_fd=fd)
            os.close(fd)
            fd = inner
            path += "/" + name
    finally:
        os.close(fd)
    return first


class Pagecheck(harness.WineCase):
    PROGRAMS = (PROGRAM, harness.PAGEMERE, LAUNCHER)

    def setUp(self):
        self.disc = self.make_disc()
        self.disc.add_program(PROGRAM, "Tools/Pagecheck.exe")
        self.disc.add_program(harness.PAGEMERE)
        for name in ("Viewer/KorvaneReader.exe", "Data/a.pdf", "Data/Руководства/Установка.pdf"):
            self.disc.add_file(name)
        self.disc.add_file("autorun.inf", MENU_AUTORUN)

    def program_findings(self):
        """The findings that the tier's unsigned menu gives: a note, and on
        the 64-bit tier a warning."""
        findings = [("note", "unsigned-program")]
        return [("warning", "program-64-bit")] + findings if self.tier == "win64" else findings

    def check(self, arguments, output="Tools/report.txt", directory=None, env=None):
        """Runs Pagecheck through the command interpreter with its output
        redirected to a file on the disc (or another Windows path), in the
        directory given (the disc's by default); returns the exit code and
        the bytes."""
        target = self.disc.win(output) if not output.startswith("Z:") else output
        command = f'"{self.disc.win("Tools/Pagecheck.exe")}" {arguments} > "{target}" 2> "{self.disc.win("Tools/errors.txt")}"'
        answer = self.run_program(self.disc, f'cmd.exe /s /c "{command}"', directory=directory, inject=False,
                                  timeout=30.0, env=env)
        self.assertEqual(answer["message_boxes"], [])
        return answer["exit_code"], self.disc.path(output).read_bytes() if target != output else b""

    def check_tracing_file_calls(self, arguments, directory=None):
        """check() with Wine tracing the file calls: it sees paths of MAX_PATH
        or more, none of them without "\\?\"."""
        result = self.check(arguments, directory=directory,
                            env={"WINEDEBUG": f"{harness.CRASH_CHANNELS},{harness.FILE_CALLS_CHANNEL}"})
        self.assertTrue(any(cut or len(path) >= harness.MAX_PATH
                            for _, path, cut in harness.traced_paths(self.last_errors)), "no long path traced")
        self.assertEqual(harness.long_paths_without_prefix(self.last_errors), [])
        return result

    def test_html_page_is_the_native_checkers(self):
        # Texts of every kind: Cyrillic, markup, an entry with a line break,
        # a document that is missing; and a medium for the bar.
        self.disc.add_file("Pagemere.ini", (SETTINGS + ";<b>&amp'\"</b>.pdf;a.pdf\r\n").encode())
        self.disc.add_file("Data/<i>.pdf")
        autorun = MENU_AUTORUN + "label=Каталог & <Co>\r\n"
        self.disc.add_file("autorun.inf", b"\xff\xfe" + autorun.encode("utf-16-le"))
        # Both pages and the report beside the disc, not on it.
        pages = self.disc.case_dir / "pages"
        pages.mkdir()
        windows = harness.wineenv.to_windows_path(pages / "windows.html")
        report = harness.wineenv.to_windows_path(pages / "report.txt")
        command = f'"{self.disc.win("Tools/Pagecheck.exe")}" "{self.disc.win()}" --media cd --html "{windows}" > "{report}"'
        # The time of the check, from the environment as each system reads it.
        epoch = {"SOURCE_DATE_EPOCH": "1766015000"}
        answer = self.run_program(self.disc, f'cmd.exe /s /c "{command}"', inject=False, timeout=30.0, env=epoch)
        self.assertEqual(answer["exit_code"], 1)
        native = subprocess.run([os.environ["PAGEMERE_NATIVE_PAGECHECK"], str(self.disc.path()), "--media", "cd",
                                 "--html", str(pages / "native.html")], capture_output=True, timeout=60,
                                env=dict(os.environ, **epoch))
        self.assertEqual(native.returncode, 1, native.stderr)
        page = (pages / "windows.html").read_bytes()
        self.assertEqual(page, (pages / "native.html").read_bytes())
        self.assertIn("Каталог &amp; &lt;Co&gt;".encode(), page)
        self.assertIn(b" on 2025-12-17 23:43 UTC.</p></footer>", page)
        # The report still goes to the output as text.
        self.assertIn(b"Summary: ", (pages / "report.txt").read_bytes())

    def test_exit_statuses(self):
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        for arguments, status in ((f'"{self.disc.win()}"', 0),
                                  (f'check "{self.disc.win()}" --menu Catalogue.exe', 1),
                                  (f'"{self.disc.win("Nowhere")}"', 2),
                                  ("--fast", 2)):
            with self.subTest(arguments=arguments):
                self.assertEqual(self.check(arguments)[0], status)
        # init shows the usage for its help switch, as check does.
        status, output = self.check(f'init "{self.disc.win()}" --help')
        self.assertEqual(status, 0)
        self.assertTrue(output.startswith(b"Usage: Pagecheck [check] DISC"), output)

    def test_image_file_asks_for_the_mounted_drive(self):
        """Windows reads a disc image itself once it is mounted: given an
        image file, Pagecheck says to check the image's drive."""
        self.disc.add_file("Catalogue.iso", bytes(16 * 2048) + b"\x01CD001\x01" + bytes(2041))
        status, _ = self.check(f'"{self.disc.win("Catalogue.iso")}"')
        self.assertEqual(status, 2)
        message = self.disc.path("Tools/errors.txt").read_bytes().decode("utf-8")
        self.assertIn('Catalogue.iso" is a file, not a disc folder.', message)
        self.assertIn("double-click it) and check its drive, such as Pagecheck E:", message)

    def test_own_console_waits_for_enter(self):
        """Double-clicked and the folder dialog cancelled, it says how to start
        again, with a folder dropped on it its report; then it waits for Enter on its own console
        and ends with its status once Enter is pressed. Started on a console
        that it shares, as from a Command Prompt, it ends at once."""
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        program = f'"{self.disc.win("Tools/Pagecheck.exe")}"'
        # Double-clicked, it asks for the folder first: cancelled, it says how to start again.
        for name, arguments, shown, status in (("double-click", "", "No disc folder was chosen", 2),
                                               ("folder dropped", f' "{self.disc.win()}"', "The check found ", 0)):
            with self.subTest(name):
                answer = self.drive(self.disc, "console", "--command", program + arguments, "--own",
                                    "--folder", "cancel", "--prompt", PROMPT, "--dir", self.disc.win("Tools"),
                                    "--settle-ms", int(5000 * self.patience),
                                    "--timeout-ms", int(30000 * self.patience), timeout=60)
                self.assertFalse(answer["timed_out"], answer["screen"])
                self.assertFalse(answer["ended_before_enter"], answer["screen"])
                self.assertTrue(answer["prompted"], answer["screen"])
                self.assertIn(shown, answer["screen"])
                self.assertEqual(answer["exit_code"], status)
        answer = self.drive(self.disc, "console", "--command", f'{program} "{self.disc.win()}"',
                            "--dir", self.disc.win("Tools"), "--timeout-ms", int(30000 * self.patience), timeout=60)
        self.assertFalse(answer["timed_out"], answer["screen"])
        self.assertEqual(answer["exit_code"], 0)
        self.assertIn("Summary: ", answer["screen"])
        self.assertNotIn(PROMPT, answer["screen"])

    def test_json_report_read_back(self):
        self.disc.add_file("Pagemere.ini", (SETTINGS + ";missing.pdf").encode())
        status, output = self.check(f'"{self.disc.win()}" --json')
        self.assertEqual(status, 1)
        report = json.loads(output.decode("utf-8"))
        self.assertEqual(report["settings"], {"language": "ru", "russian": True, "viewerType": "pdf", "documents": 3})
        self.assertEqual([(i["level"], i["text"], i["kind"], i["entry"]) for i in report["menu"]],
                         [(1, "a.pdf", "document", 1), (1, "missing.pdf", "document", 3),
                          (1, "Руководства", "group", 2), (2, "Установка.pdf", "document", 2)])
        self.assertEqual([(f["severity"], f["code"], f.get("entry")) for f in report["findings"]][-2:],
                         [("error", "document-missing", 3), ("note", "order-differs", 3)])
        self.assertEqual([(f["severity"], f["code"]) for f in report["findings"]][:-2], self.program_findings())

    def test_programs_read_from_the_disc(self):
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        self.disc.add_program(LAUNCHER)
        self.disc.add_program(PROGRAM)
        status, output = self.check(f'"{self.disc.win()}" --json')
        self.assertEqual(status, 0)
        findings = [(f["severity"], f["code"]) for f in json.loads(output.decode("utf-8"))["findings"]]
        self.assertEqual(findings, self.program_findings() + [("note", "unsigned-program")] * 2)

        self.disc.add_file("Pagemere.exe", b"MZ" + bytes(100))
        status, output = self.check(f'"{self.disc.win()}" --json')
        self.assertEqual(status, 1)
        findings = [(f["severity"], f["code"]) for f in json.loads(output.decode("utf-8"))["findings"]]
        self.assertEqual(findings, [("error", "program-not-windows"), ("note", "unsigned-program"),
                                    ("note", "unsigned-program")])

    def test_cyrillic_name_redirected_as_utf8(self):
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        status, output = self.check(f'"{self.disc.win()}"')
        self.assertEqual(status, 0)
        self.assertIn("    Установка.pdf\n", output.decode("utf-8"))

    def test_autorun_target_missing_in_utf16(self):
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        self.disc.path("autorun.inf").unlink()
        self.disc.add_file("AutoRun.inf", b"\xff\xfe" + "[AutoRun]\r\nopen=Каталог.exe\r\nicon=Pagemere.exe,0\r\n"
                           "label=Руководства\r\n".encode("utf-16-le"))
        status, output = self.check(f'"{self.disc.win()}" --json')
        self.assertEqual(status, 1)
        report = json.loads(output.decode("utf-8"))
        # The label is not the disc folder's name: a note that names both.
        self.assertEqual([(f["severity"], f["code"]) for f in report["findings"]],
                         self.program_findings() + [("error", "autorun-target-missing"),
                                                    ("note", "autorun-label-differs")])
        self.assertIn('"Каталог.exe"', report["findings"][-2]["message"])
        self.assertIn('names the disc "Руководства" and its folder is named "disc"', report["findings"][-1]["message"])
        self.assertEqual(report["disc"]["autorun"],
                         {"starts": "Каталог.exe", "label": "Руководства", "icon": "Pagemere.exe,0"})
        status, output = self.check(f'"{self.disc.win()}"')
        self.assertIn('  autorun: starts "Каталог.exe"\n  label:   "Руководства"\n', output.decode("utf-8"))

    def test_init_update_leaves_a_read_only_file(self):
        """init --update leaves a read-only settings file (Wine shows a file
        without write permission with the read-only attribute) as it was,
        with the system's reason; the old file is kept as .bak first. What
        --update adds and drops is the native checker's test."""
        old = "ru;pdf;Руководства\\Установка.pdf;a.pdf;gone.pdf".encode()
        self.disc.add_file("Pagemere.ini", old)
        self.disc.path("Pagemere.ini").chmod(0o444)
        self.disc.add_file("Data/b.pdf")
        ini = self.disc.win("Pagemere.ini")
        command = f'"{self.disc.win("Tools/Pagecheck.exe")}" init "{self.disc.win()}" --update'
        answer = self.run_program(self.disc, f'cmd.exe /s /c "{command} > "{self.disc.win("Tools/out.txt")}" 2>&1"',
                                  inject=False, timeout=30.0)
        output = self.disc.path("Tools/out.txt").read_bytes().decode("utf-8")
        self.assertEqual(answer["exit_code"], 1, output)
        self.assertIn(f'Pagecheck: "{ini}" cannot be written (', output)
        self.assertIn(", error 5); it was left as it was.\n", output)
        self.assertEqual(self.disc.path("Pagemere.ini").read_bytes(), old)
        self.assertEqual(self.disc.path("Pagemere.ini.bak").read_bytes(), old)
        self.assertFalse(self.disc.path("Pagemere.ini.tmp").exists())

    def run_init(self, arguments):
        """Runs Pagecheck init through the command interpreter, its output
        and errors to one file; returns the exit code and that text."""
        command = f'"{self.disc.win("Tools/Pagecheck.exe")}" init "{self.disc.win()}" {arguments}'
        answer = self.run_program(self.disc, f'cmd.exe /s /c "{command} > "{self.disc.win("Tools/out.txt")}" 2>&1"',
                                  inject=False, timeout=30.0)
        return answer["exit_code"], self.disc.path("Tools/out.txt").read_bytes().decode("utf-8")

    def test_init_leaves_out_hidden_and_system_files(self):
        """Files that Explorer hides (the hidden or system attribute, set
        with attrib as a user sets it) and a hidden folder's documents are
        no documents for init, nor do they count for the viewer type; the
        presentation beside the PDF files opens in the user's program."""
        self.disc.path("Data/a.pdf").unlink()
        for name in ("Data/Hidden.pdf", "Data/System.pdf", "Data/Old/Archive.pdf", "Data/Show.pptx",
                     "Data/Thumbs.db", "Data/Notes.docx"):
            self.disc.add_file(name)
        for name, flags in (("Data\\Hidden.pdf", "+h"), ("Data\\System.pdf", "+s"), ("Data\\Old", "+h")):
            command = f'attrib {flags} "{self.disc.win(name)}"'
            self.assertEqual(self.run_program(self.disc, f'cmd.exe /s /c "{command}"', inject=False,
                                              timeout=30.0)["exit_code"], 0)
        status, output = self.run_init("--all")
        self.assertEqual(status, 0, output)
        self.assertEqual(self.disc.path("Pagemere.ini").read_bytes(),
                         "en;pdf;Notes.docx;Show.pptx;Руководства\\Установка.pdf".encode())
        self.assertTrue(output.startswith(
            "Viewer type pdf: Data holds 1 PDF file and 1 presentation, and the disc's PDF reader opens the PDF "
            "files; 1 presentation (.pptx) will open in the user's own presentation program; 1 other document "
            "(.docx) will open in the user's own programs.\n"), output)

    def test_init_update_renames_in_place(self):
        """A presentation renamed for the new year takes its old entry's
        place, and init says so; the check after it raises nothing about it."""
        self.disc.add_file("Pagemere.ini", "en;pdf;a.pdf;Show 2025.pptx;Руководства\\Установка.pdf".encode())
        self.disc.add_file("Data/Show 2026.pptx")
        status, output = self.run_init("--update --json")
        self.assertEqual(status, 0, output)
        self.assertTrue(output.startswith(
            "Viewer type pdf: 1 presentation (.pptx) will open in the user's own "
            "presentation program.\n"
            'Renamed "Show 2025.pptx" to "Show 2026.pptx".\n'), output)
        self.assertEqual(self.disc.path("Pagemere.ini").read_bytes(),
                         "en;pdf;a.pdf;Show 2026.pptx;Руководства\\Установка.pdf".encode())
        report = json.loads(output[output.index("{"):])
        self.assertEqual([(f["code"], f.get("entry")) for f in report["findings"] if f["code"] != "unsigned-program"
                          and f["code"] != "program-64-bit"],
                         [("association-needed", 2), ("leftover-file", None)])

    def test_fix_through_long_paths_and_a_read_only_file(self):
        """fix writes a disc's settings file whose path runs past 300
        characters, the old one kept as .bak; a read-only settings file is
        left as it was, with the system's reason, as init leaves it."""
        disc = LONG_FOLDERS + "\\Disc"
        for name in ("Data/a.pdf", "Data/Руководства/Установка.pdf"):
            self.disc.add_file(disc.replace("\\", "/") + "/" + name)
        faulty = "ru;pdf;a.pdf;Руководства/Установка.pdf\r\n".encode()
        ini = disc.replace("\\", "/") + "/Pagemere.ini"
        self.disc.add_file(ini, faulty)
        self.assertGreater(len(self.disc.win(disc + "\\Pagemere.ini")), 300)
        status, output = self.check_tracing_file_calls(f'fix "{self.disc.win(disc)}"')
        text = output.decode("utf-8")
        self.assertIn('Fixes warning forward-slash, entry 2 "Руководства/Установка.pdf\\r\\n": entry 2 becomes '
                      '"Руководства\\Установка.pdf".\n', text)
        self.assertIn(f'Wrote "{self.disc.win(disc)}\\Pagemere.ini" with 2 documents; the old file is ', text)
        self.assertEqual(status, 1, text)  # the disc has no menu program
        self.assertEqual(self.disc.path(ini).read_bytes(), SETTINGS.encode())
        self.assertEqual(self.disc.path(ini + ".bak").read_bytes(), faulty)

        self.disc.add_file(ini, faulty)
        self.disc.path(ini).chmod(0o444)
        status, output = self.check(f'fix "{self.disc.win(disc)}"')
        errors = self.disc.path("Tools/errors.txt").read_bytes().decode("utf-8")
        self.assertEqual(status, 1, errors)
        self.assertIn(f'Pagecheck: "{self.disc.win(disc)}\\Pagemere.ini" cannot be written (', errors)
        self.assertIn(", error 5); it was left as it was.\n", errors)
        self.assertEqual(self.disc.path(ini).read_bytes(), faulty)
        self.assertFalse(self.disc.path(ini[:-4] + ".tmp").exists())

    def test_fix_refuses_settings_held_by_another_program(self):
        """A settings file that another program holds without sharing cannot
        be read: fix tells Windows' reason (ERROR_SHARING_VIOLATION) and
        leaves it as it was."""
        self.disc.add_file("Data/a.pdf")
        faulty = b"en;pdf;a.pdf\r\n"
        self.disc.add_file("Pagemere.ini", faulty)
        with self.holding(self.disc, "Pagemere.ini", "read", "none"):
            status, output = self.check(f'fix "{self.disc.win()}"')
        errors = self.disc.path("Tools/errors.txt").read_bytes().decode("utf-8")
        self.assertEqual(status, 1, errors)
        self.assertIn(f'Pagecheck: "{self.disc.win()}\\Pagemere.ini" cannot be read (', errors)
        self.assertIn(", error 32); it was left as it was.\n", errors)
        self.assertEqual(self.disc.path("Pagemere.ini").read_bytes(), faulty)

    def test_init_autorun_of_a_renamed_menu(self):
        """init --menu --autorun beside settings that exist (in capitals, as
        Windows finds them) writes only autorun.inf for that menu, in the
        settings' language; --json gives the check alone on the output."""
        self.disc.add_program(harness.PAGEMERE, "Catalogue.exe")
        self.disc.path("Pagemere.exe").unlink()
        self.disc.path("autorun.inf").unlink()
        hand_ordered = "ru;pdf;Руководства\\Установка.pdf;a.pdf".encode()
        self.disc.add_file("CATALOGUE.INI", hand_ordered)
        status, output = self.check(f'init "{self.disc.win()}" --menu Catalogue.exe --autorun --label Disc --json')
        errors = self.disc.path("Tools/errors.txt").read_bytes().decode("utf-8")
        self.assertEqual(status, 0, errors)
        self.assertIn(f'Left "{self.disc.win("CATALOGUE.INI")}" as it was', errors)
        self.assertEqual(self.disc.path("CATALOGUE.INI").read_bytes(), hand_ordered)
        autorun = "[autorun]\r\nopen=Catalogue.exe\r\nicon=Catalogue.exe\r\nlabel=Disc\r\naction=Открыть меню документов\r\n"
        self.assertEqual(self.disc.path("autorun.inf").read_bytes(), b"\xff\xfe" + autorun.encode("utf-16-le"))
        report = json.loads(output.decode("utf-8"))
        # The menu shows a.pdf before the folder listed first: the order
        # note; the label given is not the folder's name "disc": its note.
        self.assertEqual([(f["severity"], f["code"], f.get("path")) for f in report["findings"]],
                         [finding + ("Catalogue.exe",) for finding in self.program_findings()] +
                         [("note", "order-differs", None), ("note", "autorun-label-differs", "autorun.inf")])
        native = subprocess.run([os.environ["PAGEMERE_NATIVE_PAGECHECK"], "--version"], capture_output=True, timeout=60)
        self.assertEqual(report["version"].encode(), native.stdout.split()[1])
        self.assertEqual(self.check("--version"), (0, native.stdout))
        # --force replaces the autorun entry alone: the settings keep their bytes.
        status, output = self.check(f'init "{self.disc.win()}" --menu Catalogue.exe --autorun --label "Catalogue 2026" '
                                    '--force')
        self.assertEqual(status, 0, self.disc.path("Tools/errors.txt").read_bytes())
        self.assertEqual(self.disc.path("CATALOGUE.INI").read_bytes(), hand_ordered)
        self.assertEqual(self.disc.path("autorun.inf").read_bytes(),
                         b"\xff\xfe" + autorun.replace("label=Disc", "label=Catalogue 2026").encode("utf-16-le"))

    def test_init_page_menu_kept_current(self):
        """init --page-menu writes the page that the native checker writes
        (the native check finds it current), on names with blanks, Cyrillic,
        "#", "%" and "&"; init --update writes it anew with the settings;
        fix writes a stale one anew and removes the page named for the menu
        of the other language, and leaves a read-only one, as DeleteFileW
        does, with the system's reason."""
        for name in ("Data/Price  list #2.pdf", "Data/100% & more.pdf"):
            self.disc.add_file(name)
        en, ru = PAGE_MENU["en"], PAGE_MENU["ru"]
        status, output = self.run_init("--page-menu --language ru")
        self.assertEqual(status, 0, output)
        self.assertIn(f'Wrote "{self.disc.win(ru)}", the menu as a page for readers without Windows.\n', output)
        self.assertEqual(harness.native_page_menu(self.disc.path()), (ru, []))
        self.assertIn('href="Data/Price%20%20list%20%232.pdf"', self.disc.path(ru).read_text(encoding="utf-8"))

        self.disc.add_file("Data/Новинка.pdf")
        status, output = self.run_init("--update")
        self.assertEqual(status, 0, output)
        self.assertIn("Новинка.pdf", self.disc.path(ru).read_text(encoding="utf-8"))
        self.assertEqual(harness.native_page_menu(self.disc.path()), (ru, []))

        # A hand edit to English, and the Russian page left: fix writes the
        # English one and removes the other; a read-only one stays.
        settings = self.disc.path("Pagemere.ini").read_bytes().replace(b"ru;", b"en;", 1)
        self.disc.add_file("Pagemere.ini", settings)
        self.disc.path(ru).chmod(0o444)
        status, output = self.check(f'fix "{self.disc.win()}"')
        errors = self.disc.path("Tools/errors.txt").read_bytes().decode("utf-8")
        self.assertEqual(status, 1, errors)
        self.assertIn(f'Wrote "{self.disc.win(en)}"', output.decode("utf-8"))
        self.assertIn(f'Pagecheck: "{self.disc.win(ru)}", the page menu named for another language, cannot be '
                      'removed (', errors)
        self.assertIn(", error 5); it was left as it was.\n", errors)
        self.assertTrue(self.disc.path(ru).exists())
        self.disc.path(ru).chmod(0o644)
        status, output = self.check(f'fix "{self.disc.win()}"')
        self.assertEqual(status, 0, self.disc.path("Tools/errors.txt").read_bytes())
        self.assertIn(f'Removed "{self.disc.win(ru)}", the page menu named for another language.\n',
                      output.decode("utf-8"))
        self.assertFalse(self.disc.path(ru).exists())
        self.assertEqual(harness.native_page_menu(self.disc.path()), (en, []))
        self.assertEqual(self.disc.path("Pagemere.ini").read_bytes(), settings)

    def map_drive(self, drive, folder):
        """Maps a drive ("p:") to a host folder until the case ends."""
        link = self.wine.prefix / "dosdevices" / drive
        if link.is_symlink():
            link.unlink()
        link.symlink_to(folder)
        self.addCleanup(link.unlink)

    def run_in_cmd(self, commands):
        """Runs commands through the command interpreter in the disc's
        folder and returns its exit code."""
        answer = self.run_program(self.disc, f'cmd.exe /s /c "{commands}"', inject=False, timeout=30.0)
        self.assertEqual(answer["message_boxes"], [])
        return answer["exit_code"]

    def test_drive_alone_is_its_root(self):
        """A drive letter and a colon alone name the drive's root, whatever
        folder of that drive is current (a Command Prompt keeps one for each
        drive); a drive-relative path keeps its meaning, from that folder."""
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        self.map_drive(DISC_DRIVE, self.disc.root)
        self.map_drive(CASE_DRIVE, self.disc.case_dir)
        pagecheck = self.disc.win("Tools/Pagecheck.exe")
        report = self.disc.win("Tools/report.json")
        for current, disc in ((f"{DISC_DRIVE}\\Data", DISC_DRIVE.upper()),
                              (f"{CASE_DRIVE}\\disc\\Data", f"{CASE_DRIVE}..")):
            with self.subTest(current=current, disc=disc):
                status = self.run_in_cmd(f'cd /d {current} & cd /d C:\\ & "{pagecheck}" {disc} --json > "{report}"')
                output = self.disc.path("Tools/report.json").read_bytes()
                self.assertEqual(status, 0, output)
                self.assertEqual(json.loads(output.decode("utf-8"))["settings"]["documents"], 2)
        # init writes at the root too, and names what it wrote below it.
        status = self.run_in_cmd(f'cd /d {DISC_DRIVE}\\Data & cd /d C:\\ & "{pagecheck}" init {DISC_DRIVE} --force '
                                 f'> "{report}"')
        output = self.disc.path("Tools/report.json").read_bytes().decode("utf-8")
        self.assertEqual(status, 0, output)
        self.assertIn(f'Wrote "{DISC_DRIVE}\\Pagemere.ini" with 2 documents', output)
        self.assertFalse(self.disc.path("Data/Pagemere.ini").exists())

    def attributes(self, relative):
        """The attribute letters that attrib shows for a file of the disc."""
        listing = self.disc.win("Tools/attrib.txt")
        self.assertEqual(self.run_in_cmd(f'attrib "{self.disc.win(relative)}" > "{listing}"'), 0)
        line = self.disc.path("Tools/attrib.txt").read_bytes().decode("utf-8", errors="replace")
        # One letter a column before the path: "AS  H        Z:\\...".
        return set(line.split(self.disc.win(relative))[0].replace(" ", ""))

    def test_init_replaces_hidden_system_files(self):
        """init --force replaces a hidden system autorun.inf with one that is
        hidden and system too, and goes past a hidden temporary file that a
        run cut short left behind."""
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        # Wine's attrib takes the last of several switches only: one at a time.
        autorun = self.disc.win("autorun.inf")
        self.assertEqual(self.run_in_cmd(f'attrib +h "{autorun}" & attrib +s "{autorun}"'), 0)
        self.assertLessEqual({"H", "S"}, self.attributes("autorun.inf"))
        status, _ = self.check(f'init "{self.disc.win()}" --autorun --force')
        self.assertEqual(status, 0, self.disc.path("Tools/errors.txt").read_bytes())
        self.assertNotEqual(self.disc.path("autorun.inf").read_bytes(), MENU_AUTORUN.encode())
        self.assertLessEqual({"H", "S"}, self.attributes("autorun.inf"))

        # Windows' CreateFileW refuses to overwrite a hidden file unless asked
        # for its attributes; Wine overwrites it, so under Wine this part
        # shows only that the leftover goes.
        self.disc.add_file("Pagemere.ini.tmp", "cut short")
        self.assertEqual(self.run_in_cmd(f'attrib +h "{self.disc.win("Pagemere.ini.tmp")}"'), 0)
        status, _ = self.check(f'init "{self.disc.win()}" --force')
        self.assertEqual(status, 0, self.disc.path("Tools/errors.txt").read_bytes())
        self.assertFalse(self.disc.path("Pagemere.ini.tmp").exists())

    def test_long_paths_from_every_disc_name(self):
        document = LONG_FOLDERS + "\\Установка.pdf"
        self.disc.add_file("Data/" + document.replace("\\", "/"))
        self.disc.add_file("Pagemere.ini", (SETTINGS + ";" + document).encode())
        self.assertGreater(len(self.disc.win("Data\\" + document)), 300)
        self.map_drive(DISC_DRIVE, self.disc.root)
        for arguments, directory in ((f'"{self.disc.win()}"', None), (".", None), ("..", self.disc.win("Tools")),
                                     (f'"{self.disc.win("Tools")}\\.."', None), (DISC_DRIVE.upper(), None)):
            with self.subTest(disc=arguments, directory=directory):
                status, output = self.check_tracing_file_calls(arguments + " --json", directory=directory)
                report = json.loads(output.decode("utf-8"))
                self.assertEqual(report["settings"]["documents"], 3)
                # The menu cannot open it from a drive's root either: a warning, not a missing file.
                self.assertEqual([(f["severity"], f["code"]) for f in report["findings"]],
                                 self.program_findings() + [("warning", "path-too-long")])
                self.assertEqual(status, 0)
        # init writes through the same paths: a temporary file, then a rename.
        self.disc.path("Pagemere.ini").unlink()
        status, output = self.check_tracing_file_calls("init ..", directory=self.disc.win("Tools"))
        self.assertEqual(status, 0)
        self.assertIn(";" + document + ";", self.disc.path("Pagemere.ini").read_bytes().decode("utf-8") + ";")
        self.assertIn('Wrote "..\\Pagemere.ini" with 3 documents.', output.decode("utf-8"))

    def test_folder_that_cannot_be_listed(self):
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        first = make_unlistable_folder(self.disc.path("Data"))
        status, output = self.check(f'"{self.disc.win()}" --json')
        self.assertEqual(status, 1)
        findings = json.loads(output.decode("utf-8"))["findings"]
        self.assertEqual([(f["severity"], f["code"]) for f in findings],
                         self.program_findings() + [("error", "folder-unreadable")])
        self.assertRegex(findings[-1]["message"], r'^The folder "Data\\%s\\.+" cannot be listed \(.+\)' % first)

    def test_output_that_cannot_be_written(self):
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        status, _ = self.check(f'"{self.disc.win()}"', output="Z:\\dev\\full")
        self.assertEqual(status, 1)
        errors = self.disc.path("Tools/errors.txt").read_bytes().decode("utf-8")
        self.assertRegex(errors, r"^Pagecheck: the output could not be written \(.+, error \d+\)\. It is incomplete\.\r?\n$")


if __name__ == "__main__":
    harness.main()
