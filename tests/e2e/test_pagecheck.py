#!/usr/bin/env python3
"""Pagecheck.exe, run under Wine as a console program: its exit statuses, its
JSON report read back from a redirected output, a Cyrillic name written as
UTF-8 when the output goes to a file, what it reads from the headers of the
tier's own programs on the disc, a UTF-16 autorun.inf read back, paths of
more than 300 characters with the disc named in every way a user names it,
a folder that cannot be listed, and an output that cannot be written."""

import json
import os

import harness

PROGRAM = "checker/Pagecheck.exe"
LAUNCHER = "launcher/Pagestart.exe"
SETTINGS = "ru;pdf;a.pdf;Руководства\\Установка.pdf"
MENU_AUTORUN = "[autorun]\r\nopen=Pagemere.exe\r\nicon=Pagemere.exe\r\n"
# Five folders of 60 characters: a document below them has a path of more
# than 300 characters from any disc folder.
LONG_FOLDERS = "\\".join("%d Installation and service manuals, all models and all years" % i for i in range(5))
# The drive letter that a case maps to the disc folder.
DISC_DRIVE = "p:"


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

    def check(self, arguments, output="Tools/report.txt", directory=None):
        """Runs Pagecheck through the command interpreter with its output
        redirected to a file on the disc (or another Windows path), in the
        directory given (the disc's by default); returns the exit code and
        the bytes."""
        target = self.disc.win(output) if not output.startswith("Z:") else output
        command = f'"{self.disc.win("Tools/Pagecheck.exe")}" {arguments} > "{target}" 2> "{self.disc.win("Tools/errors.txt")}"'
        answer = self.run_program(self.disc, f'cmd.exe /s /c "{command}"', directory=directory, inject=False,
                                  timeout=30.0)
        self.assertEqual(answer["message_boxes"], [])
        return answer["exit_code"], self.disc.path(output).read_bytes() if target != output else b""

    def test_exit_statuses(self):
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        for arguments, status in ((f'"{self.disc.win()}"', 0),
                                  (f'check "{self.disc.win()}" --menu Catalogue.exe', 1),
                                  (f'"{self.disc.win("Nowhere")}"', 2),
                                  ("--fast", 2)):
            with self.subTest(arguments=arguments):
                self.assertEqual(self.check(arguments)[0], status)

    def test_json_report_read_back(self):
        self.disc.add_file("Pagemere.ini", (SETTINGS + ";missing.pdf").encode())
        status, output = self.check(f'"{self.disc.win()}" --json')
        self.assertEqual(status, 1)
        report = json.loads(output.decode("utf-8"))
        self.assertEqual(report["settings"], {"language": "ru", "russian": True, "viewerType": "pdf", "documents": 3})
        self.assertEqual([(i["level"], i["text"], i["kind"]) for i in report["menu"]],
                         [(1, "a.pdf", "document"), (1, "missing.pdf", "document"), (1, "Руководства", "group"),
                          (2, "Установка.pdf", "document")])
        self.assertEqual([(f["severity"], f["code"]) for f in report["findings"]],
                         self.program_findings() + [("error", "document-missing")])
        self.assertEqual(report["findings"][-1]["entry"], 3)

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
        self.assertEqual([(f["severity"], f["code"]) for f in report["findings"]],
                         self.program_findings() + [("error", "autorun-target-missing")])
        self.assertIn('"Каталог.exe"', report["findings"][-1]["message"])
        self.assertEqual(report["disc"]["autorun"],
                         {"starts": "Каталог.exe", "label": "Руководства", "icon": "Pagemere.exe,0"})
        status, output = self.check(f'"{self.disc.win()}"')
        self.assertIn('  autorun: starts "Каталог.exe"\n  label:   "Руководства"\n', output.decode("utf-8"))


    def map_disc_drive(self):
        """Maps the drive DISC_DRIVE to the disc folder until the case ends."""
        link = self.wine.prefix / "dosdevices" / DISC_DRIVE
        if link.is_symlink():
            link.unlink()
        link.symlink_to(self.disc.root)
        self.addCleanup(link.unlink)

    def test_long_paths_from_every_disc_name(self):
        document = LONG_FOLDERS + "\\Установка.pdf"
        self.disc.add_file("Data/" + document.replace("\\", "/"))
        self.disc.add_file("Pagemere.ini", (SETTINGS + ";" + document).encode())
        self.assertGreater(len(self.disc.win("Data\\" + document)), 300)
        self.map_disc_drive()
        for arguments, directory in ((f'"{self.disc.win()}"', None), (".", None), ("..", self.disc.win("Tools")),
                                     (f'"{self.disc.win("Tools")}\\.."', None), (DISC_DRIVE.upper(), None)):
            with self.subTest(disc=arguments, directory=directory):
                status, output = self.check(arguments + " --json", directory=directory)
                report = json.loads(output.decode("utf-8"))
                self.assertEqual(report["settings"]["documents"], 3)
                # The menu cannot open it from a drive's root either: a warning, not a missing file.
                self.assertEqual([(f["severity"], f["code"]) for f in report["findings"]],
                                 self.program_findings() + [("warning", "path-too-long")])
                self.assertEqual(status, 0)
        # init writes through the same paths: a temporary file, then a rename.
        self.disc.path("Pagemere.ini").unlink()
        status, output = self.check("init ..", directory=self.disc.win("Tools"))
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
        self.assertRegex(errors, r"^Pagecheck: the output could not be written: .+\. It is incomplete\.\r?\n$")


if __name__ == "__main__":
    harness.main()
