#!/usr/bin/env python3
"""Sets up the Wine environment of the end-to-end tests (the wine_env fixture).

usage: wine_setup.py <state folder> <win64 build folder>

Starts an X server (Xvfb) on a free display, prepares the tests' own Wine
prefix in <state folder>/prefix, or reuses it when an earlier run prepared it
with the same settings and Wine version, and starts one persistent wine
server for it. What it started is recorded in <state folder>/state.json for
the tests and for wine_cleanup.py. Ends with 77 (skipped) when Wine or the
win64 build is missing.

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
import os
import select
import shutil
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import wineenv  # noqa: E402

TEST_EXTENSIONS = (".pdf", ".kvpdf", ".txt", ".ppt", ".pptx", ".doc")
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


def import_registry(env, name, text):
    reg_file = env.state_dir / name
    reg_file.write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))
    status, _, _ = env.run(["reg", "import", wineenv.to_windows_path(reg_file)], timeout=60)
    if status != 0:
        raise RuntimeError(f"reg import {reg_file} failed with {status}")


def reset_registry(env):
    lines = ["Windows Registry Editor Version 5.00", ""]
    for key in RESET_KEYS:
        lines += [f"[-{key}]", ""]
    import_registry(env, "reset.reg", "\r\n".join(lines) + "\r\n")


def wine_version():
    return subprocess.run([wineenv.WINE, "--version"], capture_output=True, text=True, timeout=30).stdout.strip()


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


def start_xvfb(env):
    """Starts Xvfb on a display it chooses itself; returns (pid, display)."""
    read_end, write_end = os.pipe()
    log = open(env.state_dir / "xvfb.log", "wb")
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                            stdin=subprocess.DEVNULL, stdout=log, stderr=log, pass_fds=(write_end,),
                            start_new_session=True)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    if not number.strip():
        wineenv.stop_process(proc.pid)
        raise RuntimeError(f"Xvfb did not start; see {env.state_dir / 'xvfb.log'}")
    return proc.pid, ":" + number.decode().strip()


def prepare_prefix(env, stamp):
    """Creates the prefix anew unless the one there was made with this stamp."""
    stamp_file = env.state_dir / "prefix.stamp"
    if env.prefix.exists() and stamp_file.exists() and stamp_file.read_text() == stamp:
        return False
    if stamp_file.exists():
        stamp_file.unlink()
    shutil.rmtree(env.prefix, ignore_errors=True)
    status, _, _ = env.run(["wineboot", "--init"], timeout=180)
    if status != 0:
        raise RuntimeError(f"wineboot --init failed with {status}")
    env.wineserver("-w", timeout=120)
    import_registry(env, "setup.reg", registry_text())
    env.wineserver("-w", timeout=120)
    stamp_file.write_text(stamp)
    return True


def start_wineserver(env):
    """Starts the persistent wine server of the prefix; returns its pid."""
    log = open(env.state_dir / "wineserver.log", "wb")
    proc = subprocess.Popen([wineenv.WINESERVER, "-f", "-p"], env=env.environ(), stdin=subprocess.DEVNULL,
                            stdout=log, stderr=log, start_new_session=True)
    deadline = time.monotonic() + 20
    while not env.server_listening():
        if proc.poll() is not None or time.monotonic() > deadline:
            raise RuntimeError(f"wineserver did not start; see {env.state_dir / 'wineserver.log'}")
        time.sleep(0.05)
    return proc.pid


def install_handlers(env, win64_dir):
    handlers = env.prefix / "drive_c" / HANDLER_DIR
    handlers.mkdir(parents=True, exist_ok=True)
    standin = Path(win64_dir) / "tests" / "wine" / "standin.exe"
    for name in (DOCUMENT_HANDLER, FOLDER_HANDLER):
        shutil.copyfile(standin, handlers / name)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    env = wineenv.WineEnvironment(sys.argv[1])
    win64_dir = Path(sys.argv[2])
    if not wineenv.wine_installed():
        print(f"SKIP: Wine is not installed at {wineenv.WINE}; run tools/setup.sh")
        return wineenv.SKIP
    if not (win64_dir / "tests" / "wine" / "standin.exe").exists():
        print(f"SKIP: no test helpers in {win64_dir}; build the win64 preset first "
              "(cmake --preset win64 && cmake --build --preset win64)")
        return wineenv.SKIP
    if shutil.which("Xvfb") is None:
        print("SKIP: Xvfb is not installed; run tools/setup.sh")
        return wineenv.SKIP

    started = time.monotonic()
    env.state_dir.mkdir(parents=True, exist_ok=True)
    stop_leftovers(env)
    xvfb_pid, env.display = start_xvfb(env)
    state = {"display": env.display, "xvfb_pid": xvfb_pid, "prefix": str(env.prefix)}
    env.write_state(state)
    try:
        stamp = hashlib.sha256((registry_text() + wine_version()).encode()).hexdigest()
        created = prepare_prefix(env, stamp)
        state["wineserver_pid"] = start_wineserver(env)
        env.write_state(state)
        install_handlers(env, win64_dir)
        reset_registry(env)
    except Exception:
        env.wineserver("-k")
        wineenv.stop_process(xvfb_pid)
        env.state_file.unlink()
        raise
    print(f"Wine environment ready in {time.monotonic() - started:.1f} s: display {env.display}, "
          f"prefix {env.prefix} ({'created' if created else 'reused'})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
