"""A small HTTP server for the download tests: serves one folder on 127.0.0.1.

Prints the port it listens on as its first line, then serves until stopped.
Each request's path is appended to the request log. Options:
  --throttle NAME   sends the file of that name slowly (1 KiB each 0.1 s)
  --redirect PATH   answers PATH with a 302 to the same server's root
"""

import argparse
import http.server
import os
import sys
import time
import urllib.parse

THROTTLE_CHUNK = 1024
THROTTLE_PAUSE = 0.1


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    log_path = ""
    throttled = set()
    redirected = set()

    def log_message(self, *args):
        pass

    def note_request(self):
        with open(self.log_path, "a", encoding="utf-8") as log:
            log.write(self.path + "\n")

    def local_file(self, path):
        parts = [urllib.parse.unquote(part) for part in path.split("/") if part]
        if any(part in (".", "..") or "/" in part for part in parts):
            return None
        local = os.path.join(self.root, *parts)
        return local if os.path.isfile(local) else None

    def do_GET(self):
        self.note_request()
        path = urllib.parse.urlsplit(self.path).path
        if path in self.redirected:
            self.send_response(302)
            self.send_header("Location", "/")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        local = self.local_file(path)
        if local is None:
            self.send_error(404)
            return
        with open(local, "rb") as source:
            body = source.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if os.path.basename(local) in self.throttled:
            for start in range(0, len(body), THROTTLE_CHUNK):
                self.wfile.write(body[start:start + THROTTLE_CHUNK])
                self.wfile.flush()
                time.sleep(THROTTLE_PAUSE)
        else:
            self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("log")
    parser.add_argument("--throttle", action="append", default=[])
    parser.add_argument("--redirect", action="append", default=[])
    arguments = parser.parse_args()
    Handler.root = arguments.root
    Handler.log_path = arguments.log
    Handler.throttled = set(arguments.throttle)
    Handler.redirected = set(arguments.redirect)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    sys.exit(0)


if __name__ == "__main__":
    main()
