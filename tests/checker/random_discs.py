"""Random discs, settings with the slips people make, and editions of the
disc after the settings were written, each drawn from a random.Random of its
own so that a case number gives the same disc every time.

Paths are relative to the disc's top with "/" between names. A disc holds no
two names that Windows takes for one (letter case ignored)."""
import os

LATIN = ["Catalogue", "Price list", "Welcome", "Manual", "Guide", "Setup", "Safety", "Notes", "Samples",
         "Report", "Zebra", "Apple", "Read me", "Brochure"]
CYRILLIC = ["Каталог", "Цены", "Ёлки", "Зима", "Руководство", "Установка", "Обзор", "Новинки", "Весна",
            "Астрономия", "Прайс лист"]
DOCUMENT_TYPES = [".pdf"] * 6 + [".kvpdf", ".pptx", ".ppt", ".PDF"]
# What real folders hold beside the documents.
JUNK = ["Thumbs.db", "desktop.ini", "~$Show.pptx", "scan.tmp", "Copy of a.pdf.tmp", ".DS_Store", ".hidden.pdf",
        "setup.exe", "Notes.docx"]
READER = "Viewer/KorvaneReader.exe"
PRESENTATION_PROGRAMS = ["Data/PPTVIEW.EXE", "Data/PowerPointViewer.exe"]
YEARS = ["2021", "2025", "2026"]


def casefolded(path):
    return path.casefold()


class Disc:
    """The files of a disc, each path once whatever its letter case."""

    def __init__(self):
        self.files = []

    def taken(self, path):
        """Whether path, or a folder or file at one of its folders' places,
        is there for Windows already."""
        key = casefolded(path)
        for existing in self.files:
            other = casefolded(existing)
            if other == key or other.startswith(key + "/") or key.startswith(other + "/"):
                return True
        return False

    def add(self, path):
        if self.taken(path):
            return False
        self.files.append(path)
        return True

    def documents(self, top):
        return [f for f in self.files if f.startswith(top + "/") and f.lower().endswith((".pdf", ".kvpdf", ".pptx", ".ppt"))
                and not os.path.basename(f).startswith(("~$", "."))]


def word(rng):
    text = rng.choice(LATIN if rng.random() < 0.6 else CYRILLIC)
    roll = rng.random()
    if roll < 0.1:
        text = text.upper()
    elif roll < 0.2:
        text = text.lower()
    return text


def name_stem(rng):
    stem = word(rng)
    if rng.random() < 0.3:
        stem += rng.choice([" ", "  "]) + word(rng)
    if rng.random() < 0.35:
        stem += " " + rng.choice(YEARS)
    elif rng.random() < 0.15:
        stem += " " + str(rng.randint(1, 12))
    if rng.random() < 0.08:
        stem = " " + stem
    return stem


def folder_path(rng, disc, top):
    """A folder below top, up to three deep, often one that holds files already."""
    folders = sorted({os.path.dirname(f) for f in disc.files if f.startswith(top + "/")} - {top})
    if folders and rng.random() < 0.5:
        return rng.choice(folders)
    depth = rng.choice([0, 0, 0, 1, 1, 2, 3])
    parts = [top]
    for _ in range(depth):
        part = word(rng)
        if rng.random() < 0.15:
            part += " " + rng.choice(YEARS)
        if rng.random() < 0.03:
            part += " "  # a name Windows refuses
        parts.append(part)
    return "/".join(parts)


def new_document(rng, disc, top):
    for _ in range(20):
        name = name_stem(rng) + rng.choice(DOCUMENT_TYPES)
        if rng.random() < 0.03:
            name += " "  # a name Windows refuses
        path = folder_path(rng, disc, top) + "/" + name
        if disc.add(path):
            return path
    return None


def random_disc(rng):
    """The disc's files and the folder the documents go to ("Data", or
    "Viewer" for PDF files kept with the reader)."""
    disc = Disc()
    disc.add("Pagemere.exe")
    top = "Viewer" if rng.random() < 0.12 else "Data"
    if rng.random() < 0.75:
        disc.add(READER)
    if rng.random() < 0.1:
        disc.add(rng.choice(PRESENTATION_PROGRAMS))
    if rng.random() > 0.04:
        for _ in range(rng.randint(1, 6)):
            new_document(rng, disc, top)
        for _ in range(rng.choice([0, 0, 1, 2])):
            disc.add(folder_path(rng, disc, top) + "/" + rng.choice(JUNK))
    return disc, top


def windows_path(path, top):
    """The entry that names path below top."""
    return path[len(top) + 1:].replace("/", "\\")


# The slips people make in an entry, each a function of the entry's text.
def misspelt(rng, text):
    cut = text.rfind("\\") + 1
    stem = text[cut:]
    if len(stem) < 6:
        return text
    i = rng.randrange(0, len(stem) - 5)
    kind = rng.randrange(3)
    if kind == 0:
        stem = stem[:i] + stem[i + 1] + stem[i] + stem[i + 2:]
    elif kind == 1:
        stem = stem[:i] + stem[i + 1:]
    else:
        stem = stem[:i] + rng.choice("aeoxиа") + stem[i + 1:]
    return text[:cut] + stem


def other_case(rng, text):
    parts = text.split("\\")
    i = rng.randrange(len(parts))
    parts[i] = parts[i].swapcase() if rng.random() < 0.5 else parts[i].lower()
    return "\\".join(parts)


def moved(rng, text):
    """The entry as it was before its document moved to another folder."""
    name = text.rsplit("\\", 1)[-1]
    return rng.choice(["", "Old\\", "Архив\\"]) + name if "\\" in text else rng.choice(["Old\\", "Архив\\2025\\"]) + name


def blanks(rng, text):
    return rng.choice([" ", "  ", ""]) + text + rng.choice([" ", "\t", ""]) if rng.random() < 0.9 else " " + text


def line_break(rng, text):
    return rng.choice(["", "\r\n", "\n"]) + text + rng.choice(["\r\n", "\n"])


ENTRY_SLIPS = [
    (misspelt, 3), (other_case, 3), (moved, 2), (blanks, 3), (line_break, 2),
    (lambda rng, text: text.replace("\\", "/"), 2),
    (lambda rng, text: text.rsplit("\\", 1)[0] + "\\" if "\\" in text else text, 1),  # the folder itself
]


def slipped_entries(rng, entries):
    entries = list(entries)
    for _ in range(rng.choice([0, 1, 1, 2, 3])):
        if not entries:
            break
        i = rng.randrange(len(entries))
        slip = rng.choices([s for s, _ in ENTRY_SLIPS], [w for _, w in ENTRY_SLIPS])[0]
        entries[i] = slip(rng, entries[i])
    roll = rng.random()
    if entries and roll < 0.15:
        # A duplicate, perhaps in other letter case.
        entry = rng.choice(entries)
        entries.insert(rng.randrange(len(entries) + 1), entry if rng.random() < 0.6 else entry.upper())
    elif roll < 0.3:
        entries.insert(rng.randrange(len(entries) + 1), rng.choice(["Missing.pdf", "Old\\Gone 2019.pdf", "Нет.pdf"]))
    if len(entries) > 2 and rng.random() < 0.25:
        # Split folders and another order.
        rng.shuffle(entries)
    for _ in range(rng.choice([0, 0, 0, 1, 2])):
        entries.insert(rng.randrange(len(entries) + 1), rng.choice(["", "", " ", "\r\n"]))
    return entries


def language(rng):
    return rng.choices(["en", "ru", "RU", "En", "rus", "eng", " ru", "ru ", "ru\r\n", ""],
                       [6, 6, 1, 1, 1, 1, 1, 1, 1, 1])[0]


def viewer_type(rng, wanted):
    roll = rng.random()
    if roll < 0.7:
        return wanted
    return rng.choice([wanted.upper(), wanted + " ", " " + wanted, wanted + "\r\n", "\r\n" + wanted, "pfd",
                       "pdf-viewer", "pptx", "pdfcont", "pdfcont "])


def settings_bytes(rng, tokens):
    """The tokens joined, then the slips of the bytes themselves."""
    text = ";".join(tokens)
    if rng.random() < 0.1:
        text += rng.choice(["\r\n", "\n", ";", " "])
    data = text.encode("utf-8")
    roll = rng.random()
    if roll < 0.07:
        try:
            data = text.encode("windows-1251")
        except UnicodeEncodeError:
            pass
    elif roll < 0.12:
        # A zero byte, anywhere, also inside a character.
        i = rng.randrange(len(data) + 1)
        data = data[:i] + b"\0" + data[i:]
    elif roll < 0.17:
        # A broken character: a lead byte cut from its continuation.
        leads = [i for i, b in enumerate(data) if b >= 0xC0]
        if leads:
            i = rng.choice(leads)
            data = data[:i + 1] + rng.choice([b"", b"\x00", b"?"]) + data[i + 2:]
        else:
            data += b"\xd0"
    if rng.random() < 0.1:
        data = b"\xef\xbb\xbf" + (b" " if rng.random() < 0.3 else b"") + data
    return data


def hand_settings(rng, disc, top):
    """Settings written by hand for the disc's documents, with slips."""
    wanted = "pdfcont" if top == "Viewer" else rng.choice(["pdf", "pdf", "pdf", "ppt", "pptx"])
    documents = disc.documents(top)
    rng.shuffle(documents)
    documents = sorted(documents[:rng.randint(0, len(documents))], key=lambda p: p.casefold()) \
        if rng.random() < 0.6 else documents
    entries = slipped_entries(rng, [windows_path(d, top) for d in documents])
    return settings_bytes(rng, [language(rng), viewer_type(rng, wanted)] + entries)


def slipped_settings(rng, data):
    """Settings that init wrote, then edited by hand."""
    tokens = data.decode("utf-8").split(";")
    tokens = [language(rng) if rng.random() < 0.2 else tokens[0],
              viewer_type(rng, tokens[1]) if len(tokens) > 1 else "pdf"] + slipped_entries(rng, tokens[2:])
    return settings_bytes(rng, tokens)


def edit_disc(rng, disc, top):
    """The next edition: documents added, deleted, renamed with another year,
    moved; the changes as words."""
    changes = []
    if rng.random() < 0.04:
        disc.files = [f for f in disc.files if not f.startswith(top + "/")]
        return ["the folder %s deleted" % top]
    if rng.random() < 0.15:
        # The yearly edition: every dated document renamed at once.
        year = rng.choice(YEARS)
        for path in disc.documents(top):
            old = next((y for y in YEARS if y in os.path.basename(path) and y != year), None)
            if old:
                new = os.path.dirname(path) + "/" + os.path.basename(path).replace(old, year)
                disc.files.remove(path)
                if disc.add(new):
                    changes.append("%s -> %s" % (path, new))
                else:
                    disc.files.append(path)
    for _ in range(rng.choice([0, 1, 1, 2, 3])):
        documents = disc.documents(top)
        kind = rng.choice(["add", "delete", "year", "move"]) if documents else "add"
        if kind == "add":
            path = new_document(rng, disc, top)
            if path:
                changes.append("added %s" % path)
            continue
        path = rng.choice(documents)
        if kind == "delete":
            disc.files.remove(path)
            changes.append("deleted %s" % path)
            continue
        folder, name = path.rsplit("/", 1)
        if kind == "year":
            for year in YEARS:
                if year in path:
                    new = path.replace(year, rng.choice([y for y in YEARS if y != year]))
                    break
            else:
                stem, dot, ext = name.rpartition(".")
                new = folder + "/" + stem + " " + rng.choice(YEARS) + dot + ext
        else:
            new = folder_path(rng, disc, top) + "/" + name
        if new == path:
            continue
        disc.files.remove(path)
        if disc.add(new):
            changes.append("%s -> %s" % (path, new))
        else:
            disc.files.append(path)
    return changes

