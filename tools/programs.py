"""How the tools end and what they tell, and the outside programs they run.

Wrong usage ends a tool through argparse (parser.error: status 2 and the
usage). A failure ends it through exit_with: status 1 and one line, the
tool's name and what failed, with any details (the findings, an outside
program's own words) on the lines after it. What the tools' shared modules
and the file system raise when something fails (FAILURES) ends the tool the
same way, through run_tool, which every tool's main runs under. A warning,
after which the tool goes on, goes through warn, in the same form.

The outside programs (osslsigncode, xorriso, markdown_py, the native
pagecheck, ImageMagick, Chromium) are run through run_program: one that
cannot be started, or that fails where the tool asks for check=True, ends
the tool with one line that names it, not with a traceback."""
import subprocess
import sys
from pathlib import Path

# The native pagecheck of the native preset, which tools/build.sh builds.
NATIVE_PAGECHECK = Path(__file__).resolve().parents[1] / "build" / "native" / "checker" / "pagecheck"
INSTALL_HINT = "tools/setup.sh installs it"
BUILD_HINT = "tools/build.sh builds it"


def run_program(command, hint=INSTALL_HINT, **options):
    """subprocess.run(command, **options); ends the tool through exit_with
    when command[0] cannot be started, and with check=True when it fails
    (its error output, when captured, on the lines after)."""
    try:
        return subprocess.run(command, **options)
    except OSError as error:  # FileNotFoundError, PermissionError
        exit_with("cannot run %s (%s); %s" % (command[0], error.strerror, hint))
    except subprocess.CalledProcessError as error:
        words = error.stderr.decode("utf-8", "replace") if isinstance(error.stderr, bytes) else error.stderr
        exit_with("%s failed (status %d)%s" % (command[0], error.returncode, ":\n" + words.rstrip() if words else ""))


# What fails with a message that says what failed: a file that cannot be
# read or written (OSError), and what the shared modules raise (RuntimeError:
# wineenv, browser, sign's SigningError).
FAILURES = (OSError, RuntimeError)


def run_tool(main, *arguments):
    """Runs the tool's main and ends the tool with the status it returns;
    one of the FAILURES that it raises ends the tool through exit_with, not
    with a traceback."""
    try:
        status = main(*arguments)
    except FAILURES as error:
        exit_with(str(error))
    sys.exit(status)


def exit_with(message):
    """Ends the tool with status 1 and the message on the error output,
    after the tool's name."""
    sys.exit(tool_line(message))


def warn(message):
    """The message on the error output, after the tool's name; the tool goes on."""
    print(tool_line(message), file=sys.stderr)


def tool_line(message):
    return "%s: %s" % (Path(sys.argv[0]).stem, message)
