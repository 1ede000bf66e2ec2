"""The page menu in a real browser: Debian's Chromium, headless, loads the
page that the native pagecheck's init --page-menu writes on discs with the
names publishers give (two blanks in a row, a leading blank, Cyrillic, "#",
"%", "&", a name of 100 characters, folders three deep, a presentation and a
branded PDF file), and the test reads the DOM that the browser built
(--dump-dom): every link, decoded as the browser takes it, leads to a file
or folder of the disc; the items' texts, levels and order are those of the
checker's menu (its JSON report); the page runs no script and asks for
nothing from anywhere; in a window of 1,000 pixels, at 200 % zoom and at a
phone's 360, nothing is wider than the window, and the names keep their
blanks. The report's page names the page menu among the disc's facts.

Usage: test_page_menu.py <pagecheck program>; exits 77 (skipped) when
Chromium is not installed."""
import json
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.parse
from pathlib import Path

from discs import make_disc

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import browser  # noqa: E402
from browser import parse  # noqa: E402
from disc_names import PAGE_MENU  # noqa: E402

PAGECHECK = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/native/checker/pagecheck")

# 100 characters.
LONG_NAME = "Installation and service manual for the irrigation controllers of the spring 2026 garden seasons.pdf"
NAMES = ["Price  list 2025.pdf", " Leading blank.pdf", "Show #1.pptx", "100% cotton.pdf", "Tom & Jerry.kvpdf",
         LONG_NAME, "Руководства/Установка и настройка.pdf", "Level one/Level two/Level three/Deep  down.pdf",
         "Level one/Top of level one.pdf"]


def disc_files(names, folder="Data"):
    return ["Pagemere.exe", "Viewer/KorvaneReader.exe"] + ["%s/%s" % (folder, name) for name in names]


def menu_items(dom):
    """The page's items in order: (level, text, href or None), the level
    the number of lists around the item."""
    items = []
    for node in dom.find("ul", "menu").walk():
        if node.tag != "li":
            continue
        level, parent = 0, node
        while parent is not None:
            level += parent.tag == "ul"
            parent = parent.parent
        # Its link or text, or a group's <details> and the <summary> in it.
        holder = next(child for child in node.children if not isinstance(child, str))
        if holder.tag == "details":
            holder = next(child for child in holder.children if not isinstance(child, str))
        items.append((level, holder.text(), holder.attrs.get("href")))
    return items


@unittest.skipUnless(browser.find_chromium(), "Chromium is not installed")
class PageMenu(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.disc = os.path.join(self.temp.name, "disc")

    def tearDown(self):
        self.temp.cleanup()

    def write(self, files, settings=None, language=None):
        """Lays out the disc and has init --page-menu write the page (and,
        without settings, the settings); returns the page's path, the
        checker's JSON report and the DOM that the browser built."""
        make_disc(self.disc, files, settings.encode("utf-8") if settings else None)
        result = subprocess.run([PAGECHECK, "init", self.disc, "--page-menu"] +
                                (["--language", language] if language else []), capture_output=True, timeout=60)
        self.assertIn(result.returncode, (0, 1), result.stderr)
        html = os.path.join(self.temp.name, "report.html")
        report = json.loads(subprocess.run([PAGECHECK, self.disc, "--json", "--html", html], capture_output=True,
                                           timeout=60).stdout.decode("utf-8"))
        self.assertEqual([f for f in report["findings"] if f["code"] == "page-menu-stale"], [])
        # The report's page names it among the disc's facts.
        with open(html, encoding="utf-8") as f:
            facts = {row.find("th").text(): row.find("td").text()
                     for row in parse(f.read()).find("section").parent.find_all("tr") if row.find("th") and row.find("td")}
        self.assertEqual(facts["Page menu"], report["disc"]["pageMenu"])
        page = os.path.join(self.disc, report["disc"]["pageMenu"])
        return page, report, parse(browser.dump_dom(page))

    def assertLinksLeadToTheDisc(self, dom):
        """Each link, relative and decoded as a URL is, names a file of the
        disc as a case-sensitive file system holds it; a folder's with its
        final "/"."""
        links = [node.attrs["href"] for node in dom.walk() if "href" in node.attrs]
        self.assertTrue(links)
        for link in links:
            self.assertEqual(urllib.parse.urlsplit(link)[:2], ("", ""), link)
            self.assertFalse(link.startswith("/"), link)
            path = os.path.join(self.disc, *urllib.parse.unquote(link, errors="strict").split("/"))
            self.assertTrue(os.path.isdir(path) if link.endswith("/") else os.path.isfile(path), (link, path))

    def assertMenuOfTheReport(self, dom, report):
        """The items' levels and texts in the order of the checker's menu;
        every item that opens a file on the disc a link, a group none."""
        shown = menu_items(dom)
        self.assertEqual([(level, text) for level, text, _ in shown],
                         [(item["level"], item["text"]) for item in report["menu"]])
        folder = "Viewer" if report["settings"]["viewerType"] == "pdfcont" else "Data"
        for (_, text, href), item in zip(shown, report["menu"]):
            on_disc = item["kind"] != "group" and os.path.exists(
                os.path.join(self.disc, folder, *item["path"].rstrip("\\").split("\\")))
            self.assertEqual(href is not None, on_disc, text)

    def assertSelfContained(self, dom):
        """No script, nothing loaded from anywhere, a policy that forbids
        both, and a structure a screen reader follows: one heading, a list."""
        self.assertEqual(dom.find_all("script"), [])
        self.assertEqual([n.tag for n in dom.walk() if "src" in n.attrs or n.tag in ("link", "iframe", "object")], [])
        self.assertEqual([n.tag for n in dom.walk() if any(a.startswith("on") for a in n.attrs)], [])
        style = "".join(node.text() for node in dom.find_all("style"))
        self.assertNotIn("url(", style)
        self.assertNotIn("@import", style)
        policy = [n.attrs["content"] for n in dom.find_all("meta") if n.attrs.get("http-equiv") == "Content-Security-Policy"]
        self.assertEqual(len(policy), 1)
        self.assertIn("default-src 'none'", policy[0])
        self.assertNotIn("script-src", policy[0])
        self.assertEqual(len(dom.find_all("h1")), 1)
        self.assertEqual(len(dom.find_all("ul", "menu")), 1)

    def test_names_publishers_give(self):
        page, report, dom = self.write(disc_files(NAMES))
        self.assertEqual(os.path.basename(page), PAGE_MENU["en"])
        self.assertEqual(dom.find("html").attrs["lang"], "en")
        self.assertEqual((dom.find("title").text(), dom.find("h1").text()), ("Open Document", "Open Document"))
        self.assertLinksLeadToTheDisc(dom)
        self.assertMenuOfTheReport(dom, report)
        self.assertSelfContained(dom)
        # A presentation and a branded PDF file: the line that they open in
        # the reader's own programs; the line for Windows users.
        self.assertIn("open in your own programs", dom.find("p", "other").text())
        self.assertIn("double-click Pagemere.exe", dom.find("p", "windows").text())
        linked = [text for _, text, href in menu_items(dom) if href]
        for width in (1000, 500, 360):
            layout = browser.lay_out(page, "h1, .menu a, .menu summary, p", width, open_details=True)
            self.assertFalse(layout["pageOverflows"], width)
            self.assertEqual([e["text"] for e in layout["elements"] if e["overflows"]], [], width)
            # The names as the menu shows them: their blanks kept, whole,
            # wrapping inside the window.
            self.assertEqual([e["text"] for e in layout["elements"] if e["tag"] == "a"], linked, width)
            (long_link,) = [e for e in layout["elements"] if e["text"] == LONG_NAME]
            self.assertEqual("".join(long_link["lines"]), LONG_NAME)
            if width == 360:
                self.assertGreater(len(long_link["lines"]), 2, long_link["lines"])

    def test_russian_menu_with_a_folder_entry_and_a_missing_document(self):
        names = ["Каталог 2026.pdf", "Образцы/Ткань #3.pdf", "Прайс/Опт & розница.pdf"]
        settings = "ru;pdf;Каталог 2026.pdf;Нет на диске.pdf;Образцы\\;Прайс\\Опт & розница.pdf"
        page, report, dom = self.write(disc_files(names), settings)
        self.assertEqual(os.path.basename(page), PAGE_MENU["ru"])
        self.assertEqual(dom.find("html").attrs["lang"], "ru")
        self.assertEqual(dom.find("title").text(), "Открыть документ")
        self.assertLinksLeadToTheDisc(dom)
        self.assertMenuOfTheReport(dom, report)
        self.assertSelfContained(dom)
        self.assertIsNone(dom.find("p", "other"))
        # The first item is no group: every folder starts closed.
        self.assertEqual([d.attrs.get("open") for d in dom.find_all("details")], [None])

    def test_branded_documents_below_viewer(self):
        names = ["Manual.kvpdf", "Guides/Setup  2026.kvpdf", "Guides/Safety.pdf"]
        page, report, dom = self.write(disc_files(names, "Viewer"))
        self.assertEqual(report["settings"]["viewerType"], "pdfcont")
        self.assertLinksLeadToTheDisc(dom)
        self.assertMenuOfTheReport(dom, report)
        self.assertTrue(all(href.startswith("Viewer/") for _, _, href in menu_items(dom) if href))


if __name__ == "__main__":
    if not browser.find_chromium():
        print("Chromium is not installed")
        sys.exit(77)
    unittest.main()
