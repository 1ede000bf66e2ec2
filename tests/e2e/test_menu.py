#!/usr/bin/env python3
"""Pagemere's document menu, run under Wine and used as a person would.

The driver reads the real window from outside (caption, rectangles, the
controls and the tree's items); the mouse and the keyboard are real X input.
Every document is opened by a stand-in that records how it was started.
Pagemere starts from the folder above the disc, so that a working directory
seen by a started program can only have come from Pagemere.
"""

import harness
import wineenv

PAGEMERE = "menu/Pagemere.exe"
KORVANE = "Viewer/KorvaneReader.exe"

OPEN_ID, CANCEL_ID, TREE_ID = 1, 2, 1002
DOCUMENT_IMAGE, FOLDER_IMAGE = 0, 1

ENGLISH = ("Open Document", "Open", "Cancel")
RUSSIAN = ("Открыть документ", "Открыть", "Отмена")

MISSING_VIEWER_EN = ("Attention!",
                     "Cannot find viewer.\n"
                     "Please check file and folder structure.\n"
                     "See RO Rorurad website for details.")
MISSING_VIEWER_RU = ("Внимание!",
                     "Программа просмотра не найдена.\n"
                     "Проверьте правильность структуры файлов и папок.\n"
                     "Подробную информацию см. на сайте RO Rorurad.")

# The box that Wine's shell shows itself when a start fails.
SHELL_ERROR_CAPTION = "Error"

NINE_ENTRIES = ["Catalogue.pdf", "Manuals\\Install.pdf", "Manuals\\Service.pdf", "Manuals\\Old\\Legacy.pdf",
                "Slides\\", "Prices.pdf", "Manuals\\Errata.pdf", "Reports\\2019.pdf", "Manuals\\Spare parts.pdf"]


class Menu(harness.WineCase):
    PROGRAMS = (PAGEMERE,)

    def start_menu(self, settings, programs=(KORVANE,), files=()):
        """A disc with Pagemere, its settings (None: no settings file), the
        given stand-ins and empty files; Pagemere started on it, its dialog
        shown."""
        disc = self.make_disc()
        disc.add_program(PAGEMERE)
        if settings is not None:
            disc.add_file("Pagemere.ini", settings)
        for folder in ("Data", "Viewer"):
            disc.path(folder).mkdir()
        for program in programs:
            disc.add_standin(program)
        for name in files:
            disc.add_file(name)
        menu = self.start_program(disc, f'"{disc.win("Pagemere.exe")}"',
                                  directory=wineenv.to_windows_path(disc.case_dir))
        menu.window()
        return disc, menu

    def items(self, menu):
        """The tree's items as (level, text, image, whether it carries a path)."""
        return [(item["level"], item["text"], item["image"], item["data"]) for item in menu.tree()["items"]]

    def item(self, menu, text, occurrence=0):
        """The tree item with this text (the first, or a later one of that name)."""
        return [item for item in menu.tree()["items"] if item["text"] == text][occurrence]

    def assertOpened(self, disc, known, program, arguments, cwd):
        """One more stand-in was started, with these arguments after its own
        path, in this working directory."""
        records = disc.wait_records(known + 1)[known:]
        self.assertEqual([record["program"] for record in records], [program])
        self.assertEqual((records[0]["argv"][1:], records[0]["cwd"]), (arguments, cwd))
        # The stand-in writes its record just before it ends; until it has
        # ended, Wine may still move the activation, and a click meant for
        # the menu would only activate it again.
        self.drive(disc, "wait", "--pid", records[0]["pid"])

    def assertLaidOut(self, window):
        """The tree fills the client area but for 26 pixel rows at the bottom;
        the buttons keep their size, 50 pixels apart, centred as a pair, 25
        pixels above the bottom edge."""
        left, top, right, bottom = window["client"]
        cx, cy = right - left, bottom - top
        controls = {control["id"]: control["rect"] for control in window["controls"]}
        self.assertEqual(controls[TREE_ID], [0, 0, cx, cy - 26])
        open_rect, cancel_rect = controls[OPEN_ID], controls[CANCEL_ID]
        width, height = open_rect[2] - open_rect[0], open_rect[3] - open_rect[1]
        self.assertEqual(open_rect, [cx // 2 - width - 25, cy - 25, cx // 2 - 25, cy - 25 + height])
        self.assertEqual(cancel_rect[:2], [cx // 2 + 25, cy - 25])

    def test_nine_entries_grouped_and_opened(self):
        disc, menu = self.start_menu("en;pdf;" + ";".join(NINE_ENTRIES))
        disc.path("Data/Slides").mkdir()
        window = menu.window()
        self.assertEqual(window["caption"], ENGLISH[0])
        self.assertEqual([(control["id"], control["class"], control["text"]) for control in window["controls"]],
                         [(TREE_ID, "SysTreeView32", ""), (OPEN_ID, "Button", ENGLISH[1]),
                          (CANCEL_ID, "Button", ENGLISH[2])])
        self.assertEqual(self.items(menu), [
            (0, "Catalogue.pdf", DOCUMENT_IMAGE, True),
            (0, "Slides", FOLDER_IMAGE, True),
            (0, "Prices.pdf", DOCUMENT_IMAGE, True),
            (0, "Manuals", FOLDER_IMAGE, False),
            (1, "Install.pdf", DOCUMENT_IMAGE, True),
            (1, "Service.pdf", DOCUMENT_IMAGE, True),
            (1, "Errata.pdf", DOCUMENT_IMAGE, True),
            (1, "Old", FOLDER_IMAGE, False),
            (2, "Legacy.pdf", DOCUMENT_IMAGE, True),
            (0, "Reports", FOLDER_IMAGE, False),
            (1, "2019.pdf", DOCUMENT_IMAGE, True),
            (0, "Manuals", FOLDER_IMAGE, False),
            (1, "Spare parts.pdf", DOCUMENT_IMAGE, True),
        ])
        data = disc.win("Data")

        # A click selects, the Open button opens; the menu stays for the next one.
        menu.click(self.item(menu, "Prices.pdf")["label"])
        menu.click(menu.control(OPEN_ID)["window"])
        self.assertOpened(disc, 0, "KorvaneReader.exe", ["-lng:en", f"{data}\\Prices.pdf"], data)

        # Enter opens the selected item: an explicit folder, through its association.
        menu.click(self.item(menu, "Slides")["label"])
        menu.key("Return")
        self.assertOpened(disc, 1, "FolderHandler.exe", [f"{data}\\Slides"], disc.win())

        # A double click on a group folder opens nothing and expands it; then
        # a double click on a document below it opens that.
        manuals = self.item(menu, "Manuals")
        self.assertFalse(manuals["expanded"])
        menu.click(manuals["label"], double=True)
        self.assertTrue(self.item(menu, "Manuals")["expanded"])
        menu.click(self.item(menu, "Service.pdf")["label"], double=True)
        self.assertOpened(disc, 2, "KorvaneReader.exe", ["-lng:en", f"{data}\\Manuals\\Service.pdf"], data)
        self.assertEqual(len(disc.records()), 3, "the group folder started something")

        # Open on a group folder does nothing either.
        menu.click(self.item(menu, "Reports")["label"])
        menu.click(menu.control(OPEN_ID)["window"])
        menu.key("Escape")
        ended = menu.end()
        self.assertEqual((ended["exit_code"], ended["message_boxes"]), (0, []))
        self.assertEqual(len(disc.records()), 3, "the group folder started something")


if __name__ == "__main__":
    harness.main()
