"""Makes the master image of a disc folder with xorriso: ISO 9660 (level 3,
so that files of 4 GiB or more fit) with Joliet names, which Windows reads,
and Rock Ridge names, which Linux and macOS read. It first checks the disc
with Pagecheck and refuses it when Pagecheck finds names that Joliet would
cut (more than 64 characters): the menu's entries would then name nothing.
It then checks the image it made as Windows reads it, and refuses the image
when that check finds errors that the disc folder's did not (a link in the
folder to a file outside it, say, which the image leaves out): the image is
moved aside to IMAGE.refused and the errors are shown.

The image is written beside its final name and renamed into place, so that
a failure leaves no half-written image. The volume label is the one given or
the disc folder's name; ISO 9660 keeps up to 32 bytes of it in UTF-8 (32
ASCII characters, 16 Cyrillic ones), Joliet the first 16 characters.

Usage: make_master.py DISC IMAGE [--label TEXT] [--pagecheck PROGRAM]
(PROGRAM: the native pagecheck, build/native/checker/pagecheck by default)"""
import argparse
import json
import os
import subprocess
import sys
import time
from pathlib import Path

PAGECHECK = Path(__file__).resolve().parents[2] / "build" / "native" / "checker" / "pagecheck"
TOO_LONG_FOR_JOLIET = "name-too-long-for-joliet"
LABEL_LIMIT = 32  # bytes of UTF-8


def xorriso_command(disc, image, label):
    """The xorriso run that makes the image, in its mkisofs-compatible form."""
    return ["xorriso", "-as", "mkisofs", "-quiet", "-input-charset", "UTF-8", "-iso-level", "3", "-r", "-J",
            "-V", label, "-o", str(image), str(disc)]


def check(pagecheck, disc):
    """Pagecheck's JSON report on the disc folder or image. Exits when
    Pagecheck cannot check it."""
    result = subprocess.run([str(pagecheck), str(disc), "--json"], capture_output=True)
    if result.returncode not in (0, 1):
        sys.exit("make_master: Pagecheck could not check %s:\n%s" % (disc, result.stderr.decode("utf-8", "replace")))
    return json.loads(result.stdout.decode("utf-8"))


def joliet_refusals(report):
    """The messages of the findings of names that Joliet would cut."""
    return [f["message"] for f in report["findings"] if f["code"] == TOO_LONG_FOR_JOLIET]


def new_errors(folder_report, image_report):
    """The image's errors that the folder had not, each with its code and
    the entry it concerns."""
    def errors(report):
        return [f for f in report["findings"] if f["severity"] == "error"]
    known = {(f["code"], f.get("entry")) for f in errors(folder_report)}
    return [f for f in errors(image_report) if (f["code"], f.get("entry")) not in known]


def main():
    parser = argparse.ArgumentParser(description="Makes the master image (ISO 9660 + Joliet + Rock Ridge) of a disc folder.")
    parser.add_argument("disc", type=Path)
    parser.add_argument("image", type=Path)
    parser.add_argument("--label", help="the volume label (up to %d bytes of UTF-8); the disc folder's name by default" % LABEL_LIMIT)
    parser.add_argument("--pagecheck", type=Path, default=PAGECHECK, help="the native pagecheck program")
    args = parser.parse_args()
    if not args.disc.is_dir():
        parser.error("%s is not a folder" % args.disc)
    label = args.label if args.label is not None else args.disc.resolve().name
    if not label or len(label.encode("utf-8")) > LABEL_LIMIT:
        parser.error("the volume label %r must have 1 to %d bytes in UTF-8: give --label" % (label, LABEL_LIMIT))

    folder_report = check(args.pagecheck, args.disc)
    refusals = joliet_refusals(folder_report)
    if refusals:
        print("make_master: %s has names that Joliet would cut; shorten them to 64 characters:" % args.disc,
              file=sys.stderr)
        for message in refusals:
            print("  " + message, file=sys.stderr)
        return 1

    partial = args.image.with_name(args.image.name + ".partial")
    started = time.monotonic()
    # xorriso's banner and notes are shown only when it fails.
    result = subprocess.run(xorriso_command(args.disc, partial, label), env=dict(os.environ, LC_ALL="C.UTF-8"),
                            capture_output=True)
    if result.returncode != 0:
        partial.unlink(missing_ok=True)
        sys.stderr.write(result.stderr.decode("utf-8", "replace"))
        print("make_master: xorriso failed (status %d); no image was made" % result.returncode, file=sys.stderr)
        return 1
    errors = new_errors(folder_report, check(args.pagecheck, partial))
    if errors:
        refused = args.image.with_name(args.image.name + ".refused")
        os.replace(partial, refused)
        print("make_master: the image has errors that the disc folder %s has not, so it was moved aside to %s:"
              % (args.disc, refused), file=sys.stderr)
        for finding in errors:
            print("  %s: %s" % (finding["code"], finding["message"]), file=sys.stderr)
        return 1
    os.replace(partial, args.image)
    print("master image: %s (%d bytes, label %s, made in %.1f s)"
          % (args.image, args.image.stat().st_size, label, time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
