#!/usr/bin/env python3
"""Writes the small seed inputs of the fuzz targets into fuzz/corpus/<name>/.

Run again after changing it; the seeds are kept in the repository so that
CTest replays them in every build. Each seed is a few hundred bytes at most.
"""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def put(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def bmp(width, height, bits, pixels, header=40, compression=0, palette=b"", masks=b""):
    """A BMP file; `pixels` are the rows exactly as stored."""
    off = 14 + header + len(masks) + len(palette)
    if header == 12:
        info = struct.pack("<IHhHH", 12, width, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression,
                           len(pixels), 0, 0, len(palette) // 4, 0)
    return b"BM" + struct.pack("<IHHI", off + len(pixels), 0, 0, off) + info + masks + palette + pixels


def rows(width, height, bytes_per_pixel, value=0x40):
    stride = (width * bytes_per_pixel + 3) // 4 * 4
    out = b""
    for y in range(height):
        row = bytes((value + x + y * 7) & 0xFF for x in range(width * bytes_per_pixel))
        out += row + b"\0" * (stride - len(row))
    return out


def store(entries, magic=0x04B2FDB6):
    out = struct.pack("<Ii", magic, len(entries))
    for name, file in entries:
        out += struct.pack("<i", len(name)) + name
        out += b"\1" if file is None else b"\0" + file
    return out


# --- BMP files -----------------------------------------------------------
bmp24 = bmp(3, 2, 24, rows(3, 2, 3))
bmp32 = bmp(2, 2, 32, rows(2, 2, 4))
put("skin_bmp", "rgb24_3x2.bmp", bmp24)
put("skin_bmp", "rgb32_2x2.bmp", bmp32)
put("skin_bmp", "top_down_24.bmp", bmp(2, -2, 24, rows(2, 2, 3)))
put("skin_bmp", "palette8_4x1.bmp",
    bmp(4, 1, 8, bytes([0, 1, 1, 0]), palette=b"\xff\x00\xff\x00\x10\x20\x30\x00"))
put("skin_bmp", "mono_9x2.bmp",
    bmp(9, 2, 1, b"\xaa\x80\0\0\x55\x00\0\0", palette=b"\0\0\0\0\xff\xff\xff\0"))
put("skin_bmp", "core_header_24.bmp", bmp(2, 2, 24, rows(2, 2, 3), header=12))
put("skin_bmp", "rle8_4x2.bmp",
    bmp(4, 2, 8, b"\x04\x01\x00\x00\x02\x00\x02\x01\x00\x01", compression=1,
        palette=b"\0\0\0\0\xff\0\xff\0"))
put("skin_bmp", "bitfields16_2x2.bmp",
    bmp(2, 2, 16, rows(2, 2, 2), compression=3,
        masks=struct.pack("<III", 0xF800, 0x07E0, 0x001F)))

# --- bitmap stores -------------------------------------------------------
put("skin_store", "two_entries.store", store([(b"main", bmp24), (b"Btn1", None)]))
put("skin_store", "three_entries.store",
    store([(b"play", bmp32), (b"\xe6\x92\xad", bmp(4, 1, 8, bytes([0, 1, 1, 0]),
                                                palette=b"\xff\x00\xff\x00\x10\x20\x30\x00")),
           (b"", None)]))
put("skin_store", "empty_list.store", store([]))
put("skin_store", "wrong_magic.store", store([(b"x", None)], magic=0x12345678))
put("skin_store", "cut_bitmap.store", store([(b"cut", bmp24)])[:-5])

# --- ID3v1 trailers ------------------------------------------------------
def field(text, width):
    return text[:width] + b"\0" * (width - len(text[:width]))


def tag(title, artist, album, year, comment, genre, track=None):
    body = field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4)
    if track is None:
        body += field(comment, 30)
    else:
        body += field(comment, 28) + b"\0" + bytes([track])
    return b"TAG" + body + bytes([genre])


audio = bytes(range(256))[:200]
put("id3v1", "untagged.mp3", audio)
put("id3v1", "v10.mp3", audio[:100] + tag(b"Song", b"Artist", b"Album", b"1999", b"note", 12))
put("id3v1", "v11_track.mp3",
    audio[:64] + tag(b"\xb8\xe8\xc3\xfb", b"\xb8\xe8\xca\xd6", b"", b"2008", b"c", 255, track=7))
put("id3v1", "tag_only.mp3", tag(b"T" * 30, b"A" * 30, b"B" * 30, b"2000", b"C" * 30, 147))
put("id3v1", "short.mp3", audio[:127])
put("id3v1", "spaces.mp3", tag(b"x   ", b"  ", b"", b"    ", b" " * 30, 0).replace(b"\0", b" "))

# --- list files and the saved list ---------------------------------------
lists = {
    "crlf.m3u": b"/music/a.mp3\r\n/music/Live/b.wma\r\n",
    "lf_no_last_end.m3u8": b"/music/a.mp3\n\n/music/\xe6\xad\x8c.mp3",
    "cr_only.ini": b"[list]\rfile=/x/y.mp3\r",
    "extm3u_bom.m3u8": b"\xef\xbb\xbf#EXTM3U\r\n#EXTINF:120,Title\r\nrel/a.mp3\r\n",
    "nul_inside.log": b"/a/1.mp3\r\n/a/2.mp3\r\n\0/a/3.mp3\r\n",
    "empty.log": b"",
    "gbk_and_broken.log": b"/m/\xb8\xe8.mp3\r\n/m/\xff\xfe.mp3\r\n\r\n",
}
for name, data in lists.items():
    put("list_file", name, data)
    put("saved_list", name, data)
