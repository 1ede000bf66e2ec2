#!/usr/bin/env python3
"""Sets up the Wine environment of the end-to-end tests (the wine_env fixture).

usage: wine_setup.py <state folder> <tier> <build folder>

For one tier (win64 or win32, see tools/wineenv.py) and the build folder of
its programs: starts an X server (Xvfb) on a display of its own, prepares the
tests' own Wine prefix of that tier in <state folder>/prefix, or reuses it
when an earlier run prepared it with the same settings and Wine version, and
starts one persistent wine server for it. What it started is recorded in
<state folder>/state.json for the tests and for wine_cleanup.py. Ends with 77
(skipped) when the machine cannot run the tier or the build is missing.

The prefix: Mono and Gecko installers and the menu builder disabled, no crash
dialog, Wine's virtual desktop (1024x768, so that windows get real captions
and frames), and the document types of TEST_EXTENSIONS associated in
HKLM\\Software\\Classes with C:\\pagemere-handlers\\DocHandler.exe "%1",
folders with C:\\pagemere-handlers\\FolderHandler.exe "%1": both are copies of
the stand-in, so a document or folder opened through the shell shows up in
the stand-in log like any program. The keys of RESET_KEYS are removed at
every setup.
"""

import hashlib
import shutil
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import wineenv  # noqa: E402

# The document types opened through the shell in the tests, and the page
# that the checker opens in the browser.
TEST_EXTENSIONS = (".pdf", ".kvpdf", ".txt", ".ppt", ".pptx", ".doc", ".html")
HANDLER_DIR = "pagemere-handlers"
DOCUMENT_HANDLER = "DocHandler.exe"
FOLDER_HANDLER = "FolderHandler.exe"
SCREEN = "1280x1024x24"
DESKTOP = "1024x768"


def reg_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def registry_text():
    handler = f"C:\\{HANDLER_DIR}\\"
    lines = [
        "Windows Registry Editor Version 5.00",
        "",
        "[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]",
        '"mscoree"=""',
        '"mshtml"=""',
        '"winemenubuilder.exe"=""',
        "",
        "[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]",
        '"ShowCrashDialog"=dword:00000000',
        "",
        "[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]",
        '"Desktop"="Default"',
        "",
        "[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]",
        f'"Default"="{DESKTOP}"',
        "",
        "[HKEY_LOCAL_MACHINE\\Software\\Classes\\PagemereTest.Document\\shell\\open\\command]",
        "@=" + reg_string(f'"{handler}{DOCUMENT_HANDLER}" "%1"'),
        "",
        "[-HKEY_LOCAL_MACHINE\\Software\\Classes\\Folder\\shell\\open\\ddeexec]",
        "",
        "[HKEY_LOCAL_MACHINE\\Software\\Classes\\Folder\\shell\\open\\command]",
        "@=" + reg_string(f'"{handler}{FOLDER_HANDLER}" "%1"'),
        "",
    ]
    for extension in TEST_EXTENSIONS:
        lines += [f"[HKEY_LOCAL_MACHINE\\Software\\Classes\\{extension}]", '@="PagemereTest.Document"', ""]
    return "\r\n".join(lines) + "\r\n"


# Keys that the programs under test and the stand-ins write. They are removed
# at every setup, so that a reused prefix starts each run as a fresh one would.
RESET_KEYS = (
    "HKEY_CURRENT_USER\\Software\\Foxit Software",
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Microsoft\\Office",
    "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Office",
)


def reset_registry(env):
    lines = ["Windows Registry Editor Version 5.00", ""]
    for key in RESET_KEYS:
        lines += [f"[-{key}]", ""]
    env.import_registry("reset.reg", "\r\n".join(lines) + "\r\n")


def wine_version(tier):
    return subprocess.run([tier.loader, "--version"], capture_output=True, text=True, timeout=60).stdout.strip()


def stop_leftovers(env):
    """Stops what an earlier run that was not cleaned up left behind."""
    state = env.read_state()
    if state and state.get("xvfb_pid"):
        pid = state["xvfb_pid"]
        if Path(wineenv.process_command(pid)[0] or "").name == "Xvfb":
            wineenv.stop_process(pid)
    if env.prefix.exists():
        env.wineserver("-k")
    if env.state_file.exists():
        env.state_file.unlink()


def prepare_prefix(env, stamp):
    """Creates the prefix anew unless the one there was made with this stamp."""
    stamp_file = env.state_dir / "prefix.stamp"
    if env.prefix.exists() and stamp_file.exists() and stamp_file.read_text() == stamp:
        return False
    if stamp_file.exists():
        stamp_file.unlink()
    shutil.rmtree(env.prefix, ignore_errors=True)
    env.create_prefix()
    env.import_registry("setup.reg", registry_text())
    env.wineserver("-w", timeout=180)
    stamp_file.write_text(stamp)
    return True


def install_handlers(env, build_dir):
    handlers = env.prefix / "drive_c" / HANDLER_DIR
    handlers.mkdir(parents=True, exist_ok=True)
    standin = Path(build_dir) / "tests" / "wine" / "standin.exe"
    for name in (DOCUMENT_HANDLER, FOLDER_HANDLER):
        shutil.copyfile(standin, handlers / name)


def main():
    if len(sys.argv) != 4 or sys.argv[2] not in wineenv.TIERS:
        print(__doc__, file=sys.stderr)
        return 2
    env = wineenv.WineEnvironment(sys.argv[1], sys.argv[2])
    build_dir = Path(sys.argv[3])
    reason = wineenv.why_tier_cannot_run(env.tier)
    if reason:
        print(f"SKIP: {reason}")
        return wineenv.SKIP
    if not (build_dir / "tests" / "wine" / "standin.exe").exists():
        print(f"SKIP: no test helpers in {build_dir}; build the {env.tier.name} preset first "
              f"(cmake --preset {env.tier.name} && cmake --build --preset {env.tier.name})")
        return wineenv.SKIP
    if shutil.which("Xvfb") is None:
        print("SKIP: Xvfb is not installed; run tools/setup.sh")
        return wineenv.SKIP

    started = time.monotonic()
    env.state_dir.mkdir(parents=True, exist_ok=True)
    stop_leftovers(env)
    xvfb_pid, env.display = wineenv.start_xvfb(env.state_dir / "xvfb.log", SCREEN)
    state = {"display": env.display, "xvfb_pid": xvfb_pid, "prefix": str(env.prefix), "tier": env.tier.name}
    env.write_state(state)
    try:
        stamp = hashlib.sha256((registry_text() + wine_version(env.tier)).encode()).hexdigest()
        created = prepare_prefix(env, stamp)
        state["wineserver_pid"] = env.start_wineserver()
        env.write_state(state)
        install_handlers(env, build_dir)
        reset_registry(env)
    except Exception:
        env.wineserver("-k")
        wineenv.stop_process(xvfb_pid)
        env.state_file.unlink()
        raise
    print(f"Wine environment ({env.tier.name}) ready in {time.monotonic() - started:.1f} s: display {env.display}, "
          f"prefix {env.prefix} ({'created' if created else 'reused'})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
