#!/usr/bin/env python3
"""Pagestart, run under Wine: what it opens through the shell, and its exit code."""

import harness

ERROR_FILE_NOT_FOUND = 2
ERROR_PATH_NOT_FOUND = 3


class Pagestart(harness.WineCase):
    PROGRAMS = ("launcher/Pagestart.exe",)

    def setUp(self):
        self.disc = self.make_disc()
        self.disc.add_program("launcher/Pagestart.exe")

    def start(self, arguments=""):
        """Runs Pagestart with the given text after its own quoted path."""
        command_line = f'"{self.disc.win("Pagestart.exe")}"' + (" " + arguments if arguments else "")
        return self.run_program(self.disc, command_line)

    def opened(self):
        """(program, arguments after its own path) of every stand-in started, sorted."""
        return sorted((record["program"], record["argv"][1:]) for record in self.disc.records())

    def test_no_arguments(self):
        answer = self.start()
        self.assertEqual(answer["exit_code"], 0)
        self.assertEqual(answer["message_boxes"], [])
        self.assertEqual(self.opened(), [])

    def test_failed_start_does_not_stop_the_next(self):
        self.disc.add_file("Data/Guide.txt", "guide")
        answer = self.start(f'"{self.disc.win("Data/Missing.txt")}" "{self.disc.win("Data/Guide.txt")}"')
        self.assertEqual(answer["exit_code"], ERROR_FILE_NOT_FOUND)
        self.assertEqual(len(answer["message_boxes"]), 1, "the shell's error box for the missing file")
        self.assertEqual(self.opened(), [("DocHandler.exe", [self.disc.win("Data/Guide.txt")])])

    def test_first_failure_decides_the_exit_code(self):
        self.disc.add_file("Data/Guide.txt", "guide")
        missing_file = self.disc.win("Data/Missing.txt")
        missing_path = self.disc.win("NoSuchFolder/Missing.txt")
        for first, second, expected in ((missing_file, missing_path, ERROR_FILE_NOT_FOUND),
                                        (missing_path, missing_file, ERROR_PATH_NOT_FOUND)):
            with self.subTest(first=first, second=second):
                answer = self.start(f'"{first}" "{second}"')
                self.assertEqual(answer["exit_code"], expected)
                self.assertEqual(len(answer["message_boxes"]), 2)
        self.assertEqual(self.opened(), [])

    def test_each_argument_is_opened_whole_and_by_itself(self):
        # A quoted path with spaces stays one argument; a program named after
        # it is started by itself and never receives it as a parameter.
        self.disc.add_file("Data/Annual Reports/Q1 summary.pdf", "%PDF-1.4")
        self.disc.add_standin("Viewer/KorvaneReader.exe")
        document = self.disc.win("Data/Annual Reports/Q1 summary.pdf")
        answer = self.start(f'"{document}" {self.disc.win("Viewer/KorvaneReader.exe")}')
        self.assertEqual(answer["exit_code"], 0)
        self.assertEqual(self.opened(), [("DocHandler.exe", [document]), ("KorvaneReader.exe", [])])


if __name__ == "__main__":
    harness.main()
