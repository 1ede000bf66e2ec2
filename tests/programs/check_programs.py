"""Checks the shipped 32-bit programs by reading their files: format, subsystem,
size, embedded manifest and version information, that every imported
function, static or delay-loaded, exists on Windows XP, that only
kernel32 and the C runtime are imported statically, and that the
third-party notices name every runtime part linked into them.

Usage: check_programs.py <build folder> [test names]; exits 77 (skipped) when
the programs have not been built."""
import os
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

from pefile import RT_DIALOG, RT_MANIFEST, RT_VERSION, PeFile, parse_dialog_template, parse_version_info

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else "build/win32"
HERE = os.path.dirname(os.path.abspath(__file__))

ASM = "{urn:schemas-microsoft-com:asm.v1}"
ASM3 = "{urn:schemas-microsoft-com:asm.v3}"
SMI = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SMI2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"

PROGRAMS = [
    # file, folder, description, most KB it may take, common controls 6 and DPI awareness, subsystem
    ("Pagemere.exe", "menu", "Document access menu", 100, True, 2),
    ("Pagestart.exe", "launcher", "Launcher", 32, False, 2),
    ("Pagecheck.exe", "checker", "Disc menu checker", 256, True, 3),
]

# The windowsSettings of each program's manifest, in order. The menu is
# system-aware where Windows reads dpiAware only (Vista to 8.1), per monitor
# (version 2) on Windows 10 1703 and later, which read dpiAwareness first,
# and system-aware again on 1607, which knows no PerMonitorV2 and takes the
# next value it knows: never per monitor version 1, where nothing scales a
# dialog's font. The checker's boxes and folder dialog are scaled as the
# menu is, and it takes paths past MAX_PATH where Windows 10 1607 and later
# allow them to every program that declares it (it gives its own paths the
# \\?\ prefix on every Windows).
DPI_AWARENESS = [(SMI + "dpiAware", "true"), (SMI2016 + "dpiAwareness", "PerMonitorV2, System")]
WINDOWS_SETTINGS = {
    "Pagemere.exe": DPI_AWARENESS,
    "Pagestart.exe": [],
    "Pagecheck.exe": DPI_AWARENESS + [(SMI2016 + "longPathAware", "true")],
}

# The Windows that every program declares it was made for, in the
# compatibility section: Vista, 7, 8, 8.1, and 10 and 11.
SUPPORTED_OS = ["{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"]


def load_xp_imports():
    allowed = set()
    with open(os.path.join(HERE, "xp-imports.txt"), encoding="ascii") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if line:
                dll, function = line.split("!")
                allowed.add((dll.lower(), function))
    return allowed


class ShippedPrograms(unittest.TestCase):
    def check_each(self, check):
        for program in PROGRAMS:
            with self.subTest(program=program[0]):
                check(program[0], os.path.join(BUILD, program[1], program[0]), *program[2:])

    def test_format_subsystem_and_size(self):
        def check(name, path, description, limit_kb, uses_controls, subsystem):
            pe = PeFile(path)
            self.assertEqual(pe.magic, 0x10B, "PE32")
            self.assertEqual(pe.machine, 0x14C, "i386")
            self.assertEqual(pe.subsystem, subsystem, "2: Windows GUI, 3: console")
            self.assertEqual((pe.subsystem_major, pe.subsystem_minor), (5, 1), "runs on Windows XP")
            self.assertLessEqual(os.path.getsize(path), limit_kb * 1024)
        self.check_each(check)

    def test_imports_exist_on_windows_xp(self):
        allowed = load_xp_imports()
        imported = set()

        def check(name, path, description, limit_kb, uses_controls, subsystem):
            pe = PeFile(path)
            imports = {(dll.lower(), function) for table in (pe.imports(), pe.delay_imports())
                       for dll, functions in table.items() for function in functions}
            imported.update(imports)
            unknown = sorted("%s!%s" % import_ for import_ in imports - allowed)
            self.assertEqual(unknown, [], "imports not known to exist on Windows XP")
        self.check_each(check)
        # The list holds what the programs import, and nothing more: a name
        # that no program imports any longer goes from it.
        self.assertEqual(sorted("%s!%s" % import_ for import_ in allowed - imported), [],
                         "xp-imports.txt names functions that no program imports")

    def test_static_imports_only_from_dlls_loaded_before_any_planted_one(self):
        # The loader resolves static imports, and what those DLLs import, by
        # the default search before the entry point restricts it: only
        # kernel32 and the C runtime are imported so. The rest is imported
        # late, from DLLs that Windows takes from the system folder whatever
        # the search (KnownDLLs), and comctl32 from the side-by-side store
        # that the common controls 6 manifest names.
        late = {"user32.dll", "gdi32.dll", "shell32.dll", "ole32.dll", "advapi32.dll"}

        def check(name, path, description, limit_kb, uses_controls, subsystem):
            pe = PeFile(path)
            self.assertEqual(sorted(dll.lower() for dll in pe.imports()), ["kernel32.dll", "msvcrt.dll"])
            allowed_late = late | ({"comctl32.dll"} if uses_controls else set())
            self.assertLessEqual({dll.lower() for dll in pe.delay_imports()}, allowed_late)
        self.check_each(check)

    def test_delay_loaded_functions_start_at_their_loading_thunks(self):
        # Until its first call, each address table entry of a delay-loaded
        # DLL points at the code that loads the DLL and fills the entry in; an
        # entry left 0, or pointing at data, sends that first call where no
        # code is.
        def check(name, path, description, limit_kb, uses_controls, subsystem):
            pe = PeFile(path)
            tables = pe.delay_address_tables()
            # Every program imports late; they must be found, or nothing is checked.
            self.assertTrue(tables, "no delay-loaded DLL found")
            for dll, addresses in tables.items():
                for function, address in zip(pe.delay_imports()[dll], addresses):
                    with self.subTest(function="%s!%s" % (dll, function)):
                        self.assertTrue(pe.executable(address), "starts at %#x, in no executable section" % address)
        self.check_each(check)

    def test_one_manifest_as_designed(self):
        def check(name, path, description, limit_kb, uses_controls, subsystem):
            manifests = PeFile(path).resources(RT_MANIFEST)
            self.assertEqual([(m[0], m[1]) for m in manifests], [(1, 0x409)])
            root = ET.fromstring(manifests[0][2])
            level = root.find(ASM3 + "trustInfo/" + ASM3 + "security/" + ASM3 + "requestedPrivileges/"
                              + ASM3 + "requestedExecutionLevel")
            self.assertEqual((level.get("level"), level.get("uiAccess")), ("asInvoker", "false"))
            identities = root.findall(ASM + "dependency/" + ASM + "dependentAssembly/" + ASM + "assemblyIdentity")
            settings = root.findall(ASM3 + "application/" + ASM3 + "windowsSettings")
            if uses_controls:
                self.assertEqual([(i.get("name"), i.get("version"), i.get("processorArchitecture"),
                                   i.get("publicKeyToken")) for i in identities],
                                 [("Microsoft.Windows.Common-Controls", "6.0.0.0", "x86", "6595b64144ccf1df")])
            else:
                self.assertEqual(identities, [])
                self.assertEqual([c.tag for c in root],
                                 [COMPATIBILITY + "compatibility", ASM3 + "trustInfo"] +
                                 ([ASM3 + "application"] if WINDOWS_SETTINGS[name] else []))
            supported = root.findall(COMPATIBILITY + "compatibility/" + COMPATIBILITY + "application/" +
                                     COMPATIBILITY + "supportedOS")
            self.assertEqual([entry.get("Id") for entry in supported], SUPPORTED_OS)
            # Each setting in the namespace of the Windows that brought it:
            # Windows XP refuses a program whose manifest puts them elsewhere.
            self.assertEqual([[(setting.tag, setting.text) for setting in s] for s in settings],
                             [WINDOWS_SETTINGS[name]] if WINDOWS_SETTINGS[name] else [])
        self.check_each(check)

    def test_version_information(self):
        def check(name, path, description, limit_kb, uses_controls, subsystem):
            versions = PeFile(path).resources(RT_VERSION)
            self.assertEqual(len(versions), 1)
            fixed, strings = parse_version_info(versions[0][2])
            self.assertEqual(fixed, (1, 0, 0, 0))
            table = strings["040904B0"]
            self.assertEqual(table["FileDescription"], description)
            self.assertEqual(table["FileVersion"], "1.0.0.0")
            self.assertEqual(table["ProductVersion"], "1.0.0.0")
        self.check_each(check)

    def test_menu_dialog_template(self):
        # Dialog 102 exactly as designed; the resource script spells the
        # styles as flags, so the numbers are checked here. The resource
        # compiler stores class names in capitals (they match regardless).
        dialogs = PeFile(os.path.join(BUILD, "menu", "Pagemere.exe")).resources(RT_DIALOG)
        self.assertEqual([(d[0], d[1]) for d in dialogs], [(102, 0x409)])
        header, controls = parse_dialog_template(dialogs[0][2])
        self.assertEqual(header, {"style": 0x90CC0048, "exstyle": 0x00040000, "rect": (0, 0, 199, 255),
                                  "title": "Open Document", "font": (8, "MS Shell Dlg", 0, 0, 1)})
        self.assertEqual([(c["id"], c["class"], c["text"], c["style"], c["exstyle"], c["rect"]) for c in controls], [
            (1, "BUTTON", "Open", 0x50010001, 0, (30, 240, 50, 14)),
            (2, "BUTTON", "Cancel", 0x50010000, 0, (108, 240, 50, 14)),
            (1002, "SYSTREEVIEW32", "", 0x50910027, 0, (0, 0, 199, 240)),
        ])

    def test_runtime_parts_named_in_the_notices(self):
        """Every part of the compiler's runtime that the linker put into a
        program (its map lists them) is named in THIRD-PARTY-NOTICES.txt with
        its licence: MinGW-w64 sources by their path (crt/ and misc/ as
        wholes, public domain), libgcc parts by name, the DLL import entries
        as such. A part linked anew fails here until its licence is read."""
        with open(os.path.join(HERE, "..", "..", "THIRD-PARTY-NOTICES.txt"), encoding="utf-8") as f:
            notices = f.read()
        source = re.compile(rb"mingw-w64-crt/[\w/.-]+\.[cS]\b")

        def check(name, path, *rest):
            with open(path + ".map", encoding="utf-8", errors="replace") as f:
                linked = runtime_parts(f.read())
            self.assertTrue(linked, "the map names no runtime part")
            for archive, member in linked:
                library = os.path.basename(archive)
                if library in ("libgcc.a", "crtbegin.o", "crtend.o"):
                    self.assertIn(os.path.splitext(member or library)[0], notices, (archive, member))
                    continue
                # The runtime's own objects are named after their sources
                # ("lib32_libmingw32_a-gccmain.o"); the rest are import
                # entries, made from its lists of each DLL's functions.
                if member is not None and "_a-" not in member:
                    self.assertIn("import entries of the Windows DLLs", notices, (archive, member))
                    continue
                found = source.search(read_member(archive, member))
                self.assertIsNotNone(found, (archive, member))
                path_in_source = found.group().decode()
                folder = path_in_source.rsplit("/", 1)[0]
                if folder in ("mingw-w64-crt/crt", "mingw-w64-crt/misc"):
                    self.assertIn("(%s/*)" % folder, notices, path_in_source)
                else:
                    self.assertIn("(%s)" % path_in_source, notices, path_in_source)
        self.check_each(check)


def runtime_parts(map_text):
    """(archive or object, member or None) of the toolchain's files that the
    map says were linked: archive members pulled in, and objects loaded."""
    parts = set()
    toolchain = re.compile(r"^(/usr/\S*?/(?:lib\w*\.a|crt\w*\.o))(?:\((\S+)\))?", re.M)
    head, _, rest = map_text.partition("Archive member included")
    for match in toolchain.finditer(rest.split("Discarded input sections")[0]):
        parts.add((os.path.normpath(match.group(1)), match.group(2)))
    for match in re.finditer(r"^LOAD (/usr/\S+\.o)$", map_text, re.M):
        parts.add((os.path.normpath(match.group(1)), None))
    return sorted(parts, key=lambda part: (part[0], part[1] or ""))


def read_member(archive, member):
    if member is None:
        with open(archive, "rb") as f:
            return f.read()
    return subprocess.run(["ar", "p", archive, member], check=True, stdout=subprocess.PIPE).stdout


if __name__ == "__main__":
    if not all(os.path.exists(os.path.join(BUILD, p[1], p[0])) for p in PROGRAMS):
        print("the win32 build is missing in %s: skipped" % BUILD)
        sys.exit(77)
    unittest.main()
