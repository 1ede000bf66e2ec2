"""How the tools end and what they tell: wrong usage ends a tool through
argparse (parser.error: status 2 and the usage); a failure through
exit_with (status 1 and one line, the tool's name and what failed, with any
details on the lines after it); a warning, after which the tool goes on,
through warn, in the same form. And running the outside programs that the
tools need (osslsigncode, xorriso, markdown_py, the native pagecheck,
ImageMagick): a program that cannot be started ends the tool with one line
that names it and says how to get it, not with a traceback."""
import subprocess
import sys
from pathlib import Path

# The native pagecheck of the native preset, which tools/build.sh builds.
NATIVE_PAGECHECK = Path(__file__).resolve().parents[1] / "build" / "native" / "checker" / "pagecheck"
INSTALL_HINT = "tools/setup.sh installs it"
BUILD_HINT = "tools/build.sh builds it"


def run_program(command, hint=INSTALL_HINT, **options):
    """subprocess.run(command, **options); ends the tool with status 1 and
    one line on the error output when command[0] cannot be started."""
    try:
        return subprocess.run(command, **options)
    except OSError as error:  # FileNotFoundError, PermissionError
        exit_with("cannot run %s (%s); %s" % (command[0], error.strerror, hint))


def exit_with(message):
    """Ends the tool with status 1 and the message on the error output,
    after the tool's name."""
    sys.exit(tool_line(message))


def warn(message):
    """The message on the error output, after the tool's name; the tool goes on."""
    print(tool_line(message), file=sys.stderr)


def tool_line(message):
    return "%s: %s" % (Path(sys.argv[0]).stem, message)
