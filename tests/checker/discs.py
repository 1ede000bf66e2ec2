"""Small disc folders for the tests of the native checker and the master image."""
import os
import struct


def program_image(bits=32, subsystem=2, signed=False):
    """A small PE file with no sections: i386 or AMD64, of the subsystem (2 GUI,
    3 console), signed with a certificate table after its headers."""
    image = bytearray(0x200)
    image[0:2] = b"MZ"
    struct.pack_into("<I", image, 0x3C, 0x40)
    struct.pack_into("<4sHHIIIHH", image, 0x40, b"PE\0\0", 0x8664 if bits == 64 else 0x14C, 0, 0, 0, 0,
                     240 if bits == 64 else 224, 0x22 if bits == 64 else 0x102)
    optional = 0x40 + 24
    struct.pack_into("<H", image, optional, 0x20B if bits == 64 else 0x10B)
    struct.pack_into("<H", image, optional + 68, subsystem)
    directories = optional + (108 if bits == 64 else 92)
    struct.pack_into("<I", image, directories, 16)
    if signed:
        struct.pack_into("<II", image, directories + 4 + 4 * 8, len(image), 16)
        image += struct.pack("<IHH8x", 16, 0x200, 2)
    return bytes(image)


MENU_AUTORUN = b"[autorun]\r\nopen=Pagemere.exe\r\nicon=Pagemere.exe\r\n"


def make_disc(root, files, settings=None, autorun=MENU_AUTORUN):
    """Lays out a disc, paths with "/" between folders: Pagemere.exe an
    unsigned 32-bit GUI program, an autorun.inf that starts it, every other
    file empty."""
    for path in files:
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(program_image() if path == "Pagemere.exe" else b"")
    for name, content in (("Pagemere.ini", settings), ("autorun.inf", autorun)):
        if content is not None:
            with open(os.path.join(root, name), "wb") as f:
                f.write(content)
