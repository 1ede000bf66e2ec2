"""Pagecheck's HTML page in a real browser: Debian's Chromium, headless,
loads the page that the native pagecheck writes and the test reads the DOM
that the browser built (--dump-dom). On the sample disc and its faulty twin:
the menu's rows in order, its caption and buttons in the menu's language, the
count of findings of each severity, errors first, and that every finding's
link leads to its entry. On a disc whose names, settings and autorun entry
hold markup: the texts shown as they are, and nothing of them run. On a disc
whose names hold two blanks in a row and a blank at the start: the text that
the browser shows keeps them, paths wrap at a blank or after a backslash, in
a window of 1000 pixels and at 200 % zoom; the footer names the checker's
version and the time of the check. On a disc of names longer than 100
characters, with and without blanks: no table wider than the window at 1000
pixels or at 200 % zoom, and printed on A4 the advice of every error and
warning stands on the paper whole.

Usage: test_html_page.py <pagecheck program>; exits 77 (skipped) when
Chromium is not installed."""
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from discs import make_disc

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "tools" / "disc"))
import browser  # noqa: E402
from browser import parse  # noqa: E402
import make_disc as sample  # noqa: E402
# The autorun entry that init writes on the sample disc, as the kit's example holds it.
from make_kit import EXAMPLE_AUTORUN  # noqa: E402

PAGECHECK = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/native/checker/pagecheck")
# Every page of the test is made at this time, as a build that sets it makes its pages.
EPOCH = {"SOURCE_DATE_EPOCH": "1766015000"}
EPOCH_TIME = "2025-12-17 23:43 UTC"

# A script that ran would leave this attribute on the page's root element.
MARKER = "data-pwned"
SCRIPT = "document.documentElement.setAttribute('data-pwned','1')"


def visible(text):
    """A text as the page shows it: line breaks and tabs written out."""
    return text.replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t")


def disc_files(documents):
    return ["Pagemere.exe", "Viewer/KorvaneReader.exe"] + ["Data/" + name for name in documents]


@unittest.skipUnless(browser.find_chromium(), "Chromium is not installed")
class HtmlPage(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.disc = os.path.join(self.temp.name, "disc")
        self.page = os.path.join(self.temp.name, "page.html")

    def tearDown(self):
        self.temp.cleanup()

    def load(self, files, settings, autorun=None):
        """Lays out the disc, checks it with --json and --html; returns the
        JSON report and the DOM that the browser built from the page."""
        if autorun is None:
            make_disc(self.disc, files, settings.encode("utf-8"))
        else:
            make_disc(self.disc, files, settings.encode("utf-8"), autorun.encode("utf-8"))
        result = subprocess.run([PAGECHECK, self.disc, "--json", "--html", self.page], capture_output=True,
                                timeout=60, env=dict(os.environ, **EPOCH))
        self.assertIn(result.returncode, (0, 1), result.stderr)
        return json.loads(result.stdout.decode("utf-8")), parse(browser.dump_dom(self.page))

    def assertMenu(self, dom, caption, buttons, rows):
        """The drawing's caption, buttons and tree rows: (text, state) in order."""
        menu = dom.find("figure", "menu")
        self.assertEqual(menu.find(cls="title").text(), caption)
        self.assertEqual([button.text() for button in menu.find_all(cls="button")], buttons)
        shown = [(row.find(cls="text").text(), " ".join(sorted(set((row.parent.attrs.get("class") or "").split()))))
                 for row in menu.find_all(cls="row")]
        self.assertEqual(shown, rows)

    def assertFindings(self, dom, report):
        """As many findings of each severity as the check found, errors first,
        each one's link leading to the entry it names."""
        findings = dom.find("section").parent.find_all("tr", "finding")
        severities = [row.attrs["data-severity"] for row in findings]
        self.assertEqual(severities, sorted(severities, key=["error", "warning", "note"].index))
        for severity, key in (("error", "errors"), ("warning", "warnings"), ("note", "notes")):
            self.assertEqual(severities.count(severity), report["summary"][key], severity)
            # The severity is given in words too, not by colour alone.
            words = {row.find(cls="severity").text() for row in findings if row.attrs["data-severity"] == severity}
            self.assertLessEqual(words, {severity.capitalize()})
        ids = {node.attrs["id"]: node for node in dom.walk() if "id" in node.attrs}
        entries = [f["entry"] for f in report["findings"] if "entry" in f]
        links = [a.attrs["href"] for row in findings for a in row.find_all("a")]
        self.assertEqual(sorted(links), sorted("#entry-%d" % entry for entry in entries))
        for link in links:
            target = ids.get(link[1:])
            self.assertIsNotNone(target, link)
            self.assertIn("(entry %s)" % link[len("#entry-"):], target.find("th").text())
        summary = dom.find("p", "summary").text()
        self.assertTrue(summary.startswith("%(errors)d error" % report["summary"]), summary)

    def assertSelfContained(self, dom):
        """No script, nothing from outside the page, headings in order, and
        a policy that lets nothing run."""
        self.assertEqual(dom.find_all("script"), [])
        self.assertEqual([n.tag for n in dom.walk() if "src" in n.attrs], [])
        self.assertEqual([h for n in dom.walk() for h in [n.attrs.get("href")] if h and not h.startswith("#")], [])
        policy = [n.attrs["content"] for n in dom.find_all("meta")
                  if n.attrs.get("http-equiv") == "Content-Security-Policy"]
        self.assertEqual(len(policy), 1)
        self.assertIn("default-src 'none'", policy[0])
        self.assertNotIn("script-src", policy[0])
        levels = [int(n.tag[1]) for n in dom.walk() if n.tag in ("h1", "h2", "h3", "h4")]
        self.assertEqual(levels[0], 1)
        self.assertTrue(all(b - a <= 1 for a, b in zip(levels, levels[1:])), levels)
        for table in dom.find_all("table"):
            self.assertTrue(table.find_all("th"), "a table without headers")

    def test_sample_disc(self):
        report, dom = self.load(disc_files(sample.DOCUMENTS), sample.SETTINGS, EXAMPLE_AUTORUN)
        self.assertMenu(dom, "Open Document", ["Open", "Cancel"],
                        [("Welcome.pdf", "selected"), ("Price list.pdf", ""), ("Guides", "collapsed")])
        self.assertFindings(dom, report)
        self.assertSelfContained(dom)
        self.assertIn("Pagemere sample", dom.find("h1").text())
        # Every item that opens something has its entry, with its starts.
        opened = [body.find("th").text() for body in dom.find_all("tbody") if body.attrs.get("id", "").startswith("entry-")]
        self.assertEqual(opened, ['"%s" (entry %d)' % (i["path"], n) for n, i in
                                  [(1, {"path": "Welcome.pdf"}), (4, {"path": "Price list.pdf"}),
                                   (2, {"path": "Guides\\Getting started.pdf"}),
                                   (3, {"path": "Guides\\Service.kvpdf"}), (5, {"path": "Guides\\Safety.pdf"})]])

    def test_faulty_disc(self):
        report, dom = self.load(disc_files(sample.DOCUMENTS), sample.FAULTY_SETTINGS)
        top = [visible(item["text"]) for item in report["menu"] if item["level"] == 1]
        groups = {item["text"] for item in report["menu"] if item["kind"] == "group"}
        self.assertEqual(top[0], "Welcome.pdf")
        # The byte-order mark joins the language token: the menu is English.
        self.assertMenu(dom, "Open Document", ["Open", "Cancel"],
                        [(text, ("selected" if n == 0 else "") or ("collapsed" if text in groups else ""))
                         for n, text in enumerate(top)])
        self.assertGreater(report["summary"]["errors"], 0)
        self.assertGreater(report["summary"]["warnings"], 0)
        self.assertFindings(dom, report)
        self.assertSelfContained(dom)

    def test_first_folder_opens_expanded_in_russian(self):
        report, dom = self.load(disc_files(["A/1.pdf", "A/B/2.pdf", "C/3.pdf"]), "ru;pdf;A\\1.pdf;A\\B\\2.pdf;C\\3.pdf")
        self.assertMenu(dom, "Открыть документ", ["Открыть", "Отмена"],
                        [("A", "expanded selected"), ("1.pdf", ""), ("B", "collapsed"), ("C", "collapsed")])

    def test_one_document_opens_at_once(self):
        report, dom = self.load(disc_files(["Only.pdf"]), "en;pdf;Only.pdf")
        self.assertIsNone(dom.find("figure", "menu"))
        link = dom.find("p", "single").find("a")
        self.assertEqual(link.text(), '"Only.pdf"')
        self.assertIsNotNone([n for n in dom.walk() if n.attrs.get("id") == link.attrs["href"][1:]])

    def test_markup_in_names_is_shown_and_never_runs(self):
        # Names a Linux disc can hold, entries and a label with whole scripts
        # (an entry cannot hold the settings' separator ";").
        names = ["<img src=x onerror=\"%s\">.pdf" % SCRIPT, "Tom & Jerry's \"best\".pdf", "&amp&lt.pdf"]
        missing = "<script>%s</script>.pdf" % SCRIPT
        label = "<script>%s</script> &amp; 'co'" % SCRIPT
        autorun = "[autorun]\r\nopen=Pagemere.exe\r\nicon=<svg onload=\"%s\">\r\nlabel=%s\r\n" % (SCRIPT, label)
        settings = "en;pdf;" + ";".join(names + [missing, "x\\" + names[0]])
        unlisted = "&amp;.pdf"
        report, dom = self.load(disc_files(names + ["x/" + names[0], unlisted]), settings, autorun)

        self.assertEqual([n.tag for n in dom.walk() if n.tag in ("script", "img", "svg") and n.find("use") is None
                          and n.attrs.get("class") != "symbols"], [])
        self.assertEqual([n.tag for n in dom.walk() if MARKER in n.attrs], [])
        self.assertEqual([n.tag for n in dom.walk() if any(a.startswith("on") for a in n.attrs)], [])
        self.assertMenu(dom, "Open Document", ["Open", "Cancel"],
                        [(names[0], "selected"), (names[1], ""), (names[2], ""), (missing, ""), ("x", "collapsed")])
        self.assertIn(label, dom.find("h1").text())
        self.assertIn(label, dom.find("title").text())
        messages = " ".join(row.text() for row in dom.find_all("tr", "finding"))
        self.assertIn(missing, messages)
        self.assertIn("Data\\" + unlisted, messages)
        self.assertFindings(dom, report)
        self.assertSelfContained(dom)

    def test_names_keep_their_blanks_and_wrap_at_blanks_and_backslashes(self):
        deep = "Catalogue  2025\\Long folder name for the spring\\Price  list 2025.pdf"
        names = [" Leading.pdf", "Price  list 2025.pdf", deep]
        autorun = EXAMPLE_AUTORUN.replace("label=Pagemere sample", "label=Spring  catalogue")
        report, dom = self.load(disc_files([name.replace("\\", "/") for name in names]),
                                "en;pdf;" + ";".join(names), autorun)
        version = subprocess.run([PAGECHECK, "--version"], capture_output=True, timeout=60).stdout.decode().split()[-1]
        shown = [item["text"] for item in report["menu"] if item["level"] == 1]
        self.assertEqual(shown, [" Leading.pdf", "Price  list 2025.pdf", "Catalogue  2025"])
        paths = [text for item in report["opens"] for start in item["starts"]
                 for text in (start["file"], start["parameters"], start["directory"])]
        # Each finding's entries, one a line, or a dash.
        entries = sorted("\n".join('%d: "%s"' % (e["entry"], e["entryText"]) for e in f.get("entries", [f]))
                         if "entry" in f else "\u2014" for f in report["findings"])
        selector = "h1, .tree .text, .steps tr:not(.aside) td:not(:first-child), td.entry, footer"
        # A window of 1000 pixels, and the same at 200 % zoom.
        for width in (1000, 500):
            elements = browser.lay_out(self.page, selector, width)["elements"]
            texts = {tag: [e["text"] for e in elements if e["tag"] == tag] for tag in ("h1", "span", "footer")}
            self.assertEqual(texts["h1"], ['Disc "Spring  catalogue"'], width)
            self.assertEqual(texts["span"], shown, width)
            self.assertEqual(texts["footer"], ["Checked by Pagecheck %s on %s." % (version, EPOCH_TIME)], width)
            cells = [e for e in elements if e["tag"] == "td"]
            self.assertEqual([cell["text"] for cell in cells[:len(paths)]], paths, width)
            self.assertEqual(sorted(cell["text"] for cell in cells[len(paths):]), entries, width)
            for i, cell in enumerate(cells):
                self.assertEqual("".join(cell["lines"]), cell["text"], width)
                # A line breaks at a blank (or the opening quote after one) or
                # after a backslash, never inside a name; but at 200 % a
                # reader's name is wider than the program's column, and a run
                # of text that has neither breaks anywhere.
                if width == 500 and i < len(paths) and i % 3 == 0:
                    continue
                self.assertTrue(all(line.endswith(("\\", " ", ' "')) for line in cell["lines"][:-1]),
                                (width, cell["lines"]))
            if width == 500:
                # At 200 % the deep path wraps.
                (deep_cell,) = [cell for cell in cells if "Long folder name" in cell["text"]]
                self.assertGreater(len(deep_cell["lines"]), 2, deep_cell["lines"])

    def test_long_names_wrap_on_screen_and_on_paper(self):
        long_name = "Catalogue of garden tools and irrigation equipment for the spring and summer season 2026.pdf"
        run = "X" * 110 + ".pdf"
        folder = "Technical documentation for professional installers and service partners"
        names = [long_name, run, folder + "\\Installation manual for the irrigation controller model 2026.pdf"]
        # Entries with faults of their own: a long one missing, a blank before another.
        settings = "en;pdf;" + ";".join(names + ["Missing " + "Y" * 100 + ".pdf", " " + long_name])
        report, _ = self.load(disc_files([name.replace("\\", "/") for name in names]), settings)
        self.assertGreater(max(len(name) for name in names), 100)
        for width in (1000, 500):
            layout = browser.lay_out(self.page, "table, figure, h1, p", width)
            self.assertFalse(layout["pageOverflows"], width)
            self.assertEqual([e["tag"] for e in layout["elements"] if e["overflows"]], [], width)
        # On A4 portrait (595 × 842 points), the text inside the paper's box.
        pdf = browser.print_to_pdf(self.page, os.path.join(self.temp.name, "page.pdf"))
        text = subprocess.run(["pdftotext", "-x", "0", "-y", "0", "-W", "595", "-H", "842", str(pdf), "-"],
                              capture_output=True, check=True, timeout=60).stdout.decode("utf-8")
        on_paper = " ".join(text.split())
        advised = [f for f in report["findings"] if f["severity"] in ("error", "warning")]
        self.assertTrue(advised)
        for finding in advised:
            last_words = " ".join(finding["message"].split()[-4:])
            self.assertIn(last_words, on_paper, finding["code"])


if __name__ == "__main__":
    if not browser.find_chromium():
        print("Chromium is not installed")
        sys.exit(77)
    unittest.main()
