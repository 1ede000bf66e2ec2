"""init, init --update and fix on random discs, each case made from its
number alone (random_discs.py), with what must hold whatever the input:

- no document that an entry named and that is on the disc (found as Windows
  finds names, letter case ignored) is lost by --update or fix: some entry
  still names it after;
- after fix none of the findings it fixed is left, and no finding is new
  but for those on the short list UNCOVERED below;
- a second fix and a second --update change nothing;
- --dry-run writes nothing anywhere;
- no crash, no hang, only the statuses 0 and 1 (2 is wrong usage or no disc,
  and every command here is used rightly), JSON that parses;
- the commands write the settings file and its .bak alone (autorun.inf too
  when --autorun asks for it), and the .bak holds the settings as they were;
- what they say they wrote is what they wrote: the number of documents, and
  each replacement in the JSON with its text;
- an entry that --update wrote stands where the menu shows it (no
  order-differs about it), and a renamed one in its old one's place;
- after --update every document of the kind the viewer type shows is named.

A failed case prints its number, the disc's files, the settings' bytes, the
edition, the commands run and what broke; the same number shows it again.

Usage: test_commands_at_random.py <pagecheck program> [--first N] [--cases N] [--minutes M]"""
import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

import random_discs
from discs import MENU_AUTORUN, make_disc

SETTINGS = "Pagemere.ini"
BACKUP = SETTINGS + ".bak"
STATUSES = (0, 1)
# Only a hang takes this long: a case's discs have a handful of files.
TIMEOUT = 60
SANITIZER_REPORTS = (b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer", b"runtime error:")
REFUSED_CHARACTERS = set('<>:"|?*') | {chr(c) for c in range(32)}
DEVICE_NAMES = {"con", "prn", "aux", "nul"} | {"com%d" % i for i in range(1, 10)} | {"lpt%d" % i for i in range(1, 10)}


class Violation(Exception):
    pass


# Findings that a fix may bring to light without having caused them: true
# statements about the disc that the broken settings hid. Each takes the
# finding and what the fix changed (Uncovered below), and says whether the
# fix uncovered it.
def named_anew(finding, fixed):
    """What opening the entry's document needs: the user's own program, or
    a viewer the disc lacks. The check could not say so before: the entry
    named nothing then, or had no type to the menu, and the fix gave it its
    text (its blank, line break, slash, case or letters corrected)."""
    return finding["code"] in ("association-needed", "viewer-missing") and (
        fixed.entry_names_anew or fixed.entry_rewritten)


def viewer_named(finding, fixed):
    """What needs the viewer type to be told: the viewer it needs, the
    user's own programs, the installer, the documents its folder holds
    unlisted. Before, the viewer type named no viewer (its blank or line
    break since removed), so nothing of it could be said."""
    return finding["code"] in ("association-needed", "viewer-missing", "installer-missing", "unlisted-document") \
        and fixed.viewer_was_unknown


def entries_counted(finding, fixed):
    """One document, or none: the entries the fix removed named nothing or
    repeated another (the loss of a document is an invariant of its own),
    so the count is the disc's."""
    return finding["code"] in ("single-document", "no-documents")


def mended(finding, fixed):
    """Any finding about an entry of a file whose bytes the fix mended:
    converted from Windows-1251, or its broken characters removed. Before,
    an entry read as other letters or with a replacement character, so what
    was said of it concerned another text than the one it now has."""
    return fixed.mended and fixed.entry_names_anew is not None


UNCOVERED = [named_anew, viewer_named, entries_counted, mended]


def windows_opens(path):
    """Whether Windows can open every name of the path: no device name, no
    refused character, no dot or blank at the end."""
    for name in path.split("/"):
        if not name or name[-1] in " ." or set(name) & REFUSED_CHARACTERS \
                or name.split(".")[0].rstrip(" ").lower() in DEVICE_NAMES:
            return False
    return True


def tokens_read(data):
    """The tokens as the menu reads them: up to the first zero byte, UTF-8,
    empty tokens skipped."""
    text = data.split(b"\0", 1)[0].decode("utf-8", "replace")
    return [token for token in text.split(";") if token]


def named_by_entry(data, files, as_checked=False):
    """For each entry, the files of the disc that it names, as Windows
    finds them: letter case ignored, "/" or "\\" between names, blanks and
    dots at the end dropped; an entry that names a folder (ending in "\\"
    or not) names everything in it. A viewer type with a blank or line break still says which
    folder the entries are in. With as_checked, an entry also names what it
    names once the blanks and line breaks around it go, as the check reads
    it."""
    tokens = tokens_read(data)
    viewer = tokens[1].strip().lower() if len(tokens) > 1 else ""
    top = "Viewer" if viewer == "pdfcont" else "Data"
    below = {f[len(top) + 1:].replace("/", "\\").casefold(): f for f in files
             if f.startswith(top + "/") and windows_opens(f)}
    named = []
    for entry in tokens[2:]:
        key = entry.replace("/", "\\").casefold()
        if as_checked and key.rstrip(" .") not in below:
            key = key.strip(" \t\r\n")
        if not key.endswith("\\"):
            key = key.rstrip(" .")
        if key in below:
            named.append({below[key]})
        else:
            folder = key if key.endswith("\\") else key + "\\"
            named.append({f for k, f in below.items() if k.startswith(folder)})
    return named


def all_named(data, files, as_checked=False):
    return set().union(*named_by_entry(data, files, as_checked))


def snapshot(root):
    """Every folder and file below root, with the files' bytes."""
    tree = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs:
            tree[os.path.relpath(os.path.join(folder, name), root)] = None
        for name in files:
            with open(os.path.join(folder, name), "rb") as f:
                tree[os.path.relpath(os.path.join(folder, name), root)] = f.read()
    return tree


def changed(before, after):
    return sorted(p for p in set(before) | set(after) if before.get(p, 0) != after.get(p, 0))


def disc_files(root):
    return sorted(p.replace(os.sep, "/") for p, content in snapshot(root).items() if content is not None)


def normal(text):
    """An entry as a finding before and after the fix can be matched by:
    without blanks and line breaks at its ends, "\\" for "/", letter case ignored."""
    return text.strip(" \t\r\n").replace("/", "\\").casefold()


def concerned(finding):
    """(entry number, entry text, path) of each entry a finding concerns."""
    if "entries" in finding:
        return [(e["entry"], e["entryText"], e.get("path")) for e in finding["entries"]]
    return [(finding["entry"], finding["entryText"], finding.get("path"))] if "entry" in finding else []


# Findings about a program the disc lacks: each names the first entry that
# needs the program, which changes with the order; the program does not.
ABOUT_A_PROGRAM = {"viewer-missing"}


def entry_keys(finding, text, path, later=()):
    """What a finding is about for one of its entries, as keys that hold
    across a fix: its code with the entry's text (and each text the fix
    gives it, later) and the file on the disc the entry concerns (not the
    settings file, which every token's finding names)."""
    code = finding["code"]
    if code in ABOUT_A_PROGRAM:
        return {(code, "=" + finding["message"])}
    keys = {(code, normal(t)) for t in [text, *later]}
    if path and path != SETTINGS:
        keys.add((code, "@" + path.casefold()))
    return keys


def finding_keys(finding, texts):
    """The keys of a finding's entries, with the texts the fix gives them
    (texts, by entry number); for a finding about no entry, its code and
    path."""
    entries = concerned(finding)
    if not entries:
        return {(finding["code"], "@" + finding.get("path", "").casefold())}
    return set().union(*(entry_keys(finding, text, path, texts.get(number, [])) for number, text, path in entries))


class Case:
    def __init__(self, number, pagecheck, work):
        self.number = number
        self.pagecheck = pagecheck
        self.work = work
        self.rng = random.Random(number)
        self.commands = []
        self.noted = []

    def run(self, *args, json_out=False):
        command = [self.pagecheck, *args]
        shown = " ".join(a if a == self.work or not a.startswith(self.work) else "<%s>" % os.path.basename(a)
                         for a in args)
        try:
            result = subprocess.run(command, capture_output=True, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            self.commands.append("%s: no end within %d s" % (shown, TIMEOUT))
            raise Violation("pagecheck %s hangs" % shown)
        out = result.stdout.decode("utf-8", "replace")
        err = result.stderr.decode("utf-8", "replace")
        self.commands.append("pagecheck %s -> %d\n%s" % (shown, result.returncode, indent(
            (said(out) if not json_out else "(JSON)\n") + err)))
        reports = [line for line in err.split("\n") if any(r.decode() in line for r in SANITIZER_REPORTS)]
        if reports:
            raise Violation("pagecheck %s stops with %s" % (shown, reports[0].strip()))
        if result.returncode not in STATUSES:
            raise Violation("pagecheck %s ends with status %d" % (shown, result.returncode))
        if json_out:
            try:
                report = json.loads(out)
            except ValueError as error:
                raise Violation("pagecheck %s writes JSON that does not parse: %s" % (shown, error))
            for finding in report["findings"]:
                for edit in finding.get("fix", {}).get("edits", []):
                    if edit["edit"] == "replace" and not isinstance(edit.get("text"), str):
                        # Noted, and the step goes on: what follows is judged all the same.
                        self.noted.append("pagecheck %s writes a replacement without its text: %s" % (shown, edit))
            return report, out + err
        return None, out + err

    # The disc and its settings.
    def lay_out(self, root):
        rng = self.rng
        self.disc, top = random_discs.random_disc(rng)
        self.autorun = rng.random() < 0.7
        make_disc(root, self.disc.files, None, MENU_AUTORUN if self.autorun else None)
        settings = None
        if rng.random() < 0.4:
            args = ["init", root]
            args += ["--all"] if rng.random() < 0.2 else []
            args += ["--viewer", rng.choice(["pdf", "pdfcont", "ppt", "pptx"])] if rng.random() < 0.15 else []
            args += ["--language", "ru"] if rng.random() < 0.3 else []
            args += ["--autorun", "--force"] if rng.random() < 0.2 else []
            self.run(*args)
            if os.path.exists(os.path.join(root, SETTINGS)):
                with open(os.path.join(root, SETTINGS), "rb") as f:
                    settings = f.read()
                if rng.random() < 0.6:
                    settings = random_discs.slipped_settings(rng, settings)
        if settings is None:
            settings = random_discs.hand_settings(rng, self.disc, top)
        with open(os.path.join(root, SETTINGS), "wb") as f:
            f.write(settings)
        self.settings = settings
        self.edition = random_discs.edit_disc(rng, self.disc, top)
        for path in set(disc_files(root)) - set(self.disc.files) - {SETTINGS, "autorun.inf"}:
            os.remove(os.path.join(root, path))
        make_disc(root, [f for f in self.disc.files if not os.path.exists(os.path.join(root, f))], None, None)
        remove_empty_folders(root)

    # The invariants.
    def expect_written(self, before, after, may_change):
        """Only the paths of may_change changed, and the .bak, if written,
        holds the settings as they were."""
        others = [p for p in changed(before, after) if p not in may_change + [BACKUP]]
        if others:
            raise Violation("wrote outside the settings: %s" % ", ".join(others))
        if BACKUP in changed(before, after) and after.get(BACKUP) != before.get(SETTINGS):
            raise Violation("the .bak is not the settings as they were: %r" % after.get(BACKUP))

    def expect_nothing_lost(self, what, old, new, files):
        lost = all_named(old, files) - all_named(new, files)
        if lost:
            raise Violation("%s lost %s, named before by the settings %r and now by none in %r"
                            % (what, ", ".join(sorted(lost)), old, new))

    def expect_again_unchanged(self, root, args, words):
        before = snapshot(root)
        _, said = self.run(*args)
        if words not in said or snapshot(root) != before:
            raise Violation("a second %s changed %s: %r" % (
                " ".join(args[:1] + args[2:]), ", ".join(changed(before, snapshot(root))) or "nothing but says so",
                snapshot(root).get(SETTINGS)))

    def expect_count_said(self, what, said, data):
        """The number of documents the output says were written is the
        number the menu reads."""
        count = re.search(r'^Wrote ".*" with (\d+) documents', said, re.M)
        if count and int(count.group(1)) != len(tokens_read(data)[2:]):
            raise Violation("%s says it wrote %s documents, and wrote %r" % (what, count.group(1), data))

    def expect_in_place(self, report, old, new):
        """No entry that --update wrote is out of the menu's order: each new
        or renamed one goes where the menu shows it."""
        kept = tokens_read(old)[2:]
        for finding in report["findings"]:
            if finding["code"] == "order-differs" and finding["entryText"] not in kept:
                raise Violation("--update wrote entry %d %r out of the menu's order: %r"
                                % (finding["entry"], finding["entryText"], new))

    def expect_renamed_in_place(self, said, old, new):
        """Each renamed entry takes its old one's place: in each folder whose
        entries were one run, the kept and the renamed entries stand in the
        order the old ones stood. (Across folders, out of a split folder,
        and out of a run that stands after entries of a subfolder, which
        the menu shows before it, the update may move an entry to where the
        menu shows it.)"""
        def folder(entry):
            # As the menu groups: by the text before the last "\\", as written.
            return entry.rpartition("\\")[0]
        # A rename into another folder for the menu (an old entry with "/"
        # becomes one with "\\") goes where the menu shows that folder.
        was = {b: a for a, b in re.findall(r'^Renamed "(.*)" to "(.*)"\.$', said, re.M) if folder(a) == folder(b)}
        if not was:
            return
        # A repeated entry counts once: the update may keep one of a pair.
        old_entries = list(dict.fromkeys(tokens_read(old)[2:]))
        written = [was.get(entry, entry) for entry in tokens_read(new)[2:]]
        written = list(dict.fromkeys(entry for entry in written if entry in old_entries))
        for name in {folder(entry) for entry in was.values()}:
            places = [i for i, e in enumerate(old_entries) if folder(e) == name]
            if not places or places != list(range(places[0], places[-1] + 1)):
                continue
            below = name + "\\" if name else ""
            if any(e.startswith(below) and folder(e) != name for e in old_entries[:places[0]]):
                continue
            if [e for e in written if folder(e) == name] != [e for e in old_entries if e in written and folder(e) == name]:
                raise Violation("--update put renamed entries in other places: %r became %r" % (old, new))

    def expect_all_listed(self, data, files):
        """After --update every document of the kind the viewer type shows
        (PDF files, or presentations) is named by an entry as the check reads
        it, also where the viewer type or the entry has a blank or line break
        around it (the update keeps such an entry, and fix mends it)."""
        tokens = tokens_read(data)
        viewer = tokens[1].strip().lower() if len(tokens) > 1 else ""
        kinds = {"pdf": (".pdf", ".kvpdf"), "pdfcont": (".pdf", ".kvpdf"), "ppt": (".ppt", ".pptx"),
                 "pptx": (".ppt", ".pptx")}.get(viewer)
        if kinds is None:
            return
        top = "Viewer" if viewer == "pdfcont" else "Data"
        # Office's lock files (~$) are no documents.
        unlisted = [f for f in files if f.startswith(top + "/") and f.lower().endswith(kinds) and windows_opens(f)
                    and not os.path.basename(f).startswith("~$")]
        unlisted = sorted(set(unlisted) - all_named(data, files, as_checked=True))
        if unlisted:
            raise Violation("--update left out %s: %r" % (", ".join(unlisted), data))

    def dry_runs(self, root):
        before = snapshot(root)
        for args in (["fix", root, "--dry-run"], ["init", root, "--update", "--dry-run"]):
            self.run(*args)
            if snapshot(root) != before:
                raise Violation("%s --dry-run wrote %s" % (args[0], ", ".join(changed(before, snapshot(root)))))

    def update(self, root):
        rng = self.rng
        args = ["init", root, "--update"]
        args += ["--all"] if rng.random() < 0.2 else []
        args += ["--language", rng.choice(["ru", "en"])] if rng.random() < 0.1 else []
        asked = rng.random() < 0.1
        args += ["--autorun", "--force"] if asked else []
        json_out = rng.random() < 0.3
        args += ["--json"] if json_out else []
        before = snapshot(root)
        report, said = self.run(*args, json_out=json_out)
        after = snapshot(root)
        self.expect_written(before, after, [SETTINGS] + (["autorun.inf"] if asked else []))
        if ("Nothing to change" in said) != (after[SETTINGS] == before[SETTINGS]) or \
                (BACKUP in changed(before, after)) != (after[SETTINGS] != before[SETTINGS]):
            raise Violation("--update wrote %r and said %r" % (after[SETTINGS], said))
        self.expect_count_said("--update", said, after[SETTINGS])
        self.expect_nothing_lost("--update", before[SETTINGS], after[SETTINGS], disc_files(root))
        self.expect_in_place(report if json_out else self.run(root, "--json", json_out=True)[0],
                             before[SETTINGS], after[SETTINGS])
        self.expect_renamed_in_place(said, before[SETTINGS], after[SETTINGS])
        self.expect_all_listed(after[SETTINGS], disc_files(root))
        self.expect_again_unchanged(root, args, "Nothing to change")

    def fix(self, root):
        report, _ = self.run(root, "--json", json_out=True)
        before = snapshot(root)
        _, said = self.run("fix", root)
        after = snapshot(root)
        self.expect_written(before, after, [SETTINGS])
        old, new = before[SETTINGS], after[SETTINGS]
        self.expect_count_said("fix", said, new)
        self.expect_nothing_lost("fix", old, new, disc_files(root))
        if BACKUP in after and after[BACKUP] != before.get(BACKUP):
            os.remove(os.path.join(root, BACKUP))
        found, _ = self.run(root, "--json", json_out=True)
        self.expect_fixed(report, found, old, new, disc_files(root))
        self.expect_again_unchanged(root, ["fix", root], "Nothing to fix")

    def expect_fixed(self, report, found, old, new, files):
        """None of the fixed findings is left, and nothing is new but what
        the fix uncovered."""
        texts, was_mended = {}, False
        for finding in report["findings"]:
            for edit in finding.get("fix", {}).get("edits", []):
                if edit["edit"] == "replace" and edit.get("token") == "entry":
                    texts.setdefault(edit["entry"], []).append(edit.get("text", ""))
                elif edit["edit"] in ("convert", "remove-invalid-utf8"):
                    was_mended = True
        fixed, left, seen = set(), set(), set()
        for finding in report["findings"]:
            keys = finding_keys(finding, texts)
            seen |= keys
            (fixed if "fix" in finding else left).update(keys)
        fixed -= left
        named_before = all_named(old, files)
        named_after = named_by_entry(new, files)
        texts_before = set(tokens_read(old)[2:])
        viewer_was_unknown = tokens_read(old)[1:2] not in (["pdf"], ["pdfcont"], ["ppt"], ["pptx"])
        problems = []
        for finding in found["findings"]:
            for number, text, path in concerned(finding) or [(None, None, None)]:
                if number is None:
                    what = "%s %r" % (finding["code"], finding.get("path", ""))
                    keys = finding_keys(finding, {})
                    names_anew = None
                else:
                    what = "%s, entry %d %r" % (finding["code"], number, text)
                    keys = entry_keys(finding, text, path)
                    named = named_after[number - 1] if number <= len(named_after) else set()
                    names_anew = bool(named) and not named & named_before
                if keys & fixed:
                    problems.append("fixed, yet still there: " + what)
                elif not keys & seen and not any(
                        allowed(finding, Uncovered(names_anew, number is not None and text not in texts_before,
                                                    viewer_was_unknown, was_mended)) for allowed in UNCOVERED):
                    problems.append("new after fix: " + what)
        if problems:
            raise Violation("; ".join(sorted(set(problems))) + " (settings after fix %r)" % new)


class Uncovered:
    """What a fix changed, as UNCOVERED judges a finding after it:
    whether the finding's entry names a document that no entry named before
    (None for a finding about no entry), whether the fix gave the entry a
    text that no entry had before, whether the viewer type named no
    viewer before, whether the fix mended the file's bytes."""

    def __init__(self, entry_names_anew, entry_rewritten, viewer_was_unknown, mended):
        self.entry_names_anew = entry_names_anew
        self.entry_rewritten = entry_rewritten
        self.viewer_was_unknown = viewer_was_unknown
        self.mended = mended


def said(output):
    """What a command says of itself, and the findings of the check that
    follows it, without the rest of the report."""
    lines = output.split("\n")
    if 'Disc "' not in output:
        return output
    head = [line for line in lines[:next(i for i, line in enumerate(lines) if line.startswith('Disc "'))] if line]
    findings = lines.index("Findings") if "Findings" in lines else len(lines)
    return "\n".join(head + [line for line in lines[findings:] if line and not line.startswith("    ")]) + "\n"


def indent(text):
    return "".join("    " + line + "\n" for line in text.rstrip("\n").split("\n")) if text.strip() else ""


def remove_empty_folders(root):
    for folder, dirs, files in os.walk(root, topdown=False):
        if folder != root and not os.listdir(folder):
            os.rmdir(folder)


def run_case(number, pagecheck):
    """None when every invariant holds, else the case's account. Each
    command runs on a copy of the disc of its own, so that what one breaks
    does not hide what another does."""
    with tempfile.TemporaryDirectory(prefix="pagecheck-case-") as work:
        case = Case(number, pagecheck, work)
        root = os.path.join(work, "disc")
        os.mkdir(root)
        broken = []

        def step(method, folder):
            try:
                method(folder)
                return True
            except Violation as violation:
                broken.append(str(violation))
                return False

        if step(case.lay_out, root):
            then_fix = case.rng.random() < 0.5
            step(case.dry_runs, root)
            done = {}
            for method in (case.update, case.fix):
                copy = os.path.join(work, method.__name__)
                shutil.copytree(root, copy, symlinks=True)
                done[method.__name__] = step(method, copy)
            if then_fix and done["update"]:
                # fix after --update, as a publisher runs them in turn, the
                # update's .bak deleted as its output says.
                updated = os.path.join(work, "update")
                if os.path.exists(os.path.join(updated, BACKUP)):
                    os.remove(os.path.join(updated, BACKUP))
                step(case.fix, updated)
        broken += sorted(set(case.noted))
        if not broken:
            return None
        return "\n".join(["case %d: %s" % (number, broken[0])] + ["  and: " + b for b in broken[1:]] + [
            "  files: %s" % ", ".join(case.disc.files + (["autorun.inf"] if case.autorun else []))
            if hasattr(case, "disc") else "  files: (not laid out)",
            "  settings: %r" % getattr(case, "settings", None),
            "  edition: %s" % ("; ".join(getattr(case, "edition", [])) or "none"),
            "  commands:",
        ] + ["    " + c.replace("\n", "\n    ") for c in case.commands])


def main():
    parser = argparse.ArgumentParser(description="init, --update and fix on random discs")
    parser.add_argument("pagecheck")
    parser.add_argument("--first", type=int, default=1, help="the first case number")
    parser.add_argument("--cases", type=int, help="how many cases (without --minutes: 600)")
    parser.add_argument("--minutes", type=float, help="stop starting cases after this time")
    options = parser.parse_args()
    cases = options.cases if options.cases is not None else None if options.minutes else 600
    pagecheck = os.path.abspath(options.pagecheck)
    start = time.monotonic()
    failed = []
    number = options.first
    while (cases is None or number < options.first + cases) and \
            (options.minutes is None or time.monotonic() - start < options.minutes * 60):
        account = run_case(number, pagecheck)
        if account:
            failed.append(number)
            print(account, flush=True)
        number += 1
    print("Cases %d to %d in %.0f s: %s" % (options.first, number - 1, time.monotonic() - start,
                                            "%d failed: %s" % (len(failed), " ".join(map(str, failed)))
                                            if failed else "all hold"))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
