#!/usr/bin/env python3
"""Pagemere's document menu, run under Wine and used as a person would.

The driver reads the real window from outside (caption, rectangles, the
controls and the tree's items); the mouse and the keyboard are real X input.
Every document is opened by a stand-in that records how it was started.
Pagemere starts from the folder above the disc, so that a working directory
seen by a started program can only have come from Pagemere.
"""

import subprocess

import harness
import wineenv

KORVANE = "Viewer/KorvaneReader.exe"
PPTVIEW = "Data/PPTVIEW.EXE"
INSTALLER = "Data/PowerPointViewer.exe"

OPEN_ID, CANCEL_ID, TREE_ID = 1, 2, 1002
DOCUMENT_IMAGE, FOLDER_IMAGE = 0, 1

ENGLISH = ("Open Document", "Open", "Cancel")
RUSSIAN = ("Открыть документ", "Открыть", "Отмена")

# Display scales (LogPixels) and the small-icon size of each: the size of the tree's images.
SCALES = ((96, 16), (144, 24), (192, 32))


def scaled(pixels, dpi):
    """A layout length of 96 DPI at another DPI, rounded to the nearest pixel."""
    return (pixels * dpi + 48) // 96


NINE_ENTRIES = ["Catalogue.pdf", "Manuals\\Install.pdf", "Manuals\\Service.pdf", "Manuals\\Old\\Legacy.pdf",
                "Slides\\", "Prices.pdf", "Manuals\\Errata.pdf", "Reports\\2019.pdf", "Manuals\\Spare parts.pdf"]


class Menu(harness.PagemereCase):
    def start_menu(self, settings, programs=(KORVANE,), files=(), wait=10.0):
        """A disc with Pagemere, its settings (None: no settings file), the
        given stand-ins and empty files; Pagemere started on it, its dialog
        shown within `wait` seconds."""
        disc = self.make_menu_disc(settings, programs, files)
        menu = self.start_program(disc, f'"{disc.win("Pagemere.exe")}"',
                                  directory=wineenv.to_windows_path(disc.case_dir))
        menu.window(wait)
        return disc, menu

    def items(self, menu):
        """The tree's items as (level, text, image, whether it carries a path)."""
        return [(item["level"], item["text"], item["image"], item["data"]) for item in menu.tree()["items"]]

    def item(self, menu, text):
        """The first tree item with this text."""
        return next(item for item in menu.tree()["items"] if item["text"] == text)

    def assertOpened(self, disc, known, program, arguments, cwd):
        """One more stand-in was started, with these arguments after its own
        path, in this working directory."""
        records = disc.wait_records(known + 1)[known:]
        self.assertEqual([record["program"] for record in records], [program])
        self.assertEqual((records[0]["argv"][1:], records[0]["cwd"]), (arguments, cwd))

    def assertLaidOut(self, window, dpi=96):
        """The tree fills the client area but for 26 pixel rows at the bottom;
        the buttons keep their size, 50 pixels apart, centred as a pair, 25
        pixels above the bottom edge; each length at 96 DPI, scaled with the
        DPI. Both buttons are whole, below the tree and inside the client
        area."""
        left, top, right, bottom = window["client"]
        cx, cy = right - left, bottom - top
        row, gap = scaled(26, dpi), scaled(25, dpi)
        controls = {control["id"]: control["rect"] for control in window["controls"]}
        self.assertEqual(controls[TREE_ID], [0, 0, cx, cy - row])
        open_rect, cancel_rect = controls[OPEN_ID], controls[CANCEL_ID]
        width, height = open_rect[2] - open_rect[0], open_rect[3] - open_rect[1]
        self.assertEqual(open_rect, [cx // 2 - width - gap, cy - gap, cx // 2 - gap, cy - gap + height])
        self.assertEqual(cancel_rect, [cx // 2 + gap, cy - gap, cx // 2 + gap + width, cy - gap + height])
        self.assertLessEqual(cy - gap + height, cy, "the buttons are cut off at the bottom")
        self.assertGreaterEqual(open_rect[0], 0, "the Open button is cut off at the left")
        self.assertLessEqual(cancel_rect[2], cx, "the Cancel button is cut off at the right")

    def test_nine_entries_grouped_and_opened(self):
        disc, menu = self.start_menu("en;pdf;" + ";".join(NINE_ENTRIES))
        disc.path("Data/Slides").mkdir()
        window = menu.window()
        self.assertEqual(window["caption"], ENGLISH[0])
        # The fitted tree comes first in the Z order, which is the Tab key's,
        # and has the focus.
        self.assertEqual([(control["id"], control["class"], control["text"]) for control in window["controls"]],
                         [(TREE_ID, "SysTreeView32", ""), (OPEN_ID, "Button", ENGLISH[1]),
                          (CANCEL_ID, "Button", ENGLISH[2])])
        self.assertEqual(window["focus"], TREE_ID)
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
        self.assertBecomes(lambda: self.item(menu, "Manuals")["expanded"], True)
        menu.click(self.item(menu, "Service.pdf")["label"], double=True)
        self.assertOpened(disc, 2, "KorvaneReader.exe", ["-lng:en", f"{data}\\Manuals\\Service.pdf"], data)
        self.assertEqual(len(disc.records()), 3, "the group folder started something")

        # Open on a group folder does nothing either.
        menu.click(self.item(menu, "Reports")["label"])
        menu.click(menu.control(OPEN_ID)["window"])
        menu.key("Escape")
        self.assertEqual(menu.end(), 0)
        self.assertEqual(len(disc.records()), 3, "the group folder started something")

    def test_without_documents_an_empty_menu_in_the_settings_language(self):
        # No settings file, an empty one, only separators, a language and a
        # type without documents, only a language; the language token is
        # lower-cased when read.
        for settings, texts in ((None, ENGLISH), ("", ENGLISH), (";;;", ENGLISH), ("en;pdf", ENGLISH),
                                ("RU;pdf;", RUSSIAN), ("ru", RUSSIAN)):
            with self.subTest(settings=settings):
                disc, menu = self.start_menu(settings)
                window = menu.window()
                self.assertEqual((window["caption"], menu.control(OPEN_ID)["text"], menu.control(CANCEL_ID)["text"]),
                                 texts)
                # The controls keep the template's order, the Tab key's: Open,
                # Cancel, the tree; the first of them has the focus.
                self.assertEqual([control["id"] for control in window["controls"]], [OPEN_ID, CANCEL_ID, TREE_ID])
                self.assertEqual(window["focus"], OPEN_ID)
                self.assertEqual(menu.tree()["items"], [])
                self.assertLaidOut(window)
                # Open and Enter do nothing and show nothing; the menu stays.
                menu.click(menu.control(OPEN_ID)["window"])
                menu.key("Return")
                self.assertEqual(menu.boxes(wait=1), [])
                self.assertEqual(menu.window()["caption"], texts[0])
                menu.click(menu.control(CANCEL_ID)["window"])
                self.assertEqual(menu.end(), 0)
                self.assertEqual(disc.records(), [])

    def test_settings_read_beside_other_readers(self):
        # Another program reading the settings file with read sharing (a
        # search indexer, a second menu) leaves it readable; one holding it
        # without sharing, or writing it, leaves the empty English menu.
        for access, share, texts, items in (("read", "read", RUSSIAN, ["a.pdf", "b.pdf"]),
                                            ("read", "none", ENGLISH, []),
                                            ("write", "read", ENGLISH, [])):
            with self.subTest(access=access, share=share):
                disc = self.make_menu_disc("ru;pdf;a.pdf;b.pdf", (KORVANE,))
                with self.holding(disc, "Pagemere.ini", access, share):
                    menu = self.start_program(disc, f'"{disc.win("Pagemere.exe")}"',
                                              directory=wineenv.to_windows_path(disc.case_dir))
                    self.assertEqual(menu.window()["caption"], texts[0])
                    self.assertEqual([item["text"] for item in menu.tree()["items"]], items)
                    menu.key("Escape")
                    self.assertEqual(menu.end(), 0)

    def test_height_fits_the_top_level_items(self):
        # Rows: the top-level items, at least 7 and at most 25, plus one;
        # documents inside one folder count as one row. (Wine's rows are
        # short enough that 8 of them leave the dialog at its minimum height.)
        folder = ";".join(f"Folder\\Doc{n}.pdf" for n in range(30))
        others = ";".join(f"Doc{n}.pdf" for n in range(10))
        for entries, rows in ((";".join(f"Doc{n}.pdf" for n in range(3)), 8),
                              (f"First.pdf;{folder};{others}", 13),
                              (";".join(f"Doc{n}.pdf" for n in range(40)), 26)):
            with self.subTest(rows=rows, entries=entries[:40]):
                disc, menu = self.start_menu("en;pdf;" + entries)
                window = menu.window()
                first = menu.tree()["items"][0]["label"]
                tree = menu.control(TREE_ID)["window"]
                # The dialog is no lower than its minimum height of 200.
                frame = (window["window"][3] - window["window"][1]) - (window["client"][3] - window["client"][1])
                fitted = rows * (first[3] - first[1]) + window["cy_hscroll"]
                self.assertEqual(tree[3] - tree[1], max(fitted, 200 - frame - 26))
                self.assertLaidOut(window)

    def test_resizing_lays_the_controls_out_down_to_the_minimum_size(self):
        disc, menu = self.start_menu("en;pdf;a.pdf;b.pdf")
        # The bottom right corner of the frame, dragged out by an odd width
        # and then far into the window.
        left, top, right, bottom = menu.window()["window"]
        menu.drag((right - 2, bottom - 2), (right + 149, bottom + 98))
        self.assertBecomes(lambda: menu.window()["window"], [left, top, right + 151, bottom + 100])
        self.assertLaidOut(menu.window())
        menu.drag((right + 149, bottom + 98), (left + 50, top + 50))
        self.assertBecomes(lambda: menu.window()["window"], [left, top, left + 380, top + 200])
        self.assertLaidOut(menu.window())

    def test_resized_from_outside_the_controls_follow(self):
        # Another program's SetWindowPos sends no WM_SIZING; the controls
        # follow all the same, and the minimum size holds.
        disc, menu = self.start_menu("en;pdf;a.pdf;b.pdf")
        left, top = menu.window()["window"][:2]
        for width, height, expected in ((600, 500, (600, 500)), (100, 100, (380, 200)), (457, 321, (457, 321))):
            with self.subTest(width=width, height=height):
                answer = menu.drive("resize", "--width", width, "--height", height)
                self.assertEqual(answer["window"], [left, top, left + expected[0], top + expected[1]])
                self.assertLaidOut(menu.window())

    def test_resized_by_the_x_server_the_controls_follow(self):
        # Outside Wine's virtual desktop the menu's window is an X window of
        # its own, which the X server resizes as a window manager's snap
        # would: Wine sends WM_SIZE and no WM_SIZING.
        self.use_x_windows()
        disc, menu = self.start_menu("en;pdf;a.pdf;b.pdf")
        x_window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{ENGLISH[0]}$"],
                                  env={"DISPLAY": self.wine.display}, capture_output=True, text=True,
                                  timeout=30).stdout.split()
        self.assertEqual(len(x_window), 1, "the menu's X window")
        # The X window is the dialog's client area.
        menu.xdotool("windowsize", x_window[0], 600, 500)

        def client_size():
            left, top, right, bottom = menu.window()["client"]
            return [right - left, bottom - top]
        self.assertBecomes(client_size, [600, 500])
        self.assertLaidOut(menu.window())

    def test_display_scales(self):
        # At 100, 150 and 200 %: the tree's images at the scale's small-icon
        # size, every length of the layout and the minimum size scaled, the
        # buttons whole.
        for dpi, image_size in SCALES:
            with self.subTest(dpi=dpi):
                self.set_display_scale(dpi)
                disc, menu = self.start_menu("en;pdf;" + ";".join(NINE_ENTRIES), wait=60)
                try:
                    window = menu.window()
                    tree = menu.tree()
                    client_left = menu.control(TREE_ID)["client"][0]
                    self.assertEqual({item["label"][0] - client_left - tree["indent"]
                                      for item in tree["items"] if item["level"] == 0}, {image_size},
                                     "the images' width, from where the top-level items' labels begin")
                    self.assertGreaterEqual(tree["item_height"], image_size)
                    self.assertLaidOut(window, dpi)
                    left, top = window["window"][:2]
                    answer = menu.drive("resize", "--width", 100, "--height", 100)
                    self.assertEqual(answer["window"], [left, top, left + scaled(380, dpi), top + scaled(200, dpi)])
                    self.assertLaidOut(menu.window(), dpi)
                finally:
                    # Changing the scale ends every Wine process: the menu ends before.
                    menu.end(0)

    def test_dpi_change_scales_the_window_and_lays_it_out(self):
        # Moved to a monitor of another scale, the dialog is asked its size
        # at the new DPI (WM_GETDPISCALEDSIZE): each side in proportion,
        # halves up, never below the new minimum. It then takes the rectangle
        # of that size that WM_DPICHANGED suggests, lays its controls out for
        # the new DPI, gives the tree images of the new small-icon size and
        # keeps the new minimum size. Wine never sends these messages: the
        # driver does, as Windows 10 does.
        disc, menu = self.start_menu("en;pdf;" + ";".join(NINE_ENTRIES))
        steps = (
            # resized to, the size that resize gives, the new DPI, the size at it, the images' size
            ((501, 301), (501, 301), 144, (752, 452), 24),
            ((601, 401), (601, 401), 192, (801, 535), 32),
            ((100, 100), (760, 400), 96, (380, 200), 16),
        )
        for resized, minimum_kept, dpi, size, image_size in steps:
            with self.subTest(dpi=dpi):
                left, top = menu.window()["window"][:2]
                answer = menu.drive("resize", "--width", resized[0], "--height", resized[1])
                self.assertEqual(answer["window"], [left, top, left + minimum_kept[0], top + minimum_kept[1]])
                answer = menu.drive("dpi", "--dpi", dpi)
                self.assertTrue(answer["answered"], "WM_GETDPISCALEDSIZE is answered")
                self.assertEqual(answer["scaled_size"], list(size))
                self.assertEqual(answer["suggested"], [left, top, left + size[0], top + size[1]])
                self.assertEqual(answer["window"], answer["suggested"])
                self.assertLaidOut(menu.window(), dpi)
                tree = menu.tree()
                client_left = menu.control(TREE_ID)["client"][0]
                self.assertEqual({item["label"][0] - client_left - tree["indent"]
                                  for item in tree["items"] if item["level"] == 0}, {image_size},
                                 "the images' width, from where the top-level items' labels begin")
        menu.key("Escape")
        self.assertEqual(menu.end(), 0)

    def test_missing_viewer_message_leaves_the_menu_open(self):
        # (settings, stand-ins, files, Pagemere's own message, whether the
        # shell's error box of a failed start comes first)
        for settings, programs, files, message, failed_start in (
                ("en;pdf ;a.pdf;b.pdf", (KORVANE,), ["Data/a.pdf"], harness.MISSING_VIEWER_EN, False),
                ("ru;pdf;a.kvpdf;b.pdf", (), ["Data/a.kvpdf"], harness.MISSING_VIEWER_RU, True),
                # No program is associated with the type: another failure, no message.
                ("en;pdf;a.unassociated;b.pdf", (KORVANE,), ["Data/a.unassociated"], None, True)):
            with self.subTest(settings=settings):
                disc, menu = self.start_menu(settings, programs, files)
                menu.click(menu.tree()["items"][0]["label"])
                menu.key("Return")
                boxes = menu.boxes(wait=5) + menu.boxes(wait=1.5)
                shell = [box for box in boxes if box[0] == harness.SHELL_ERROR_CAPTION]
                own = [box for box in boxes if box[0] != harness.SHELL_ERROR_CAPTION]
                self.assertEqual(own, [(*message, True)] if message else [])
                self.assertEqual(len(shell), int(failed_start), "the shell's error boxes of failed starts")
                self.assertEqual(disc.records(), [])
                self.assertIn(menu.window()["caption"], (ENGLISH[0], RUSSIAN[0]))

    def test_branded_reader_is_looked_for_at_every_opening(self):
        # Without the branded reader a PDF document opens through its
        # association; put there while the menu is open, the reader takes it.
        disc, menu = self.start_menu("en;pdf;Manual.pdf;Other.pdf", programs=(), files=["Data/Manual.pdf"])
        manual = f"{disc.win('Data')}\\Manual.pdf"
        menu.click(self.item(menu, "Manual.pdf")["label"], double=True)
        self.assertOpened(disc, 0, "DocHandler.exe", [manual], disc.win())
        disc.add_standin(KORVANE)
        menu.click(self.item(menu, "Manual.pdf")["label"], double=True)
        self.assertOpened(disc, 1, "KorvaneReader.exe", ["-lng:en", manual], disc.win("Data"))

    def test_answers_and_takes_no_second_opening_while_the_installer_runs(self):
        # The presentation viewer's installer runs for seconds, and the menu
        # waits for it before it starts the viewer. Meanwhile it answers a
        # message that another program sends it within a second (installers
        # broadcast changes of settings to every top-level window and wait
        # for the answers), takes no input, and starts nothing for a click on
        # Open, real or posted by another program.
        install_seconds = 6
        disc = self.make_menu_disc("en;pptx;Deck.pptx;Other.pptx", (PPTVIEW, INSTALLER))
        self.reset_written_keys(disc)
        env = {"PAGEMERE_STANDIN_DELAY_MS": f"PowerPointViewer.exe={install_seconds * 1000 * self.patience}",
               "PAGEMERE_STANDIN_INSTALL_DIR": f"PowerPointViewer.exe={wineenv.to_windows_path(disc.case_dir)}"}
        menu = self.start_program(disc, f'"{disc.win("Pagemere.exe")}"',
                                  directory=wineenv.to_windows_path(disc.case_dir), env=env)
        menu.window()
        menu.click(self.item(menu, "Deck.pptx")["label"])
        open_button = menu.control(OPEN_ID)["window"]
        menu.click(open_button)

        answer = menu.ping()
        self.assertEqual((answer["answered"], answer["enabled"]), (True, False), "while the installer runs")
        menu.click(open_button)
        answer = menu.ping(post_command=OPEN_ID)
        self.assertEqual((answer["answered"], answer["enabled"]), (True, False), "while the installer runs")
        self.assertEqual(disc.records(), [], "the installer ended before the case was done with it")

        disc.wait_records(2, timeout=install_seconds + 10)
        self.assertBecomes(lambda: menu.window()["enabled"], True)
        self.assertEqual(menu.boxes(wait=1), [])
        records = disc.records()
        self.assertEqual([record["program"] for record in records], ["PowerPointViewer.exe", "PPTVIEW.EXE"])
        installer, viewer = records
        self.assertEqual(viewer["argv"][1:], ["/S", "/F", f"{disc.win('Data')}\\Deck.pptx"])
        self.assertGreater(viewer["start_us"], installer["end_us"], "the viewer started before the installer ended")
        menu.key("Escape")
        self.assertEqual(menu.end(), 0)

    def test_ten_thousand_entries_stay_responsive(self):
        count = 10000
        disc, menu = self.start_menu("en;pdf;" + ";".join(f"Doc{n:05}.pdf" for n in range(count)))
        tree = menu.tree()
        self.assertEqual([item["text"] for item in tree["items"]], [f"Doc{n:05}.pdf" for n in range(count)])
        # The tree has the keyboard focus: End selects the last item, Enter opens it.
        menu.key("End")
        menu.key("Return")
        data = disc.win("Data")
        self.assertOpened(disc, 0, "KorvaneReader.exe", ["-lng:en", f"{data}\\Doc{count - 1:05}.pdf"], data)

    def test_deeply_nested_entry(self):
        # One group folder per backslash: the menu shows them, and closes,
        # without running out of stack. Building 100,000 levels takes the
        # emulated 32-bit tier about 14 s.
        disc, menu = self.start_menu("en;pdf;a.pdf;" + "\\" * 100000 + "deep.pdf", wait=60)
        items = menu.drive("tree", "--max-items", 1000)["items"]
        self.assertEqual((items[0]["level"], items[0]["text"]), (0, "a.pdf"))
        self.assertEqual([(item["level"], item["text"]) for item in items[1:]], [(n, "") for n in range(999)])
        # Closing deletes the items one by one, and Wine's tree view searches
        # its whole item list for each: about 20 s here, and three to five
        # minutes on the emulated tier of a 2-core machine.
        menu.key("Escape")
        self.assertEqual(menu.end(timeout=120), 0)


if __name__ == "__main__":
    harness.main()
