"""Disc images made with Debian's mastering tools, checked by the native
pagecheck as Windows reads them: an ISO 9660 image with Joliet and Rock
Ridge names (xorriso) and a UDF bridge image (genisoimage -udf) show the
same menu, openings and findings as their disc folder; a plain ISO 9660
image (genisoimage, level 1) shows the short names; bridge images whose
trees differ or whose UDF revision XP cannot read are warned about; an
empty UDF file system (mkudffs) is read; images cut short, empty, of random
bytes or with a damaged UDF file system are refused with status 2.

A check of an image with a document of 1 GiB reads only the folders and
the files at the top: counting_pagecheck, pagecheck with a disc-image seam
that counts what it reads, shows how many bytes of the image it read.

Usage: test_images.py <pagecheck program> <counting_pagecheck program>"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from discs import make_disc

COUNTING_PAGECHECK = os.path.abspath(sys.argv.pop(2) if len(sys.argv) > 2 else "build/native/tests/checker/counting_pagecheck")
PAGECHECK = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/native/checker/pagecheck")

DISC = ["Pagemere.exe", "Viewer/KorvaneReader.exe", "Data/Welcome.pdf", "Data/Price list.pdf",
        "Data/Руководства/Установка.pdf", "Data/Руководства/Обслуживание.pdf"]
SETTINGS = "ru;pdf;Welcome.pdf;Price list.pdf;Руководства\\Установка.pdf;Руководства\\Обслуживание.pdf".encode()
SECTOR = 2048


def run(*args):
    return subprocess.run([PAGECHECK, *args], capture_output=True, timeout=120)


def check_json(path, *args):
    result = run(path, "--json", *args)
    return json.loads(result.stdout.decode("utf-8")), result.returncode


def make_image(disc, image, tool):
    """Makes the image of the disc folder with the mastering tool's arguments."""
    subprocess.run([*tool, "-o", image, disc], check=True, capture_output=True, timeout=300,
                   env=dict(os.environ, LC_ALL="C.UTF-8"))


XORRISO_JOLIET = ["xorriso", "-as", "mkisofs", "-quiet", "-input-charset", "UTF-8", "-r", "-J"]
XORRISO_ROCK_RIDGE = ["xorriso", "-as", "mkisofs", "-quiet", "-input-charset", "UTF-8", "-r"]
GENISOIMAGE_LEVEL_1 = ["genisoimage", "-quiet", "-input-charset", "utf-8", "-iso-level", "1"]
GENISOIMAGE_UDF = ["genisoimage", "-quiet", "-input-charset", "utf-8", "-udf", "-J", "-r"]


def replace_once(image, old, new):
    """Overwrites the one place of the bytes old in the image with new, as long."""
    with open(image, "r+b") as f:
        data = f.read()
        at = data.find(old)
        assert at >= 0 and data.find(old, at + 1) < 0 and len(old) == len(new)
        f.seek(at)
        f.write(new)


def set_file_size(image, names, size):
    """Gives the file of each name (as the directory record holds it, in
    bytes) the size in its ISO 9660 directory record, and makes the image
    and its volume long enough to hold it: a hole, which costs no disc space."""
    with open(image, "r+b") as f:
        data = bytearray(f.read())
        end = len(data)
        for name in names:
            at = data.find(name)
            while at >= 0:
                record = at - 33
                # The name as it is, or with ";1" in 8 or 16 bits.
                if data[record + 32] in (len(name), len(name) + 2, len(name) + 4):
                    data[record + 10:record + 18] = size.to_bytes(4, "little") + size.to_bytes(4, "big")
                    extent = int.from_bytes(data[record + 2:record + 6], "little")
                    end = max(end, extent * SECTOR + size)
                at = data.find(name, at + 1)
        # The primary and supplementary volume descriptors' volume space size.
        blocks = (end + SECTOR - 1) // SECTOR
        for at in range(16 * SECTOR, 32 * SECTOR, SECTOR):
            if data[at + 1:at + 6] == b"CD001" and data[at] in (1, 2):
                data[at + 80:at + 88] = blocks.to_bytes(4, "little") + blocks.to_bytes(4, "big")
        end = blocks * SECTOR
        f.seek(0)
        f.write(data)
    os.truncate(image, end)


def set_udf_revision(image, revision):
    """Writes the revision into the domain identifier of every UDF logical
    volume descriptor (tag 6), the main one and its reserve copy."""
    with open(image, "r+b") as f:
        data = bytearray(f.read())
        found = 0
        for at in range(0, len(data), SECTOR):
            if data[at:at + 2] == b"\x06\x00" and data[at + 217:at + 236] == b"*OSTA UDF Compliant":
                data[at + 240:at + 242] = revision.to_bytes(2, "little")
                found += 1
        assert found > 0
        f.seek(0)
        f.write(data)


class DiscImages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.disc = os.path.join(cls.temp.name, "disc")
        make_disc(cls.disc, DISC, SETTINGS)
        # The documents hold a few bytes each, so that sizes are compared too.
        for path in DISC[2:]:
            with open(os.path.join(cls.disc, path), "wb") as f:
                f.write(path.encode("utf-8"))
        cls.folder = check_json(cls.disc)[0]

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def image(self, name, tool):
        path = os.path.join(self.temp.name, name)
        if not os.path.exists(path):
            make_image(self.disc, path, tool)
        return path

    def copy(self, source, name):
        path = os.path.join(self.temp.name, name)
        shutil.copyfile(source, path)
        return path

    def test_images_read_as_windows_reads_them_show_the_folders_menu(self):
        cases = [
            ("xorriso, Joliet and Rock Ridge", "joliet.iso", XORRISO_JOLIET,
             {"udf": False, "iso9660": True, "joliet": True, "rockRidge": True, "read": "joliet"}),
            ("genisoimage, UDF bridge", "bridge.iso", GENISOIMAGE_UDF,
             {"udf": "1.02", "iso9660": True, "joliet": True, "rockRidge": True, "read": "udf"}),
        ]
        self.assertEqual(len(self.folder["menu"]), 5)
        for name, file_name, tool, systems in cases:
            with self.subTest(name):
                path = self.image(file_name, tool)
                report, status = check_json(path)
                self.assertEqual(status, 0)
                image = report["disc"].pop("image")
                self.assertEqual(image, dict(systems, bytes=os.path.getsize(path)))
                # Without an autorun label the disc's name is the one its path tells.
                told = os.path.basename(path)
                folder_disc = dict(self.folder["disc"], name=told, shownLabel=told)
                self.assertIsNone(folder_disc.pop("image"))
                self.assertEqual(report["disc"], folder_disc)
                for key in ["settings", "menu", "opens", "findings", "summary"]:
                    self.assertEqual(report[key], self.folder[key], key)
                page = path + ".html"
                text = run(path, "--html", page).stdout.decode("utf-8")
                read = "read as Windows reads it: " + {"joliet": "Joliet", "udf": "UDF"}[systems["read"]]
                self.assertIn(read, text)
                # The page's disc part says the same.
                with open(page, encoding="utf-8") as f:
                    self.assertIn(read, f.read())

    def test_plain_iso_9660_image_shows_short_names(self):
        cases = [
            ("genisoimage level 1, no names to tell from", "level1.iso", GENISOIMAGE_LEVEL_1, None),
            ("xorriso with Rock Ridge only", "rockridge.iso", XORRISO_ROCK_RIDGE, True),
        ]
        for name, file_name, tool, example in cases:
            with self.subTest(name):
                report, status = check_json(self.image(file_name, tool))
                self.assertEqual(status, 1)
                self.assertEqual(report["disc"]["image"]["read"], "iso9660")
                cut = [f["message"] for f in report["findings"] if f["code"] == "image-names-cut"]
                self.assertEqual(len(cut), 1)
                self.assertIn("(-J)", cut[0])
                shown = re.search(r'\("(.*)" of the disc folder is "(.*)" there\)', cut[0])
                if example:
                    # A file's name as the folder has it, and the short name Windows shows.
                    self.assertIsNotNone(shown, cut[0])
                    self.assertIn(shown.group(1), [os.path.basename(p) for p in DISC])
                    self.assertRegex(shown.group(2), r"^[A-Z0-9_]{1,8}(\.[A-Z0-9_]{1,3})?$")
                else:
                    self.assertIsNone(shown, cut[0])
                # One finding for the entries the short names miss, which points to the image's finding.
                missing = [f for f in report["findings"] if f["code"] == "document-missing"]
                self.assertEqual(len(missing), 1, missing)
                self.assertEqual([e["entry"] for e in missing[0]["entries"]], [2, 3, 4],
                                 "every entry whose name ISO 9660 shortens")
                self.assertEqual(missing[0]["entry"], 2)
                self.assertIn("see image-names-cut; leave the entry as it is", missing[0]["message"])
                self.assertNotIn("fix", missing[0])

    def test_bridge_image_warnings(self):
        bridge = self.image("bridge.iso", GENISOIMAGE_UDF)
        differ = self.copy(bridge, "differ.iso")
        # A Joliet name alone changed: UTF-16BE is Joliet's, UDF keeps these names in 8 bits.
        replace_once(differ, "Price list.pdf".encode("utf-16-be"), "Price_list.pdf".encode("utf-16-be"))
        too_new = self.copy(bridge, "udf250.iso")
        set_udf_revision(too_new, 0x0250)
        cases = [
            ("trees differ", differ, "image-trees-differ", ['"Data\\Price list.pdf" is only in the UDF tree']),
            ("UDF 2.50", too_new, "image-udf-too-new", ["2.50", "Windows XP", "Joliet tree instead"]),
        ]
        for name, path, code, phrases in cases:
            with self.subTest(name):
                report, status = check_json(path)
                self.assertEqual(status, 0)
                self.assertEqual(report["menu"], self.folder["menu"])
                found = [f for f in report["findings"] if f["code"].startswith("image-")]
                self.assertEqual([(f["code"], f["severity"]) for f in found], [(code, "warning")])
                for phrase in phrases:
                    self.assertIn(phrase, found[0]["message"])
                self.assertEqual(check_json(path, "--strict")[1], 1)

    def test_unreadable_images_refused(self):
        joliet = self.image("joliet.iso", XORRISO_JOLIET)
        size = os.path.getsize(joliet)
        cut = os.path.join(self.temp.name, "cut.iso")
        with open(joliet, "rb") as source, open(cut, "wb") as f:
            f.write(source.read(size // 2))
        empty = os.path.join(self.temp.name, "empty.iso")
        open(empty, "wb").close()
        fifo = os.path.join(self.temp.name, "fifo.iso")
        os.mkfifo(fifo)
        noise = os.path.join(self.temp.name, "noise.iso")
        with open(noise, "wb") as f:
            f.write(b"".join(hashlib.sha256(b"%d" % i).digest() for i in range(4096)))
        udf = os.path.join(self.temp.name, "udf.img")
        with open(udf, "wb") as f:
            f.truncate(1 << 20)
        subprocess.run(["mkudffs", "--media-type=hd", "--blocksize=2048", "--udfrev=0x0201", udf], check=True,
                       capture_output=True, timeout=60)
        report, status = check_json(udf)
        self.assertEqual((status, report["disc"]["image"]["udf"], report["disc"]["image"]["read"]), (1, "2.01", "udf"))
        no_anchor = self.copy(udf, "no-anchor.img")
        with open(no_anchor, "r+b") as f:
            for sector in (256, (1 << 20) // SECTOR - 1):
                f.seek(sector * SECTOR)
                f.write(bytes(SECTOR))
        cases = [
            ("UDF without its anchors (mkudffs)", no_anchor, "cannot be read: its UDF file system is damaged"),
            ("cut short", cut, "is a disc image cut short: its file system spans %d bytes, the file has %d."
             % (size, size // 2)),
            ("empty", empty, "is empty, not a disc image."),
            ("a FIFO, no file", fifo, "cannot be read (Invalid argument, error 22)."),
            ("random bytes", noise, "is neither an ISO 9660 nor a UDF disc image"),
        ]
        for name, path, message in cases:
            with self.subTest(name):
                result = run(path)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn('"%s" %s' % (path, message), result.stderr.decode("utf-8"))

    def test_large_image_checked_without_reading_its_documents(self):
        """A document of 1 GiB, its directory records set to that size after
        the image was made from a small one."""
        disc = os.path.join(self.temp.name, "large")
        make_disc(disc, DISC + ["Data/Film.pdf"], SETTINGS + b";Film.pdf")
        with open(os.path.join(disc, "Data", "Film.pdf"), "wb") as f:
            f.write(b"%PDF" + bytes(SECTOR - 4))
        image = os.path.join(self.temp.name, "large.iso")
        make_image(disc, image, XORRISO_JOLIET)
        set_file_size(image, ["Film.pdf".encode("utf-16-be"), b"FILM.PDF"], 1 << 30)
        self.assertGreater(os.path.getsize(image), 1 << 30)

        result = subprocess.run([COUNTING_PAGECHECK, image, "--json"], capture_output=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        report = json.loads(result.stdout.decode("utf-8"))
        self.assertEqual(report["disc"]["bytes"], json.loads(run(image, "--json").stdout)["disc"]["bytes"])
        self.assertGreaterEqual(report["disc"]["bytes"], 1 << 30)
        self.assertIn("Film.pdf", [item.get("path") for item in report["menu"]])
        self.assertEqual(report["summary"]["errors"], 0)
        read = int(re.search(rb"image bytes read: (\d+)", result.stderr).group(1))
        # The volume descriptors, the folders and the files at the top: less than the small image's size.
        self.assertLess(read, 1 << 20)

    def test_media_compares_the_image_files_size(self):
        image = self.copy(self.image("joliet.iso", XORRISO_JOLIET), "padded.iso")
        # Past its volume an image may hold anything: here a hole, so that it costs no disc space.
        os.truncate(image, 800 * 1000 * 1000)
        report, status = check_json(image, "--media", "cd")
        self.assertEqual(status, 1)
        too_large = [f["message"] for f in report["findings"] if f["code"] == "disc-too-large"]
        self.assertEqual(len(too_large), 1)
        self.assertIn("The image takes 800.0 MB (800,000,000 bytes)", too_large[0])
        self.assertEqual(check_json(image, "--media", "dvd")[1], 0)


if __name__ == "__main__":
    unittest.main()
