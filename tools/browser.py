"""Debian's Chromium, headless, for Pagecheck's HTML page, the page menu and
the kit's guide: the page's DOM as the browser built it (and read back as a
tree), its layout at a given width, and a picture of the page. Shared by the
pages' tests and the tools that take their pictures.

Each run gets a new empty profile and starts with every background service
off (updates, sync, component downloads, QUIC), so that the browser makes no
connection of its own: the page needs none, and a closed network refuses
them. As root Chromium runs only without its sandbox."""
import html
import json
import os
import re
import shutil
import subprocess
import tempfile
from html.parser import HTMLParser
from pathlib import Path

FLAGS = ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--hide-scrollbars", "--mute-audio")


def find_chromium():
    """The browser program, or None when it is not installed."""
    return shutil.which("chromium")


def run_chromium(arguments, timeout=120):
    """Runs the browser with the flags above and a fresh profile; returns its standard output."""
    with tempfile.TemporaryDirectory(prefix="pagemere-chromium-") as profile:
        result = subprocess.run([find_chromium(), *FLAGS, "--user-data-dir=" + profile, *arguments],
                                capture_output=True, timeout=timeout, env=dict(os.environ, HOME=profile))
    if result.returncode != 0:
        raise RuntimeError("chromium failed (%d): %s" % (result.returncode, result.stderr.decode(errors="replace")))
    return result.stdout


def dump_dom(page):
    """The page's DOM after loading, serialised as HTML text."""
    return run_chromium(["--dump-dom", Path(page).resolve().as_uri()]).decode("utf-8")


# The elements that have no end tag.
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}


class Node:
    """An element of a page's DOM, with its attributes and children (nodes
    and texts)."""

    def __init__(self, tag, attrs, parent):
        self.tag, self.attrs, self.parent, self.children = tag, dict(attrs), parent, []

    def text(self):
        return "".join(child if isinstance(child, str) else child.text() for child in self.children)

    def walk(self):
        for child in self.children:
            if isinstance(child, Node):
                yield child
                yield from child.walk()

    def find_all(self, tag=None, cls=None):
        return [node for node in self.walk() if (tag is None or node.tag == tag)
                and (cls is None or cls in (node.attrs.get("class") or "").split())]

    def find(self, tag=None, cls=None):
        found = self.find_all(tag, cls)
        return found[0] if found else None


class DomBuilder(HTMLParser):
    """The serialised DOM back as a tree of nodes."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = self.current = Node("#document", {}, None)

    def handle_starttag(self, tag, attrs):
        node = Node(tag, attrs, self.current)
        self.current.children.append(node)
        if tag not in VOID:
            self.current = node

    def handle_endtag(self, tag):
        node = self.current
        while node is not None and node.tag != tag:
            node = node.parent
        if node is not None and node.parent is not None:
            self.current = node.parent

    def handle_data(self, data):
        self.current.children.append(data)


def parse(text):
    """The DOM that dump_dom serialised, as a tree of nodes from its document."""
    builder = DomBuilder()
    builder.feed(text)
    return builder.root


def take_screenshot(page, picture, width=1000, height=2000):
    """A PNG of the page in a window of width × height CSS pixels at 100 %."""
    picture = Path(picture).resolve()
    run_chromium(["--window-size=%d,%d" % (width, height), "--screenshot=" + str(picture),
                  Path(page).resolve().as_uri()])
    return picture


def print_to_pdf(page, pdf):
    """The page printed to a PDF file as the browser prints it, on the paper
    and with the margins that the page's print style sheet asks for, without
    the browser's own header and footer."""
    pdf = Path(pdf).resolve()
    run_chromium(["--no-pdf-header-footer", "--print-to-pdf=" + str(pdf), Path(page).resolve().as_uri()])
    return pdf


# Runs in a page of its own around the page under test, which runs no
# script: it reads the framed page's layout and writes it, as JSON, into its
# own DOM for --dump-dom.
LAYOUT_PAGE = """<!DOCTYPE html><html><body>
<iframe id="page" src="%(page)s" style="width:%(width)dpx;height:800px;border:0"></iframe><pre id="layout"></pre>
<script>
document.getElementById("page").addEventListener("load", function () {
  var doc = this.contentDocument, found = [];
  if (%(open_details)s) doc.querySelectorAll("details").forEach(function (details) { details.open = true; });
  doc.querySelectorAll(%(selector)s).forEach(function (element) {
    var lines = [""], top = null, walker = doc.createTreeWalker(element, NodeFilter.SHOW_TEXT), node;
    while ((node = walker.nextNode())) {
      for (var i = 0; i < node.data.length; ++i) {
        var range = doc.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        var rects = range.getClientRects();
        if (rects.length) {
          if (top !== null && rects[0].top > top + 2) lines.push("");
          if (top === null || rects[0].top > top + 2) top = rects[0].top;
        }
        lines[lines.length - 1] += node.data[i];
      }
    }
    found.push({tag: element.tagName.toLowerCase(), text: element.innerText, lines: lines,
                overflows: element.scrollWidth > element.clientWidth});
  });
  document.getElementById("layout").textContent = JSON.stringify(
    {elements: found, pageOverflows: doc.documentElement.scrollWidth > doc.documentElement.clientWidth});
});
</script></body></html>
"""


def lay_out(page, selector, width, open_details=False):
    """The page as Chromium lays it out in a frame width CSS pixels wide (a
    window of 1000 pixels at 200 % zoom shows 500), with open_details every
    <details> element opened as a reader's click opens it: for each element
    that the CSS selector matches, its tag, its text as shown (innerText:
    blanks that the page keeps are there, those it collapses are not), its
    text line by line, and whether its content is wider than its box; and
    whether the page is wider than the frame."""
    with tempfile.TemporaryDirectory(prefix="pagemere-layout-") as folder:
        wrapper = Path(folder) / "layout.html"
        wrapper.write_text(LAYOUT_PAGE % {"page": Path(page).resolve().as_uri(), "width": width,
                                          "selector": json.dumps(selector),
                                          "open_details": json.dumps(open_details)}, encoding="utf-8")
        dom = run_chromium(["--allow-file-access-from-files", "--dump-dom", wrapper.as_uri()]).decode("utf-8")
    found = re.search(r'<pre id="layout">(.*?)</pre>', dom, re.S)
    if found is None or not found.group(1):
        raise RuntimeError("the layout of %s was not read" % page)
    return json.loads(html.unescape(found.group(1)))
