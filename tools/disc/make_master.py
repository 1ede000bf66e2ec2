#!/usr/bin/env python3
"""Makes the master image of a disc folder with xorriso: ISO 9660 (level 3,
so that files of 4 GiB or more fit) with Joliet names, which Windows reads,
and Rock Ridge names, which Linux and macOS read. It first checks the disc
with Pagecheck and prints the check's summary line. It refuses a disc on
which Pagecheck finds errors (the menu would fail its users) or files left
over from making it (backups, Office's lock files, thumbnail caches, which
its users should not get) unless given --force, and always one with names
that Joliet would cut (more than 64 characters): the menu's entries would
then name nothing. It then checks the
image it made as Windows reads it, and refuses the image when that check
finds errors that the disc folder's did not (a link in the folder to a file
outside it, say, which the image leaves out): the image is moved aside to
IMAGE.refused and the errors are shown.

The image is written beside its final name and renamed into place
(tools/replacing.py), so that a failure leaves no half-written image and
an older image as it was. The volume label is the one given, else the
disc's name as Pagecheck's JSON report gives it (the autorun entry's label,
else the disc folder's name; none for a folder named as "." or a drive,
which then needs --label). ISO 9660 keeps up to 32 bytes of it in UTF-8 (32
ASCII characters, 16 Cyrillic ones), so the tool cuts a longer one to that
for xorriso, which makes the Joliet label, the one Windows shows, of its
first 16 characters. When the label is cut the tool says what Windows will
show: of the disc's name, Pagecheck's JSON report tells it ("shownLabel",
by the rule of checker/disc/VolumeLabel.cpp, by which init warns of such a
label too); of a label given with --label, the image's Joliet descriptor
holds it.

Usage: make_master.py DISC IMAGE [--label TEXT] [--force] [--pagecheck PROGRAM]
(PROGRAM: the native pagecheck, build/native/checker/pagecheck by default)"""
import argparse
import json
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from programs import BUILD_HINT, NATIVE_PAGECHECK, exit_with, run_program, run_tool, warn  # noqa: E402
from replacing import replacing  # noqa: E402

TOO_LONG_FOR_JOLIET = "name-too-long-for-joliet"
LEFTOVER_FILE = "leftover-file"
ISO_LABEL_BYTES = 32  # of UTF-8 in the primary volume descriptor
SECTOR_BYTES = 2048


def xorriso_command(disc, image, label):
    """The xorriso run that makes the image, in its mkisofs-compatible form."""
    return ["xorriso", "-as", "mkisofs", "-quiet", "-input-charset", "UTF-8", "-iso-level", "3", "-r", "-J",
            "-V", label, "-o", str(image), str(disc)]


def check(pagecheck, disc):
    """Pagecheck's JSON report on the disc folder or image. Ends the tool
    when Pagecheck cannot check it."""
    result = run_program([str(pagecheck), str(disc), "--json"], hint=BUILD_HINT, capture_output=True)
    if result.returncode not in (0, 1):
        exit_with("Pagecheck could not check %s:\n%s" % (disc, result.stderr.decode("utf-8", "replace")))
    return json.loads(result.stdout.decode("utf-8"))


def count(number, thing):
    """"1 error", "2 errors"."""
    return "%d %s%s" % (number, thing, "" if number == 1 else "s")


def summary_line(report):
    """The summary line of Pagecheck's text report, from the JSON report's counts."""
    summary = report["summary"]
    return "Summary: %s, %s and %s" % (count(summary["errors"], "error"), count(summary["warnings"], "warning"),
                                       count(summary["notes"], "note"))


def cut_to_bytes(text, limit):
    """The longest start of the text whose UTF-8 has at most limit bytes,
    never ending inside a character."""
    data = text.encode("utf-8")[:limit]
    return data.decode("utf-8", "ignore")


def joliet_label(image):
    """The label of the image's Joliet volume descriptor, the one Windows
    shows, without the blanks that pad it; None without Joliet."""
    with open(image, "rb") as f:
        for sector in range(16, 32):
            f.seek(sector * SECTOR_BYTES)
            descriptor = f.read(SECTOR_BYTES)
            if len(descriptor) < SECTOR_BYTES or descriptor[0] == 255:
                return None
            # A supplementary volume descriptor with one of Joliet's escape sequences.
            if descriptor[0] == 2 and descriptor[88:91] in (b"%/@", b"%/C", b"%/E"):
                return descriptor[40:72].decode("utf-16-be").rstrip(" ")
    return None


def where(finding):
    """The entry a finding concerns, as the text report names it, or nothing."""
    if "entry" not in finding:
        return ""
    if finding.get("entryText"):
        return "entry %d, \"%s\", " % (finding["entry"], finding["entryText"])
    return "entry %d, " % finding["entry"]


def listed(findings):
    """The findings, one a line, each with the entry it concerns and its code."""
    return "".join("\n  %s%s: %s" % (where(f), f["code"], f["message"]) for f in findings)


def errors_of(report):
    return [f for f in report["findings"] if f["severity"] == "error"]


def refuse_faulty_disc(args, report):
    """Ends the tool on a disc with names that Joliet would cut, and, unless
    given --force, on one with errors or files left over; names them."""
    joliet_cuts = [f["message"] for f in report["findings"] if f["code"] == TOO_LONG_FOR_JOLIET]
    if joliet_cuts:
        exit_with("%s has names that Joliet would cut; shorten them to 64 characters:%s"
                  % (args.disc, "".join("\n  " + message for message in joliet_cuts)))
    errors = errors_of(report)
    if errors:
        warn("the check found %s on %s:%s" % (count(len(errors), "error"), args.disc, listed(errors)))
    # Pagecheck's one finding names the files.
    leftovers = [f for f in report["findings"] if f["code"] == LEFTOVER_FILE]
    for finding in leftovers:
        warn(finding["message"])
    if (errors or leftovers) and not args.force:
        exit_with("no image was made; correct the disc, or give --force to master it as it is")


def choose_label(args, report):
    """The label and where it came from: --label, else the disc's name as
    Pagecheck gives it. Ends the tool when the disc folder's path tells no
    name."""
    if args.label is not None:
        return args.label, "--label"
    name = report["disc"]["name"]
    if not name:
        exit_with("the disc folder's name cannot be told from \"%s\"; give --label" % args.disc)
    autorun = report["disc"]["autorun"]
    return name, "the autorun entry's label" if autorun and autorun["label"] else "the disc folder's name"


def label_refusal(label):
    """Why the label cannot be a volume label, or None."""
    if not label.strip():
        return "it is empty"
    try:
        label.encode("utf-8")
    except UnicodeEncodeError:
        return "it is not valid text (give it in UTF-8)"
    if any(ord(c) < 32 for c in label):
        return "it holds a control character"
    return None


def volume_label(args, report):
    """The label, where it came from, and the label as the image keeps it
    (cut to what ISO 9660 holds); ends the tool on a label that cannot be
    one."""
    label, source = choose_label(args, report)
    refusal = label_refusal(label)
    if refusal:
        exit_with("the volume label %r (%s) cannot be used: %s; give another with --label" % (label, source, refusal))
    written = cut_to_bytes(label, ISO_LABEL_BYTES)
    if written != label:
        written = written.rstrip(" ")
    return label, source, written


def shown_label(args, report):
    """The label as Windows shows the image made: Pagecheck's word for the
    disc's name, else what the image's Joliet descriptor holds of --label."""
    return report["disc"]["shownLabel"] if args.label is None else joliet_label(args.image)


def tell_cut_label(label, source, shown):
    """Says what Windows will show of a label that the disc cut."""
    if shown != label:
        print("make_master: the volume label %r (%s) is longer than a disc keeps; Windows will show %r"
              % (label, source, shown))


def new_errors(folder_report, image_report):
    """The image's errors that the folder had not, each with its code and
    the entry it concerns."""
    known = {(f["code"], f.get("entry")) for f in errors_of(folder_report)}
    return [f for f in errors_of(image_report) if (f["code"], f.get("entry")) not in known]


def make_image(args, report, label):
    """Makes the image with xorriso beside its name and checks it as Windows
    reads it: an image with errors that the folder had not goes aside to
    IMAGE.refused, a good one takes the image's name; on any failure the
    tool ends, leaving no partial file."""
    with replacing(args.image) as partial:
        # xorriso's banner and notes are shown only when it fails.
        result = run_program(xorriso_command(args.disc, partial, label), env=dict(os.environ, LC_ALL="C.UTF-8"),
                             capture_output=True)
        if result.returncode != 0:
            exit_with("xorriso failed (status %d); no image was made:\n%s"
                      % (result.returncode, result.stderr.decode("utf-8", "replace").rstrip()))
        errors = new_errors(report, check(args.pagecheck, partial))
        if errors:
            refused = args.image.with_name(args.image.name + ".refused")
            os.replace(partial, refused)
            exit_with("the image has errors that the disc folder %s has not, so it was moved aside to %s:%s"
                      % (args.disc, refused, listed(errors)))


def parse_arguments():
    parser = argparse.ArgumentParser(description="Makes the master image (ISO 9660 + Joliet + Rock Ridge) of a disc folder.")
    parser.add_argument("disc", type=Path)
    parser.add_argument("image", type=Path)
    parser.add_argument("--label", help="the volume label; the autorun entry's label, else the disc folder's name, "
                                        "by default")
    parser.add_argument("--force", action="store_true",
                        help="make the image even when the check finds errors or files left over")
    parser.add_argument("--pagecheck", type=Path, default=NATIVE_PAGECHECK, help="the native pagecheck program")
    args = parser.parse_args()
    if not args.disc.is_dir():
        parser.error("%s is not a folder" % args.disc)
    return args


def main():
    args = parse_arguments()
    # One check answers every question about the folder: the summary, the
    # refusals and the label.
    report = check(args.pagecheck, args.disc)
    print("Pagecheck on %s: %s" % (args.disc, summary_line(report)))
    refuse_faulty_disc(args, report)
    label, source, written = volume_label(args, report)
    started = time.monotonic()
    make_image(args, report, written)
    seconds = time.monotonic() - started
    shown = shown_label(args, report)
    tell_cut_label(label, source, shown)
    print("master image: %s (%d bytes, label %s, made in %.1f s)" % (args.image, args.image.stat().st_size, shown, seconds))
    return 0


if __name__ == "__main__":
    run_tool(main)
