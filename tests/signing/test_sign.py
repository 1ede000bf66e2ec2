#!/usr/bin/env python3
"""Signing the shipped programs with tools/sign.py and the disc kit step,
checked with osslsigncode against a throwaway CA made for each case: both
signatures present and valid, time stamps from a server, a changed byte
found, the build's bytes given back when the signature is stripped, and the
password never taken from the command line; the kit's licence texts, its
README.txt for Windows (its steps in the order of the work, every file it
names in the kit), its guide as one page (every code block whole in
Chromium at 1000 pixels and at 200 %, nothing of the source outside the
section for those who build from it) and its example disc files as the
native pagecheck's init writes them.

Usage: test_sign.py <win32 build folder> [<native pagecheck> [unittest arguments]]
Ends with 77 (skipped) when the build lacks the programs."""
import base64
import hashlib
import html.parser
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

from certificates import SoftToken, ThrowawayCA, TimeStampServer

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import browser  # noqa: E402
from disc_names import PAGE_MENU  # noqa: E402
SIGN = ROOT / "tools" / "sign.py"
MAKE_KIT = ROOT / "tools" / "disc" / "make_kit.py"
BUILD = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else ROOT / "build" / "win32"
PAGECHECK = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else ROOT / "build" / "native" / "checker" / "pagecheck"
sys.path.insert(0, str(ROOT / "tools" / "disc"))
import make_disc  # noqa: E402
PROGRAMS = ["menu/Pagemere.exe", "launcher/Pagestart.exe", "checker/Pagecheck.exe"]
SKIP = 77
# The file size limit (RLIMIT_FSIZE) that stands for a disk that fills up:
# less than any program or kit, more than the tools' small files.
FULL_DISK_BYTES = 16384
# osslsigncode behind a stand-in that takes the full disk away from it, so
# that only the tool's own writes find the disk full, and that with
# INTERRUPT=nested dies (SIGKILL) halfway through writing the nested signature.
OSSLSIGNCODE_STANDIN = """#!%s
import os, resource, signal, sys
resource.setrlimit(resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
if os.environ.get("INTERRUPT") == "nested" and "-nest" in sys.argv:
    with open(sys.argv[sys.argv.index("-out") + 1], "wb") as out:
        out.write(open(sys.argv[sys.argv.index("-in") + 1], "rb").read()[:10000])
    os.kill(os.getpid(), signal.SIGKILL)
os.execv(%r, ["osslsigncode", *sys.argv[1:]])
"""


def verify(program, ca, *options):
    return subprocess.run(["osslsigncode", "verify", "-CAfile", ca, *options, "-in", program],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def digests(report):
    """The digest algorithm of each signature, in the order of the report."""
    return re.findall(r"^Message digest algorithm +: (\S+)", report, re.M)


class Signing(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="pagemere-sign-test-"))
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.ca = ThrowawayCA(self.folder)

    def copy(self, built="launcher/Pagestart.exe"):
        return Path(shutil.copy(BUILD / built, self.folder))

    def sign(self, *args, env=None):
        return subprocess.run([sys.executable, SIGN, "--pkcs12", self.ca.p12, *map(str, args)],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              env=dict(os.environ, **(env or {})), timeout=120)

    def assertVerified(self, program, *options):
        report = verify(program, self.ca.ca, *options)
        self.assertEqual(report.returncode, 0, report.stdout)
        self.assertIn("Number of verified signatures: 2", report.stdout)
        self.assertEqual(digests(report.stdout), ["SHA1", "SHA256"])
        return report.stdout

    def test_both_signatures_verify_against_the_ca_and_only_that_ca(self):
        program = self.copy()
        result = self.sign("--password-file", self.ca.password_file, program)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("no time-stamp server given", result.stderr)
        self.assertVerified(program)
        other = ThrowawayCA(self.folder / "other")
        self.assertNotEqual(verify(program, other.ca).returncode, 0, "verified against a CA that issued nothing")

    def test_password_from_the_environment_never_on_a_command_line(self):
        # osslsigncode behind a wrapper that logs every command line it is given.
        wrapper = self.folder / "bin" / "osslsigncode"
        wrapper.parent.mkdir()
        log = self.folder / "command-lines.txt"
        wrapper.write_text('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\nexec "%s" "$@"\n'
                           % (log, shutil.which("osslsigncode")))
        wrapper.chmod(0o755)
        path = "%s:%s" % (wrapper.parent, os.environ["PATH"])
        program = self.copy()
        unsigned = program.read_bytes()
        wrong = self.sign(program, env={"PAGEMERE_SIGN_PASSWORD": "not it", "PATH": path})
        self.assertNotEqual(wrong.returncode, 0)
        self.assertEqual(program.read_bytes(), unsigned, "a failed signing changed the program")
        password = self.ca.password_file.read_text().strip()
        right = self.sign(program, env={"PAGEMERE_SIGN_PASSWORD": password, "PATH": path})
        self.assertEqual(right.returncode, 0, right.stderr)
        self.assertVerified(program)
        command_lines = log.read_text()
        self.assertEqual(command_lines.count("sign -pkcs12 "), 3, command_lines)
        self.assertNotIn("not it", command_lines)
        self.assertNotIn(password, command_lines)

    def test_key_on_a_pkcs11_token(self):
        token = SoftToken(self.ca)
        program = self.copy()
        result = subprocess.run([sys.executable, SIGN, "--pkcs11-module", token.MODULE, "--key", token.KEY,
                                 "--certs", token.certs, "--password-file", token.pin_file, program],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=120,
                                env=dict(os.environ, **token.environment))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertVerified(program)

    def test_time_stamps_from_a_server_on_both_signatures(self):
        program = self.copy()
        with TimeStampServer(self.ca) as url:
            result = self.sign("--password-file", self.ca.password_file, "--timestamp", url, program)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIn("no time-stamp server given", result.stderr)
        report = self.assertVerified(program, "-TSA-CAfile", self.ca.ca)
        self.assertEqual(report.count("Timestamp Server Signature verification: ok"), 2, report)

    def test_one_changed_byte_fails_verification(self):
        program = self.copy("menu/Pagemere.exe")
        built = (BUILD / "menu/Pagemere.exe").read_bytes()
        self.assertEqual(self.sign("--password-file", self.ca.password_file, program).returncode, 0)
        signed = program.read_bytes()
        # A byte of the headers, one in the middle (code) and the last one before the signature (resources).
        for offset in (0x80, len(built) // 2, len(built) - 1):
            with self.subTest(offset=hex(offset)):
                program.write_bytes(signed[:offset] + bytes([signed[offset] ^ 1]) + signed[offset + 1:])
                self.assertNotEqual(verify(program, self.ca.ca).returncode, 0)

    def test_stripping_the_signature_gives_back_the_built_programs(self):
        for built in PROGRAMS:
            with self.subTest(built):
                program = self.copy(built)
                self.assertEqual(self.sign("--password-file", self.ca.password_file, program).returncode, 0)
                self.assertNotEqual(program.read_bytes(), (BUILD / built).read_bytes())
                stripped = self.folder / "stripped.exe"
                subprocess.run(["osslsigncode", "remove-signature", "-in", program, "-out", stripped],
                               check=True, stdout=subprocess.DEVNULL)
                self.assertEqual(stripped.read_bytes(), (BUILD / built).read_bytes())
                stripped.unlink()

    def test_the_kit_packs_signed_programs_and_their_checksums(self):
        before = {built: (BUILD / built).read_bytes() for built in PROGRAMS}
        result = subprocess.run([sys.executable, MAKE_KIT, BUILD, self.folder, "--pkcs12", self.ca.p12,
                                 "--password-file", self.ca.password_file],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual({built: (BUILD / built).read_bytes() for built in PROGRAMS}, before,
                         "the kit step changed the build's programs")
        kit = next(self.folder.glob("Pagemere-*.zip"))
        unpacked = self.folder / "kit"
        with zipfile.ZipFile(kit) as z:
            z.extractall(unpacked)
        for built in PROGRAMS:
            self.assertVerified(unpacked / Path(built).name)
        sums = dict(reversed(line.split("  ", 1)) for line in (unpacked / "SHA256SUMS").read_text().splitlines())
        self.assertEqual(sums, {name: hashlib.sha256((unpacked / name).read_bytes()).hexdigest()
                                for name in sums})
        self.assertEqual(sorted(sums), sorted(str(p.relative_to(unpacked)) for p in unpacked.rglob("*")
                                              if p.is_file() and p.name != "SHA256SUMS"))

    def test_the_kit_carries_the_licences(self):
        """The programs' licence and the notices of the runtime parts linked
        into them, with CR LF line ends, beside the programs."""
        result = subprocess.run([sys.executable, MAKE_KIT, BUILD, self.folder],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr)
        with zipfile.ZipFile(next(self.folder.glob("Pagemere-*.zip"))) as z:
            names = z.namelist()
            for name in ("LICENSE", "THIRD-PARTY-NOTICES.txt"):
                with self.subTest(name):
                    self.assertEqual(z.read(name), (ROOT / name).read_bytes().replace(b"\n", b"\r\n"))
                    self.assertIn(name, z.read("SHA256SUMS").decode("ascii"))
        self.assertEqual(names[:6], ["README.txt", "Pagemere.exe", "Pagestart.exe", "Pagecheck.exe", "LICENSE",
                                     "THIRD-PARTY-NOTICES.txt"])
        self.assertIn(b"Copyright (c) 2026 The Pagemere authors", (ROOT / "LICENSE").read_bytes())


    def test_an_interrupted_tool_leaves_the_old_file_whole(self):
        """sign.py in place and make_kit.py over an older kit, interrupted:
        the file stays as it was, with no partial file beside it; the run
        after that writes it whole, with the old file's permissions."""
        standin = self.folder / "bin" / "osslsigncode"
        standin.parent.mkdir()
        standin.write_text(OSSLSIGNCODE_STANDIN % (sys.executable, shutil.which("osslsigncode")))
        standin.chmod(0o755)
        output = self.folder / "output"
        output.mkdir()
        key = ["--pkcs12", self.ca.p12, "--password-file", self.ca.password_file]
        program = output / "Pagemere.exe"
        sign_program = [SIGN, *key, program]
        signed_kit = [MAKE_KIT, BUILD, output, *key]
        unsigned_kit = [MAKE_KIT, BUILD, output]
        # The kit's programs are signed before the kit is written; the disk
        # fills up while the unsigned kit is written.
        cases = (("sign.py, osslsigncode killed", sign_program, {"INTERRUPT": "nested"}, None),
                 ("sign.py, disk full", sign_program, {}, FULL_DISK_BYTES),
                 ("make_kit.py, osslsigncode killed", signed_kit, {"INTERRUPT": "nested"}, None),
                 ("make_kit.py, disk full", unsigned_kit, {}, FULL_DISK_BYTES))
        shutil.copy(BUILD / "menu/Pagemere.exe", program)
        program.chmod(0o751)
        self.assertEqual(self.run_tool(signed_kit, standin).returncode, 0)
        before = {path.name: (path.read_bytes(), path.stat().st_mode) for path in output.iterdir()}
        for name, command, env, limit in cases:
            with self.subTest(name):
                result = self.run_tool(command, standin, env, limit)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertNotIn("Traceback", result.stderr)
                self.assertEqual({path.name: (path.read_bytes(), path.stat().st_mode) for path in output.iterdir()},
                                 before, "the old files changed, or a partial file was left")
        for command in (sign_program, signed_kit):
            with self.subTest(Path(command[0]).name + " after the interruptions"):
                result = self.run_tool(command, standin)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual({path.name: path.stat().st_mode for path in output.iterdir()},
                                 {name: mode for name, (_, mode) in before.items()})
        self.assertVerified(program)

    @staticmethod
    def run_tool(command, standin, env=None, file_size_limit=None):
        """Runs a tool with the osslsigncode stand-in first on the PATH and,
        given a limit, with RLIMIT_FSIZE for a disk that fills up."""
        def limit():
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, resource.RLIM_INFINITY))
        return subprocess.run([sys.executable, *map(str, command)], capture_output=True, text=True, timeout=300,
                              preexec_fn=limit if file_size_limit else None,
                              env=dict(os.environ, PATH="%s:%s" % (standin.parent, os.environ["PATH"]),
                                       PYTHONDONTWRITEBYTECODE="1", **(env or {})))


class PageParts(html.parser.HTMLParser):
    """The headings' texts, the pictures' addresses, the ids of the page's
    elements and the targets of its links inside the page."""
    def __init__(self):
        super().__init__()
        self.headings, self.pictures, self.tags, self._heading = [], [], set(), None
        self.ids, self.links = set(), []

    def handle_starttag(self, tag, attrs):
        self.tags.add(tag)
        attributes = dict(attrs)
        if "id" in attributes:
            self.ids.add(attributes["id"])
        if tag == "a" and attributes.get("href", "").startswith("#"):
            self.links.append(attributes["href"][1:])
        if tag in ("h1", "h2", "h3"):
            self._heading = ""
        elif tag == "img":
            self.pictures.append(dict(attrs)["src"])

    def handle_data(self, data):
        if self._heading is not None:
            self._heading += data

    def handle_endtag(self, tag):
        if tag in ("h1", "h2", "h3") and self._heading is not None:
            self.headings.append(self._heading)
            self._heading = None


class Kit(unittest.TestCase):
    """What a publisher on Windows finds in the unsigned kit."""
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp(prefix="pagemere-kit-test-"))
        result = subprocess.run([sys.executable, MAKE_KIT, BUILD, cls.folder],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=300)
        assert result.returncode == 0, result.stderr
        with zipfile.ZipFile(next(cls.folder.glob("Pagemere-*.zip"))) as z:
            cls.files = {name: z.read(name) for name in z.namelist()}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def test_readme_for_notepad_with_numbered_steps(self):
        readme = self.files["README.txt"]
        self.assertNotIn(b"\n", readme.replace(b"\r\n", b""), "a line end without CR")
        text = readme.decode("ascii")
        steps = re.findall(r"^(\d+)\. ", text, re.M)
        self.assertEqual(steps, [str(n) for n in range(1, len(steps) + 1)])
        self.assertGreaterEqual(len(steps), 6)
        # The words as a reader meets them, whatever the line ends between them.
        flowing = " ".join(text.split())
        for words in ("not in the kit", "Command Prompt", "Pagecheck.exe init", "--autorun --label",
                      "ISO 9660 with Joliet", "UDF with a Joliet bridge", "Open in Terminal",
                      "Open Windows PowerShell", "Get-FileHash Pagecheck.exe", "published on the page",
                      "Digital Signatures", "not count that as an error or a warning",
                      "signtool", "publishing.html", "--language ru",
                      "error or a warning", "Pagemere.ini.bak", "USB stick", "double-click Pagemere.exe",
                      "KorvaneReader.exe opens PDF files (.pdf) and branded PDF files (.kvpdf)",
                      "FoxitReader.exe opens branded PDF files (.kvpdf) only"):
            with self.subTest(words):
                self.assertTrue(words in flowing, words)
        for line in text.split("\r\n"):
            self.assertLessEqual(len(line), 78, line)
        # Nothing that only the source repository holds.
        self.assertNotIn("tools/", text)
        self.assertNotIn("build/", text)

    def test_readme_steps_in_the_order_of_the_work(self):
        """Each step names its work in its first line, in the order the work
        is done; each step but the last gives its command lines."""
        text = self.files["README.txt"].decode("ascii").replace("\r\n", "\n")
        steps = re.split(r"^\d+\. ", text.split("Making a disc, step by step")[1].split("\n\n\n")[0], flags=re.M)[1:]
        work = ["kit arrived whole", "disc's folder", "Drag the disc's folder onto Pagecheck.exe",
                "error or a warning", "Sign", "Check again", "image and check its drive", "Burn"]
        self.assertEqual(len(steps), len(work))
        for step, words in zip(steps, work):
            with self.subTest(words):
                self.assertRegex(step.split("\n")[0], words)
        for step in steps[:-1]:
            self.assertRegex(step, r"\n {5}(Get-FileHash|mkdir|Pagecheck\.exe|signtool) ", step.split("\n")[0])
        self.assertRegex(steps[2], r"\n {5}Pagecheck\.exe init .* --language ru")

    def test_readme_and_guide_sign_the_programs_of_the_disc(self):
        """Both sign the two programs that go onto the disc, and Pagecheck.exe,
        which stays on the publisher's computer, in neither."""
        readme = " ".join(self.files["README.txt"].decode("ascii").split())
        guide = " ".join(self.files["docs/publishing.md"].decode("utf-8").split())
        sign_step = readme.split("5. Sign")[1].split("6. Check again")[0]
        why = guide.split("### Why sign")[1].split("### Where a certificate")[0]
        for name, text in (("README.txt", sign_step), ("guide", why)):
            with self.subTest(name):
                self.assertRegex(text, r"Sign `?Pagemere\.exe`? and `?Pagestart\.exe`?")
                self.assertNotRegex(text, r"Sign[^.]*Pagecheck\.exe")
        self.assertIn("`Pagecheck.exe` stays on your computer", why)

    def test_readme_names_only_what_the_kit_holds(self):
        """Every file of the kit that README.txt names is in the kit; the
        others are those a publisher makes or gets."""
        text = self.files["README.txt"].decode("ascii")
        kit = {name.split("/")[-1] for name in self.files} | {name.split("/")[0] + "\\" for name in self.files}
        # The readers, the files Pagecheck writes (the page menu by the last
        # word of its name), and the example's page ("Spring catalogue.html").
        made = {"KorvaneReader.exe", "FoxitReader.exe", "Pagemere.ini", "autorun.inf", "Pagemere.ini.bak",
                PAGE_MENU["en"].split()[-1], "catalogue.html"}
        named = set(re.findall(r"\b[\w.-]+\.(?:exe|txt|html|md|ini|inf|bak|py|sh|zip)\b|\b\w+\\(?=\s)", text))
        self.assertEqual(sorted(name for name in named if name not in kit | made and name != "SHA256SUMS"), [])
        for name in ("LICENSE", "THIRD-PARTY-NOTICES.txt", "SHA256SUMS", "docs\\", "Example\\"):
            self.assertIn(name, text)

    def test_guide_sends_the_publisher_nowhere_outside_the_kit(self):
        """What needs the project's source is named only in the guide's
        section for those who build from it, its last."""
        guide = self.files["docs/publishing.md"].decode("utf-8")
        publisher, source = guide.split("\n## For those who build from the source\n")
        self.assertNotIn("\n## ", source)
        for words in ("tools/", "build/", "run.sh", "make_master", "make_kit", "sign.py", "report_screenshot"):
            with self.subTest(words):
                self.assertNotIn(words, publisher)
        self.assertNotIn("first folder expanded", guide)

    @unittest.skipUnless(browser.find_chromium(), "Chromium is not installed")
    def test_guide_code_blocks_fit_the_page(self):
        """No code block of publishing.html is cut behind a scroll bar, nor
        the page, in a window of 1000 pixels and at 200 % zoom."""
        page = self.folder / "publishing.html"
        page.write_bytes(self.files["publishing.html"])
        for width in (1000, 500):
            with self.subTest(width=width):
                layout = browser.lay_out(page, "pre", width)
                self.assertGreater(len(layout["elements"]), 10)
                self.assertEqual([block["text"].split("\n")[0] for block in layout["elements"]
                                  if block["overflows"]], [])
                self.assertFalse(layout["pageOverflows"])

    def test_guide_links_lead_to_their_headings(self):
        page = PageParts()
        page.feed(self.files["publishing.html"].decode("utf-8"))
        self.assertGreater(len(page.links), 5)
        self.assertEqual([link for link in page.links if link not in page.ids], [])

    def test_guide_as_one_page_with_its_pictures(self):
        page = PageParts()
        page.feed(self.files["publishing.html"].decode("utf-8"))
        guide = (ROOT / "docs" / "publishing.md").read_text(encoding="utf-8")
        self.assertEqual(page.headings, [line.lstrip("# ").replace("`", "") for line in guide.splitlines()
                                         if re.match(r"#{1,3} ", line) and not line.startswith("####")
                                         and not self.in_fence(guide, line)])
        self.assertIn("table", page.tags)
        self.assertIn("pre", page.tags)
        pictures = re.findall(r"!\[[^]]*\]\(([^)]+)\)", guide)
        self.assertEqual(len(page.pictures), len(pictures))
        for source, name in zip(page.pictures, pictures):
            with self.subTest(name):
                self.assertTrue(source.startswith("data:image/png;base64,"), source[:60])
                self.assertEqual(base64.b64decode(source.split(",", 1)[1]), (ROOT / "docs" / name).read_bytes())
                self.assertIn("docs/" + name, self.files)

    @staticmethod
    def in_fence(text, line):
        """Whether the line stands only inside fenced blocks."""
        fenced = False
        for row in text.splitlines():
            if row.startswith("```"):
                fenced = not fenced
            elif row == line and not fenced:
                return False
        return True

    def test_example_as_init_writes_it(self):
        disc = self.folder / "disc"
        for name in make_disc.DOCUMENTS:
            (disc / "Data" / name).parent.mkdir(parents=True, exist_ok=True)
            (disc / "Data" / name).write_bytes(b"%PDF-1.4\n")
        (disc / "Viewer").mkdir()
        for name in make_disc.VIEWERS:
            shutil.copy(BUILD / "tests" / "wine" / "standin.exe", disc / "Viewer" / name)
        shutil.copy(BUILD / "menu" / "Pagemere.exe", disc)
        init = subprocess.run([PAGECHECK, "init", disc, "--autorun", "--label", "Pagemere sample"],
                              capture_output=True, timeout=60)
        self.assertEqual(init.returncode, 0, init.stderr)
        for name in ("Pagemere.ini", "autorun.inf"):
            with self.subTest(name):
                self.assertEqual(self.files["Example/" + name], (disc / name).read_bytes())
        self.assertTrue(self.files["Example/menu.png"].startswith(b"\x89PNG"))


if __name__ == "__main__":
    missing = [built for built in PROGRAMS if not (BUILD / built).is_file()]
    if missing:
        print("not built in %s: %s; run tools/build.sh" % (BUILD, ", ".join(missing)))
        sys.exit(SKIP)
    sys.exit(0 if unittest.main(exit=False, verbosity=2).result.wasSuccessful() else 1)
