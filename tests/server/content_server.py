#!/usr/bin/env python3
"""A small content server for tests: serves a folder on 127.0.0.1 and can misbehave.

Prints "PORT <n>" on its first line of output once it listens, and exits when its standard
input closes, so a test that dies cannot leave it behind.

Misbehaviour is chosen per request, either by a path prefix:
  /_slow/<ms>/rest     wait, then serve /rest
  /_hang/rest          never answer
  /_status/<code>/rest answer that status
  /_cut/<n>/rest       announce the whole length of /rest, send n bytes, close
  /_corrupt/rest       serve /rest with every byte changed (same length)
or by a rules file (--rules, JSON, read again on each request) mapping a path, or a prefix
ending in "*", to {"mode": ..., "ms": ..., "status": ..., "bytes": ..., "length": ...,
"file": "other/path", "text": "...", "to": "/path"}. Modes:
  slow      wait "ms", then serve the file
  hang      accept the request and never answer
  status    answer "status" with a short text
  cut       announce the file's length, send "bytes" of it, close
  corrupt   the file with every byte changed (same length)
  file      another file's bytes ("file")
  text      200 with "text"
  trickle   the file, "bytes" (1) at a time every "ms" (100)
  endless   200 without a length, bytes without end
  huge      announce "length" (1 TiB) and send bytes without end
  gzipbomb  "Content-Encoding: gzip" whose body inflates to "bytes" (1 GiB) of zeros
  redirect  302 to "to" (the same path: a loop)
  portal    200 with a login page, whatever was asked (a captive portal)
Every request path is appended to the --log file.
"""

import argparse
import http.server
import json
import os
import sys
import threading
import time
import urllib.parse
import zlib


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--rules")
    p.add_argument("--log")
    return p.parse_args()


ARGS = parse_args()
ROOT = os.path.realpath(ARGS.root)
LOG_LOCK = threading.Lock()
STOP = threading.Event()


def load_rules():
    if not ARGS.rules or not os.path.exists(ARGS.rules):
        return {}
    try:
        with open(ARGS.rules, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def find_rule(path):
    rules = load_rules()
    if path in rules:
        return rules[path]
    for key, rule in rules.items():
        if key.endswith("*") and path.startswith(key[:-1]):
            return rule
    return None


def split_prefix(path):
    """Returns (mode, argument, rest) for a misbehaviour prefix, or (None, None, path)."""
    parts = path.split("/", 3)
    if len(parts) >= 3 and parts[1] in ("_hang", "_corrupt"):
        return parts[1][1:], None, "/" + "/".join(parts[2:])
    if len(parts) >= 4 and parts[1] in ("_slow", "_status", "_cut"):
        return parts[1][1:], parts[2], "/" + parts[3]
    return None, None, path


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self, path):
        if ARGS.log:
            with LOG_LOCK, open(ARGS.log, "a", encoding="utf-8") as f:
                f.write(path + "\n")

    def file_bytes(self, rel):
        full = os.path.realpath(os.path.join(ROOT, rel.lstrip("/")))
        if full != ROOT and not full.startswith(ROOT + os.sep):
            return None
        if not os.path.isfile(full):
            return None
        with open(full, "rb") as f:
            return f.read()

    def send_body(self, status, body, length=None, content_type="application/octet-stream"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body) if length is None else length))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)
            self.wfile.flush()

    def serve(self, rel, mode=None, arg=None, rule=None):
        rule = rule or {}
        if mode == "slow":
            time.sleep(int(arg if arg is not None else rule.get("ms", 1000)) / 1000.0)
        if mode == "hang":
            STOP.wait(600)
            self.close_connection = True
            return
        if mode == "status":
            code = int(arg if arg is not None else rule.get("status", 500))
            self.send_body(code, ("status %d\n" % code).encode(), content_type="text/plain")
            return
        if mode == "text":
            self.send_body(200, rule.get("text", "").encode("utf-8"), content_type="text/plain")
            return
        if mode == "portal":
            page = b"<!DOCTYPE html><html><head><title>Sign in</title></head><body>" \
                   b"<form action='/login'>Accept the terms to use this network</form></body></html>\n"
            self.send_body(200, page, content_type="text/html")
            return
        if mode == "redirect":
            self.send_response(302)
            self.send_header("Location", rule.get("to", self.path))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if mode in ("endless", "huge"):
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            if mode == "huge":
                self.send_header("Content-Length", str(int(rule.get("length", 1 << 40))))
            else:
                self.send_header("Connection", "close")
                self.close_connection = True
            self.end_headers()
            self.stream(lambda: b"\0" * 65536)
            return
        if mode == "gzipbomb":
            self.send_gzip_bomb(int(rule.get("bytes", 1 << 30)))
            return
        body = self.file_bytes(rule["file"] if mode == "file" else rel)
        if body is None:
            self.send_body(404, b"not found\n", content_type="text/plain")
            return
        if mode == "cut":
            n = int(arg if arg is not None else rule.get("bytes", len(body) // 2))
            self.send_body(200, body[:n], length=len(body))
            self.close_connection = True
            return
        if mode == "corrupt":
            body = bytes(b ^ 0x5A for b in body)
        if mode == "trickle":
            self.send_trickle(body, int(rule.get("bytes", 1)), int(rule.get("ms", 100)))
            return
        self.send_body(200, body)

    def stream(self, chunk):
        """Sends chunks until the client goes away or the server stops."""
        while not STOP.is_set():
            self.wfile.write(chunk())
            self.wfile.flush()

    def send_trickle(self, body, step, ms):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        for i in range(0, len(body), max(1, step)):
            if STOP.wait(ms / 1000.0):
                return
            self.wfile.write(body[i:i + max(1, step)])
            self.wfile.flush()

    def send_gzip_bomb(self, size):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Connection", "close")
        self.close_connection = True
        self.end_headers()
        packer = zlib.compressobj(9, zlib.DEFLATED, 31)
        zeros = b"\0" * (1 << 20)
        left = size
        while left > 0 and not STOP.is_set():
            n = min(left, len(zeros))
            self.wfile.write(packer.compress(zeros[:n]))
            left -= n
        self.wfile.write(packer.flush())
        self.wfile.flush()

    def do_GET(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        self.record(path)
        mode, arg, rest = split_prefix(path)
        rule = None
        if mode is None:
            rule = find_rule(path)
            if rule is not None:
                mode = rule.get("mode")
        try:
            self.serve(rest, mode, arg, rule)
        except (BrokenPipeError, ConnectionResetError):
            pass

    do_HEAD = do_GET


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


def watch_stdin(server):
    try:
        while sys.stdin.buffer.read(4096):
            pass
    except OSError:
        pass
    STOP.set()
    os._exit(0)


def main():
    server = Server(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.server_address[1], flush=True)
    threading.Thread(target=watch_stdin, args=(server,), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
