#!/usr/bin/env python3
"""Pagecheck against the real menu, under Wine: the menu that Pagecheck's
report lists is the menu that Pagemere shows (the items in order, with their
levels and texts), and a settings file that `Pagecheck init` writes gives a
menu with every document of the disc, each folder once."""

import json

import harness

PAGECHECK = "checker/Pagecheck.exe"

# The sample disc's settings, and discs with the traps of grouping: a folder
# whose entries are not consecutive, forward slashes, Cyrillic names, a
# folder entry of its own.
SETTINGS = (
    "en;pdf;Welcome.pdf;Guides\\Getting started.pdf;Guides\\Service.kvpdf;Price list.pdf;Guides\\Safety.pdf",
    "en;pdf;A\\1.pdf;B\\2.pdf;A\\3.pdf;Guides/Setup.pdf;Guides/Service.pdf;Slides\\;x.pdf;A\\B\\C\\4.pdf",
    "ru;pdf;Руководства\\Установка.pdf;Каталог.pdf;Руководства\\Сервис\\Ремонт.pdf;Руководства\\Отчёт.pdf",
)

# Documents below Data for init, in no particular order, in folders of
# several levels; the viewer program on the disc must not be listed.
DISC_FILES = ("Data/Manual 10.pdf", "Data/Manual 9.pdf", "Data/Guides/b.pdf", "Data/Guides/A.pdf",
              "Data/Reports/2019/Q1.pdf", "Data/Reports/2018.pdf", "Data/Отчёты/Итоги.pdf")


class CheckMatchesMenu(harness.PagemereCase):
    PROGRAMS = (harness.PAGEMERE, PAGECHECK)

    def pagecheck(self, disc, arguments):
        """Runs Pagecheck on the disc with its output redirected to a file;
        returns the exit code and the output text."""
        disc.add_program(PAGECHECK, "Tools/Pagecheck.exe")
        output = disc.case_dir / "report.txt"
        command = f'"{disc.win("Tools/Pagecheck.exe")}" {arguments} > "{harness.wineenv.to_windows_path(output)}"'
        answer = self.run_program(disc, f'cmd.exe /s /c "{command}"', inject=False, timeout=30.0)
        return answer["exit_code"], output.read_text(encoding="utf-8")

    def checked_menu(self, disc):
        """(level from 0, text) of every item that Pagecheck's report lists."""
        _, output = self.pagecheck(disc, f'"{disc.win()}" --json')
        return [(item["level"] - 1, item["text"]) for item in json.loads(output)["menu"]]

    def shown_menu(self, disc):
        """(level from 0, text) of every item of the real menu's tree."""
        menu = self.start_program(disc, f'"{disc.win("Pagemere.exe")}"')
        items = [(item["level"], item["text"]) for item in menu.tree()["items"]]
        menu.key("Escape")
        self.assertEqual(menu.end(), 0)
        return items

    def test_report_lists_the_menu_as_shown(self):
        for settings in SETTINGS:
            with self.subTest(settings=settings):
                disc = self.make_menu_disc(settings, ("Viewer/KorvaneReader.exe",))
                self.assertEqual(self.checked_menu(disc), self.shown_menu(disc))

    def test_init_gives_every_document_and_each_folder_once(self):
        disc = self.make_menu_disc(None, ("Viewer/KorvaneReader.exe",), DISC_FILES)
        status, output = self.pagecheck(disc, f'init "{disc.win()}" --viewer pdf')
        self.assertEqual(status, 0, output)
        shown = self.shown_menu(disc)
        self.assertEqual(shown, self.checked_menu(disc))
        documents = sorted(text for level, text in shown if text.endswith(".pdf"))
        self.assertEqual(documents, sorted(name.rsplit("/", 1)[1] for name in DISC_FILES))
        folders = [text.lower() for level, text in shown if not text.endswith(".pdf")]
        self.assertEqual(len(folders), len(set(folders)), f"a folder shown twice: {shown}")


if __name__ == "__main__":
    harness.main()
