"""The Wine environment shared by the end-to-end tests.

One state folder (build/native/wine) holds the tests' own Wine prefix, the
record of the X server and the wine server that the fixture setup started
(state.json), and their output files. Every Wine program of a test run is
started through WineEnvironment.run, which points it at that prefix and
display, keeps Wine quiet, bounds the wait, and sends all output to files:
Wine's helper processes inherit the standard handles and outlive a program,
and a pipe they hold open would keep CTest waiting.
"""

import json
import os
import signal
import socket
import subprocess
import time
from pathlib import Path

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"

STATE_DIR_VARIABLE = "PAGEMERE_WINE_STATE"
WIN64_DIR_VARIABLE = "PAGEMERE_WIN64_DIR"

# Exit code that CTest counts as "skipped" (SKIP_RETURN_CODE).
SKIP = 77

DLL_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d"


class SkipRun(Exception):
    """The environment cannot run the tests; the message says why."""


def to_windows_path(path):
    """The Windows path of a host path, through Wine's drive Z: (the root)."""
    return "Z:" + str(Path(path).absolute()).replace("/", "\\")


def wine_installed():
    return os.access(WINE, os.X_OK) and os.access(WINESERVER, os.X_OK)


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
    """Ends a process that the tests started: SIGTERM, then SIGKILL."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            return
        if wait_for_exit(pid, timeout):
            return


class WineEnvironment:
    def __init__(self, state_dir):
        self.state_dir = Path(state_dir).absolute()
        self.prefix = self.state_dir / "prefix"
        self.state_file = self.state_dir / "state.json"
        self.display = None

    @classmethod
    def from_environment(cls):
        """The environment that the fixture prepared; SkipRun when there is none."""
        state_dir = os.environ.get(STATE_DIR_VARIABLE)
        if not state_dir:
            raise SkipRun(f"{STATE_DIR_VARIABLE} is not set; run the tests through CTest")
        if not wine_installed():
            raise SkipRun(f"Wine is not installed at {WINE} (tools/setup.sh installs it)")
        env = cls(state_dir)
        state = env.read_state()
        if not state:
            raise SkipRun(f"no prepared Wine environment in {env.state_dir} (the wine_env fixture sets it up)")
        env.display = state["display"]
        return env

    def read_state(self):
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
        """Runs `wine64 args...` and waits at most `timeout` seconds.

        Returns (exit status, standard output text, standard error text).
        Wine cuts the exit status to 8 bits; read a full exit code through
        the driver instead. On a time-out the process is ended and
        TimeoutError raised.
        """
        return self.start(args, cwd, extra_env, output_dir, keep_output).finish(timeout)

    def start(self, args, cwd=None, extra_env=None, output_dir=None, keep_output=False):
        """Starts `wine64 args...` and returns at once with a WineProcess.

        The output goes to wine-<id>.stdout and .stderr in output_dir (the
        state folder by default); they are removed when the process is
        finished with, unless keep_output is set.
        """
        return WineProcess(args, self.environ(extra_env), cwd, Path(output_dir or self.state_dir), keep_output)

    def wineserver(self, *args, timeout=30):
        """Runs `wineserver args...` for the own prefix and waits for it."""
        return subprocess.run([WINESERVER, *args], env=self.environ(), stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout).returncode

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
    """A wine64 process started by WineEnvironment.start."""

    def __init__(self, args, env, cwd, output_dir, keep_output):
        self.args = list(map(str, args))
        self.keep_output = keep_output
        output_dir.mkdir(parents=True, exist_ok=True)
        stem = output_dir / f"wine-{os.getpid()}-{time.monotonic_ns()}"
        self.out_path, self.err_path = stem.with_suffix(".stdout"), stem.with_suffix(".stderr")
        with open(self.out_path, "wb") as out, open(self.err_path, "wb") as err:
            self.proc = subprocess.Popen([WINE, *self.args], cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                         stdout=out, stderr=err)

    def finish(self, timeout):
        """Waits at most `timeout` seconds for the process to end; returns
        (exit status, standard output text, standard error text). On a
        time-out the process is ended and TimeoutError raised."""
        try:
            status = self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            stop_process(self.proc.pid)
            raise TimeoutError(f"wine64 {' '.join(self.args)} did not end within {timeout} s")
        out_text = self.out_path.read_bytes().decode("utf-8", errors="replace")
        err_text = self.err_path.read_bytes().decode("utf-8", errors="replace")
        if not self.keep_output:
            self.out_path.unlink()
            self.err_path.unlink()
        return status, out_text, err_text
