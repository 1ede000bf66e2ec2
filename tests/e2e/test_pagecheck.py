#!/usr/bin/env python3
"""Pagecheck.exe, run under Wine as a console program: its exit statuses, its
JSON report read back from a redirected output, a Cyrillic name written as
UTF-8 when the output goes to a file, what it reads from the headers of the
tier's own programs on the disc, and a UTF-16 autorun.inf read back."""

import json

import harness

PROGRAM = "checker/Pagecheck.exe"
LAUNCHER = "launcher/Pagestart.exe"
SETTINGS = "ru;pdf;a.pdf;Руководства\\Установка.pdf"
MENU_AUTORUN = "[autorun]\r\nopen=Pagemere.exe\r\nicon=Pagemere.exe\r\n"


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

    def check(self, arguments, output="Tools/report.txt", stream=">"):
        """Runs Pagecheck through the command interpreter with its output
        (stream "2>": its error output) redirected to a file on the disc;
        returns the exit code and the bytes."""
        command = f'"{self.disc.win("Tools/Pagecheck.exe")}" {arguments} {stream} "{self.disc.win(output)}"'
        answer = self.run_program(self.disc, f'cmd.exe /s /c "{command}"', inject=False, timeout=30.0)
        self.assertEqual(answer["message_boxes"], [])
        return answer["exit_code"], self.disc.path(output).read_bytes()

    def test_exit_statuses(self):
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        for arguments, status in ((f'"{self.disc.win()}"', 0),
                                  (f'check "{self.disc.win()}" --menu Catalogue.exe', 1),
                                  (f'"{self.disc.win("Nowhere")}"', 2),
                                  ("--fast", 2)):
            with self.subTest(arguments=arguments):
                self.assertEqual(self.check(arguments)[0], status)

    def test_image_file_asks_for_the_mounted_drive(self):
        """Windows reads a disc image itself once it is mounted: given an
        image file, Pagecheck says to check the image's drive."""
        self.disc.add_file("Catalogue.iso", bytes(16 * 2048) + b"\x01CD001\x01" + bytes(2041))
        status, output = self.check(f'"{self.disc.win("Catalogue.iso")}"', stream="2>")
        self.assertEqual(status, 2)
        message = output.decode("utf-8")
        self.assertIn('Catalogue.iso" is a file, not a disc folder.', message)
        self.assertIn("double-click it) and check its drive, such as Pagecheck E:", message)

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


if __name__ == "__main__":
    harness.main()
