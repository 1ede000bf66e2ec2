#!/usr/bin/env python3
"""A signed Pagemere.exe works as the unsigned one does: signed with
tools/sign.py (SHA-1 and nested SHA-256 signatures) by a throwaway CA's
certificate, it shows its menu and opens a document under Wine."""

import subprocess
import sys
from pathlib import Path

import harness
import wineenv

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "signing"))
from certificates import ThrowawayCA  # noqa: E402

KORVANE = "Viewer/KorvaneReader.exe"
OPEN_ID = 1


class SignedMenu(harness.PagemereCase):
    def test_signed_menu_shows_and_opens_a_document(self):
        disc = self.make_menu_disc("en;pdf;Catalogue.pdf;Prices.pdf", programs=(KORVANE,))
        menu_file = disc.path("Pagemere.exe")
        ca = ThrowawayCA(disc.case_dir / "ca")
        subprocess.run([sys.executable, ROOT / "tools" / "sign.py", "--pkcs12", ca.p12,
                        "--password-file", ca.password_file, menu_file], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        verified = subprocess.run(["osslsigncode", "verify", "-CAfile", ca.ca, "-in", menu_file],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.assertIn("Number of verified signatures: 2", verified.stdout)

        menu = self.start_program(disc, f'"{disc.win("Pagemere.exe")}"',
                                  directory=wineenv.to_windows_path(disc.case_dir))
        window = menu.window()
        self.assertEqual(window["caption"], "Open Document")
        self.assertEqual([item["text"] for item in menu.tree()["items"]], ["Catalogue.pdf", "Prices.pdf"])

        prices = next(item for item in menu.tree()["items"] if item["text"] == "Prices.pdf")
        menu.click(prices["label"])
        menu.click(menu.control(OPEN_ID)["window"])
        records = disc.wait_records(1)
        self.assertEqual([(record["program"], record["argv"][1:]) for record in records],
                         [("KorvaneReader.exe", ["-lng:en", disc.win("Data") + "\\Prices.pdf"])])
        menu.key("Escape")
        self.assertEqual(menu.end(), 0)


if __name__ == "__main__":
    harness.main()
