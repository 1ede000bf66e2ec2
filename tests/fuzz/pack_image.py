"""Packs a disc image into the input of the image fuzz target: each sector
that is not all zero as a chunk of its number (2 bytes, little-endian), the
length of its bytes up to the last non-zero one (2 bytes) and those bytes,
then an empty chunk at the sector after the last, which sets the image's
size. Images up to 4 MiB (2048 sectors).

Usage: pack_image.py IMAGE OUTPUT"""
import struct
import sys

SECTOR = 2048
MAX_SECTORS = 2048


def pack(image):
    sectors = (len(image) + SECTOR - 1) // SECTOR
    assert sectors < MAX_SECTORS, "the image has more than %d sectors" % MAX_SECTORS
    packed = bytearray()
    for number in range(sectors):
        sector = image[number * SECTOR:(number + 1) * SECTOR].rstrip(b"\0")
        if sector:
            packed += struct.pack("<HH", number, len(sector)) + sector
    return bytes(packed + struct.pack("<HH", sectors, 0))


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as source, open(sys.argv[2], "wb") as output:
        output.write(pack(source.read()))
