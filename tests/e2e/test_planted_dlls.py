#!/usr/bin/env python3
"""DLLs planted beside the programs, run under Wine: none of them is loaded.

A program started from a writable disc or stick would, by the default DLL
search, load a DLL of a system name from its own folder (or the current one)
before Windows' own. Stand-in DLLs of ours, named after every DLL that
Windows, its shell and the common controls load on demand by name (the
programs load each of them by full path first), lie beside the three
programs, which also run with that folder as their current one (the
checker also in its guided run, with the folder dialog and the page opened
through the shell); Wine is told to prefer such native DLLs to its own, as
Windows takes a DLL from a program's folder. Each stand-in leaves "<name>.dll.loaded" beside itself,
naming the program that loaded it, so every load is seen, however far the
program got without the stand-in's missing functions.

The programs run without the last-error DLL of the other cases: it loads
shell32 into them before they start, which is the kind of early load under
test here.
"""

from pathlib import Path

import harness
import wineenv

# Every system DLL that the programs load by full path first: each is one
# that Windows' or Wine's own DLLs load by name.
SYSTEM_DLLS = Path(__file__).resolve().parents[2] / "framework" / "win32" / "SystemDlls.txt"
PLANTED = tuple(line.strip() for line in SYSTEM_DLLS.read_text().splitlines()
                if line.strip() and not line.startswith("#"))
PAGESTART = "launcher/Pagestart.exe"
PAGECHECK = "checker/Pagecheck.exe"
KORVANE = "Viewer/KorvaneReader.exe"
OPEN_ID = 1
# What Pagecheck asks on a console of its own before that console closes.
PROMPT = "Press Enter to close this window."

# Native (the planted file) before builtin for the planted names.
PREFER_PLANTED = wineenv.prefer_native(PLANTED)


class PlantedDlls(harness.WineCase):
    PROGRAMS = (harness.PAGEMERE, PAGESTART, PAGECHECK, *(f"tests/wine/planted/{name}.dll" for name in PLANTED))

    def setUp(self):
        self.disc = self.make_disc()
        for program in (harness.PAGEMERE, PAGESTART, PAGECHECK):
            self.disc.add_program(program)
        for name in PLANTED:
            self.disc.add_program(f"tests/wine/planted/{name}.dll")
        self.disc.add_file("Pagemere.ini", "en;pdf;Manual.pdf;Notes.txt")
        self.disc.add_file("Data/Manual.pdf", "%PDF-1.4")
        self.disc.add_file("Data/Notes.txt", "notes")
        self.disc.add_standin(KORVANE)

    def assertNoneLoaded(self):
        """No stand-in DLL left a marker; the message names who loaded which."""
        loaded = {marker.name: marker.read_text(encoding="utf-16-le").splitlines() for marker in
                  sorted(self.disc.root.glob("*.loaded"))}
        self.assertEqual(loaded, {}, "planted DLLs were loaded (marker: programs that loaded it)")

    def test_menu_opens_documents(self):
        menu = self.start_program(self.disc, f'"{self.disc.win("Pagemere.exe")}"', inject=False, env=PREFER_PLANTED)
        menu.window()
        items = {item["text"]: item for item in menu.tree()["items"]}
        # The PDF document with the bundled viewer, the text document through
        # its association: both open through the shell.
        menu.click(items["Manual.pdf"]["label"])
        menu.click(menu.control(OPEN_ID)["window"])
        menu.click(items["Notes.txt"]["label"], double=True)
        records = self.disc.wait_records(2)
        self.assertEqual(sorted(record["program"] for record in records), ["DocHandler.exe", "KorvaneReader.exe"])
        menu.key("Escape")
        self.assertEqual(menu.end(), 0)
        self.assertNoneLoaded()

    def test_pagestart_opens_a_document(self):
        answer = self.run_program(self.disc, f'"{self.disc.win("Pagestart.exe")}" "{self.disc.win("Data/Notes.txt")}"',
                                  inject=False, env=PREFER_PLANTED)
        self.assertEqual((answer["exit_code"], answer["message_boxes"]), (0, []))
        self.assertEqual([record["program"] for record in self.disc.records()], ["DocHandler.exe"])
        self.assertNoneLoaded()

    def test_pagecheck_guided_with_the_folder_dialog_and_the_page(self):
        """Double-clicked, Pagecheck asks for the folder with the folder
        dialog, guides the run on the folder picked and opens its page
        through the shell; it answers its questions with No."""
        answer = self.drive(self.disc, "console", "--command", f'"{self.disc.win("Pagecheck.exe")}"', "--own",
                            "--folder", self.disc.win(), "--prompt", PROMPT, "--dir", self.disc.win(),
                            "--settle-ms", int(8000 * self.patience), "--timeout-ms", int(60000 * self.patience),
                            env=PREFER_PLANTED, timeout=120)
        self.assertFalse(answer["timed_out"], answer["screen"])
        self.assertEqual([dialog["typed"] for dialog in answer["folder_dialogs"]], [True])
        self.assertTrue(answer["prompted"], answer["screen"])
        records = self.disc.wait_records(1)
        self.assertEqual(len(records), 1, "the page was not opened")
        page = records[0]["argv"][1]
        (self.wine.prefix / "drive_c" / page[3:].replace("\\", "/")).unlink()
        self.assertNoneLoaded()

    def test_pagecheck_checks_the_disc(self):
        answer = self.run_program(self.disc, f'"{self.disc.win("Pagecheck.exe")}" "{self.disc.win()}"',
                                  inject=False, env=PREFER_PLANTED, timeout=30.0)
        self.assertEqual((answer["exit_code"], answer["message_boxes"]), (0, []))
        self.assertNoneLoaded()


if __name__ == "__main__":
    harness.main()
