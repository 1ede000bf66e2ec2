#!/usr/bin/env python3
"""The same source makes the same bytes: builds the shipped programs of the
win32 preset a second time, from a copy of the source in another folder,
later and in another time zone, and compares them and the disc kit made
from them with those of the given build, byte for byte.

Usage: check_reproducible.py <win32 build folder>

Ends with 77 (skipped) when the given build lacks the programs. Set
PAGEMERE_KEEP_REBUILD=1 to keep the second build's folder for a look.
"""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from pefile import PeFile

ROOT = Path(__file__).resolve().parents[2]
PROGRAMS = {"Pagemere": "menu/Pagemere.exe", "Pagestart": "launcher/Pagestart.exe",
            "Pagecheck": "checker/Pagecheck.exe"}
SKIP = 77


def pe_time_stamps(path):
    """The time stamps that a linker or resource compiler may write: the PE
    header's, and those of the export, resource and debug directories."""
    pe = PeFile(path)
    word = lambda offset: int.from_bytes(pe.data[offset:offset + 4], "little")  # noqa: E731
    stamps = {"PE header": word(word(0x3C) + 8)}
    for name, index in (("export directory", 0), ("resource directory", 2)):
        rva = pe.directories[index][0]
        if rva:
            stamps[name] = word(pe.offset(rva) + 4)
    rva, size = pe.directories[6]
    for entry in range(size // 28 if rva else 0):
        stamps["debug directory %d" % entry] = word(pe.offset(rva) + 28 * entry + 4)
    return stamps


def differences(first, second):
    """What tells two files apart, in words; empty when they are the same."""
    a, b = first.read_bytes(), second.read_bytes()
    if a == b:
        return []
    found = ["%s != %s" % (first, second)]
    if len(a) != len(b):
        found.append("sizes %d and %d" % (len(a), len(b)))
    at = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), None)
    if at is not None:
        found.append("first difference at offset %#x" % at)
    return found


def build_copy(work):
    """Builds the three programs from a copy of the source in `work`."""
    source = work / "source-copy"
    shutil.copytree(ROOT, source, ignore=lambda folder, names: [n for n in names if Path(folder) == ROOT
                                                                and n in ("build", ".git")])
    env = dict(os.environ, TZ="Pacific/Kiritimati")
    log = work / "build.log"
    with open(log, "wb") as out:
        for command in (["cmake", "--preset", "win32"],
                        ["cmake", "--build", "--preset", "win32", "--target", *PROGRAMS]):
            if subprocess.run(command, cwd=source, env=env, stdout=out, stderr=subprocess.STDOUT).returncode:
                sys.exit("the second build failed:\n" + log.read_text(errors="replace")[-4000:])
    return source


def make_kit(source, build, output):
    output.mkdir()
    subprocess.run([sys.executable, source / "tools/disc/make_kit.py", build, output], check=True,
                   stdout=subprocess.DEVNULL)
    return next(output.glob("Pagemere-*.zip"))


def main(build):
    build = Path(build)
    missing = [p for p in PROGRAMS.values() if not (build / p).is_file()]
    if missing:
        print("not built in %s: %s; run tools/build.sh" % (build, ", ".join(missing)))
        return SKIP

    failures = []
    for program in PROGRAMS.values():
        stamps = {name: stamp for name, stamp in pe_time_stamps(build / program).items() if stamp}
        if stamps:
            failures.append("%s carries time stamps: %s" % (program, stamps))

    work = Path(tempfile.mkdtemp(prefix="pagemere-rebuild-"))
    try:
        source = build_copy(work)
        rebuilt = source / "build/win32"
        for program in PROGRAMS.values():
            failures += differences(build / program, rebuilt / program)
        if not failures:
            failures += differences(make_kit(ROOT, build, work / "kit"), make_kit(source, rebuilt, work / "kit-again"))
    finally:
        if os.environ.get("PAGEMERE_KEEP_REBUILD") == "1":
            print("second build kept in %s" % work)
        else:
            shutil.rmtree(work, ignore_errors=True)

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
