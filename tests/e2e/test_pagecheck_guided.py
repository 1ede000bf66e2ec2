#!/usr/bin/env python3
"""Pagecheck.exe started as a publisher starts it from Explorer, run under
Wine: a folder dropped on it (a console of its own and the folder as its one
argument) or a double-click (no argument). It asks its questions in Yes/No
boxes owned by its console, writes init's settings and autorun entry or
init --update's and fix's on Yes and nothing on No, offers the page menu
once, with the first settings, and keeps it current after that, shows its report and opens it as a
page through the shell (a stand-in registered for .html records it), then
waits for Enter, every window of its thread answering meanwhile. Its first
question counts the documents it writes and tells those it leaves out. Where
autorun.inf names the disc otherwise than its folder, it offers the folder's
name and writes that label alone on Yes. A settings file or autorun.inf
saved by another program while a box is up is left as it was saved. A page
whose path runs past MAX_PATH is written through the long-path form. A
double-click asks for the folder with the folder dialog, and says how to
start again when that is cancelled. Started from a Command Prompt, or hidden
as a script starts it, it asks nothing; a dropped disc image keeps its
advice."""

import re
import shutil

import harness
from disc_names import PAGE_MENU as PAGE_MENU_NAMES

PROGRAM = "checker/Pagecheck.exe"
PROMPT = "Press Enter to close this window."
WRITE_BOTH = "Write Pagemere.ini from the 2 documents in Data, and autorun.inf?"
LANGUAGE = "Russian menu? No gives English"
UPDATE = "Update Pagemere.ini? The old one is kept as Pagemere.ini.bak."
# The disc's settings once written, which ask for no update or fix.
SETTINGS = "en;pdf;Manual.pdf;Price  list.pdf".encode()
PAGE_MENU = "Also write a menu page for readers without Windows?"


class GuidedPagecheck(harness.WineCase):
    PROGRAMS = (PROGRAM, harness.PAGEMERE)

    def setUp(self):
        # The disc as a publisher lays it out; the checker beside it, as it
        # comes in the kit, not on it.
        self.disc = self.make_disc()
        self.disc.add_program(harness.PAGEMERE)
        for name in ("Viewer/KorvaneReader.exe", "Data/Price  list.pdf", "Data/Manual.pdf"):
            self.disc.add_file(name)
        kit = self.disc.case_dir / "kit"
        kit.mkdir()
        shutil.copyfile(self.build_dir / PROGRAM, kit / "Pagecheck.exe")
        self.program = f'"{harness.wineenv.to_windows_path(kit / "Pagecheck.exe")}"'

    def run_own(self, arguments, answers=(), folder=None, own=True, hidden=False, edit=None, env=None):
        """Runs Pagecheck on a console of its own (or, with own False, on the
        driver's, as from a Command Prompt; with hidden, started as a script
        that asks for a hidden window), answering its boxes in turn; edit
        (box number, file on the disc, text) saves a file while that box is
        up."""
        options = ["--command", self.program + arguments, "--prompt", PROMPT,
                   "--dir", harness.wineenv.to_windows_path(self.disc.case_dir),
                   "--settle-ms", int(8000 * self.patience), "--timeout-ms", int(60000 * self.patience)]
        if own:
            options.append("--own")
        if hidden:
            options.append("--hidden")
        if answers:
            options += ["--answers", ",".join(answers)]
        if folder:
            options += ["--folder", folder]
        if edit:
            options += ["--edit-box", edit[0], "--edit-path", self.disc.win(edit[1]), "--edit-text", edit[2]]
        answer = self.drive(self.disc, "console", *options, timeout=120, env=env)
        self.assertFalse(answer["timed_out"], answer["screen"])
        return answer

    def assert_guided(self, answer, questions, page_name="disc"):
        """The boxes asked these questions, each owned by the console, and the
        run ended with the report, the page opened (named after the disc
        folder), and the wait for Enter. Returns the page's text."""
        self.assertEqual([(box["caption"], box["text"]) for box in answer["boxes"]],
                         [("Pagecheck", question) for question in questions])
        self.assertTrue(all(box["owned_by_console"] for box in answer["boxes"]), answer["boxes"])
        self.assertTrue(answer["prompted"], answer["screen"])
        # While it waits for Enter, every window left on its thread answers.
        self.assertTrue(all(window["answered"] for window in answer["windows_at_prompt"]),
                        answer["windows_at_prompt"])
        self.assertIn("The check found ", answer["screen"])
        self.assertNotIn("Summary: ", answer["screen"])
        # Lines break at blanks before the console's edge: a row that fills
        # the width is one word too long for any row.
        self.assertTrue(answer["columns"] >= 40, answer)
        cut = [row for row in answer["screen"].splitlines() if len(row) >= answer["columns"] and " " in row]
        self.assertEqual(cut, [], answer["screen"])
        # The page, in the user's temporary folder, went to the program
        # registered for .html, and the console says where it is.
        records = self.disc.wait_records(1)
        self.assertEqual(len(records), 1, records)
        page = records[0]["argv"][1]
        self.assertRegex(page, r"^C:\\users\\[^\\]+\\Temp\\Pagecheck\\%s\.html$" % re.escape(page_name))
        screen = " ".join(answer["screen"].split())
        self.assertIn(f'The whole report is open in your browser as a page, to print or to mail: "{page}"', screen)
        # Removed, so that a later case reads its own.
        page_file = self.wine.prefix / "drive_c" / page[3:].replace("\\", "/")
        page_text = page_file.read_text(encoding="utf-8")
        self.assertTrue(page_text.startswith("<!DOCTYPE html>"))
        page_file.unlink()
        return page_text

    def test_dropped_folder_without_settings(self):
        """Yes writes the settings in the language chosen and the autorun
        entry labelled with the folder's name; No writes nothing. The check
        runs either way."""
        for answers, questions, written in ((("yes", "yes", "no"), (WRITE_BOTH, LANGUAGE, PAGE_MENU), True),
                                            (("no",), (WRITE_BOTH,), False)):
            with self.subTest(answers=answers):
                for name in ("Pagemere.ini", "autorun.inf"):
                    self.disc.path(name).unlink(missing_ok=True)
                self.disc.log.unlink(missing_ok=True)
                answer = self.run_own(f' "{self.disc.win()}"', answers)
                self.assert_guided(answer, questions)
                if written:
                    self.assertEqual(self.disc.path("Pagemere.ini").read_bytes(),
                                     "ru;pdf;Manual.pdf;Price  list.pdf".encode())
                    self.assertIn("label=disc\r\n", self.disc.path("autorun.inf").read_bytes().decode("utf-16"))
                    self.assertEqual(answer["exit_code"], 0, answer["screen"])
                else:
                    self.assertFalse(self.disc.path("Pagemere.ini").exists())
                    self.assertFalse(self.disc.path("autorun.inf").exists())
                    self.assertEqual(answer["exit_code"], 1, answer["screen"])

    def test_first_question_counts_what_is_written(self):
        """The first question counts the documents written, as many as the
        settings then name, and tells why the others are left out; the
        page names them."""
        self.disc.add_file("Data/Con.pdf")
        self.disc.add_file("Data/Prices; 2026.pdf")
        answer = self.run_own(f' "{self.disc.win()}"', ("yes", "no", "no"))
        question = ("Write Pagemere.ini from the 2 documents in Data, and autorun.inf? 1 file has a name that "
                    "Windows refuses and 1 file has a name that the settings cannot hold (with a \";\"); they are "
                    "left out, and the report says which.")
        page = self.assert_guided(answer, (question, LANGUAGE, PAGE_MENU))
        self.assertEqual(self.disc.path("Pagemere.ini").read_bytes(), SETTINGS)
        self.assertEqual(len(SETTINGS.split(b";")) - 2, int(re.search(r"from the (\d+) documents", question).group(1)))
        for name in ("Data\\Con.pdf", "Data\\Prices; 2026.pdf"):
            self.assertIn(f'"{name}"', page)

    def test_disc_named_as_its_folder(self):
        """Where autorun.inf's label is not the folder's name, Yes writes the
        folder's name there and changes no other byte of the file, in its
        own encoding and line ends, nor the settings; No leaves all as it
        is. A name longer than a volume label keeps is told as init tells
        it."""
        folder = "Spring catalogue 2027"
        renamed = self.disc.case_dir / folder
        self.disc.root.rename(renamed)
        self.disc.root = renamed
        self.disc.add_file("Pagemere.ini", SETTINGS)
        question = f'Name the disc "{folder}", as its folder? It is now "Spring catalogue 2026".'
        ansi = b"; by hand\n[Other]\nlabel=Other\n[autorun]\nopen=Pagemere.exe\n  Label =  Spring catalogue 2026 \n" \
               b"label=Second\naction=Open\n"
        utf16 = ("[autorun]\r\nopen=Pagemere.exe\r\naction=Открыть меню документов\r\n"
                 "label=Spring catalogue 2026\r\n").encode("utf-16")
        cases = [
            ("ANSI, LF", ansi, ("yes",), ansi.replace(b"=  Spring catalogue 2026 ", f"=  {folder} ".encode())),
            ("UTF-16, CR LF", utf16, ("yes",), utf16.decode("utf-16").replace("2026", "2027").encode("utf-16")),
            ("No", utf16, ("no",), utf16),
        ]
        for name, autorun, answers, written in cases:
            with self.subTest(name):
                self.disc.add_file("autorun.inf", autorun)
                self.disc.log.unlink(missing_ok=True)
                answer = self.run_own(f' "{self.disc.win()}"', answers)
                page = self.assert_guided(answer, (question,), folder)
                self.assertEqual(self.disc.path("autorun.inf").read_bytes(), written)
                self.assertEqual(self.disc.path("Pagemere.ini").read_bytes(), SETTINGS)
                self.assertFalse(self.disc.path("Pagemere.ini.bak").exists())
                screen = "".join(answer["screen"].split())
                cut = ('Windows shows at most 16 characters of a disc\'s name (its volume label): a disc mastered '
                       'with this label shows as "Spring catalogue".')
                self.assertEqual("".join(cut.split()) in screen, answers == ("yes",))
                # The check's note is gone once the label is the folder's.
                self.assertEqual("autorun-label-differs" in page, answers == ("no",))

    def test_dropped_folder_with_new_documents_updates_and_fixes(self):
        """The update's changes, then fix's edits, are listed before their
        questions; the backup keeps the settings as they were before both,
        and the check then names it."""
        old = b"en;pdf;manual.PDF"
        self.disc.add_file("Pagemere.ini", old)
        answer = self.run_own(f' "{self.disc.win()}"', ("yes", "yes"))
        self.assert_guided(answer, (UPDATE, "Fix this entry?"))
        self.assertIn('Added "Price  list.pdf".', answer["boxes"][0]["screen"])
        self.assertIn('Fixes note case-differs, entry 1 "manual.PDF"', answer["boxes"][1]["screen"])
        self.assertEqual(self.disc.path("Pagemere.ini").read_bytes(), "en;pdf;Manual.pdf;Price  list.pdf".encode())
        self.assertEqual(self.disc.path("Pagemere.ini.bak").read_bytes(), old)
        self.assertIn("Pagemere.ini.bak", answer["screen"])

    def run_guided(self, answers):
        """The disc's folder dropped on Pagecheck, its boxes answered in
        turn; the shell's record of the page it opens is the run's own."""
        self.disc.log.unlink(missing_ok=True)
        return self.run_own(f' "{self.disc.win()}"', answers)

    def test_page_menu_asked_once_and_kept_current(self):
        """The page menu is offered once, in the run that writes the first
        settings: Yes writes it in the menu's language, as the native
        checker writes it; a later run that updates the settings writes it
        anew without asking, and so does one that finds it stale. No writes
        none, and a later run does not ask again."""
        page = PAGE_MENU_NAMES["ru"]
        answer = self.run_guided(("yes", "yes", "yes"))
        self.assert_guided(answer, (WRITE_BOTH, LANGUAGE, PAGE_MENU))
        # The line wraps at the console's width, maybe at a blank that the
        # screen's lines lose.
        said = f'Wrote "{self.disc.win(page)}", the menu as a page for readers without Windows.'
        self.assertIn("".join(said.split()), "".join(answer["screen"].split()))
        self.assertEqual(harness.native_page_menu(self.disc.path()), (page, []))

        self.disc.add_file("Data/Catalogue.pdf")
        answer = self.run_guided(("yes",))
        self.assert_guided(answer, (UPDATE,))
        self.assertIn("Catalogue.pdf", self.disc.path(page).read_text(encoding="utf-8"))
        self.assertEqual(harness.native_page_menu(self.disc.path()), (page, []))

        self.disc.add_file("Pagemere.ini", "ru;pdf;Price  list.pdf;Manual.pdf;Catalogue.pdf".encode())
        self.assertEqual(len(harness.native_page_menu(self.disc.path())[1]), 1)
        answer = self.run_guided(())
        self.assert_guided(answer, ())
        self.assertEqual(harness.native_page_menu(self.disc.path()), (page, []))

        for name in ("Pagemere.ini", "Pagemere.ini.bak", "autorun.inf", page, "Data/Catalogue.pdf"):
            self.disc.path(name).unlink(missing_ok=True)
        answer = self.run_guided(("yes", "no", "no"))
        self.assert_guided(answer, (WRITE_BOTH, LANGUAGE, PAGE_MENU))
        self.disc.add_file("Data/Supplement.pdf")
        answer = self.run_guided(("yes",))
        self.assert_guided(answer, (UPDATE,))
        self.assertEqual(harness.native_page_menu(self.disc.path()), (None, []))

    def test_dropped_folder_with_settings_and_no_data(self):
        """Without Data the update can tell no document gone or new: the
        window says so, asks nothing, leaves the settings as they were and
        goes on to the report."""
        shutil.rmtree(self.disc.path("Data"))
        settings = b"en;pdf;Guides\\Setup.pdf"
        self.disc.add_file("Pagemere.ini", settings)
        answer = self.run_own(f' "{self.disc.win()}"')
        self.assert_guided(answer, ())
        # The line wraps at the console's width, maybe at a blank that the
        # screen's lines lose.
        self.assertIn("".join('The disc has no folder "Data", so nothing is added or dropped: every entry stays '
                              'as written.'.split()), "".join(answer["screen"].split()))
        self.assertEqual(self.disc.path("Pagemere.ini").read_bytes(), settings)
        self.assertFalse(self.disc.path("Pagemere.ini.bak").exists())

    def test_started_from_a_command_prompt_asks_nothing(self):
        """On a shared console the folder is only checked: no box, nothing
        written, no page, no wait; a dropped disc image still gets the advice
        to mount it."""
        answer = self.run_own(f' "{self.disc.win()}"', own=False)
        self.assertEqual(answer["exit_code"], 1, answer["screen"])
        self.assertIn("Summary: ", answer["screen"])
        self.assertNotIn(PROMPT, answer["screen"])
        self.assertFalse(self.disc.path("Pagemere.ini").exists())
        self.assertEqual(self.disc.records(), [])
        self.disc.add_file("Catalogue.iso", bytes(16 * 2048) + b"\x01CD001\x01" + bytes(2041))
        answer = self.run_own(f' "{self.disc.win("Catalogue.iso")}"')
        self.assertEqual((answer["boxes"], answer["exit_code"]), ([], 2))
        self.assertIn("and check its drive", answer["screen"])

    def test_page_past_max_path(self):
        """A disc folder of a long name gives its page, in the user's
        temporary folder, a path of MAX_PATH or more: the page is written,
        with every file call taking the path with "\\?\", and since the
        shell takes no such path the console names it for the user to open."""
        name = ("Installation and service manuals of every model " * 5)[:240].strip()
        long_root = self.disc.case_dir / name
        self.disc.root.rename(long_root)
        self.disc.root = long_root
        answer = self.run_own(f' "{self.disc.win()}"', ("no",),
                              env={"WINEDEBUG": f"{harness.CRASH_CHANNELS},{harness.FILE_CALLS_CHANNEL}"})
        self.assertTrue(answer["prompted"], answer["screen"])
        pages = list((self.wine.prefix / "drive_c" / "users").glob(f"*/Temp/Pagecheck/{name}.html"))
        self.assertEqual(len(pages), 1)
        self.assertTrue(pages[0].read_bytes().startswith(b"<!DOCTYPE html>"))
        pages[0].unlink()
        screen = "".join(answer["screen"].split())
        self.assertIn("Thewholereportisapage,toopeninyourbrowser,toprintortomail:", screen)
        self.assertIn("".join(f"\\Pagecheck\\{name}.html".split()), screen)
        self.assertEqual(self.disc.records(), [])
        written = [path for call, path, cut in harness.traced_paths(self.last_errors)
                   if call == "MoveFileWithProgressW" and path.endswith(f"\\{name}.html")]
        self.assertTrue(written and all(path.startswith("\\\\?\\") for path in written), written)
        self.assertEqual(harness.long_paths_without_prefix(self.last_errors), [])

    def test_hidden_start_asks_nothing(self):
        """Started with a console of its own but a hidden window, as a script
        or a scheduled task starts it, nobody sees the console: a folder is
        only checked and a start without one shows the usage, without a box,
        a folder dialog, a page or a wait."""
        for arguments, status in ((f' "{self.disc.win()}"', 1), ("", 2)):
            with self.subTest(arguments=arguments):
                answer = self.run_own(arguments, ("yes", "yes"), folder=self.disc.win(), hidden=True)
                self.assertEqual((answer["boxes"], answer["folder_dialogs"]), ([], []))
                self.assertEqual((answer["exit_code"], answer["ended_before_enter"]), (status, True), answer)
                self.assertFalse(self.disc.path("Pagemere.ini").exists())
                self.assertEqual(self.disc.records(), [])

    def test_settings_changed_while_a_box_is_up(self):
        """A settings file saved by another program while a question is open
        is left as that program saved it, with no backup: the window says
        that nothing was written and asks for the folder again, and the run
        ends there without a check or a page."""
        edited = "ru;pdf;Manual.pdf"
        label = 'Name the disc "disc", as its folder? It is now "Catalogue".'
        old_autorun = "[autorun]\r\nopen=Pagemere.exe\r\nlabel=Catalogue\r\n"
        for settings, autorun, answers, box, questions, edited_file in (
                # none yet: saved while the language is asked
                (None, None, ("yes", "yes"), 2, (WRITE_BOTH, LANGUAGE), "Pagemere.ini"),
                # init --update's changes, then fix's edit
                ("en;pdf;manual.PDF", None, ("yes",), 1, (UPDATE,), "Pagemere.ini"),
                ("en;pdf;manual.PDF;Price  list.pdf", None, ("yes",), 1, ("Fix this entry?",), "Pagemere.ini"),
                # the disc's name
                (SETTINGS.decode(), old_autorun, ("yes",), 1, (label,), "autorun.inf")):
            with self.subTest(settings=settings, edited=edited_file):
                for name in ("Pagemere.ini", "Pagemere.ini.bak", "autorun.inf"):
                    self.disc.path(name).unlink(missing_ok=True)
                if settings is not None:
                    self.disc.add_file("Pagemere.ini", settings)
                if autorun is not None:
                    self.disc.add_file("autorun.inf", autorun)
                answer = self.run_own(f' "{self.disc.win()}"', answers, edit=(box, edited_file, edited))
                self.assertEqual([box["text"] for box in answer["boxes"]], list(questions))
                self.assertEqual(self.disc.path(edited_file).read_bytes(), edited.encode())
                if edited_file == "autorun.inf":
                    self.assertEqual(self.disc.path("Pagemere.ini").read_bytes(), settings.encode())
                else:
                    self.assertFalse(self.disc.path("autorun.inf").exists())
                self.assertFalse(self.disc.path("Pagemere.ini.bak").exists())
                said = f"{edited_file} changed while the question was open, so nothing was written. Drop the disc " \
                       "folder on Pagecheck again to go on with it as it is now."
                self.assertIn("".join(said.split()), "".join(answer["screen"].split()))
                self.assertNotIn("The check found", answer["screen"])
                self.assertTrue(answer["prompted"], answer["screen"])
                self.assertEqual(answer["exit_code"], 1)
                self.assertEqual(self.disc.records(), [])

    def test_double_click_asks_for_the_folder(self):
        """Cancelled, the folder dialog leads to one sentence on how to start
        again and the wait for Enter, the usage staying for a Command Prompt;
        a folder picked in it is guided like a dropped one."""
        answer = self.run_own("", folder="cancel")
        self.assertEqual(len(answer["folder_dialogs"]), 1, answer)
        self.assertEqual((answer["boxes"], answer["exit_code"]), ([], 2))
        said = "No disc folder was chosen: to check one, drop it on Pagecheck.exe, or double-click Pagecheck.exe " \
               "and choose it."
        self.assertIn("".join(said.split()), "".join(answer["screen"].split()))
        self.assertNotIn("Usage", answer["screen"])
        self.assertTrue(answer["prompted"], answer["screen"])
        answer = self.run_own("", own=False)
        self.assertEqual((answer["folder_dialogs"], answer["exit_code"]), ([], 2))
        self.assertIn("Usage: Pagecheck", answer["screen"])
        answer = self.run_own("", ("no",), folder=self.disc.win())
        self.assertEqual(answer["folder_dialogs"][0]["typed"], True, answer)
        self.assert_guided(answer, (WRITE_BOTH,))


if __name__ == "__main__":
    harness.main()
