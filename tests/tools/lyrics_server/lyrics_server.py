#!/usr/bin/env python3
"""A lyrics server for tests, on 127.0.0.1 only.

Serves the .lrc files of a folder, each named "Artist - Title.lrc" (UTF-8);
the n-th file by name has the id 1000 + n. Prints "PORT <n>" on its first
line once it listens, logs one line per request to --log, and checks the
Code of every download with its own implementation of the check number.

  GET /dll/lyricsvr.dll?sh?Artist=<hex>&Title=<hex>&Flags=0   search
  GET /dll/lyricsvr.dll?dl?Id=<n>&Code=<c>                   download
  GET /_mode?search=<mode>&download=<mode>                    misbehave

Modes: ok, silent (never answers), trickle (one byte a second), huge
(100 MB), badutf8, status500, redirect (to itself, forever), badid (a
candidate whose id is not a number), oneline (a one-line answer).
"""
import argparse
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from xml.sax.saxutils import escape

MODES = {"search": "ok", "download": "ok"}
LOCK = threading.Lock()


def download_code(ident, text):
    data = text.encode("utf-8")
    mask = 0xFFFFFFFF
    u = ident & mask
    b0, b1, b2, b3 = u & 255, (u >> 8) & 255, (u >> 16) & 255, u >> 24
    B2 = b2 if b2 else (~b1) & 255
    B3 = b3 if b3 else (~b0) & 255
    t = (b0 << 24) | (B2 << 16) | (b1 << 8) | B3
    d = [x - 256 if x >= 128 else x for x in data]
    j = 0
    for k in range(len(d) - 1, -1, -1):
        j = ((j << (4 + k % 2)) + j + d[k]) & mask
    m = 0
    for k in range(len(d)):
        m = ((m << (3 + k % 2)) + m + d[k]) & mask
    r1 = t ^ j
    r2 = ((u | m) + r1) & mask
    r3 = ((t | m) * r2) & mask
    r4 = ((u ^ j) * r3) & mask
    return r4 - 2**32 if r4 >= 2**31 else r4


def squash(text):
    return "".join(c for c in text.lower() if c.isalnum())


def entries(root):
    names = sorted(n for n in os.listdir(root) if n.endswith(".lrc") and " - " in n)
    for index, name in enumerate(names):
        artist, title = name[:-4].split(" - ", 1)
        yield 1000 + index, artist, title, os.path.join(root, name)


def unhex(text):
    try:
        return bytes.fromhex(text).decode("utf-16-le")
    except ValueError:
        return None


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def log(self, outcome):
        line = "GET %s ua=%s accept=%s cookie=%s -> %s\n" % (
            self.path, self.headers.get("User-Agent"), self.headers.get("Accept"),
            self.headers.get("Cookie"), outcome)
        with LOCK:
            with open(self.server.log_path, "a", encoding="utf-8") as f:
                f.write(line)

    def answer(self, status, body, extra=()):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Set-Cookie", "session=abc123; Path=/")
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def misbehave(self, mode, good_body):
        """Answers in `mode`; returns False when the mode is "ok"."""
        if mode == "silent":
            time.sleep(60)
        elif mode == "trickle":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            for _ in range(1000):
                self.wfile.write(b"x")
                self.wfile.flush()
                time.sleep(1)
        elif mode == "huge":
            size = 100 * 1024 * 1024
            self.send_response(200)
            self.send_header("Content-Length", str(size))
            self.end_headers()
            chunk = b"y" * 65536
            for _ in range(size // len(chunk)):
                self.wfile.write(chunk)
        elif mode == "badutf8":
            self.answer(200, good_body.replace(b'artist="', b'artist="\xff\xfe'))
        elif mode == "status500":
            self.answer(500, b"internal error")
        elif mode == "redirect":
            self.answer(302, b"", [("Location", self.path)])
        else:
            return False
        return True

    def do_GET(self):
        try:
            self.route()
        except (BrokenPipeError, ConnectionResetError):
            self.log("client went away")

    def route(self):
        if self.path.startswith("/_mode?"):
            for item in self.path[len("/_mode?"):].split("&"):
                key, _, value = item.partition("=")
                if key in MODES:
                    MODES[key] = value
            self.log("mode %s" % MODES)
            return self.answer(200, b"ok")
        base = "/dll/lyricsvr.dll?"
        if not self.path.startswith(base):
            self.log("unknown path")
            return self.answer(404, b"not found")
        query = self.path[len(base):]
        if query.startswith("sh?"):
            return self.search(query[3:])
        if query.startswith("dl?"):
            return self.download(query[3:])
        self.log("unknown request")
        return self.answer(404, b"not found")

    def params(self, query):
        return dict(item.partition("=")[::2] for item in query.split("&"))

    def search(self, query):
        p = self.params(query)
        artist, title = unhex(p.get("Artist", "")), unhex(p.get("Title", ""))
        mode = MODES["search"]
        rows = []
        if artist is not None and title is not None and (artist or title):
            for ident, a, t, _ in entries(self.server.root):
                if squash(artist) in squash(a) and squash(title) in squash(t):
                    rows.append((str(ident), a, t))
        if mode == "badid":
            rows = [("x1", "A", "B")] + rows
        lines = ['<?xml version="1.0" encoding="UTF-8" ?>', "<result>"]
        lines += ['<lrc id="%s" artist="%s" title="%s"></lrc>' % (i, escape(a), escape(t))
                  for i, a, t in rows]
        lines.append("</result>")
        body = ("\r\n".join(lines) + "\r\n").encode("utf-8")
        if mode == "oneline":
            body = b"<result></result>"
        self.log("search artist=%r title=%r mode=%s rows=%d" % (artist, title, mode, len(rows)))
        if not self.misbehave(mode, body):
            self.answer(200, body)

    def download(self, query):
        p = self.params(query)
        mode = MODES["download"]
        self.log("download id=%s code=%s mode=%s" % (p.get("Id"), p.get("Code"), mode))
        if self.misbehave(mode, b""):
            return
        for ident, a, t, path in entries(self.server.root):
            if str(ident) == p.get("Id"):
                if str(download_code(ident, a + t)) != p.get("Code"):
                    self.log("bad code for %d" % ident)
                    return self.answer(403, b"bad code")
                with open(path, "rb") as f:
                    body = f.read()
                if mode == "badutf8":
                    body = body.replace(b"\n", b"\xff\n", 1)
                return self.answer(200, body)
        self.log("no such id")
        return self.answer(404, b"no such id")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.root = args.root
    server.log_path = args.log
    print("PORT %d" % server.server_address[1], flush=True)
    # Ends with its parent: the tests close our stdin when they are done.
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
