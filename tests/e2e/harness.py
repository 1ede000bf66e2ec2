"""What the end-to-end cases share: a fresh disc folder per case, the driver
that runs a program under test inside Wine (to its end, or left running and
acted on as a RunningProgram), and the stand-in log.

A case script defines one unittest.TestCase class derived from WineCase (or
PagemereCase) and ends with `harness.main()`. Each case gets a folder of its own in the system's
temporary folder:

    <case>/disc/          laid out like the shipped disc (programs, Data/, Viewer/)
    <case>/standin.jsonl  one JSON line per stand-in that was started

and is removed afterwards unless PAGEMERE_E2E_KEEP=1 is set.

Every time-out and wait below is the one for the fast tier; the emulated
tier's programs get the tier's patience times as long.
"""

import contextlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import wineenv  # noqa: E402
import wine_setup  # noqa: E402

HELPERS = Path("tests") / "wine"
DRIVER = HELPERS / "wdrive.exe"
STANDIN = HELPERS / "standin.exe"
KEEP_LAST_ERROR = HELPERS / "keeplasterror.dll"
PAGEMERE = "menu/Pagemere.exe"

# Pagemere's message for a missing viewer, in English and in Russian.
MISSING_VIEWER_EN = ("Attention!",
                     "Cannot find viewer.\n"
                     "Please check file and folder structure.\n"
                     "See RO Rorurad website for details.")
MISSING_VIEWER_RU = ("Внимание!",
                     "Программа просмотра не найдена.\n"
                     "Проверьте правильность структуры файлов и папок.\n"
                     "Подробную информацию см. на сайте RO Rorurad.")

# The caption of the box that Wine's shell shows itself when a start fails.
SHELL_ERROR_CAPTION = "Error"

# Wine reports a crashed Windows process to its Windows parent as ending with
# 0, so the programs run with the error channels that tell of a crash on, and
# a case fails when their output names one.
CRASH_CHANNELS = "-all,err+virtual,err+seh"
CRASH_SIGNS = ("stack overflow", "Unhandled")


def crash_lines(errors):
    return [line for line in errors.splitlines() if any(sign in line for sign in CRASH_SIGNS)]


# Wine's channel that names the path of each file call, for a case to add to
# WINEDEBUG, and the calls that Windows limits to MAX_PATH without "\\?\".
FILE_CALLS_CHANNEL = "trace+file"
FILE_CALLS = ("CreateFileW", "MoveFileWithProgressW", "DeleteFileW", "GetFileAttributesW", "GetFileAttributesExW",
              "CreateDirectoryW", "FindFirstFileExW", "SetFileAttributesW")
MAX_PATH = 260
# A traced call and the texts it names: L"..." with backslash escapes, and
# "..." after the closing quote where Wine cut a long text short.
TRACED_CALL = re.compile(r"trace:file:(\w+) (.*)$")
TRACED_TEXT = re.compile(r'L"((?:[^"\\]|\\.)*)"(\.\.\.)?')


def unescape_traced(text):
    return re.sub(r"\\(u[0-9a-fA-F]{4}|.)",
                  lambda m: chr(int(m.group(1)[1:], 16)) if len(m.group(1)) == 5 else
                  {"n": "\n", "r": "\r", "t": "\t"}.get(m.group(1), m.group(1)), text)


def traced_paths(errors):
    """(call, path, whether Wine cut it short) of every file call that Wine's
    file channel traced in these error lines."""
    paths = []
    for line in errors.splitlines():
        call = TRACED_CALL.search(line)
        if call and call.group(1) in FILE_CALLS:
            paths += [(call.group(1), unescape_traced(text.group(1)), bool(text.group(2)))
                      for text in TRACED_TEXT.finditer(call.group(2))]
    return paths


def long_paths_without_prefix(errors):
    """The traced file calls that took a path of MAX_PATH or more without
    "\\?\", which Windows refuses (unless the machine enables long paths):
    Wine takes them."""
    return [(call, path) for call, path, cut in traced_paths(errors)
            if not path.startswith("\\\\?\\") and (cut or len(path) >= MAX_PATH)]


def native_page_menu(disc):
    """The page menu that the native pagecheck finds on the disc folder (its
    name, or None), and its findings of a stale page: those cases that
    compare what the Windows program wrote with the native checker's own."""
    report = json.loads(subprocess.run([os.environ["PAGEMERE_NATIVE_PAGECHECK"], str(disc), "--json"],
                                       capture_output=True, timeout=60).stdout.decode("utf-8"))
    return report["disc"]["pageMenu"], [f for f in report["findings"] if f["code"] == "page-menu-stale"]


class Disc:
    """A fresh folder laid out like the disc, and the log of its stand-ins."""

    def __init__(self, build_dir, case_dir, patience):
        self.build_dir = build_dir
        self.patience = patience
        self.case_dir = case_dir
        self.root = case_dir / "disc"
        self.root.mkdir()
        self.log = case_dir / "standin.jsonl"

    def path(self, relative=""):
        return self.root / relative.replace("\\", "/")

    def win(self, relative=""):
        """The Windows path of a place on the disc, without a trailing backslash."""
        return wineenv.to_windows_path(self.path(relative)).rstrip("\\")

    def add_program(self, built, relative=None):
        """Copies a program of the tier's build (say launcher/Pagestart.exe) onto the disc."""
        target = self.path(relative or Path(built).name)
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(self.build_dir / built, target)
        return target

    def add_standin(self, relative):
        """Puts the stand-in on the disc under a name such as Viewer/KorvaneReader.exe."""
        return self.add_program(STANDIN, relative)

    def add_file(self, relative, content=b""):
        target = self.path(relative)
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(content.encode() if isinstance(content, str) else content)
        return target

    def records(self):
        """What every stand-in started so far reported, in the order they ended."""
        if not self.log.exists():
            return []
        return [json.loads(line) for line in self.log.read_text(encoding="utf-8").splitlines() if line]

    def wait_records(self, count, timeout=10.0):
        """The stand-in records once there are `count` of them, or all there
        are after `timeout` seconds."""
        deadline = time.monotonic() + timeout * self.patience
        while len(self.records()) < count and time.monotonic() < deadline:
            time.sleep(0.05)
        return self.records()


class RunningProgram:
    """A program under test that the driver started and left running, and
    the hands that act on it: driver commands for what an accessibility tool
    reads, and real X input (xdotool) for what a user does.

    A waiter (wdrive wait) runs beside it from the start and holds it, so
    that its exit code can be read however soon it ends."""

    # How long the waiter waits at most; a case ends its program long before.
    LONGEST_RUN_MS = 600000

    def __init__(self, case, disc, pid, errors_dir):
        self.case = case
        self.disc = disc
        self.pid = pid
        self.errors_dir = errors_dir
        self.waiter = case.wine.start([case.build_dir / DRIVER, "wait", "--pid", pid, "--timeout-ms",
                                       self.LONGEST_RUN_MS * case.patience], output_dir=disc.case_dir)
        self.ended = None  # (exit code or None) once end() has run

    def drive(self, command, *options, timeout=30.0):
        return self.case.drive(self.disc, command, "--pid", self.pid, *options, timeout=timeout)

    def window(self, wait=10.0):
        """The dialog: caption, rectangles and controls (see wdrive window)."""
        return self.drive("window", "--wait-ms", int(wait * 1000 * self.case.patience), timeout=wait + 30)

    def control(self, control_id):
        window = self.window()
        return next(control for control in window["controls"] if control["id"] == control_id)

    def tree(self):
        """The tree view's items in display order (see wdrive tree); reading
        10,000 of them from the other process takes a while."""
        return self.drive("tree", timeout=60)

    def ping(self, post_command=None):
        """Sends the dialog a message with a wait of one second, as a program
        that broadcasts to every top-level window does, after posting it a
        click on the control `post_command` when given (see wdrive ping)."""
        options = ("--post-command", post_command) if post_command is not None else ()
        return self.drive("ping", "--timeout-ms", 1000, *options)

    def boxes(self, wait=5.0):
        """Reads and closes the message boxes shown within `wait` seconds."""
        return [(box["caption"], box["text"], box["owned"])
                for box in self.drive("boxes", "--wait-ms", int(wait * 1000 * self.case.patience),
                                      timeout=wait + 30)["message_boxes"]]

    def crashes(self):
        """What Wine said of a crash of the program, or of anything it started."""
        return [line for path in sorted(self.errors_dir.glob("*.stderr"))
                for line in crash_lines(path.read_text(errors="replace"))]

    def end(self, timeout=10.0):
        """Waits at most `timeout` seconds for the program to end, and ends
        it after that. Returns its full exit code, or None when it had to be
        ended. A crash fails the case, whatever the exit code says."""
        if self.ended is None:
            stopped = False
            try:
                self.waiter.proc.wait(timeout * self.case.patience)
            except subprocess.TimeoutExpired:
                self.drive("wait", "--timeout-ms", 0)
                stopped = True
            _, output, _ = self.waiter.finish(30 * self.case.patience)
            answer = json.loads(output.strip().splitlines()[-1])
            self.ended = (None if stopped or answer["timed_out"] else answer["exit_code"],)
            self.case.assertEqual(self.crashes(), [], "the program crashed")
        return self.ended[0]

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env={"DISPLAY": self.case.wine.display}, check=True,
                       timeout=30, stdout=subprocess.DEVNULL)

    def click(self, rect, double=False):
        """Clicks the middle of a screen rectangle [left, top, right, bottom]."""
        x, y = (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2
        self.xdotool("mousemove", x, y, "click", "--repeat", 2 if double else 1, "--delay", 80, 1)
        time.sleep(0.3)

    def key(self, name):
        """Presses a key (an X key name such as Return or Escape)."""
        self.xdotool("key", name)
        time.sleep(0.3)

    def drag(self, start, end):
        """Drags with the left button from one screen point to another."""
        self.xdotool("mousemove", *start, "mousedown", 1)
        self.xdotool("mousemove", (start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        self.xdotool("mousemove", *end, "mouseup", 1)
        time.sleep(0.3)


class WineCase(unittest.TestCase):
    """A case that runs Windows programs of one tier's build in the prepared Wine environment.

    Every failure message ends with what the last driver run reported (its
    answer, Wine's error output and the stand-in records).
    """

    context = ""
    display_scaled = False  # whether the case changed the display scale

    # Files of the tier's build (relative to it) that the cases of a class need.
    PROGRAMS = ()

    @classmethod
    def setUpClass(cls):
        try:
            cls.wine = wineenv.WineEnvironment.from_environment()
        except wineenv.SkipRun as reason:
            raise unittest.SkipTest(str(reason))
        cls.tier = cls.wine.tier.name
        cls.patience = cls.wine.tier.patience
        cls.build_dir = Path(os.environ.get(wineenv.BUILD_DIR_VARIABLE, ""))
        for built in (DRIVER, STANDIN, KEEP_LAST_ERROR, *cls.PROGRAMS):
            if not (cls.build_dir / built).is_file():
                raise unittest.SkipTest(f"{built} is not built in {cls.build_dir}; run tools/build.sh")

    # Every assertion of unittest builds its message here.
    def _formatMessage(self, msg, standardMsg):
        return super()._formatMessage(msg, standardMsg) + self.context

    def assertBecomes(self, read, expected, timeout=5.0):
        """Reads a value until it equals `expected` (input is handled in its
        own time), at most `timeout` seconds; fails with the last value."""
        deadline = time.monotonic() + timeout * self.patience
        value = read()
        while value != expected and time.monotonic() < deadline:
            time.sleep(0.1)
            value = read()
        self.assertEqual(value, expected)

    def set_display_scale(self, dpi):
        """Runs the rest of the case at a display scale (LogPixels: 96 at
        100 %, 144 at 150 %, 192 at 200 %); the prefix is back at 96 when
        the case ends. Setting it ends every Wine process of the prefix (end
        the programs of the case first), and starts the persistent wine
        server again."""
        if not self.display_scaled:
            self.display_scaled = True
            self.addCleanup(self._set_log_pixels, 96)
        self._set_log_pixels(dpi)

    def _set_log_pixels(self, dpi):
        self.wine.set_log_pixels(dpi)
        state = self.wine.read_state()
        state["wineserver_pid"] = self.wine.start_wineserver()
        self.wine.write_state(state)

    def use_x_windows(self):
        """Runs the rest of the case outside Wine's virtual desktop: the
        programs started from now on give each top-level window an X window
        of its own. The prefix is back at its virtual desktop when the case
        ends."""
        self.addCleanup(self._set_desktop, "Default")
        self._set_desktop("X windows")

    def _set_desktop(self, name):
        # A desktop without a size in Explorer\Desktops is not virtual.
        status, _, errors = self.wine.run(["reg", "add", "HKCU\\Software\\Wine\\Explorer", "/v", "Desktop",
                                           "/d", name, "/f"], timeout=60 * self.patience)
        self.assertEqual(status, 0, errors)

    def make_disc(self):
        case_dir = Path(tempfile.mkdtemp(prefix="pagemere-e2e-"))
        if os.environ.get("PAGEMERE_E2E_KEEP") == "1":
            print(f"case folder kept: {case_dir}")
        else:
            self.addCleanup(shutil.rmtree, case_dir, ignore_errors=True)
        return Disc(self.build_dir, case_dir, self.patience)

    def drive(self, disc, command, *options, timeout=30.0, env=None, output_dir=None):
        """Runs one driver command and returns its answer; fails the case when
        the driver could not do its work, or when Wine tells of a crash of
        what it ran. The output of the driver and of every program it starts
        goes to files in output_dir (the case's folder, where they are
        removed at once; elsewhere they are kept)."""
        args = [self.build_dir / DRIVER, command, *map(str, options)]
        extra = {"PAGEMERE_STANDIN_LOG": wineenv.to_windows_path(disc.log), "WINEDEBUG": CRASH_CHANNELS,
                 **(env or {})}
        status, output, errors = self.wine.run(args, timeout=timeout * self.patience, extra_env=extra,
                                               output_dir=output_dir or disc.case_dir,
                                               keep_output=output_dir is not None)
        self.last_errors = errors
        answers = [line for line in output.splitlines() if line.startswith("{")]
        answer = json.loads(answers[-1]) if answers else {"error": "no answer"}
        self.context = (f"\ndriver {command} ({self.tier}, wine status {status}): {output.strip()}\nwine errors: {errors.strip()}"
                        f"\nstand-in records: {json.dumps(disc.records(), indent=1)}")
        self.assertNotIn("error", answer, f"the driver could not do {command} {options}")
        self.assertEqual(crash_lines(errors), [], f"a crash while the driver did {command}")
        return answer

    @contextlib.contextmanager
    def holding(self, disc, relative, access, share):
        """Another process holds a file of the disc open while the block runs
        (see wdrive hold): access "read" or "write", share "read" or "none"."""
        marker = disc.case_dir / f"held-{access}-{share}"
        holder = self.wine.start([self.build_dir / DRIVER, "hold", "--path", disc.win(relative), "--access", access,
                                  "--share", share, "--marker", wineenv.to_windows_path(marker)],
                                 output_dir=disc.case_dir)
        try:
            deadline = time.monotonic() + 30 * self.patience
            while not marker.exists():
                if holder.proc.poll() is not None or time.monotonic() > deadline:
                    self.fail(f"the file was not held: {holder.finish(30 * self.patience)}")
                time.sleep(0.05)
            yield
        finally:
            marker.unlink(missing_ok=True)
            holder.finish(30 * self.patience)

    def start_program(self, disc, command_line, directory=None, env=None, inject=True):
        """Starts a command line and leaves it running; it is ended when the
        case ends, if it has not ended before. `directory`, `env` and
        `inject` (the last-error DLL) as for run_program."""
        # The program keeps the driver's output files, which tell of a crash.
        errors_dir = disc.case_dir / "started"
        options = ["--command", command_line, "--dir", directory or disc.win()]
        if inject:
            options += ["--inject", wineenv.to_windows_path(self.build_dir / KEEP_LAST_ERROR)]
        answer = self.drive(disc, "start", *options, env=env, output_dir=errors_dir)
        program = RunningProgram(self, disc, answer["pid"], errors_dir)
        self.addCleanup(program.end, 0)
        if inject:
            self.assertTrue(answer["injected"], "the last-error DLL did not take effect")
        return program

    def run_program(self, disc, command_line, directory=None, timeout=20.0, inject=True, env=None):
        """Runs a command line through the driver and returns its answer.

        The program starts in `directory` (a Windows path; the disc's root by
        default) with the last-error DLL loaded unless inject is False; the
        driver closes and records every message box it shows, and waits until
        the program and everything it started have ended, at most `timeout`
        seconds. `env` adds environment variables (the stand-in knobs).
        The answer holds the full exit code ("exit_code") and the
        "message_boxes" that were closed.
        """
        options = ["--command", command_line, "--dir", directory or disc.win(), "--wait-children",
                   "--timeout-ms", int(timeout * 1000 * self.patience)]
        if inject:
            options += ["--inject", wineenv.to_windows_path(self.build_dir / KEEP_LAST_ERROR)]
        answer = self.drive(disc, "run", *options, timeout=timeout + 30, env=env)
        self.assertEqual(answer["command_line"], command_line, "the command line did not reach the driver intact")
        self.assertFalse(answer["timed_out"] or answer["children_timed_out"], "time-out")
        if inject:
            self.assertTrue(answer["injected"], "the last-error DLL did not take effect")
        return answer


class PagemereCase(WineCase):
    """A case that runs Pagemere on a disc of its own."""

    PROGRAMS = (PAGEMERE,)

    def make_menu_disc(self, settings, programs=(), files=()):
        """A disc with Pagemere, its settings (text or raw bytes; None: no
        settings file), the Data and Viewer folders, stand-ins under the
        given names and empty files."""
        disc = self.make_disc()
        disc.add_program(PAGEMERE)
        if settings is not None:
            disc.add_file("Pagemere.ini", settings)
        for folder in ("Data", "Viewer"):
            disc.path(folder).mkdir()
        for program in programs:
            disc.add_standin(program)
        for name in files:
            disc.add_file(name)
        return disc

    def reset_written_keys(self, disc):
        """Removes what earlier cases in the shared prefix wrote to the
        registry: the reader language value and the Office 14.0 keys."""
        lines = ["Windows Registry Editor Version 5.00", ""]
        for key in wine_setup.RESET_KEYS:
            lines += [f"[-{key}]", ""]
        reg_file = disc.case_dir / "reset.reg"
        reg_file.write_bytes(b"\xff\xfe" + "\r\n".join(lines).encode("utf-16-le"))
        status, output, errors = self.wine.run(["reg", "import", wineenv.to_windows_path(reg_file)], timeout=30,
                                               output_dir=disc.case_dir)
        self.assertEqual(status, 0, f"reg import: {output} {errors}")


def main():
    """Runs the cases named on the command line (all by default).

    Ends with 0 when they passed, 1 when one failed, and 77 (CTest's
    "skipped") when none could run here.
    """
    program = unittest.main(module="__main__", exit=False, verbosity=2)
    result = program.result
    if not result.wasSuccessful():
        sys.exit(1)
    # A class skipped as a whole counts no test as run.
    sys.exit(wineenv.SKIP if result.skipped and len(result.skipped) >= result.testsRun else 0)
