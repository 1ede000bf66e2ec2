#!/usr/bin/env python3
"""Runs one Windows program in the tests' prepared Wine prefix and display.

usage: winerun.py [--timeout SECONDS] [--cwd DIR] [--env NAME=VALUE]... [--prefer-native NAME,...]
                  PROGRAM.exe [ARGUMENT]...

For CTest tests that need Wine, such as a GoogleTest program of a Windows
build. The environment comes from the wine_env fixture: the test must require
it (FIXTURES_REQUIRED wine_env) and set PAGEMERE_WINE_STATE to its state
folder and tier; pagemere_add_wine_test() in tests/e2e/WineTest.cmake does
both.

PROGRAM is a host path; the arguments are passed on unchanged (Wine builds
the Windows command line from them). --prefer-native names DLLs (without
".dll") that Wine loads from the program's folder before its own, as
Windows does. The program's standard output and
error are printed when it ends (they pass through files, never pipes, so
Wine's helper processes cannot hold CTest up).

Exit code: the program's own, cut to 8 bits by Wine; 124 when it did not end
within the time-out (default 120 s; it is then ended); 77 (CTest's
"skipped") when the program is not built or no Wine environment is prepared.
"""

import argparse
import os
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import wineenv  # noqa: E402

TIMED_OUT = 124


def main():
    parser = argparse.ArgumentParser(description="Runs a Windows program in the tests' Wine environment.")
    parser.add_argument("--timeout", type=float, default=120.0)
    parser.add_argument("--cwd")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE")
    parser.add_argument("--prefer-native", default="", metavar="NAME,...")
    parser.add_argument("program")
    parser.add_argument("arguments", nargs=argparse.REMAINDER)
    args = parser.parse_args()

    if not Path(args.program).is_file():
        print(f"SKIP: {args.program} is not built; run tools/build.sh")
        return wineenv.SKIP
    try:
        env = wineenv.WineEnvironment.from_environment()
    except wineenv.SkipRun as reason:
        print(f"SKIP: {reason}")
        return wineenv.SKIP

    extra = dict(item.split("=", 1) for item in args.env)
    if args.prefer_native:
        extra.update(wineenv.prefer_native(args.prefer_native.split(",")))
    with tempfile.TemporaryDirectory(prefix="winerun-") as output_dir:
        try:
            status, _, _ = env.run([args.program, *args.arguments], timeout=args.timeout, cwd=args.cwd,
                                extra_env=extra, output_dir=output_dir, keep_output=True)
        except TimeoutError as error:
            status = TIMED_OUT
            print(error, file=sys.stderr)
        for name, stream in (("stdout", sys.stdout), ("stderr", sys.stderr)):
            for path in sorted(Path(output_dir).glob(f"*.{name}")):
                stream.write(path.read_bytes().decode("utf-8", errors="replace"))
    return status


if __name__ == "__main__":
    sys.exit(main())
