"""A plain static web host for the browser test: serves a folder on 127.0.0.1, reads a
request's path as bytes (%E4 is the byte E4, "+" stays "+"), sends a folder's index.html and
redirects a folder's address without "/" as static hosts do. Prints the port, then serves."""
import http.server
import os
import sys
import urllib.parse

ROOT = os.fsencode(os.path.abspath(sys.argv[1]))


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        raw = self.path.split("?", 1)[0].split("#", 1)[0]
        parts = [urllib.parse.unquote_to_bytes(p) for p in raw.split("/") if p]
        if any(p in (b".", b"..") or b"/" in p for p in parts):
            return self.send_error(404)
        path = os.path.join(ROOT, *parts) if parts else ROOT
        if os.path.isdir(path):
            if not raw.endswith("/"):
                self.send_response(301)
                self.send_header("Location", raw + "/")
                self.end_headers()
                return
            path = os.path.join(path, b"index.html")
        if not os.path.isfile(path):
            return self.send_error(404)
        with open(path, "rb") as f:
            body = f.read()
        self.send_response(200)
        kind = "text/html" if path.endswith((b".html", b".htm")) else "application/octet-stream"
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
