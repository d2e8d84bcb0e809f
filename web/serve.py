#!/usr/bin/env python3
"""Serves the browser build. On 127.0.0.1 unless --lan asks for every address of this machine
(so that a phone on the same network can open the page); the address is printed."""
import argparse
import functools
import http.server
import os
import socket
import subprocess
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def end_headers(self):
        # The service worker decides what is kept; the browser's own cache must not hide a new build.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if self.server.verbose:
            super().log_message(fmt, *args)


def lan_addresses():
    try:
        out = subprocess.run(["hostname", "-I"], capture_output=True, text=True, timeout=5).stdout.split()
    except (OSError, subprocess.SubprocessError):
        out = []
    if not out:
        try:
            out = sorted({info[4][0] for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET)})
        except OSError:
            out = []
    return [a for a in out if ":" not in a and not a.startswith("127.")]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=8080, help="port to listen on (0: any free one)")
    parser.add_argument("--lan", action="store_true", help="listen on the local network too, not only 127.0.0.1")
    parser.add_argument("--dir", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "web"))
    parser.add_argument("--verbose", action="store_true", help="print every request")
    args = parser.parse_args()
    if not 0 <= args.port <= 65535:
        parser.error("--port takes 0 to 65535")
    folder = os.path.abspath(args.dir)
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print(f"web-serve: {folder} has no index.html; run make web first", file=sys.stderr)
        return 1

    host = "0.0.0.0" if args.lan else "127.0.0.1"
    try:
        server = http.server.ThreadingHTTPServer((host, args.port), functools.partial(Handler, directory=folder))
    except OSError as error:
        print(f"web-serve: cannot listen on {host}:{args.port}: {error.strerror}", file=sys.stderr)
        return 1
    server.verbose = args.verbose
    port = server.server_address[1]
    print(f"serving the game at http://127.0.0.1:{port}/", flush=True)
    if args.lan:
        addresses = lan_addresses()
        for address in addresses:
            print(f"on the local network: http://{address}:{port}/", flush=True)
        if not addresses:
            print("no local network address found; listening on all of them", flush=True)
        print("(over plain http a phone starts the game but keeps no offline copy: browsers allow that only "
              "on 127.0.0.1 or over https)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
