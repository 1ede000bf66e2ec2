#!/usr/bin/env python3
"""How the Python tools end when they cannot do their work: wrong usage
with status 2 and the usage (argparse), a failure with status 1 and one line
that names the tool and says what failed, never a traceback: a program
that cannot be run, a file that cannot be read, a build that is not there.

Usage: test_endings.py [unittest arguments]"""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TOOLS = ROOT / "tools"
SIGN = TOOLS / "sign.py"
MAKE_KIT = TOOLS / "disc" / "make_kit.py"
MAKE_MASTER = TOOLS / "disc" / "make_master.py"
MAKE_DISC = TOOLS / "disc" / "make_disc.py"
REPORT_SCREENSHOT = TOOLS / "report_screenshot.py"
SHOW_MENU = TOOLS / "show_menu.py"
PAGE_MENU_SCREENSHOT = TOOLS / "page_menu_screenshot.py"
MENU_STARTUP = TOOLS / "bench" / "menu_startup.py"
IMAGE_CHECK = TOOLS / "bench" / "image_check.py"

sys.path.insert(0, str(TOOLS))
from disc_names import PAGE_MENU  # noqa: E402


class Endings(unittest.TestCase):
    def test_wrong_usage_and_failures(self):
        with tempfile.TemporaryDirectory(prefix="pagemere-endings-") as work:
            missing = os.path.join(work, "missing")
            # (case, command, environment, status, words in the last line of the error output)
            cases = (
                ("no program", [SIGN, "--pkcs12", "key.p12"], {}, 2, "the following arguments are required"),
                ("two keys", [SIGN, "--pkcs12", "key.p12", "--pkcs11-module", "m.so", "x.exe"], {}, 2,
                 "not both"),
                ("a token without its key", [SIGN, "--pkcs11-module", "m.so", "x.exe"], {}, 2,
                 "--pkcs11-module with --key and --certs"),
                ("the kit with a token without its key", [MAKE_KIT, "build", "out", "--pkcs11-module", "m.so"], {},
                 2, "--pkcs11-module with --key and --certs"),
                ("a master of no folder", [MAKE_MASTER, missing, "disc.iso"], {}, 2, "%s is not a folder" % missing),
                ("no osslsigncode", [SIGN, "--pkcs12", "key.p12", "--timestamp", "http://localhost", "x.exe"],
                 {"PATH": "/nonexistent"}, 1, "sign: cannot run osslsigncode (No such file or directory)"),
                ("an unreadable password file", [SIGN, "--pkcs12", "key.p12", "--password-file", missing,
                                                 "--timestamp", "http://localhost", "x.exe"], {}, 1,
                 "sign: [Errno 2] No such file or directory: '%s'" % missing),
                ("a sample disc from no build", [MAKE_DISC, missing, os.path.join(work, "disc")], {}, 1,
                 "make_disc: [Errno 2] No such file or directory: '%s/menu/Pagemere.exe'" % missing),
                ("no Chromium", [REPORT_SCREENSHOT, "pagecheck", "disc", "page.png"], {"PATH": "/nonexistent"}, 1,
                 "report_screenshot: Chromium is not installed; tools/setup.sh installs it"),
                ("a menu that is not there", [SHOW_MENU, work, "menu.png"], {"DISPLAY": ""}, 1,
                 "show_menu: [Errno 2] No such file or directory: '%s/Pagemere.exe'" % work),
                ("a disc without its page menu", [PAGE_MENU_SCREENSHOT, work, "page.png"], {}, 1,
                 "page_menu_screenshot: %s holds no page menu (%s): write it with pagecheck init --page-menu"
                 % (work, " or ".join(PAGE_MENU.values()))),
                ("a benchmark of no build", [MENU_STARTUP, "--build", missing], {}, 1,
                 "menu_startup: %s/menu/Pagemere.exe is not built; tools/build.sh builds it" % missing),
                ("a benchmark without its pagecheck", [IMAGE_CHECK, "--pagecheck", missing, "--keep", work, "1"], {},
                 1, "image_check: cannot run %s (No such file or directory); tools/build.sh builds it" % missing),
            )
            for name, command, env, status, words in cases:
                with self.subTest(name):
                    result = subprocess.run([sys.executable, *map(str, command)], capture_output=True, text=True,
                                            timeout=120, cwd=work, env=dict(os.environ, **env))
                    self.assertEqual(result.returncode, status, result.stderr)
                    self.assertIn(words, result.stderr.splitlines()[-1], result.stderr)
                    if status == 1:
                        self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                    else:
                        self.assertTrue(result.stderr.startswith("usage: "), result.stderr)


if __name__ == "__main__":
    unittest.main()
