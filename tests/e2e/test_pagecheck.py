#!/usr/bin/env python3
"""Pagecheck.exe, run under Wine as a console program: its exit statuses, its
JSON report read back from a redirected output, and a Cyrillic name written
as UTF-8 when the output goes to a file."""

import json

import harness

PROGRAM = "checker/Pagecheck.exe"
SETTINGS = "ru;pdf;a.pdf;Руководства\\Установка.pdf"


class Pagecheck(harness.WineCase):
    PROGRAMS = (PROGRAM,)

    def setUp(self):
        self.disc = self.make_disc()
        self.disc.add_program(PROGRAM, "Tools/Pagecheck.exe")
        for name in ("Pagemere.exe", "Viewer/KorvaneReader.exe", "Data/a.pdf", "Data/Руководства/Установка.pdf"):
            self.disc.add_file(name)

    def check(self, arguments, output="Tools/report.txt"):
        """Runs Pagecheck through the command interpreter with its output
        redirected to a file on the disc; returns the exit code and the bytes."""
        command = f'"{self.disc.win("Tools/Pagecheck.exe")}" {arguments} > "{self.disc.win(output)}"'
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

    def test_json_report_read_back(self):
        self.disc.add_file("Pagemere.ini", (SETTINGS + ";missing.pdf").encode())
        status, output = self.check(f'"{self.disc.win()}" --json')
        self.assertEqual(status, 1)
        report = json.loads(output.decode("utf-8"))
        self.assertEqual(report["settings"], {"language": "ru", "russian": True, "viewerType": "pdf", "documents": 3})
        self.assertEqual([(i["level"], i["text"], i["kind"]) for i in report["menu"]],
                         [(1, "a.pdf", "document"), (1, "missing.pdf", "document"), (1, "Руководства", "group"),
                          (2, "Установка.pdf", "document")])
        self.assertEqual([(f["code"], f.get("entry")) for f in report["findings"]], [("document-missing", 3)])

    def test_cyrillic_name_redirected_as_utf8(self):
        self.disc.add_file("Pagemere.ini", SETTINGS.encode())
        status, output = self.check(f'"{self.disc.win()}"')
        self.assertEqual(status, 0)
        self.assertIn("    Установка.pdf\n", output.decode("utf-8"))


if __name__ == "__main__":
    harness.main()
