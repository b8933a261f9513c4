#!/usr/bin/env python3
# Writes the PNG reader's seed corpus, tests/fuzz/corpus/png: tiny pictures in each layout the reader turns
# into ARGB (palette, grey, grey with alpha, RGB, RGBA; 1 to 16 bits; a transparent colour; interlaced; every
# row filter), one BMP and a chunk longer than its file. Run: python3 tests/fuzz/make_png_corpus.py
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "png")


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def samples_per_pixel(colour):
    return {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]


def row_bytes(width, colour, depth):
    return (width * samples_per_pixel(colour) * depth + 7) // 8


def sample(x, y, s, depth):
    return (x * 37 + y * 11 + s * 5) % (1 << depth)


def pack_row(width, y, colour, depth):
    bits = []
    for x in range(width):
        for s in range(samples_per_pixel(colour)):
            bits.append(sample(x, y, s, depth) % (4 if colour == 3 else 1 << depth))
    if depth == 16:
        return b"".join(struct.pack(">H", v) for v in bits)
    if depth == 8:
        return bytes(bits)
    out, acc, n = bytearray(), 0, 0
    for v in bits:
        acc, n = acc << depth | v, n + depth
        if n == 8:
            out.append(acc)
            acc, n = 0, 0
    if n:
        out.append(acc << (8 - n))
    return bytes(out)


def filtered(rows, colour, depth):
    # Filter type y % 5 on row y: none, sub, up, average, Paeth.
    bpp = max(1, samples_per_pixel(colour) * depth // 8)
    out, prev = bytearray(), bytes(len(rows[0])) if rows else b""
    for y, row in enumerate(rows):
        kind = y % 5
        line = bytearray()
        for i, v in enumerate(row):
            a = row[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                v -= a
            elif kind == 2:
                v -= b
            elif kind == 3:
                v -= (a + b) // 2
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                v -= a if pa <= pb and pa <= pc else b if pb <= pc else c
            line.append(v & 0xFF)
        out += bytes([kind]) + line
        prev = row
    return bytes(out)


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def image_data(width, height, colour, depth, interlaced):
    if not interlaced:
        return filtered([pack_row(width, y, colour, depth) for y in range(height)], colour, depth)
    out = b""
    for x0, y0, dx, dy in ADAM7:
        w, h = len(range(x0, width, dx)), len(range(y0, height, dy))
        if w and h:
            out += filtered([pack_row(w, y, colour, depth) for y in range(h)], colour, depth)
    return out


def png(width, height, colour, depth, interlaced=False, extra=()):
    head = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 1 if interlaced else 0)
    chunks = [chunk(b"IHDR", head)]
    chunks += [chunk(kind, data) for kind, data in extra]
    chunks.append(chunk(b"IDAT", zlib.compress(image_data(width, height, colour, depth, interlaced), 9)))
    chunks.append(chunk(b"IEND", b""))
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunks)


def bmp(width, height):
    pitch = (width * 3 + 3) // 4 * 4
    pixels = b"".join(bytes(sample(x, y, s, 8) for x in range(width) for s in range(3)).ljust(pitch, b"\0")
                      for y in range(height))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 14 + len(info)) + info + pixels


PALETTE = (b"PLTE", bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 250, 250, 250]))
PICTURES = {
    "palette2_transparent.png": png(5, 3, 3, 2, extra=[PALETTE, (b"tRNS", bytes([0, 128]))]),
    "palette8_interlaced.png": png(9, 9, 3, 8, interlaced=True, extra=[PALETTE]),
    "grey1.png": png(11, 2, 0, 1),
    "grey8_transparent.png": png(4, 5, 0, 8, extra=[(b"tRNS", struct.pack(">H", 16))]),
    "grey16.png": png(3, 3, 0, 16, extra=[(b"gAMA", struct.pack(">I", 45455))]),
    "grey_alpha8.png": png(3, 4, 4, 8),
    "grey_alpha16_interlaced.png": png(6, 7, 4, 16, interlaced=True),
    "rgb8.png": png(6, 5, 2, 8, extra=[(b"tEXt", b"Comment\0seed")]),
    "rgb16_transparent.png": png(2, 5, 2, 16, extra=[(b"tRNS", struct.pack(">HHH", 0, 37, 74))]),
    "rgba8.png": png(5, 5, 6, 8),
    "rgba8_interlaced.png": png(10, 10, 6, 8, interlaced=True),
    "rgba16.png": png(3, 2, 6, 16),
    "rgb24.bmp": bmp(3, 2),
    # What the first campaign found: a text chunk whose length claims 1.7 GB.
    "claims_too_much.png": png(5, 3, 3, 2)[:33] + struct.pack(">I", 0x695D0060) + b"tEXt" + b"x" * 12,
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, data in PICTURES.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
