#!/usr/bin/env python3
"""Draw the program's icons and write them as .ico files into menu/res/.

    python3 tools/icons/make_icons.py

Produces:
  Pagemere.ico  application icon, 32x32 in 4 bpp, 8 bpp and 32 bpp (alpha);
                20, 24 and 48 pixels in 32 bpp; 40 and 64 pixels in PNG
  Folder.ico    closed folder, 16x16 and 32x32, each in 4 bpp and 8 bpp;
                20 and 24 pixels in 32 bpp; 40, 48 and 64 pixels in PNG
  Document.ico  document mark for the tree list, 16x16 in 32 bpp (alpha);
                20, 24 and 32 pixels in 32 bpp; 40, 48 and 64 pixels in PNG

The 32-bpp images beyond 16 and 32 pixels serve the display scales of 125 to
200 % (small icons of 20, 24 and 32 pixels, large ones of 40, 48 and 64);
each is the picture drawn for 16 or 32 pixels, scaled with its strokes.

Pictures are built from a few shapes given as signed distance functions,
sampled on a fine grid inside every pixel and averaged down, which gives
anti-aliased edges for the 32-bpp images. The palettised images use the same
samples, with a hard transparency mask and colours mapped onto fixed palettes
(the standard 16-colour VGA palette, and a fixed 256-colour palette).

The entries are classic DIBs (BITMAPINFOHEADER, XOR bitmap, AND mask), which
Windows XP reads, but for the sizes that only Vista and later ask for: those
are PNG (32 bpp), which only they read. That is 40 and 64 pixels in every
file, and 48 in the tree's icons (Folder.ico, Document.ico), which the tree
takes only as small icons at 300 %; the application icon's 48-pixel image
stays a DIB, for the large icons of Windows XP's Tiles view. The output
only depends on this file, so running it again gives identical bytes.

Python 3 standard library only.
"""

import math
import os
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from programs import exit_with, run_tool  # noqa: E402

# ---------------------------------------------------------------------------
# Palettes

VGA16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]

BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)


def _palette256():
    # The 16 VGA colours first (so 16-colour art keeps its indices), then a
    # 6 x 8 x 5 colour cube: more green steps because the eye is most
    # sensitive there, fewer blue steps because it is least. That keeps
    # warm tones such as the folder yellows close to what was drawn.
    pal = list(VGA16)
    for r in range(6):
        for g in range(8):
            for b in range(5):
                pal.append((r * 255 // 5, g * 255 // 7, b * 255 // 4))
    assert len(pal) == 256
    return pal


PAL256 = _palette256()


def nearest(pal, rgb):
    """Index of the palette colour closest to rgb (weighted RGB distance)."""
    r, g, b = rgb
    best, best_d = 0, None
    for i, (pr, pg, pb) in enumerate(pal):
        rm = (r + pr) / 2.0
        dr, dg, db = r - pr, g - pg, b - pb
        d = (2 + rm / 256.0) * dr * dr + 4 * dg * dg + (2 + (255 - rm) / 256.0) * db * db
        if best_d is None or d < best_d:
            best, best_d = i, d
    return best


# ---------------------------------------------------------------------------
# Shapes: signed distance functions (negative inside) with a bounding box.

class Sdf:
    def __init__(self, fn, bbox):
        self.fn = fn
        self.bbox = bbox  # (x0, y0, x1, y1)

    def __call__(self, x, y):
        return self.fn(x, y)


def polygon(pts):
    pts = [(float(x), float(y)) for x, y in pts]
    edges = []
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        edges.append((ax, ay, bx, by, ex, ey, ex * ex + ey * ey))

    def fn(x, y):
        best = 1e18
        inside = False
        for ax, ay, bx, by, ex, ey, ee in edges:
            wx, wy = x - ax, y - ay
            t = (wx * ex + wy * ey) / ee
            if t < 0.0:
                t = 0.0
            elif t > 1.0:
                t = 1.0
            dx, dy = wx - ex * t, wy - ey * t
            d = dx * dx + dy * dy
            if d < best:
                best = d
            if (ay > y) != (by > y):
                if x < ax + (y - ay) * ex / ey:
                    inside = not inside
        d = math.sqrt(best)
        return -d if inside else d

    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Sdf(fn, (min(xs), min(ys), max(xs), max(ys)))


def circle(cx, cy, r):
    def fn(x, y):
        return math.hypot(x - cx, y - cy) - r
    return Sdf(fn, (cx - r, cy - r, cx + r, cy + r))


def arc(cx, cy, r, width, a0, a1):
    """A band of the given width along a circle from angle a0 to a1 (degrees,
    y axis pointing down, so increasing angles run clockwise on screen), with
    round ends."""
    h = width / 2.0
    t0, t1 = math.radians(a0), math.radians(a1)
    p0 = (cx + r * math.cos(t0), cy + r * math.sin(t0))
    p1 = (cx + r * math.cos(t1), cy + r * math.sin(t1))
    span = (t1 - t0) % (2 * math.pi)

    def fn(x, y):
        t = (math.atan2(y - cy, x - cx) - t0) % (2 * math.pi)
        if t <= span:
            return abs(math.hypot(x - cx, y - cy) - r) - h
        return min(math.hypot(x - p0[0], y - p0[1]),
                   math.hypot(x - p1[0], y - p1[1])) - h

    R = r + h
    return Sdf(fn, (cx - R, cy - R, cx + R, cy + R))


def union(*parts):
    def fn(x, y):
        return min(p(x, y) for p in parts)
    return Sdf(fn, (min(p.bbox[0] for p in parts), min(p.bbox[1] for p in parts),
                    max(p.bbox[2] for p in parts), max(p.bbox[3] for p in parts)))


def intersect(a, b):
    def fn(x, y):
        return max(a(x, y), b(x, y))
    return Sdf(fn, (max(a.bbox[0], b.bbox[0]), max(a.bbox[1], b.bbox[1]),
                    min(a.bbox[2], b.bbox[2]), min(a.bbox[3], b.bbox[3])))


# ---------------------------------------------------------------------------
# Paints: a colour (or a gradient) plus the flat VGA colour used in 16 colours.

def lerp(c0, c1, t):
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


class Paint:
    def __init__(self, fn, vga, flat, alpha=1.0):
        self.fn = fn          # (x, y) -> (r, g, b)
        self.vga = vga        # index into VGA16, for 16 colours
        self.flat = nearest(PAL256, flat)  # single colour for 256 colours
        self.alpha = alpha


def solid(rgb, vga, alpha=1.0):
    return Paint(lambda x, y: rgb, vga, rgb, alpha)


def linear(p0, c0, p1, c1, vga, flat=None):
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    dd = dx * dx + dy * dy

    def fn(x, y):
        return lerp(c0, c1, ((x - p0[0]) * dx + (y - p0[1]) * dy) / dd)
    return Paint(fn, vga, flat or lerp(c0, c1, 0.5))


def radial(cx, cy, r, c0, c1, vga):
    def fn(x, y):
        return lerp(c0, c1, math.hypot(x - cx, y - cy) / r)
    return Paint(fn, vga, lerp(c0, c1, 0.5))


class Shape:
    """Filled shape with an optional stroke of the given width laid along the
    inside of its outline. soft shapes (shadows, glows) are drawn in the
    32-bpp images only."""

    def __init__(self, sdf, fill, stroke=None, width=1.0, soft=False):
        self.sdf = sdf
        self.fill = fill
        self.stroke = stroke
        self.width = width
        self.soft = soft


# ---------------------------------------------------------------------------
# Rendering

SS = 8  # samples per pixel along each axis


def render(shapes, size, scale=1):
    """Sample the shapes, drawn for a picture of size / scale pixels, on a
    picture of size pixels: everything, strokes too, grows by scale. Returns
    per pixel a list of SS*SS samples, each (r, g, b, a, vga, soft, flat) or
    None for empty background; later shapes cover earlier ones."""
    n = size * SS
    grid = [None] * (n * n)
    for shape in shapes:
        x0, y0, x1, y1 = shape.sdf.bbox
        i0 = max(0, int(math.floor((x0 * scale - 1) * SS)))
        i1 = min(n, int(math.ceil((x1 * scale + 1) * SS)))
        j0 = max(0, int(math.floor((y0 * scale - 1) * SS)))
        j1 = min(n, int(math.ceil((y1 * scale + 1) * SS)))
        for j in range(j0, j1):
            y = (j + 0.5) / SS / scale
            row = j * n
            for i in range(i0, i1):
                x = (i + 0.5) / SS / scale
                d = shape.sdf(x, y)
                if d > 0.0:
                    continue
                paint = shape.fill
                if shape.stroke is not None and d > -shape.width:
                    paint = shape.stroke
                if paint is None:
                    continue
                r, g, b = paint.fn(x, y)
                a = paint.alpha
                under = grid[row + i]
                if a < 1.0 and under is not None:
                    # Blend a translucent paint over what is already there.
                    ur, ug, ub, ua = under[:4]
                    oa = a + ua * (1.0 - a)
                    r = (r * a + ur * ua * (1.0 - a)) / oa
                    g = (g * a + ug * ua * (1.0 - a)) / oa
                    b = (b * a + ub * ua * (1.0 - a)) / oa
                    grid[row + i] = (r, g, b, oa) + under[4:]
                else:
                    grid[row + i] = (r, g, b, a, paint.vga, shape.soft, paint.flat)
    pixels = []
    for py in range(size):
        for px in range(size):
            samples = []
            for sy in range(SS):
                row = (py * SS + sy) * n + px * SS
                samples.extend(grid[row:row + SS])
            pixels.append(samples)
    return pixels


def to_rgba(pixels):
    """Average the samples into straight (not premultiplied) 8-bit RGBA."""
    out = []
    count = float(SS * SS)
    for samples in pixels:
        sr = sg = sb = sa = 0.0
        for s in samples:
            if s is None:
                continue
            r, g, b, a = s[:4]
            sr += r * a
            sg += g * a
            sb += b * a
            sa += a
        if sa <= 0.0:
            out.append((0, 0, 0, 0))
            continue
        alpha = int(round(sa / count * 255.0))
        if alpha == 0:
            out.append((0, 0, 0, 0))
            continue
        out.append((int(round(sr / sa)), int(round(sg / sa)), int(round(sb / sa)), alpha))
    return out


def to_indexed(pixels, bpp):
    """Hard-edged palettised image: a pixel is opaque when at least half of its
    samples are covered by solid (non-soft) shapes, and takes the flat colour
    most of those samples ask for. Gradients would only band on a fixed
    palette, so every paint has one flat colour per palette instead.
    Returns (indices, mask) with mask 1 for transparent pixels."""
    indices, mask = [], []
    half = SS * SS / 2.0
    field = 4 if bpp == 4 else 6
    for samples in pixels:
        solid_s = [s for s in samples if s is not None and not s[5]]
        if len(solid_s) < half:
            indices.append(0)
            mask.append(1)
            continue
        mask.append(0)
        votes = {}
        for s in solid_s:
            votes[s[field]] = votes.get(s[field], 0) + 1
        indices.append(max(votes, key=lambda k: (votes[k], -k)))
    return indices, mask


# ---------------------------------------------------------------------------
# .ico writing

def _mask_rows(mask, size):
    stride = ((size + 31) // 32) * 4
    data = bytearray()
    for y in range(size - 1, -1, -1):
        row = bytearray(stride)
        for x in range(size):
            if mask[y * size + x]:
                row[x >> 3] |= 0x80 >> (x & 7)
        data += row
    return bytes(data)


def dib_indexed(indices, mask, size, bpp):
    pal = VGA16 if bpp == 4 else PAL256
    colours = 1 << bpp
    stride = ((size * bpp + 31) // 32) * 4
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        row = bytearray(stride)
        for x in range(size):
            v = indices[y * size + x]
            if bpp == 8:
                row[x] = v
            else:
                row[x >> 1] |= v << (4 if x % 2 == 0 else 0)
        xor += row
    andm = _mask_rows(mask, size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, bpp, 0,
                         len(xor) + len(andm), 0, 0, colours, 0)
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in pal)
    assert len(pal) == colours
    return header + table + bytes(xor) + andm


def dib_rgba(rgba, size):
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            r, g, b, a = rgba[y * size + x]
            xor += struct.pack('<BBBB', b, g, r, a)
    # Pixels that are mostly see-through count as transparent for anything
    # that ignores the alpha channel and draws through the mask instead.
    mask = [1 if p[3] < 128 else 0 for p in rgba]
    andm = _mask_rows(mask, size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0,
                         len(xor) + len(andm), 0, 0, 0, 0)
    return header + bytes(xor) + andm


def png_rgba(rgba, size):
    """A PNG file of the picture (8-bit RGBA, straight alpha): far smaller
    than a DIB, read from icons by Windows Vista and later only. Each row
    takes the filter that leaves the smallest sum of magnitudes."""
    raw = bytearray()
    prev = bytes(size * 4)
    for y in range(size):
        row = bytes(v for p in rgba[y * size:(y + 1) * size] for v in p)
        raw += min(_png_filtered_rows(row, prev), key=lambda r: sum(v if v < 128 else 256 - v for v in r[1:]))
        prev = row
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def _png_filtered_rows(row, prev):
    """The row under each of PNG's five filters, each led by its type byte."""
    def left(i):
        return row[i - 4] if i >= 4 else 0

    def up_left(i):
        return prev[i - 4] if i >= 4 else 0

    def paeth(a, b, c):
        p = a + b - c
        pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
        return a if pa <= pb and pa <= pc else b if pb <= pc else c
    n = len(row)
    return [
        bytes([0]) + row,
        bytes([1] + [(row[i] - left(i)) & 0xFF for i in range(n)]),
        bytes([2] + [(row[i] - prev[i]) & 0xFF for i in range(n)]),
        bytes([3] + [(row[i] - (left(i) + prev[i]) // 2) & 0xFF for i in range(n)]),
        bytes([4] + [(row[i] - paeth(left(i), prev[i], up_left(i))) & 0xFF for i in range(n)]),
    ]


def write_ico(path, images):
    """images: list of (size, bpp, dib or PNG bytes)."""
    count = len(images)
    out = bytearray(struct.pack('<HHH', 0, 1, count))
    offset = 6 + 16 * count
    for size, bpp, dib in images:
        out += struct.pack('<BBBBHHII', size % 256, size % 256,
                           (1 << bpp) if bpp < 8 else 0, 0, 1, bpp,
                           len(dib), offset)
        offset += len(dib)
    for _, _, dib in images:
        out += dib
    with open(path, 'wb') as f:
        f.write(out)


def build(shapes, size, formats, scale=1):
    """Render once and encode the image in each requested format: a bit
    depth, or 'png' for 32 bits in PNG."""
    pixels = render(shapes, size, scale)
    images = []
    for bpp in formats:
        if bpp == 'png':
            images.append((size, 32, png_rgba(to_rgba(pixels), size)))
        elif bpp == 32:
            images.append((size, 32, dib_rgba(to_rgba(pixels), size)))
        else:
            idx, mask = to_indexed(pixels, bpp)
            images.append((size, bpp, dib_indexed(idx, mask, size, bpp)))
    return images


# ---------------------------------------------------------------------------
# Pictures

EDGE = (138, 92, 12)            # darker edge round the folder parts
BACK_TOP = (238, 186, 58)
BACK_BOTTOM = (214, 150, 28)
FRONT_TOP = (255, 226, 118)
FRONT_BOTTOM = (246, 190, 52)
SHINE = (255, 246, 196)
BACK_FLAT = (250, 182, 60)      # back panel in 256 colours


def closed_folder(size):
    if size == 16:
        back = [(1, 2), (6, 2), (7, 4), (15, 4), (15, 14), (1, 14)]
        top, bottom, left, right = 6, 14, 1, 15
    else:
        back = [(2, 4), (12, 4), (14, 7), (30, 7), (30, 28), (2, 28)]
        top, bottom, left, right = 10, 28, 2, 30
    front = [(left, top), (right, top), (right, bottom), (left, bottom)]
    shine = [(left + 1, top + 1), (right - 1, top + 1),
             (right - 1, top + 2), (left + 1, top + 2)]
    return [
        Shape(polygon(back),
              linear((0, back[0][1]), BACK_TOP, (0, bottom), BACK_BOTTOM, OLIVE,
                     BACK_FLAT),
              solid(EDGE, BLACK)),
        Shape(polygon(front),
              linear((0, top), FRONT_TOP, (0, bottom), FRONT_BOTTOM, YELLOW),
              solid(EDGE, BLACK)),
        Shape(polygon(shine), solid(SHINE, WHITE)),
    ]


ARROW_TOP = (126, 214, 92)
ARROW_BOTTOM = (36, 150, 44)
ARROW_EDGE = (18, 96, 26)


def app_icon():
    """Open folder with a green arrow rising out of it to the upper right."""
    back = [(1, 9), (10, 9), (12, 12), (25, 12), (25, 29), (1, 29)]
    front = [(7, 18), (31, 18), (25, 29), (1, 29)]

    # Arrow: a thick arc around (cx, cy) ending in a triangular head.
    cx, cy, r, w = 28.0, 25.0, 16.0, 4.6
    a_end = 254.0
    t = math.radians(a_end)
    ex, ey = cx + r * math.cos(t), cy + r * math.sin(t)
    tx, ty = -math.sin(t), math.cos(t)      # direction of travel
    nx, ny = math.cos(t), math.sin(t)       # outward normal
    head_len, head_half = 8.0, 6.0
    head = [
        (ex - tx * 0.5 + nx * head_half, ey - ty * 0.5 + ny * head_half),
        (ex + tx * head_len, ey + ty * head_len),
        (ex - tx * 0.5 - nx * head_half, ey - ty * 0.5 - ny * head_half),
    ]
    shaft = arc(cx, cy, r, w, 186.0, a_end)
    arrow = union(shaft, polygon(head))

    shadow_off = 1.0
    folder_shadow = polygon([(x + shadow_off, y + shadow_off) for x, y in
                             [(1, 29), (7, 18), (31, 18), (25, 29)]])
    return [
        Shape(folder_shadow, solid((0, 0, 0), BLACK, alpha=0.22), soft=True),
        Shape(polygon(back),
              linear((0, 9), BACK_TOP, (0, 29), BACK_BOTTOM, OLIVE, BACK_FLAT),
              solid(EDGE, BLACK)),
        Shape(arrow,
              linear((20, 4), ARROW_TOP, (14, 24), ARROW_BOTTOM, LIME),
              solid(ARROW_EDGE, GREEN)),
        Shape(polygon(front),
              linear((0, 18), FRONT_TOP, (0, 29), FRONT_BOTTOM, YELLOW),
              solid(EDGE, BLACK)),
        Shape(polygon([(7.6, 19), (29.4, 19), (28.8, 20), (7.0, 20)]),
              solid(SHINE, WHITE)),
    ]


def document_mark():
    """Round pearl-grey bullet with a blue arc round its edge."""
    cx, cy, r = 8.0, 8.0, 6.5
    return [
        Shape(circle(cx + 0.4, cy + 0.6, r), solid((0, 0, 0), BLACK, alpha=0.18),
              soft=True),
        Shape(circle(cx, cy, r),
              radial(6.0, 5.5, 9.5, (253, 253, 255), (176, 180, 192), SILVER),
              solid((128, 132, 146), GREY), width=1.0),
        Shape(arc(cx, cy, r - 0.75, 1.6, 330.0, 200.0),
              solid((36, 92, 206), BLUE)),
    ]


def scaled(picture, design, sizes, fmt):
    """The picture drawn for design pixels, at each of sizes, in one format."""
    return [image for size in sizes for image in build(picture, size, (fmt,), size / design)]


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = os.path.join(root, 'menu', 'res')
    if not os.path.isdir(out_dir):
        exit_with('missing output folder: ' + out_dir)

    # The images of 16 and 32 pixels come first, as they always were; then
    # those of the other display scales. Sizes that Windows XP may ask for
    # are DIBs: small icons up to 32, and the application icon's 48, the
    # large icons of its Tiles view. The rest is asked for by Vista and later
    # only, and is PNG: 40 and 64, and 48 of the tree's icons, which are
    # small icons at 300 %.
    write_ico(os.path.join(out_dir, 'Pagemere.ico'),
              build(app_icon(), 32, (4, 8, 32))
              + scaled(app_icon(), 32, (20, 24, 48), 32)
              + scaled(app_icon(), 32, (40, 64), 'png'))
    write_ico(os.path.join(out_dir, 'Folder.ico'),
              build(closed_folder(16), 16, (4, 8)) + build(closed_folder(32), 32, (4, 8))
              + scaled(closed_folder(16), 16, (20, 24), 32)
              + scaled(closed_folder(32), 32, (40, 48, 64), 'png'))
    write_ico(os.path.join(out_dir, 'Document.ico'),
              build(document_mark(), 16, (32,))
              + scaled(document_mark(), 16, (20, 24, 32), 32)
              + scaled(document_mark(), 16, (40, 48, 64), 'png'))


if __name__ == '__main__':
    run_tool(main)
