#!/usr/bin/env python3
"""Serves the browser build's site on localhost: scripts/web_server.py SITE [--port N] [--log]

Picks a free port unless one is given and prints the address on its first line. Files go out
gzip-compressed to browsers that accept it, as a real host would send them, and are checked
again on every load (no-cache, answered "not modified" when unchanged), so a new build is seen at
once. --log prints each answer's path and the bytes sent, for measuring what a visit downloads."""
import argparse
import email.utils
import gzip
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".wnd": "application/octet-stream",
}
COMPRESSED = {".html", ".js", ".css", ".wasm", ".data", ".webmanifest"}


class Site(http.server.BaseHTTPRequestHandler):
    root = "."
    log = False
    packed = {}  # path -> (mtime, gzip bytes)

    def log_message(self, fmt, *args):  # quiet: the game's page is the interesting part
        pass

    def do_GET(self):
        self.serve(body=True)

    def do_HEAD(self):
        self.serve(body=False)

    def serve(self, body):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        file = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        if not file.startswith(os.path.realpath(self.root) + os.sep) or not os.path.isfile(file):
            self.send_error(404)
            return
        ext = os.path.splitext(file)[1]
        mtime = os.path.getmtime(file)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.send_header("Cache-Control", "no-cache")
                    self.end_headers()
                    self.note(path, 0)
                    return
            except (TypeError, ValueError):
                pass
        with open(file, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Last-Modified", email.utils.formatdate(mtime, usegmt=True))
        if ext in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", ""):
            kept = self.packed.get(file)
            if not kept or kept[0] != mtime:
                kept = (mtime, gzip.compress(data, 9))
                self.packed[file] = kept
            data = kept[1]
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if body:
            self.wfile.write(data)
        self.note(path, len(data) if body else 0)

    def note(self, path, sent):
        if self.log:
            print(f"{path} {sent}", file=sys.stderr, flush=True)


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build on localhost")
    parser.add_argument("site", help="the site folder, e.g. build/web/site")
    parser.add_argument("--port", type=int, default=0, help="port (default: a free one)")
    parser.add_argument("--log", action="store_true", help="print each answer's path and bytes sent")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        print(f"web_server: no index.html in {args.site}; build the web preset first", file=sys.stderr)
        return 2
    Site.root = args.site
    Site.log = args.log
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Site)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
