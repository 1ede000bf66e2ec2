"""Running the Windows programs under Wine on this machine: the one place
that knows the Wine tiers, prefixes, X servers and environment variables.
The end-to-end tests, the main job's menu, the screenshots and the start-up
benchmark all go through it.

Two tiers run the same programs:
- win64: the x86_64 twins of the programs (build/win64) with Wine's 64-bit
  loader in a 64-bit prefix; fast.
- win32: the shipped 32-bit programs (build/win32) with Wine's 32-bit loader
  in a 32-bit prefix. The kernel runs no i386 code itself: binfmt_misc hands
  it to qemu's user-mode emulator (tools/setup.sh registers it), so every
  Wine process of this tier starts slower.

A WineEnvironment is one state folder holding a prefix of one tier. Every
Wine program is started through it: pointed at that prefix and display, kept
quiet, its output sent to files. Wine's helper processes inherit the
standard handles and outlive a program, and a pipe they hold open would keep
the caller waiting.
"""

import json
import os
import select
import signal
import socket
import subprocess
import time
from collections import namedtuple
from pathlib import Path

WINESERVER = "/usr/lib/wine/wineserver"
DLL_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d"


# Exit code that CTest counts as "skipped" (SKIP_RETURN_CODE).
SKIP = 77

# What the tests' processes learn from CTest: the state folder that the
# fixture prepared, its tier, and the build folder of that tier's programs.
STATE_DIR_VARIABLE = "PAGEMERE_WINE_STATE"
TIER_VARIABLE = "PAGEMERE_WINE_TIER"
BUILD_DIR_VARIABLE = "PAGEMERE_BUILD_DIR"

# patience: how many times longer than on the fast tier a wait for a
# program of the tier may take before it counts as failed.
Tier = namedtuple("Tier", "name loader arch build patience")
TIERS = {
    "win64": Tier("win64", "/usr/lib/wine/wine64", "win64", "build/win64", 1),
    "win32": Tier("win32", "/usr/lib/wine/wine", "win32", "build/win32", 4),
}

# binfmt_misc's entry that hands i386 programs to the emulator.
I386_BINFMT = Path("/proc/sys/fs/binfmt_misc/qemu-i386")


class SkipRun(Exception):
    """The environment cannot run the programs; the message says why."""


def prefer_native(names):
    """The environment in which Wine loads a DLL of one of these names
    (without ".dll") from the program's folder before its own builtin one,
    as Windows takes a DLL from a program's folder first."""
    return {"WINEDLLOVERRIDES": DLL_OVERRIDES + ";" + ",".join(names) + "=n,b"}


def to_windows_path(path):
    """The Windows path of a host path, through Wine's drive Z: (the root)."""
    return "Z:" + str(Path(path).absolute()).replace("/", "\\")


def why_tier_cannot_run(tier):
    """None when this machine can run Wine programs of the tier, else the reason."""
    if not (os.access(tier.loader, os.X_OK) and os.access(WINESERVER, os.X_OK)):
        return f"Wine's {tier.name} loader is not installed at {tier.loader}; run tools/setup.sh"
    if tier.arch == "win32":
        try:
            enabled = I386_BINFMT.read_text().splitlines()[0] == "enabled"
        except OSError:
            enabled = False
        if not enabled:
            return "i386 programs have no emulator registered (binfmt_misc qemu-i386); run tools/setup.sh"
    return None


def process_alive(pid):
    """Whether a process exists and has not ended (a zombie counts as ended)."""
    try:
        stat = Path(f"/proc/{pid}/stat").read_text()
    except OSError:
        return False
    return stat[stat.rindex(")") + 2] != "Z"


def process_command(pid):
    """The command-line words of a running process, or [] when it is gone."""
    try:
        return Path(f"/proc/{pid}/cmdline").read_bytes().decode(errors="replace").split("\0")
    except OSError:
        return []


def wait_for_exit(pid, timeout):
    """Waits until a process (a child or not) is gone; True when it is."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            done, _ = os.waitpid(pid, os.WNOHANG)
            if done == pid:
                return True
        except ChildProcessError:
            if not process_alive(pid):
                return True
        time.sleep(0.05)
    return False


def stop_process(pid, timeout=5.0):
    """Ends a process that we started: SIGTERM, then SIGKILL."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            return
        if wait_for_exit(pid, timeout):
            return


def start_xvfb(log_path, screen="1280x1024x24"):
    """Starts Xvfb on a display number that it chooses itself (no guessing
    from lock files, which races with other servers); returns (pid, display)."""
    read_end, write_end = os.pipe()
    with open(log_path, "wb") as log:
        proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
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
        stop_process(proc.pid)
        raise RuntimeError(f"Xvfb did not start; see {log_path}")
    return proc.pid, ":" + number.decode().strip()


class WineEnvironment:
    def __init__(self, state_dir, tier, display=None):
        self.state_dir = Path(state_dir).absolute()
        self.tier = TIERS[tier] if isinstance(tier, str) else tier
        self.prefix = self.state_dir / "prefix"
        self.state_file = self.state_dir / "state.json"
        self.display = display

    @classmethod
    def from_environment(cls):
        """The environment that the CTest fixture prepared; SkipRun when there is none."""
        state_dir = os.environ.get(STATE_DIR_VARIABLE)
        tier = TIERS.get(os.environ.get(TIER_VARIABLE, ""))
        if not state_dir or tier is None:
            raise SkipRun(f"{STATE_DIR_VARIABLE} and {TIER_VARIABLE} are not set; run the tests through CTest")
        reason = why_tier_cannot_run(tier)
        if reason:
            raise SkipRun(reason)
        env = cls(state_dir, tier)
        state = env.read_state()
        if not state:
            raise SkipRun(f"no prepared Wine environment in {env.state_dir} (the wine_env fixture sets it up)")
        env.display = state["display"]
        return env

    def read_state(self):
        """What the fixture recorded that it started, or None."""
        try:
            return json.loads(self.state_file.read_text())
        except (OSError, ValueError):
            return None

    def write_state(self, state):
        self.state_dir.mkdir(parents=True, exist_ok=True)
        self.state_file.write_text(json.dumps(state, indent=1))

    def environ(self, extra=None):
        env = {k: v for k, v in os.environ.items() if not k.startswith("WINE")}
        env.update(
            WINEPREFIX=str(self.prefix),
            WINEARCH=self.tier.arch,
            WINEDEBUG="-all",
            WINEDLLOVERRIDES=DLL_OVERRIDES,
            LC_ALL="C.UTF-8",
        )
        if self.display:
            env["DISPLAY"] = self.display
        if extra:
            env.update(extra)
        return env

    def run(self, args, timeout, cwd=None, extra_env=None, output_dir=None, keep_output=False):
        """Runs `wine args...` and waits at most `timeout` seconds.

        Returns (exit status, standard output text, standard error text).
        Wine cuts the exit status to 8 bits; read a full exit code from the
        Windows side instead. On a time-out the process is ended and
        TimeoutError raised.
        """
        return self.start(args, cwd, extra_env, output_dir, keep_output).finish(timeout)

    def start(self, args, cwd=None, extra_env=None, output_dir=None, keep_output=False):
        """Starts `wine args...` and returns at once with a WineProcess.

        The output goes to wine-<id>.stdout and .stderr in output_dir (the
        state folder by default); they are removed when the process is
        finished with, unless keep_output is set.
        """
        return WineProcess(self.tier.loader, args, self.environ(extra_env), cwd,
                           Path(output_dir or self.state_dir), keep_output)

    def wineserver(self, *args, timeout=30):
        """Runs `wineserver args...` for the own prefix and waits for it."""
        return subprocess.run([WINESERVER, *args], env=self.environ(), stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout).returncode

    def start_wineserver(self):
        """Starts a persistent wine server for the prefix, so that every
        program measures itself, not Wine's own start; returns its pid."""
        log = open(self.state_dir / "wineserver.log", "wb")
        proc = subprocess.Popen([WINESERVER, "-f", "-p"], env=self.environ(), stdin=subprocess.DEVNULL,
                                stdout=log, stderr=log, start_new_session=True)
        deadline = time.monotonic() + 20
        while not self.server_listening():
            if proc.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"wineserver did not start; see {self.state_dir / 'wineserver.log'}")
            time.sleep(0.05)
        return proc.pid

    def create_prefix(self):
        """Creates the prefix (about 20 s, longer for the emulated tier) and
        waits until Wine has finished with it, so that several programs can
        then use it at once."""
        self.state_dir.mkdir(parents=True, exist_ok=True)
        status, _, errors = self.run(["wineboot", "--init"], timeout=300)
        if status != 0:
            raise RuntimeError(f"wineboot --init failed with {status}: {errors.strip()}")
        self.wineserver("-w", timeout=180)

    def set_log_pixels(self, dpi):
        """Sets the display scale (LogPixels: 96 at 100 %, 144 at 150 %) for
        the programs started from now on. Wine's processes read it when they
        start, so every process of the prefix and its wine server are ended
        afterwards."""
        status, _, errors = self.run(["reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels",
                                      "/t", "REG_DWORD", "/d", str(dpi), "/f"], timeout=120)
        if status != 0:
            raise RuntimeError(f"setting LogPixels to {dpi} failed with {status}: {errors.strip()}")
        # The server writes the registry out as it goes; the next program
        # starts a new one, which must find the value there.
        self.wineserver("-k", timeout=60)
        self.wineserver("-w", timeout=60)

    def import_registry(self, name, text):
        """Imports a registry file's text (written as UTF-16, as regedit's own are)."""
        reg_file = self.state_dir / name
        reg_file.write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))
        status, _, errors = self.run(["reg", "import", to_windows_path(reg_file)], timeout=120)
        if status != 0:
            raise RuntimeError(f"reg import {reg_file} failed with {status}: {errors.strip()}")

    def server_listening(self):
        """Whether a wine server of the own prefix accepts connections.

        The server's socket lies in a folder named after the prefix's device
        and inode, below /tmp/.wine-<uid> or, in Debian's build, a folder
        /tmp/wine-XXXXXX of its own choosing; a socket left behind by a server
        that was killed refuses connections.
        """
        st = os.stat(self.prefix)
        name = f"server-{st.st_dev:x}-{st.st_ino:x}"
        candidates = [Path(f"/tmp/.wine-{os.getuid()}") / name / "socket"]
        candidates += Path("/tmp").glob(f"wine-*/{name}/socket")
        for path in candidates:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as sock:
                try:
                    sock.connect(str(path))
                    return True
                except OSError:
                    pass
        return False


class WineProcess:
    """A Wine process started by WineEnvironment.start."""

    def __init__(self, loader, args, env, cwd, output_dir, keep_output):
        self.args = list(map(str, args))
        self.keep_output = keep_output
        output_dir.mkdir(parents=True, exist_ok=True)
        stem = output_dir / f"wine-{os.getpid()}-{time.monotonic_ns()}"
        self.out_path, self.err_path = stem.with_suffix(".stdout"), stem.with_suffix(".stderr")
        with open(self.out_path, "wb") as out, open(self.err_path, "wb") as err:
            self.proc = subprocess.Popen([loader, *self.args], cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                         stdout=out, stderr=err)

    def finish(self, timeout):
        """Waits at most `timeout` seconds for the process to end; returns
        (exit status, standard output text, standard error text). On a
        time-out the process is ended and TimeoutError raised."""
        try:
            status = self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            stop_process(self.proc.pid)
            raise TimeoutError(f"wine {' '.join(self.args)} did not end within {timeout} s")
        out_text = self.out_path.read_bytes().decode("utf-8", errors="replace")
        err_text = self.err_path.read_bytes().decode("utf-8", errors="replace")
        if not self.keep_output:
            self.out_path.unlink()
            self.err_path.unlink()
        return status, out_text, err_text
