"""Benchmark: Pagecheck's check of a disc image against the check of the
disc folder it was made from.

For each size it lays out a disc folder of that many documents, 100 to a
folder (100,000 documents: 1,000 folders), with a settings file that names
them all, makes its image with xorriso (ISO 9660 with Joliet and Rock
Ridge, as tools/disc/make_master.py does), and runs the native pagecheck in
turns on the folder and on the image, the report going nowhere. It prints
the median time of each, their ratio, and each size's time against the
first size's. The times are the processor time (user and system) that the
check takes, which a busy machine disturbs less than the time on the clock.
The folder's files stay in the page cache, as the image does: both checks
are timed warm.

Usage: image_check.py [--pagecheck PROGRAM] [--runs N] [--keep DIR] [sizes...]
  --pagecheck  the native pagecheck (default build/native/checker/pagecheck)
  --keep       lay the discs out in DIR and keep them (default: a temporary folder)
  sizes        numbers of documents (default 100000 1000000)"""
import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "checker"))
sys.path.insert(0, str(ROOT / "tools"))
from discs import program_image  # noqa: E402
from programs import BUILD_HINT, NATIVE_PAGECHECK, exit_with, run_program, run_tool  # noqa: E402

PER_FOLDER = 100


def lay_out(disc, documents):
    """The disc folder: the menu, a viewer and the documents, all named in the settings."""
    (disc / "Viewer").mkdir(parents=True)
    (disc / "Pagemere.exe").write_bytes(program_image())
    (disc / "Viewer" / "KorvaneReader.exe").write_bytes(b"")
    entries = []
    for i in range(documents):
        folder = "F%05d" % (i // PER_FOLDER)
        if i % PER_FOLDER == 0:
            (disc / "Data" / folder).mkdir(parents=True)
        name = "Документ %06d.pdf" % i
        (disc / "Data" / folder / name).write_bytes(b"")
        entries.append(folder + "\\" + name)
    (disc / "Pagemere.ini").write_bytes(("ru;pdf;" + ";".join(entries)).encode("utf-8"))


def make_image(disc, image):
    result = run_program(["xorriso", "-as", "mkisofs", "-quiet", "-input-charset", "UTF-8", "-iso-level", "3", "-r",
                          "-J", "-o", str(image), str(disc)], capture_output=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
    if result.returncode != 0:
        exit_with("xorriso failed on %s (status %d):\n%s"
                  % (disc, result.returncode, result.stderr.decode("utf-8", "replace")))


def time_check(pagecheck, path):
    """The processor time of one check, in seconds: what the ended children
    took (RUSAGE_CHILDREN) grows by the check's own time alone."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    result = run_program([str(pagecheck), str(path)], hint=BUILD_HINT, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if result.returncode not in (0, 1):
        exit_with("pagecheck failed on %s (status %d)" % (path, result.returncode))
    return after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime


def main():
    parser = argparse.ArgumentParser(description="Times the check of a disc image against that of its folder.")
    parser.add_argument("--pagecheck", type=Path, default=NATIVE_PAGECHECK)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--keep", type=Path)
    parser.add_argument("sizes", type=int, nargs="*", default=[100000, 1000000])
    args = parser.parse_args()
    temp = None if args.keep else tempfile.TemporaryDirectory()
    base = args.keep or Path(temp.name)
    first = None
    print("processor seconds, median of %d" % args.runs)
    print("%10s %12s %12s %8s %14s" % ("documents", "folder (s)", "image (s)", "ratio", "image vs first"))
    for size in args.sizes:
        disc, image = base / ("disc-%d" % size), base / ("disc-%d.iso" % size)
        if not disc.exists():
            lay_out(disc, size)
        if not image.exists():
            make_image(disc, image)
        times = {"folder": [], "image": []}
        for _ in range(args.runs):
            times["folder"].append(time_check(args.pagecheck, disc))
            times["image"].append(time_check(args.pagecheck, image))
        folder, image_time = statistics.median(times["folder"]), statistics.median(times["image"])
        first = first or image_time
        print("%10d %12.3f %12.3f %8.2f %14.2f" % (size, folder, image_time, image_time / folder, image_time / first),
              flush=True)
    if temp:
        temp.cleanup()


if __name__ == "__main__":
    run_tool(main)
