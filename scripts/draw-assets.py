#!/usr/bin/env python3
"""Draws the component's package images into component/Assets/.

Every picture is drawn here from simple shapes, so the images are ours and can be redrawn at any
time: python3 scripts/draw-assets.py (no third-party modules). The output is deterministic.

Accent images (tab icons, beam and power pictures) are drawn in a dark grey that the image cache
tints to the accent colour; their white details stay white. The Ulv pictures come in the three
schemes of that skin: Assets/ulv (red), Assets/ulv_blue and Assets/ulv_gray. The jack pictures
(Assets/Jacks) show each connector in its pin colour; the retasking icons (Assets/Sulmar) come in a
light and a dark look.
"""
import math
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "component", "Assets")

GLYPH = (80, 80, 80)  # at or below 102: the tint gives the accent itself
WHITE = (255, 255, 255)
SUPERSAMPLE = 4

# ---------------------------------------------------------------------------------------------
# PNG


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------------------------------------
# Shapes: predicates over a point in pixel units (pixel centres at .5).


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    inner, outer = (r - width / 2) ** 2, (r + width / 2) ** 2
    return lambda x, y: inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r

    return inside


def segment(x0, y0, x1, y1, width):
    vx, vy = x1 - x0, y1 - y0
    length2 = vx * vx + vy * vy or 1e-9
    half2 = (width / 2) ** 2

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * vx + (y - y0) * vy) / length2))
        px, py = x0 + t * vx - x, y0 + t * vy - y
        return px * px + py * py <= half2

    return inside


def polyline(points, width):
    return union(*[segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)])


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result

    return inside


def arc(cx, cy, r, width, start, end):
    """A ring between two angles in degrees, counted clockwise from twelve o'clock."""
    band = ring(cx, cy, r, width)

    def inside(x, y):
        if not band(x, y):
            return False
        a = math.degrees(math.atan2(x - cx, cy - y)) % 360
        return start <= a <= end if start <= end else a >= start or a <= end

    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, *holes):
    return lambda x, y: shape(x, y) and not any(h(x, y) for h in holes)


# A 5 x 7 font for the few letters the logos and channel marks use.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    " ": ["00000"] * 7,
    "?": ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
}


def text(word, x0, y0, cell):
    """The word in the font above, each font dot a square of cell pixels, from (x0, y0)."""
    dots = []
    for k, ch in enumerate(word):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    x = x0 + (k * 6 + col) * cell
                    y = y0 + row * cell
                    dots.append(rect(x, y, x + cell, y + cell))
    return union(*dots)


# ---------------------------------------------------------------------------------------------
# Canvas


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def fill(self, shape, rgb):
        n = SUPERSAMPLE
        for py in range(self.height):
            for px in range(self.width):
                hits = sum(
                    1
                    for sy in range(n)
                    for sx in range(n)
                    if shape(px + (sx + 0.5) / n, py + (sy + 0.5) / n)
                )
                if hits:
                    self.pixels[py][px] = over(self.pixels[py][px], rgb, hits * 255 // (n * n))
        return self

    def save(self, relative):
        write_png(os.path.join(ROOT, relative), self.width, self.height, self.pixels)


def over(dst, rgb, alpha):
    """Source-over of a straight-alpha colour onto a straight-alpha pixel."""
    dr, dg, db, da = dst
    out_a = alpha + da * (255 - alpha) // 255
    if out_a == 0:
        return (0, 0, 0, 0)
    mix = lambda s, d: (s * alpha + d * da * (255 - alpha) // 255) // out_a
    return (mix(rgb[0], dr), mix(rgb[1], dg), mix(rgb[2], db), out_a)


# ---------------------------------------------------------------------------------------------
# Tab icons, 24 x 24


def tab_icons():
    icons = {
        "01main": [
            (polygon([(3, 12), (12, 3.5), (21, 12), (19, 12), (19, 20.5), (5, 20.5), (5, 12)]), GLYPH),
            (rect(10, 14, 14, 20.5), WHITE),
        ],
        "02mixer": [
            (union(rect(5.5, 3, 6.5, 21), rect(11.5, 3, 12.5, 21), rect(17.5, 3, 18.5, 21)), GLYPH),
            (union(rounded(3, 13, 9, 16, 1), rounded(9, 6, 15, 9, 1), rounded(15, 10, 21, 13, 1)), GLYPH),
        ],
        "03settings": [
            (minus(union(circle(12, 12, 7), *[segment(12, 12, 12 + 9.5 * math.sin(math.radians(a)),
                                                      12 - 9.5 * math.cos(math.radians(a)), 3.5)
                                              for a in range(0, 360, 45)]), circle(12, 12, 3)), GLYPH),
        ],
        "05info": [
            (minus(circle(12, 12, 9.5), rect(11, 10, 13, 17.5), circle(12, 7, 1.4)), GLYPH),
        ],
        "06communication": [
            (union(rounded(2.5, 4, 21.5, 16, 3), polygon([(6, 15), (6, 21), (12, 15)])), GLYPH),
            (union(circle(7.5, 10, 1.3), circle(12, 10, 1.3), circle(16.5, 10, 1.3)), WHITE),
        ],
        "07default": [
            (circle(12, 12, 9.5), GLYPH),
            (polyline([(7, 12.5), (10.5, 16), (17, 8.5)], 2.4), WHITE),
        ],
        "10power": [
            (union(arc(12, 13, 7.5, 2.4, 35, 325), segment(12, 3, 12, 11.5, 2.4)), GLYPH),
        ],
        "12headphone": [
            (union(arc(12, 13, 8, 2.2, 270, 90), rounded(3, 13, 7.5, 21, 1.5), rounded(16.5, 13, 21, 21, 1.5)), GLYPH),
        ],
        "13line-in": [
            (union(ring(15, 12, 6, 2), circle(15, 12, 2), segment(2, 12, 9, 12, 2.2),
                   polygon([(6.5, 8.5), (10.5, 12), (6.5, 15.5)])), GLYPH),
        ],
        "15microphone": [
            (union(rounded(8.5, 2.5, 15.5, 14, 3.5), arc(12, 10, 6.5, 1.8, 90, 270), segment(12, 16.5, 12, 20, 1.8),
                   rect(8, 20, 16, 21.5)), GLYPH),
        ],
        "17SPDIF-out": [
            (minus(rounded(2.5, 5, 15.5, 19, 2), rounded(5.5, 9, 12.5, 15, 1)), GLYPH),
            (union(segment(15, 12, 21, 12, 2), polygon([(18, 8.5), (22, 12), (18, 15.5)])), GLYPH),
        ],
        "18speakers": [
            (union(rect(3, 9, 7, 15), polygon([(7, 9), (13, 4), (13, 20), (7, 15)]), arc(13, 12, 4, 1.8, 50, 130),
                   arc(13, 12, 7.5, 1.8, 45, 135)), GLYPH),
        ],
        "19unknow": [
            (circle(12, 12, 9.5), GLYPH),
            (text("?", 9, 7.8, 1.2), WHITE),
        ],
    }
    for name, layers in icons.items():
        canvas = Canvas(24, 24)
        for shape, rgb in layers:
            canvas.fill(shape, rgb)
        canvas.save(os.path.join("MainTabIcon24x24", name + ".png"))


# ---------------------------------------------------------------------------------------------
# Beam and power pictures (accent)


def beams_and_power():
    for name, mirror in (("LeftBeam", False), ("RightBeam", True)):
        flip = (lambda x: 48 - x) if mirror else (lambda x: x)
        cone = polygon([(flip(44), 10), (flip(6), 2), (flip(6), 22), (flip(44), 14)])
        Canvas(48, 24).fill(cone, GLYPH).save(os.path.join("Microphone", "Bss", name + ".png"))

    # Echo cancellation: the far end's voice from the speaker, and the microphone it is kept from.
    speaker = union(rect(6, 12, 11, 20), polygon([(11, 12), (18, 6), (18, 26), (11, 20)]))
    Canvas(32, 32).fill(speaker, GLYPH).fill(union(arc(18, 16, 5, 2, 45, 135), arc(18, 16, 9, 2, 45, 135)),
                                             GLYPH).save(os.path.join("Microphone", "EchoSpeaker.png"))
    mic = union(rounded(11, 3, 21, 19, 5), arc(16, 14, 8.5, 2, 90, 270), segment(16, 23, 16, 27, 2),
                rect(11, 27, 21, 29))
    Canvas(32, 32).fill(mic, GLYPH).fill(segment(4, 28, 28, 4, 2.2), GLYPH).save(
        os.path.join("Microphone", "EchoMicrophone.png"))

    battery = lambda: union(minus(rounded(2, 6, 38, 26, 2), rounded(4.5, 8.5, 35.5, 23.5, 1)), rect(38, 12, 42, 20))
    Canvas(44, 32).fill(battery(), GLYPH).fill(rect(6.5, 10.5, 33.5, 21.5), GLYPH).save(
        os.path.join("Info", "Full_Power.png"))
    Canvas(44, 32).fill(battery(), GLYPH).fill(rect(6.5, 10.5, 9.5, 21.5), GLYPH).save(
        os.path.join("Info", "Empty_Battery.png"))
    plug = union(rounded(10, 10, 30, 22, 3), rect(30, 13, 38, 15), rect(30, 17, 38, 19), segment(2, 16, 10, 16, 2.5))
    Canvas(44, 32).fill(plug, GLYPH).fill(polygon([(22, 11), (16, 17), (20, 17), (18, 21), (24, 15), (20, 15)]),
                                          WHITE).save(os.path.join("Info", "AC_Power.png"))


# ---------------------------------------------------------------------------------------------
# Ulv pictures, one set per scheme


ULV_SCHEMES = {"ulv": (200, 30, 40), "ulv_blue": (30, 110, 220), "ulv_gray": (128, 128, 128)}
DIM = (90, 90, 90)


def ulv_pictures(folder, colour):
    def save(name, canvas):
        canvas.save(os.path.join(folder, name + ".png"))

    def button(mark, rgb=colour):
        return Canvas(32, 32).fill(ring(16, 16, 13, 2.5), rgb).fill(mark, rgb)

    save("add_default", button(union(rect(9, 14.5, 23, 17.5), rect(14.5, 9, 17.5, 23))))
    save("minus_default", button(rect(9, 14.5, 23, 17.5)))
    save("L_default", button(text("L", 13, 10.5, 1.6)))
    save("R_default", button(text("R", 12.5, 10.5, 1.6)))
    save("front_default", button(polygon([(16, 8), (23, 20), (9, 20)])))
    save("digital_out", Canvas(32, 32).fill(minus(rounded(4, 8, 24, 24, 3), rounded(8, 12, 20, 20, 1)), colour)
         .fill(polygon([(24, 12), (30, 16), (24, 20)]), colour))
    for name, direction in (("6.3mm_in", -1), ("6.3mm_out", 1)):
        tip = 28 if direction > 0 else 4
        save(name, Canvas(32, 32).fill(union(ring(16, 16, 8, 2.5), circle(16, 16, 3)), colour)
             .fill(polygon([(tip, 16), (tip - direction * 5, 11), (tip - direction * 5, 21)]), colour))
    speaker = union(rect(6, 12, 11, 20), polygon([(11, 12), (18, 6), (18, 26), (11, 20)]))
    save("echo_enable", Canvas(32, 32).fill(speaker, colour).fill(
        union(arc(18, 16, 5, 2, 45, 135), arc(18, 16, 9, 2, 45, 135)), colour))
    save("echo_disable", Canvas(32, 32).fill(speaker, DIM).fill(segment(20, 11, 28, 21, 2.2), DIM)
         .fill(segment(28, 11, 20, 21, 2.2), DIM))
    save("headphone sensing", Canvas(32, 32).fill(
        union(arc(16, 17, 11, 2.5, 270, 90), rounded(4, 17, 10, 28, 2), rounded(22, 17, 28, 28, 2)), colour))
    mic = union(rounded(11, 3, 21, 19, 5), arc(16, 14, 8.5, 2, 90, 270), segment(16, 23, 16, 27, 2), rect(11, 27, 21, 29))
    save("mic icon_default_over", Canvas(32, 32).fill(mic, colour))
    save("mic icon_down", Canvas(32, 32).fill(circle(16, 16, 15.5), colour).fill(mic, WHITE))
    save("speaker_bg", Canvas(96, 96).fill(ring(48, 48, 44, 3), colour).fill(ring(48, 48, 30, 2), colour)
         .fill(circle(48, 48, 12), colour))
    save("ulv logo", Canvas(64, 24).fill(text("ULV", 5, 3, 2.5), colour))

    # Device tiles: the normal picture in the scheme's colour, the pressed one white on it.
    line_in = union(ring(19, 16, 7, 2.5), circle(19, 16, 2.5), segment(3, 16, 11, 16, 2.5),
                    polygon([(8, 11.5), (13, 16), (8, 20.5)]))
    headphone = union(arc(16, 17, 11, 2.5, 270, 90), rounded(4, 17, 10, 28, 2), rounded(22, 17, 28, 28, 2))
    digital = union(minus(rounded(4, 8, 24, 24, 3), rounded(8, 12, 20, 20, 1)), polygon([(24, 12), (30, 16), (24, 20)]))
    other = union(minus(rounded(5, 5, 27, 27, 4), rounded(8, 8, 24, 24, 2)), text("?", 13, 11.8, 1.4))
    for name, glyph, normal in (("speaker icon", speaker, "_default_over"), ("line in icon", line_in, "_default_over"),
                                ("HDaudio", headphone, "_default_over"), ("digital output", digital, "_default_over"),
                                ("other device", other, "_default")):
        save(name + normal, Canvas(32, 32).fill(glyph, colour))
        save(name + "_down", Canvas(32, 32).fill(circle(16, 16, 15.5), colour).fill(glyph, WHITE))

    # Jacks: a 3.5 mm socket in the pin's colour within a ring of the scheme's colour, and the
    # optical input.
    for name, rgb in (("analog_1", JACK_COLOURS["Blue"]), ("analog_2", JACK_COLOURS["Green"]),
                      ("analog_3", JACK_COLOURS["Pink"]), ("analog_4", JACK_COLOURS["Black"]),
                      ("analog_5", JACK_COLOURS["Orange"]), ("analog_6", JACK_COLOURS["Gray"]),
                      ("analog_7", JACK_COLOURS["Red"]), ("analog_yellow", JACK_COLOURS["Yellow"]),
                      ("analog_purple", JACK_COLOURS["Purple"]), ("analog_gold", JACK_COLOURS["Gold"]),
                      ("analog_silver", JACK_COLOURS["Silver"])):
        save(name, Canvas(32, 32).fill(circle(16, 16, 12), rgb).fill(ring(16, 16, 13, 2), colour)
             .fill(circle(16, 16, 4.5), HOLE))
    save("digital_in", Canvas(32, 32).fill(minus(rounded(5, 5, 27, 27, 3), rounded(8, 8, 24, 24, 2)), colour)
         .fill(circle(16, 16, 4), colour))
    save("nahimic logo", Canvas(96, 20).fill(text("NAHIMIC", 2.5, 3, 2), colour))

# ---------------------------------------------------------------------------------------------
# Jack pictures, 32 x 32: the plain jack, the RCA and the optical connector in each pin colour,
# and the connectors that have no colour.

JACK_COLOURS = {
    "Black": (35, 35, 35), "Gray": (128, 128, 128), "Blue": (40, 90, 220), "Green": (60, 170, 60),
    "Red": (210, 40, 40), "Orange": (240, 140, 30), "Yellow": (240, 210, 40), "Purple": (140, 60, 180),
    "Pink": (240, 130, 170), "Gold": (200, 160, 50), "Silver": (190, 190, 200), "White": (245, 245, 245),
}
OUTLINE = (70, 70, 70)
HOLE = (20, 20, 20)
LIGHT_GLYPH = (225, 225, 225)


def jack_pictures():
    def save(name, canvas):
        canvas.save(os.path.join("Jacks", name + ".png"))

    for colour, rgb in JACK_COLOURS.items():
        save(colour, Canvas(32, 32).fill(circle(16, 16, 13), rgb).fill(ring(16, 16, 13, 1.5), OUTLINE)
             .fill(circle(16, 16, 5), HOLE))
        save("RCA_" + colour, Canvas(32, 32).fill(circle(16, 16, 13), rgb).fill(ring(16, 16, 13, 1.5), OUTLINE)
             .fill(ring(16, 16, 7, 2.5), HOLE).fill(circle(16, 16, 2), HOLE))
        save("OPT_" + colour, Canvas(32, 32).fill(rounded(3, 3, 29, 29, 4), rgb)
             .fill(minus(rounded(3, 3, 29, 29, 4), rounded(4.5, 4.5, 27.5, 27.5, 3)), OUTLINE)
             .fill(rounded(10, 10, 22, 22, 2), HOLE))
    hdmi = [(4, 10), (28, 10), (28, 18), (24, 22), (8, 22), (4, 18)]
    save("HDMI", Canvas(32, 32).fill(polygon(hdmi), OUTLINE).fill(rect(7, 13, 25, 17), HOLE))
    save("HDMI_Vert", Canvas(32, 32).fill(polygon([(y, x) for x, y in hdmi]), OUTLINE).fill(rect(13, 7, 17, 25), HOLE))
    mic = union(rounded(12, 4, 20, 19, 4), arc(16, 14, 7.5, 2, 90, 270), segment(16, 22, 16, 26, 2), rect(11, 26, 21, 28))
    speaker = union(rect(5, 12, 10, 20), polygon([(10, 12), (17, 6), (17, 26), (10, 20)]), arc(17, 16, 5, 2, 45, 135),
                    arc(17, 16, 9, 2, 45, 135))
    save("InternalMic", Canvas(32, 32).fill(mic, OUTLINE))
    save("InternalMicDark", Canvas(32, 32).fill(mic, LIGHT_GLYPH))
    save("InternalSpk", Canvas(32, 32).fill(speaker, OUTLINE))
    save("InternalSpkDark", Canvas(32, 32).fill(speaker, LIGHT_GLYPH))
    save("QI", Canvas(32, 32).fill(union(ring(16, 16, 12, 2), ring(16, 16, 8, 2), ring(16, 16, 4, 2)), OUTLINE))
    save("Type-C", Canvas(32, 32).fill(rounded(4, 11, 28, 21, 5), OUTLINE).fill(rounded(8, 14.5, 24, 17.5, 1.5), HOLE))


# ---------------------------------------------------------------------------------------------
# Retasking icons, 64 x 64: a dark glyph for the light theme, a light one for the dark theme.


def retask_icons():
    mic = union(rounded(24, 6, 40, 38, 8), arc(32, 28, 15, 3.5, 90, 270), segment(32, 44, 32, 52, 3.5),
                rect(22, 52, 42, 56))
    headphone = union(arc(32, 34, 22, 4.5, 270, 90), rounded(8, 34, 20, 56, 3), rounded(44, 34, 56, 56, 3))
    headset = union(headphone, segment(14, 52, 24, 60, 3), circle(27, 60, 3))
    for name, glyph in (("ic_mic", mic), ("ic_connection_headphone", headphone), ("ic_connection_headset", headset)):
        Canvas(64, 64).fill(glyph, OUTLINE).save(os.path.join("Sulmar", name + "_256.png"))
        Canvas(64, 64).fill(glyph, LIGHT_GLYPH).save(os.path.join("Sulmar", name + "_Dark_256.png"))


# ---------------------------------------------------------------------------------------------
# Companion applications of the playback pages: a picture of each application and the tile a
# press on which starts it, 96 x 40 and 48 x 48.


COMPANIONS = {
    "DtsCustomApp": ("DTS G", (170, 40, 40)),
    "DtsHpxV1App": ("HPX", (40, 90, 170)),
    "DtsUltraApp": ("DTS X", (110, 50, 150)),
    "DtsAudioProcessingApp": ("DTS AP", (30, 130, 110)),
    "Tonarium3App": ("T3", (220, 120, 20)),
    "Echolens3App": ("E3", (20, 150, 190)),
}


def companion_pictures():
    for name, (word, colour) in COMPANIONS.items():
        width = len(word) * 6 * 2.4
        Canvas(96, 40).fill(rounded(1, 1, 95, 39, 6), colour).fill(text(word, (96 - width) / 2 + 1, 11.5, 2.4),
                                                                    WHITE).save(os.path.join("Playback", name + ".png"))
        Canvas(48, 48).fill(rounded(1, 1, 47, 47, 8), colour).fill(ring(24, 24, 16, 2.5), WHITE).fill(
            polygon([(19, 15), (33, 24), (19, 33)]), WHITE).save(os.path.join("Playback", name + "Tile.png"))


def main():
    tab_icons()
    beams_and_power()
    companion_pictures()
    jack_pictures()
    retask_icons()
    for folder, colour in ULV_SCHEMES.items():
        ulv_pictures(folder, colour)
    return 0


if __name__ == "__main__":
    sys.exit(main())
