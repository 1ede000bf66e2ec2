"""The master image, made by tools/disc/make_master.py and read back as
Windows reads it: its Joliet tree, extracted with xorriso, must hold the
same files under the same names as the disc folder, Cyrillic names and a
name of exactly 64 characters included, and Pagecheck must show the same
menu and the same openings on it, with no errors. A disc on which Pagecheck
finds names that Joliet would cut gets no image, nor does one with errors
unless given --force, nor one with files left over from making it. The
volume label that Windows shows, read from the image's Joliet descriptor,
is the one the tool announces, and the one Pagecheck's init warns of; it
is the disc's name that Pagecheck's report gives and init writes, for odd
folder names too. The page menu goes onto the image as it is, and the check
of the image reads it from there. A program that the tool cannot run is
named in one line, and a failure mid-way leaves an older image as it was
and no partial file.

Usage: test_master_image.py <pagecheck program> <make_master.py>"""
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from discs import make_disc

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from disc_names import PAGE_MENU  # noqa: E402

MAKE_MASTER = os.path.abspath(sys.argv.pop(2)) if len(sys.argv) > 2 else "tools/disc/make_master.py"
PAGECHECK = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "build/native/checker/pagecheck"

NAME_OF_64 = "Руководство по обслуживанию, издание 2024 года, том 1 ABCDEF.pdf"
DISC = ["Pagemere.exe", "Viewer/KorvaneReader.exe", "Data/Welcome.pdf", "Data/Руководства/Установка.pdf",
        "Data/Руководства/" + NAME_OF_64, "Data/Каталог/b10.pdf", "Data/Каталог/B2.pdf"]


def files_below(root):
    return sorted(os.path.relpath(os.path.join(folder, name), root)
                  for folder, _, names in os.walk(root) for name in names)


def check_json(disc):
    result = subprocess.run([PAGECHECK, disc, "--json"], capture_output=True, timeout=60)
    return json.loads(result.stdout.decode("utf-8"))


def volume_labels(image):
    """The labels of the image's primary (ISO 9660) and Joliet volume
    descriptors, as Windows and Linux read them."""
    labels = {}
    with open(image, "rb") as f:
        for sector in range(16, 32):
            f.seek(sector * 2048)
            descriptor = f.read(2048)
            if descriptor[0] == 255:
                break
            if descriptor[0] == 1:
                labels["iso"] = descriptor[40:72].decode("utf-8").rstrip(" ")
            elif descriptor[0] == 2 and descriptor[88:91] in (b"%/@", b"%/C", b"%/E"):
                labels["joliet"] = descriptor[40:72].decode("utf-16-be").rstrip(" ")
    return labels


def make_master(disc, image, *args, cwd=None, env=None):
    return subprocess.run([sys.executable, MAKE_MASTER, disc, image, "--pagecheck", PAGECHECK, *args],
                          capture_output=True, timeout=300, cwd=cwd, env=env)


def page_title(disc, cwd):
    """The title of Pagecheck's page on the disc, after "Pagecheck: "."""
    page = os.path.join(os.path.dirname(cwd), "page.html")
    subprocess.run([PAGECHECK, disc, "--html", page], capture_output=True, timeout=60, cwd=cwd)
    with open(page, encoding="utf-8") as f:
        return html.unescape(re.search(r"<title>Pagecheck: (.*?)</title>", f.read()).group(1))


def autorun_label(disc):
    """The label= of the autorun entry that init wrote: ASCII, or UTF-16
    with its byte-order mark."""
    with open(os.path.join(disc, "autorun.inf"), "rb") as f:
        data = f.read()
    text = data.decode("utf-16") if data.startswith(b"\xff\xfe") else data.decode("ascii")
    return re.search(r"^label=(.*)$", text, re.M).group(1).rstrip("\r")


class MasterImage(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.disc = os.path.join(self.temp.name, "disc")
        self.image = os.path.join(self.temp.name, "disc.iso")

    def tearDown(self):
        # The extracted tree is read-only.
        for folder, _, _ in os.walk(self.temp.name):
            os.chmod(folder, 0o755)
        self.temp.cleanup()

    def test_joliet_tree_shows_the_same_menu(self):
        self.assertEqual(len(NAME_OF_64), 64)
        # The folder and its extracted tree bear the label's name, which an
        # image, having no folder, is not compared with.
        self.disc = os.path.join(self.temp.name, "Каталог")
        make_disc(self.disc, DISC, autorun=None)
        init = subprocess.run([PAGECHECK, "init", self.disc, "--language", "ru", "--autorun", "--page-menu"],
                              capture_output=True, timeout=60)
        self.assertEqual(init.returncode, 0, init.stderr)
        self.assertEqual(autorun_label(self.disc), "Каталог")
        result = make_master(self.disc, self.image, "--label", "PAGEMERE_TEST")
        self.assertEqual(result.returncode, 0, result.stderr)

        joliet = os.path.join(self.temp.name, "joliet", "Каталог")
        subprocess.run(["xorriso", "-osirrox", "on", "-read_fs", "norock", "-indev", self.image,
                        "-extract", "/", joliet], check=True, capture_output=True, timeout=300)
        self.assertEqual(files_below(joliet), files_below(self.disc))
        for name in ["autorun.inf", "Pagemere.ini", "Pagemere.exe", PAGE_MENU["ru"]]:
            with open(os.path.join(self.disc, name), "rb") as original, open(os.path.join(joliet, name), "rb") as read:
                self.assertEqual(read.read(), original.read(), name)

        on_folder, on_image = check_json(self.disc), check_json(joliet)
        self.assertEqual(len(on_folder["menu"]), 7)
        self.assertEqual(on_image["menu"], on_folder["menu"])
        self.assertEqual(on_image["opens"], on_folder["opens"])
        self.assertEqual([f["code"] for f in on_image["findings"] if f["severity"] == "error"], [])
        self.assertEqual(on_image["summary"], on_folder["summary"])
        read_as_windows = check_json(self.image)
        for key in ["menu", "opens", "findings", "summary"]:
            self.assertEqual(read_as_windows[key], on_folder[key], key)
        # The page menu, read from the image, shows its menu.
        self.assertEqual(read_as_windows["disc"]["pageMenu"], PAGE_MENU["ru"])

    def test_page_menu_read_from_the_image(self):
        """The check of an image reads the page menu from the image: one
        that no longer shows the settings' menu is stale there as in the
        folder, and one whose link names a file that the image lacks (a link
        to outside the disc folder, which xorriso leaves out) is stale on
        the image alone."""
        make_disc(self.disc, DISC, "en;pdf;Welcome.pdf;Каталог\\b10.pdf".encode(), autorun=None)
        subprocess.run([PAGECHECK, "init", self.disc, "--page-menu"], capture_output=True, timeout=60, check=True)
        page = os.path.join(self.disc, PAGE_MENU["en"])
        with open(page, "rb") as f:
            current = f.read()
        with open(os.path.join(self.disc, "Pagemere.ini"), "wb") as f:
            f.write("en;pdf;Каталог\\b10.pdf;Welcome.pdf;Каталог\\B2.pdf".encode())
        stale = [f for f in check_json(self.disc)["findings"] if f["code"] == "page-menu-stale"]
        self.assertEqual([f["path"] for f in stale], [PAGE_MENU["en"]])
        self.assertEqual(make_master(self.disc, self.image, "--label", "PAGEMERE_TEST").returncode, 0)
        self.assertEqual([f for f in check_json(self.image)["findings"] if f["code"] == "page-menu-stale"], stale)

        subprocess.run([PAGECHECK, "fix", self.disc], capture_output=True, timeout=60, check=True)
        os.remove(os.path.join(self.disc, "Pagemere.ini.bak"))
        with open(page, "rb") as f:
            self.assertNotEqual(f.read(), current)
        outside = os.path.join(self.temp.name, "outside.pdf")
        open(outside, "wb").close()
        os.remove(os.path.join(self.disc, "Data", "Welcome.pdf"))
        os.symlink(outside, os.path.join(self.disc, "Data", "Welcome.pdf"))
        self.assertEqual([f["code"] for f in check_json(self.disc)["findings"] if f["severity"] != "note"], [])
        self.assertEqual(make_master(self.disc, self.image, "--label", "PAGEMERE_TEST").returncode, 1)
        stale = [f for f in check_json(self.image + ".refused")["findings"] if f["code"] == "page-menu-stale"]
        self.assertEqual(len(stale), 1, stale)
        self.assertIn('its "Welcome.pdf" is a link, but the disc holds no such document', stale[0]["message"])

    def test_names_that_joliet_cuts_refused(self):
        """One unit over Joliet's 64: Pagecheck's finding stops the image."""
        name_of_65 = NAME_OF_64[:-4] + "X.pdf"
        make_disc(self.disc, DISC + ["Data/Руководства/" + name_of_65], autorun=None)
        result = make_master(self.disc, self.image)
        self.assertEqual(result.returncode, 1)
        self.assertIn(name_of_65, result.stderr.decode("utf-8"))
        self.assertEqual(sorted(os.listdir(self.temp.name)), ["disc"])

    def test_image_with_errors_of_its_own_moved_aside(self):
        make_disc(self.disc, DISC, "en;pdf;Welcome.pdf;Каталог\\b10.pdf".encode(), autorun=None)
        outside = os.path.join(self.temp.name, "outside.pdf")
        open(outside, "wb").close()
        os.remove(os.path.join(self.disc, "Data", "Welcome.pdf"))
        os.symlink(outside, os.path.join(self.disc, "Data", "Welcome.pdf"))
        self.assertEqual(check_json(self.disc)["summary"]["errors"], 0)
        result = make_master(self.disc, self.image)
        self.assertEqual(result.returncode, 1)
        message = result.stderr.decode("utf-8")
        self.assertIn("moved aside to %s.refused" % self.image, message)
        self.assertIn("document-missing", message)
        self.assertEqual(sorted(os.listdir(self.temp.name)), ["disc", "disc.iso.refused", "outside.pdf"])

    def test_disc_with_errors_refused_unless_forced(self):
        """A settings file naming a missing document: the summary line, the
        error, no image; with --force the same words and an image."""
        make_disc(self.disc, DISC, settings=b"en;pdf;Welcome.pdf;Missing.pdf")
        result = make_master(self.disc, self.image)
        out, err = result.stdout.decode("utf-8"), result.stderr.decode("utf-8")
        self.assertEqual(result.returncode, 1, err)
        self.assertIn("Summary: ", out)
        self.assertIn("document-missing", err)
        self.assertIn("entry 2", err)
        self.assertIn("--force", err)
        self.assertEqual(sorted(os.listdir(self.temp.name)), ["disc"])

        forced = make_master(self.disc, self.image, "--force")
        self.assertEqual(forced.returncode, 0, forced.stderr)
        self.assertIn("Summary: ", forced.stdout.decode("utf-8"))
        self.assertIn("document-missing", forced.stderr.decode("utf-8"))
        self.assertTrue(os.path.isfile(self.image))

    def test_leftover_files_refused_unless_forced(self):
        """The settings' backup and a thumbnail cache: named, no image; with
        --force named all the same, and an image."""
        make_disc(self.disc, DISC + ["Data/Thumbs.db"], settings=b"en;pdf;Welcome.pdf")
        with open(os.path.join(self.disc, "Pagemere.ini.bak"), "wb") as f:
            f.write(b"en;pdf")
        result = make_master(self.disc, self.image)
        err = result.stderr.decode("utf-8")
        self.assertEqual(result.returncode, 1, err)
        self.assertIn('"Pagemere.ini.bak", "Data\\Thumbs.db"', err)
        self.assertIn("--force", err)
        self.assertEqual(sorted(os.listdir(self.temp.name)), ["disc"])
        forced = make_master(self.disc, self.image, "--force")
        self.assertEqual(forced.returncode, 0, forced.stderr)
        self.assertIn("Pagemere.ini.bak", forced.stderr.decode("utf-8"))
        self.assertTrue(os.path.isfile(self.image))

    def test_volume_labels(self):
        """Where the label comes from, and a label that is cut: the tool says
        what Windows will show, and the Joliet descriptor holds exactly that,
        which Pagecheck's JSON report gives of the disc's name; where ISO
        9660's bytes end before Joliet's 16 characters, fewer."""
        autorun = "[autorun]\r\nopen=Pagemere.exe\r\nlabel=%s\r\n"
        cases = [
            # (label in autorun.inf, --label, Joliet label, ISO 9660 label, cut)
            ("Spring catalogue", None, "Spring catalogue", "Spring catalogue", False),
            (None, None, "disc", "disc", False),
            ("", None, "disc", "disc", False),
            ("Spring catalogue", "CATALOGUE_2026", "CATALOGUE_2026", "CATALOGUE_2026", False),
            ("Каталог", None, "Каталог", "Каталог", False),
            ("Spring catalogue 2026", None, "Spring catalogue", "Spring catalogue 2026", True),
            ("Весенний каталог 2026", None, "Весенний каталог", "Весенний каталог", True),
            ("€" * 12, None, "€" * 10, "€" * 10, True),
            (None, "Весенний каталог 2026", "Весенний каталог", "Весенний каталог", True),
            (None, "A" * 40, "A" * 16, "A" * 32, True),
        ]
        for autorun_label, given, joliet, iso, cut in cases:
            with self.subTest(autorun=autorun_label, label=given):
                shutil.rmtree(self.disc, ignore_errors=True)
                # As init writes it: UTF-16 with its byte-order mark when not all ASCII.
                text = None if autorun_label is None else autorun % autorun_label
                make_disc(self.disc, DISC, settings=b"en;pdf;Welcome.pdf",
                          autorun=text and text.encode("ascii" if text.isascii() else "utf-16"))
                result = make_master(self.disc, self.image, *(["--label", given] if given is not None else []))
                out = result.stdout.decode("utf-8")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(volume_labels(self.image), {"iso": iso, "joliet": joliet})
                self.assertEqual("Windows will show %r" % joliet in out, cut, out)
                if given is None:
                    self.assertEqual(check_json(self.disc)["disc"]["shownLabel"], joliet)
                os.remove(self.image)
                # init cuts a label by the same rule.
                label = given if given is not None else autorun_label or "disc"
                init = subprocess.run([PAGECHECK, "init", self.disc, "--autorun", "--force", "--label", label],
                                      capture_output=True, timeout=60)
                self.assertEqual(init.returncode, 0, init.stderr)
                self.assertEqual('shows as "%s"' % joliet in init.stdout.decode("utf-8"), cut)

    def test_labels_that_cannot_be_made_named(self):
        make_disc(self.disc, DISC, settings=b"en;pdf;Welcome.pdf", autorun=None)
        for label, why in [("", "empty"), ("   ", "empty"), ("Tab\there", "control character")]:
            with self.subTest(label=label):
                result = make_master(self.disc, self.image, "--label", label)
                err = result.stderr.decode("utf-8")
                self.assertEqual(result.returncode, 1)
                self.assertIn(repr(label), err)
                self.assertIn("--label", err)
                self.assertIn(why, err)
                self.assertFalse(os.path.exists(self.image))

    def test_label_is_the_name_that_pagecheck_gives(self):
        """The master tool's label, Pagecheck's name for the disc in its
        JSON report and on its page, and the label init writes, for folders
        with odd names, given as odd paths: one name, or, where the path
        tells none, a refusal that asks for --label from init and the tool
        alike (the page then goes by the path)."""
        cases = [
            # (folder, the path as given, from the folder's parent, or "." from inside; the name)
            ("Spring catalogue", "Spring catalogue/", "Spring catalogue"),
            ("  Весна 2026 ", "./  Весна 2026 //", "Весна 2026"),
            ("disc.v2", "disc.v2", "disc.v2"),
            ("disc", ".", None),
        ]
        for folder, given, name in cases:
            with self.subTest(folder=folder, given=given):
                disc = os.path.join(self.temp.name, "discs", folder)
                cwd = disc if given == "." else os.path.dirname(disc)
                make_disc(disc, DISC, settings=b"en;pdf;Welcome.pdf", autorun=None)
                self.assertEqual(check_json(os.path.join(cwd, given))["disc"]["name"], name or "")
                self.assertEqual(page_title(given, cwd), name or given)
                result = make_master(given, self.image, cwd=cwd)
                init = subprocess.run([PAGECHECK, "init", given, "--autorun"], capture_output=True, timeout=60, cwd=cwd)
                if name is None:
                    for refused in (result, init):
                        self.assertEqual(refused.returncode, 1, refused.stderr)
                        self.assertIn("the disc folder's name cannot be told from \"%s\"; give --label" % given,
                                      refused.stderr.decode("utf-8"))
                    self.assertFalse(os.path.exists(self.image))
                else:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertEqual(volume_labels(self.image), {"iso": name, "joliet": name})
                    self.assertEqual(init.returncode, 0, init.stderr)
                    self.assertEqual(autorun_label(disc), name)
                    os.remove(self.image)
                shutil.rmtree(os.path.join(self.temp.name, "discs"))

    def test_a_failure_mid_way_leaves_no_partial_file(self):
        """A stand-in xorriso that writes part of the image and fails, and a
        stand-in Pagecheck that checks the folder but cannot read the image:
        the failure is named, an older image stays as it was, and nothing is
        left beside it."""
        make_disc(self.disc, DISC, settings=b"en;pdf;Welcome.pdf", autorun=None)
        programs = os.path.join(self.temp.name, "bin")
        os.mkdir(programs)
        xorriso = ('#!/bin/sh\nwhile [ "$1" != -o ]; do shift; done\nhead -c 4096 /dev/zero > "$2"\n'
                   'echo "xorriso : FAILURE : the disk is full" >&2\nexit 5\n')
        pagecheck = ('#!/bin/sh\nif [ -d "$1" ]; then exec "%s" "$@"; fi\n'
                     'echo "Pagecheck: the image cannot be read." >&2\nexit 2\n' % PAGECHECK)
        cases = [
            ("xorriso", xorriso, [], ["make_master: xorriso failed (status 5); no image was made", "the disk is full"]),
            ("pagecheck", pagecheck, ["--pagecheck", os.path.join(programs, "pagecheck")],
             ["make_master: Pagecheck could not check ", "the image cannot be read"]),
        ]
        with open(self.image, "wb") as f:
            f.write(b"the older image")
        for program, script, args, words in cases:
            with self.subTest(program):
                standin = os.path.join(programs, program)
                with open(standin, "w") as f:
                    f.write(script)
                os.chmod(standin, 0o755)
                result = make_master(self.disc, self.image, *args,
                                     env=dict(os.environ, PATH=programs + ":" + os.environ["PATH"]))
                err = result.stderr.decode("utf-8")
                self.assertEqual(result.returncode, 1, err)
                for word in words:
                    self.assertIn(word, err)
                self.assertNotIn("Traceback", err)
                self.assertEqual(sorted(os.listdir(self.temp.name)), ["bin", "disc", "disc.iso"])
                with open(self.image, "rb") as f:
                    self.assertEqual(f.read(), b"the older image")
                os.remove(standin)

    def test_a_missing_program_named_in_one_line(self):
        """No traceback: one line that names the program, status 1, no image."""
        make_disc(self.disc, DISC, settings=b"en;pdf;Welcome.pdf", autorun=None)
        missing = os.path.join(self.temp.name, "pagecheck")
        for args, env, program in [(["--pagecheck", missing], {}, missing),
                                   ([], {"PATH": os.path.join(self.temp.name, "no programs")}, "xorriso")]:
            with self.subTest(program=program):
                result = subprocess.run([sys.executable, MAKE_MASTER, self.disc, self.image, "--pagecheck", PAGECHECK,
                                         *args], capture_output=True, timeout=300, env=dict(os.environ, **env))
                err = result.stderr.decode("utf-8")
                self.assertEqual(result.returncode, 1, err)
                self.assertEqual(err.splitlines(), ["make_master: cannot run %s (No such file or directory); %s"
                                                    % (program, "tools/build.sh builds it" if args
                                                       else "tools/setup.sh installs it")])
                self.assertEqual(sorted(os.listdir(self.temp.name)), ["disc"])


if __name__ == "__main__":
    unittest.main()
