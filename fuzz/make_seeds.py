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

# --- the tag editor: files as above, and boxes split at line feeds ----------
put("tag_editor", "v11_gbk.mp3",
    audio[:64] + tag(b"\xb8\xe8\xc3\xfb", b"\xff\xfe", b"a\0b", b"2008", b"c", 200, track=7))
put("tag_editor", "short.mp3", audio[:127])
put("tag_editor", "boxes_gbk.txt", "  艺术家 \n中文歌曲中文歌曲中文歌曲中文歌曲\na\n19999\n€ note\n0x1F".encode())
put("tag_editor", "boxes_refused.txt", "a🎵\nǹ\n\n\n\n-3".encode())
put("tag_editor", "boxes_track.txt", b"\n\n\n\n\n 300")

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

# --- the device's open and probe path (WAV headers) ------------------------
def wav(rate, channels, bits, align, data, claimed=None, fmt_tag=1):
    """A canonical PCM WAV; the data size field says `claimed` (default: the data's)."""
    size = len(data) if claimed is None else claimed
    fmt = struct.pack("<HHIIHH", fmt_tag, channels, rate, (rate * align) % 2**32, align, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", 16) + fmt + b"data" + struct.pack("<I", size)
    return b"RIFF" + struct.pack("<I", (len(body) + size) % 2**32) + body + data


noise = bytes((i * 73 + 41) % 256 for i in range(512))
put("media_open", "pcm16_stereo.wav", wav(44100, 2, 16, 4, noise))
put("media_open", "pcm8_mono_8k.wav", wav(8000, 1, 8, 1, noise[:300]))
put("media_open", "rate1.wav", wav(1, 1, 8, 1, noise[:317]))
put("media_open", "rate1g_claims_4g.wav", wav(999999999, 1, 8, 1, noise[:256], claimed=0xFFFFFFF0))
put("media_open", "channels300.wav", wav(44100, 300, 16, 600, noise[:600]))
put("media_open", "align64k.wav", wav(44100, 1, 8, 65535, noise[:500]))
put("media_open", "float32.wav", wav(48000, 2, 32, 8, noise[:256], fmt_tag=3))

# --- lyrics server search answers ----------------------------------------
head = b'<?xml version="1.0" encoding="UTF-8" ?>\r\n<result>\r\n'
answers = {
    "two_rows.xml": head + b'<lrc id="5" artist="A&amp;B" title="C"></lrc>\r\n'
    + '<lrc id="1001" artist="周杰伦" title="稻香（Live）"></lrc>\r\n'.encode() + b"</result>\r\n",
    "empty_list.xml": head + b"</result>\r\n",
    "one_line.xml": b"<result></result>",
    "broken_markers.xml": head + b'<lrc id="7" title="T"></lrc>\r\n<lrc id="x" artist="A"\r\n'
    b"garbage\r\n</result>",
    "not_utf8_lf.xml": head.replace(b"\r\n", b"\n") + b'<lrc id="-3" artist="\xff\xfe" title="\xe4\xb8">'
    b"</lrc>\n</result>\n",
    "cr_only.xml": b'decl\rstart\r  <lrc id="2147483647" artist="x" title="&AMP;amp;"></lrc>\t\rend\r',
}
for name, data in answers.items():
    put("search_answer", name, data)

# --- the about picture's JPEG decoder --------------------------------------
# Hand-built pictures whose every block is flat: one Huffman code for DC
# difference 0 and one for end-of-block, so each block costs two bits.


def segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


def jpeg(width, height, components, sampling=0x11, progressive=False, restart=0):
    dqt = segment(0xDB, b"\x00" + bytes([1] * 64))
    comps = b"".join(bytes([i + 1, sampling if i == 0 else 0x11, 0]) for i in range(components))
    sof = segment(0xC2 if progressive else 0xC0,
                  struct.pack(">BHHB", 8, height, width, components) + comps)
    one_code = bytes([1] + [0] * 15)
    dht = segment(0xC4, b"\x00" + one_code + b"\x00") + segment(0xC4, b"\x10" + one_code + b"\x00")
    dri = segment(0xDD, struct.pack(">H", restart)) if restart else b""
    h = sampling >> 4 if components > 1 else 1
    v = sampling & 0xF if components > 1 else 1
    mcus = -(-width // (8 * h)) * -(-height // (8 * v))
    blocks_per_mcu = h * v + (components - 1) if components > 1 else 1

    def scan(ids, ss, se, bits_per_block):
        header = bytes([len(ids)]) + b"".join(bytes([i, 0x00]) for i in ids) + bytes([ss, se, 0])
        per_mcu = blocks_per_mcu if len(ids) > 1 or components == 1 else 1
        count = mcus if len(ids) > 1 or components == 1 else -(-width // 8) * -(-height // 8)
        data = b""
        if restart:
            for m in range(count):
                bits = per_mcu * bits_per_block
                data += b"\x00" * (bits // 8) + (bytes([0xFF >> (bits % 8)]) if bits % 8 else b"")
                if m != count - 1:
                    data += bytes([0xFF, 0xD0 + m % 8])
        else:
            bits = count * per_mcu * bits_per_block
            data = b"\x00" * (bits // 8) + (bytes([0xFF >> (bits % 8)]) if bits % 8 else b"")
        return segment(0xDA, header) + data

    ids = list(range(1, components + 1))
    if progressive:
        scans = scan(ids, 0, 0, 1) + b"".join(scan([i], 1, 63, 1) for i in ids)
    else:
        scans = scan(ids, 0, 63, 2)
    return b"\xFF\xD8" + dqt + sof + dht + dri + scans + b"\xFF\xD9"


put("about_jpeg", "grey_8x8.jpg", jpeg(8, 8, 1))
put("about_jpeg", "colour_16x16.jpg", jpeg(16, 16, 3))
put("about_jpeg", "colour_420_16x16.jpg", jpeg(16, 16, 3, sampling=0x22))
put("about_jpeg", "restarts_16x16.jpg", jpeg(16, 16, 3, restart=1))
put("about_jpeg", "progressive_grey_8x8.jpg", jpeg(8, 8, 1, progressive=True))
put("about_jpeg", "progressive_colour_16x8.jpg", jpeg(16, 8, 3, progressive=True))
put("about_jpeg", "truncated.jpg", jpeg(16, 16, 3)[:-6])

# --- lyrics files ------------------------------------------------------------
lyrics = {
    "gbk.lrc": "[ti:月光之歌]\r\n[ar:歌手]\r\n[00:01.00]你好\r\n[00:02.00][00:04.50]世界\r\n"
               "[00:03.00]\r\n[00:05.00]下一行\r\n".encode("gbk"),
    "utf8.lrc": "[00:01.00]你好\n[00:02.00]\n[00:03.00]世界 𠀀\n".encode("utf-8"),
    "utf8_bom.lrc": b"\xef\xbb\xbf[00:01.00]x\r\n[offset:500]\r\n",
    "odd_tags.lrc": b"[01:02.500]Hi\r[01:02]Hello\rHello world lyric\r[00:12.34]abc]\r[ti:x]\r",
    "bare_last.lrc": b"[00:01.00]a\r\n[03:00.00]",
    "utf16.lrc": "\ufeff[00:01.00]x\r\n".encode("utf-16-le"),
    "only_bracket.lrc": b"]",
    "many_brackets.lrc": b"]" * 200 + b"text" + b"]" * 30 + b"x" * 40,
    "euro_and_broken.lrc": b"[00:01.00]\x80 \xff\xfe \xa8\xbf\r\n",
    "empty.lrc": b"",
}
for name, data in lyrics.items():
    put("lrc_loader", name, data)
