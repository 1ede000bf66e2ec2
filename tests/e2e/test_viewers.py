#!/usr/bin/env python3
"""Pagemere's viewers, run under Wine: what each viewer program, installer or
document association is started with when the settings name one document.

With a single document Pagemere opens it at once and ends without showing its
menu. Every case starts it from the folder above the disc, so that a working
directory seen by a started program can only have come from Pagemere. The
stand-ins record their command line, working directory, arguments as the
usual splitting rules give them, and the reader language value in the
registry; the driver records and closes every message box, Pagemere's own
and the shell's error box for a failed start.
"""

import harness
import wineenv

KORVANE = "Viewer/KorvaneReader.exe"
FOXIT = "Viewer/FoxitReader.exe"
PPTVIEW = "Data/PPTVIEW.EXE"
INSTALLER = "Data/PowerPointViewer.exe"

# An installer's exit code for a failed installation.
INSTALL_FAILED = "1603"


class Viewers(harness.PagemereCase):
    def open_single(self, disc, env=None):
        """Runs Pagemere from outside the disc until it and all it started
        have ended; returns (the stand-ins started by this run, Pagemere's own
        message boxes as (caption, text, owned), the shell's error boxes)."""
        known = len(disc.records())
        answer = self.run_program(disc, f'"{disc.win("Pagemere.exe")}"',
                                  directory=wineenv.to_windows_path(disc.case_dir), timeout=10, env=env)
        boxes = answer["message_boxes"]
        own = [(box["caption"], box["text"], box["owned"]) for box in boxes
               if box["caption"] != harness.SHELL_ERROR_CAPTION]
        shell = [box for box in boxes if box["caption"] == harness.SHELL_ERROR_CAPTION]
        return disc.records()[known:], own, shell

    def assertStarted(self, records, program, arguments, cwd):
        """Exactly one program was started, with these arguments after its
        own path, in this working directory."""
        self.assertEqual([record["program"] for record in records], [program])
        self.assertEqual(records[0]["argv"][1:], arguments)
        self.assertEqual(records[0]["cwd"], cwd)

    def test_branded_reader_takes_both_pdf_kinds(self):
        # Both readers lie in the Viewer folder: the branded one is preferred.
        for language, viewer_type, document in (("en", "pdf", "Manual.pdf"),
                                                ("ru", "pdf", "Guides\\Setup.PDF"),
                                                ("en", "PdF", "Book.kvpdf"),
                                                ("en", "pdf", "Sub\\Mixed.KvPdf")):
            with self.subTest(language=language, viewer_type=viewer_type, document=document):
                disc = self.make_menu_disc(f"{language};{viewer_type};{document}", (KORVANE, FOXIT))
                path = f"{disc.win()}\\Data\\{document}"
                started, own, shell = self.open_single(disc)
                self.assertStarted(started, "KorvaneReader.exe", [f"-lng:{language}", path], disc.win("Data"))
                self.assertIn(f' -lng:{language} "{path}"', started[0]["command_line"])
                self.assertEqual((own, shell), ([], []))

    def test_other_documents_open_through_their_association(self):
        # From the document's full path, in the program's own folder; the
        # Foxit-based reader never gets an ordinary PDF document.
        for programs, document in (((KORVANE, FOXIT), "Notes.txt"),
                                   ((KORVANE,), "Sub\\Read me.txt"),
                                   ((FOXIT,), "Manual.pdf"),
                                   ((FOXIT,), "Sub\\Manual.PDF")):
            with self.subTest(programs=programs, document=document):
                disc = self.make_menu_disc(f"en;pdf;{document}", programs, [f"Data/{document}"])
                started, own, shell = self.open_single(disc)
                self.assertStarted(started, "DocHandler.exe", [f"{disc.win()}\\Data\\{document}"], disc.win())
                self.assertEqual((own, shell), ([], []))

    def test_foxit_reader_gets_branded_documents_and_its_language_first(self):
        # The language value is removed before each run: the reader must find
        # it written by Pagemere when it starts. A forward slash stays in the
        # argument; the working directory is the document's own folder.
        for language, document, language_id, folder in (("ru", "Book.kvpdf", "40827d", "Data"),
                                                        ("en", "Sub\\Book.KVPDF", "40801d", "Data\\Sub"),
                                                        ("en", "Sub/Book.kvpdf", "40801d", "Data\\Sub")):
            with self.subTest(language=language, document=document):
                disc = self.make_menu_disc(f"{language};pdf;{document}", (FOXIT,), [f"Data/{document}"])
                self.reset_written_keys(disc)
                started, own, shell = self.open_single(disc)
                self.assertStarted(started, "FoxitReader.exe", [f"{disc.win()}\\Data\\{document}"],
                                   f"{disc.win()}\\{folder}")
                self.assertEqual((started[0]["langid"], started[0]["langid_type"]), (language_id, 1))
                self.assertEqual((own, shell), ([], []))

    def test_container_reader_takes_every_document_below_viewer(self):
        for language, document in (("en", "Manual.pdf"), ("ru", "Notes.txt"), ("en", "Sub\\Deck.pptx")):
            with self.subTest(language=language, document=document):
                disc = self.make_menu_disc(f"{language};pdfcont;{document}", (KORVANE,))
                started, own, shell = self.open_single(disc)
                self.assertStarted(started, "KorvaneReader.exe",
                                   [f"-lng:{language}", f"{disc.win()}\\Viewer\\{document}"], disc.win("Viewer"))
                self.assertEqual((own, shell), ([], []))

    def test_2007_viewer_shows_any_document_from_data(self):
        for document in ("Show.ppt", "Talks\\Deck.pptx"):
            with self.subTest(document=document):
                disc = self.make_menu_disc(f"en;ppt;{document}", (PPTVIEW,))
                started, own, shell = self.open_single(disc)
                self.assertStarted(started, "PPTVIEW.EXE", ["/S", f"{disc.win()}\\Data\\{document}"],
                                   disc.win("Data"))
                self.assertEqual((own, shell), ([], []))

    def test_2010_viewer_is_installed_and_waited_for_first_and_only_once(self):
        disc = self.make_menu_disc("en;pptx;Talks\\Deck.pptx", (PPTVIEW, INSTALLER))
        self.reset_written_keys(disc)
        # The installer takes its time, so a viewer started without waiting
        # for it would start before it ended.
        install_dir = wineenv.to_windows_path(disc.case_dir / "Office14")
        env = {"PAGEMERE_STANDIN_DELAY_MS": "PowerPointViewer.exe=1500",
               "PAGEMERE_STANDIN_INSTALL_DIR": f"PowerPointViewer.exe={install_dir}"}
        viewer_arguments = ["/S", "/F", f"{disc.win()}\\Data\\Talks\\Deck.pptx"]

        started, own, shell = self.open_single(disc, env)
        self.assertEqual([record["program"] for record in started], ["PowerPointViewer.exe", "PPTVIEW.EXE"])
        installer, viewer = started
        self.assertEqual((installer["argv"][1:], installer["cwd"]), (["/quiet", "/passive"], disc.win("Data")))
        self.assertEqual((viewer["argv"][1:], viewer["cwd"]), (viewer_arguments, disc.win("Data")))
        self.assertGreater(viewer["start_us"], installer["end_us"], "the viewer started before the installer ended")
        self.assertEqual((own, shell), ([], []))

        # The installation is found now: the viewer alone is started.
        started, own, shell = self.open_single(disc, env)
        self.assertStarted(started, "PPTVIEW.EXE", viewer_arguments, disc.win("Data"))
        self.assertEqual((own, shell), ([], []))

    def test_2010_viewer_after_a_failed_or_missing_installer(self):
        # An installer that ran counts, whatever its exit code; one that
        # cannot be started is a missing viewer, and nothing else starts.
        for name, programs, expected_programs, expected_boxes in (
                ("installation fails", (PPTVIEW, INSTALLER), ["PowerPointViewer.exe", "PPTVIEW.EXE"], []),
                ("installer missing", (PPTVIEW,), [], [(*harness.MISSING_VIEWER_EN, True)])):
            with self.subTest(name):
                disc = self.make_menu_disc("en;pptx;Deck.pptx", programs)
                self.reset_written_keys(disc)
                env = {"PAGEMERE_STANDIN_EXIT_CODE": f"PowerPointViewer.exe={INSTALL_FAILED}"}
                started, own, _ = self.open_single(disc, env)
                self.assertEqual([record["program"] for record in started], expected_programs)
                self.assertEqual(own, expected_boxes)
                if started:
                    self.assertEqual(started[0]["exit_code"], int(INSTALL_FAILED))
                    self.assertEqual(started[1]["argv"][1:], ["/S", "/F", f"{disc.win()}\\Data\\Deck.pptx"])

    def test_missing_viewer_message(self):
        # (settings, programs, files, expected message, whether a start was
        # made and failed in the shell). No row starts anything.
        bom = b"\xef\xbb\xbf"
        for settings, programs, files, message, failed_start in (
                ("en;pdf ;a.pdf", (KORVANE,), ["Data/a.pdf"], harness.MISSING_VIEWER_EN, False),
                ("ru;xyz;a.pdf", (KORVANE,), ["Data/a.pdf"], harness.MISSING_VIEWER_RU, False),
                ("RU;xyz;a.pdf", (), [], harness.MISSING_VIEWER_RU, False),
                (bom + b"ru;xyz;a.pdf", (), [], harness.MISSING_VIEWER_EN, False),
                ("ru;pdfcont;a.pdf", (), ["Viewer/a.pdf"], harness.MISSING_VIEWER_RU, True),
                ("en;ppt;a.ppt", (INSTALLER,), ["Data/a.ppt"], harness.MISSING_VIEWER_EN, True),
                ("ru;pdf;a.kvpdf", (), ["Data/a.kvpdf"], harness.MISSING_VIEWER_RU, True),
                ("en;pdf;Missing.txt", (KORVANE,), [], harness.MISSING_VIEWER_EN, True),
                # No program is associated with the type: another failure, no message.
                ("ru;pdf;Notes.unassociated", (KORVANE,), ["Data/Notes.unassociated"], None, True)):
            with self.subTest(settings=settings, programs=programs):
                disc = self.make_menu_disc(settings, programs, files)
                started, own, shell = self.open_single(disc)
                self.assertEqual(started, [])
                self.assertEqual(own, [(*message, True)] if message else [])
                self.assertEqual(len(shell), int(failed_start), "the shell's error boxes of failed starts")

    def test_paths_and_language_reach_the_viewer_as_one_argument(self):
        # Blanks, double-quote characters and backslashes in front of them or
        # at the end of the path; Windows file names cannot hold a quote, so
        # such documents do not exist, and are handed on all the same.
        for settings, program, arguments in (
                ("en;pdf;Annual Reports\\Q1 summary.pdf", KORVANE,
                 ["-lng:en", "{dir}\\Data\\Annual Reports\\Q1 summary.pdf"]),
                ('en;pdf;My "big" book.pdf', KORVANE, ["-lng:en", '{dir}\\Data\\My "big" book.pdf']),
                ("e n;pdf;a.pdf", KORVANE, ["-lng:e n", "{dir}\\Data\\a.pdf"]),
                ('ru;pdf;My "big" book.kvpdf', FOXIT, ['{dir}\\Data\\My "big" book.kvpdf']),
                ('en;pdfcont;Odd\\"name".pdf', KORVANE, ["-lng:en", '{dir}\\Viewer\\Odd\\"name".pdf']),
                ("en;pdfcont;Guides\\", KORVANE, ["-lng:en", "{dir}\\Viewer\\Guides\\"]),
                ('en;ppt;Talks\\My "best" show.ppt', PPTVIEW, ["/S", '{dir}\\Data\\Talks\\My "best" show.ppt'])):
            with self.subTest(settings=settings):
                disc = self.make_menu_disc(settings, (program,))
                started, own, shell = self.open_single(disc)
                self.assertEqual([record["program"] for record in started], [program.split("/")[-1]])
                self.assertEqual(started[0]["argv"][1:], [argument.format(dir=disc.win()) for argument in arguments])
                self.assertEqual((own, shell), ([], []))


if __name__ == "__main__":
    harness.main()
