#!/usr/bin/env python3
"""Writes tunelode.ico: a compact disc with a note, 32x32 and 16x16, 16 colours.

The same picture as the Linux window icon, drawn on a 32-unit grid and sampled
at pixel centres. Run it when the picture changes; the icon file is committed.
"""
import math
import struct
import sys

# The standard 16-colour palette, as the VGA and Windows have it.
PALETTE = [(0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128), (128, 128, 0),
           (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255), (255, 0, 0),
           (255, 0, 255), (255, 255, 0), (255, 255, 255)]
NAVY, SILVER, GREY, WHITE, TRANSPARENT = 1, 7, 8, 15, None


def in_note(x, y):
    head_x, head_y = (x - 21.5) / 4.0, (y - 26.0) / 2.8
    head = head_x * head_x + head_y * head_y <= 1.0
    stem = 24.0 <= x <= 25.6 and 9.0 <= y <= 26.0
    flag = 25.6 <= x <= 30.0 and 9.0 + (x - 25.6) * 0.9 <= y <= 12.0 + (x - 25.6) * 0.9
    return head or stem or flag


def disc_colour(x, y):
    dx, dy = x - 13.0, y - 13.0
    r = math.hypot(dx, dy)
    if r > 12.5 or r < 2.5:
        return TRANSPARENT
    if r > 11.3 or r < 3.6:
        return GREY
    if r < 5.0:
        return SILVER
    glare = dx < 0 and dy < 0 and abs(dx - dy) < 4.0  # a reflection across the upper left
    return WHITE if glare else SILVER


def pixels(size):
    unit = 32.0 / size
    return [[NAVY if in_note((px + 0.5) * unit, (py + 0.5) * unit) else disc_colour((px + 0.5) * unit, (py + 0.5) * unit)
             for px in range(size)] for py in range(size)]


def icon_image(size):
    """A BITMAPINFOHEADER, the palette, the 4-bit colour rows and the AND mask, bottom row first."""
    rows = pixels(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    colour, mask = b'', b''
    for row in reversed(rows):
        indices = [0 if p is None else p for p in row]
        colour += bytes((indices[i] << 4) | indices[i + 1] for i in range(0, size, 2)).ljust(((size // 2) + 3) // 4 * 4, b'\0')
        bits = ''.join('1' if p is None else '0' for p in row)
        mask += bytes(int(bits[i:i + 8], 2) for i in range(0, size, 8)).ljust(((size // 8) + 3) // 4 * 4, b'\0')
    return header + palette + colour + mask


def main(path):
    images = [icon_image(32), icon_image(16)]
    data = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip((32, 16), images):
        data += struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    with open(path, 'wb') as out:
        out.write(data + b''.join(images))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'tunelode.ico')
