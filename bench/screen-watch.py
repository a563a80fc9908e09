"""Watches what an X display shows: python3 bench/screen-watch.py DISPLAY SECONDS

Prints "watching" once it has read the display, then reads the root window's pixels about every
10 ms, keeping a checksum of each row of every picture that differs from the one before. When a line
comes in on its input (or after SECONDS seconds) it prints, for each change, "<ms since the epoch>
<share of its rows that the last picture has too>" and ends. The start-up benchmark uses it to see
when a drawn page has reached the screen: a moving part of the page (a timer, a ring) changes only a
few rows. Needs only the system's libX11.
"""
import ctypes
import ctypes.util
import select
import sys
import time
import zlib


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
        ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
    ]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int)] + [
        ("rest", ctypes.c_byte * 256)
    ]


ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


def main() -> None:
    name, seconds = sys.argv[1], float(sys.argv[2])
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                              ctypes.c_ulong, ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(name.encode())
    if not display:
        sys.exit(f"cannot open display {name}")
    root = x11.XDefaultRootWindow(display)
    size = XWindowAttributes()
    x11.XGetWindowAttributes(display, root, ctypes.byref(size))
    until = time.time() + seconds
    changes = []  # (ms since the epoch, row checksums)
    print("watching", flush=True)
    while time.time() < until:
        image = x11.XGetImage(display, root, 0, 0, size.width, size.height, ALL_PLANES, Z_PIXMAP)
        line = image.contents.bytes_per_line
        pixels = ctypes.string_at(image.contents.data, line * image.contents.height)
        x11.XFree(image.contents.data)
        x11.XFree(image)
        rows = [zlib.crc32(pixels[y * line:(y + 1) * line]) for y in range(size.height)]
        if not changes or rows != changes[-1][1]:
            changes.append((int(time.time() * 1000), rows))
        if select.select([sys.stdin], [], [], 0.01)[0]:
            break
    last = changes[-1][1]
    for at, rows in changes:
        same = sum(1 for mine, final in zip(rows, last) if mine == final)
        print(at, f"{same / len(last):.4f}")


if __name__ == "__main__":
    main()
