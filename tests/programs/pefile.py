"""Reads what the checks need from a PE file: headers, imports and resources."""
import struct

RT_DIALOG = 5
RT_VERSION = 16
RT_MANIFEST = 24
IMAGE_SCN_MEM_EXECUTE = 0x20000000


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        d = self.data
        if d[:2] != b"MZ":
            raise ValueError("no DOS header")
        pe = struct.unpack_from("<I", d, 0x3C)[0]
        if d[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        self.machine, nsections, _, _, _, optsize, _ = struct.unpack_from("<HHIIIHH", d, pe + 4)
        opt = pe + 24
        self.magic = struct.unpack_from("<H", d, opt)[0]
        self.is_pe32 = self.magic == 0x10B
        self.image_base = struct.unpack_from("<I", d, opt + 28)[0] if self.is_pe32 else \
            struct.unpack_from("<Q", d, opt + 24)[0]
        (self.subsystem_major, self.subsystem_minor) = struct.unpack_from("<HH", d, opt + 48)
        self.subsystem = struct.unpack_from("<H", d, opt + 68)[0]
        dirs = opt + (96 if self.is_pe32 else 112)
        self.directories = [struct.unpack_from("<II", d, dirs + 8 * i) for i in range(16)]
        self.sections = []
        self.executable_sections = []
        sec = opt + optsize
        for i in range(nsections):
            name, vsize, va, rawsize, rawptr = struct.unpack_from("<8sIIII", d, sec + 40 * i)
            characteristics = struct.unpack_from("<I", d, sec + 40 * i + 36)[0]
            self.sections.append((va, max(vsize, rawsize), rawptr))
            if characteristics & IMAGE_SCN_MEM_EXECUTE:
                self.executable_sections.append((va, max(vsize, rawsize)))

    def offset(self, rva):
        for va, size, rawptr in self.sections:
            if va <= rva < va + size:
                return rva - va + rawptr
        raise ValueError("address %#x lies in no section" % rva)

    def executable(self, rva):
        """Whether the address lies in a section whose code may run."""
        return any(va <= rva < va + size for va, size in self.executable_sections)

    def cstring(self, rva):
        o = self.offset(rva)
        return self.data[o:self.data.index(b"\0", o)].decode("ascii")

    def imports(self):
        """{dll name: [function names]} from the import directory."""
        rva, size = self.directories[1]
        result = {}
        if not rva:
            return result
        o = self.offset(rva)
        thunk_size, ordinal_flag = (4, 1 << 31) if self.is_pe32 else (8, 1 << 63)
        while True:
            lookup, _, _, name, first = struct.unpack_from("<IIIII", self.data, o)
            if not name:
                return result
            functions = []
            t = self.offset(lookup or first)
            while True:
                entry = int.from_bytes(self.data[t:t + thunk_size], "little")
                if not entry:
                    break
                functions.append("#%d" % (entry & 0xFFFF) if entry & ordinal_flag else self.cstring(entry + 2))
                t += thunk_size
            result[self.cstring(name)] = functions
            o += 20

    def delay_descriptors(self):
        """[(dll name, name table address, address table address)] of the
        delay-load descriptors (ImgDelayDescr).

        The GNU linker leaves the delay import directory of the header empty
        for dlltool's delay-load libraries, so the descriptors are looked for
        in the sections: eight aligned words of which the first says the
        others are addresses (1), the second addresses a DLL's name, the
        third to fifth lie in the image (module handle, address table, name
        table), and the last three (bound and unload tables, time stamp) are 0."""
        rva, _ = self.directories[13]
        starts = [self.offset(rva)] if rva else [o for va, size, raw in self.sections if raw
                                                 for o in range(raw, raw + size - 31, 4)]
        found = []
        for o in starts:
            attributes, name, module, table, names, bound, unload, stamp = struct.unpack_from("<8I", self.data, o)
            if attributes != 1 or (bound, unload, stamp) != (0, 0, 0):
                continue
            try:
                dll = self.cstring(name)
                for address in (module, table, names):
                    self.offset(address)
            except (ValueError, UnicodeDecodeError):
                continue
            if dll.lower().endswith(".dll"):
                found.append((dll, names, table))
        return found

    def thunks(self, rva):
        """The entries of an import name or address table, up to its closing 0."""
        size = 4 if self.is_pe32 else 8
        o = self.offset(rva)
        entries = []
        while True:
            entry = int.from_bytes(self.data[o:o + size], "little")
            if not entry:
                return entries
            entries.append(entry)
            o += size

    def function_name(self, entry):
        ordinal_flag = 1 << 31 if self.is_pe32 else 1 << 63
        return "#%d" % (entry & 0xFFFF) if entry & ordinal_flag else self.cstring(entry + 2)

    def delay_imports(self):
        """{dll name: [function names]} of the delay-load descriptors."""
        return {dll: [self.function_name(entry) for entry in self.thunks(names)]
                for dll, names, _ in self.delay_descriptors()}

    def delay_address_tables(self):
        """{dll name: [addresses]}: what the delay-load address tables hold
        before the first calls, relative to the image (the thunks that load
        the DLL)."""
        size = 4 if self.is_pe32 else 8
        tables = {}
        for dll, names, table in self.delay_descriptors():
            o = self.offset(table)
            tables[dll] = [int.from_bytes(self.data[o + size * i:o + size * (i + 1)], "little") - self.image_base
                           for i in range(len(self.thunks(names)))]
        return tables

    def resources(self, rtype):
        """[(name or id, language, bytes)] of one resource type."""
        root_rva, _ = self.directories[2]
        if not root_rva:
            return []
        root = self.offset(root_rva)

        def entries(o):
            named, ids = struct.unpack_from("<HH", self.data, o + 12)
            for i in range(named + ids):
                key, target = struct.unpack_from("<II", self.data, o + 16 + 8 * i)
                if key & 0x80000000:
                    p = root + (key & 0x7FFFFFFF)
                    n = struct.unpack_from("<H", self.data, p)[0]
                    key = self.data[p + 2:p + 2 + 2 * n].decode("utf-16-le")
                yield key, target

        found = []
        for tkey, ttarget in entries(root):
            if tkey != rtype:
                continue
            for nkey, ntarget in entries(root + (ttarget & 0x7FFFFFFF)):
                for lkey, ltarget in entries(root + (ntarget & 0x7FFFFFFF)):
                    drva, dsize = struct.unpack_from("<II", self.data, root + ltarget)
                    o = self.offset(drva)
                    found.append((nkey, lkey, self.data[o:o + dsize]))
        return found


def parse_version_info(blob):
    """The fixed file version and the string table of a VS_VERSIONINFO block:
    ((major, minor, build, revision), {block name: {key: value}})."""

    def node(o):
        length, value_length, vtype = struct.unpack_from("<HHH", blob, o)
        end = blob.index(b"\0\0", o + 6)
        while (end - (o + 6)) % 2:
            end = blob.index(b"\0\0", end + 1)
        key = blob[o + 6:end].decode("utf-16-le")
        value_at = (end + 2 + 3) & ~3
        value_size = value_length * 2 if vtype == 1 else value_length
        value = blob[value_at:value_at + value_size]
        children = []
        c = (value_at + value_size + 3) & ~3
        while c < o + length:
            child, clen = node(c)
            children.append(child)
            c = (c + clen + 3) & ~3
        return (key, vtype, value, children), length

    (key, _, fixed, children), _ = node(0)
    ms, ls = struct.unpack_from("<II", fixed, 8)
    version = (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    strings = {}
    for ckey, _, _, tables in children:
        if ckey != "StringFileInfo":
            continue
        for tkey, _, _, values in tables:
            strings[tkey] = {k: v.decode("utf-16-le").rstrip("\0") for k, _, v, _ in values}
    return version, strings


def parse_dialog_template(blob):
    """The header and the controls of a DIALOGEX template:
    ({style, exstyle, rect, title, font}, [{id, class, text, style, rect}])."""

    def sz_or_ordinal(o):
        if struct.unpack_from("<H", blob, o)[0] == 0xFFFF:
            return struct.unpack_from("<H", blob, o + 2)[0], o + 4
        end = o
        while blob[end:end + 2] != b"\0\0":
            end += 2
        return blob[o:end].decode("utf-16-le"), end + 2

    version, signature, _, exstyle, style, count, x, y, cx, cy = struct.unpack_from("<HHIIIHhhhh", blob, 0)
    assert (version, signature) == (1, 0xFFFF), "a DIALOGEX template"
    menu, o = sz_or_ordinal(26)
    window_class, o = sz_or_ordinal(o)
    title, o = sz_or_ordinal(o)
    points, weight, italic, charset = struct.unpack_from("<HHBB", blob, o)
    face, o = sz_or_ordinal(o + 6)
    header = {"style": style, "exstyle": exstyle, "rect": (x, y, cx, cy), "title": title,
              "font": (points, face, weight, italic, charset)}
    controls = []
    for _ in range(count):
        o = (o + 3) & ~3
        _, cexstyle, cstyle, x, y, cx, cy, cid = struct.unpack_from("<IIIhhhhI", blob, o)
        cclass, o = sz_or_ordinal(o + 24)
        text, o = sz_or_ordinal(o)
        extra = struct.unpack_from("<H", blob, o)[0]
        o += 2 + extra
        controls.append({"id": cid, "class": cclass, "text": text, "style": cstyle, "exstyle": cexstyle,
                         "rect": (x, y, cx, cy)})
    return header, controls
