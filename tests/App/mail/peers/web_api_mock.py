#!/usr/bin/python3
"""A loopback HTTPS stand-in for the web mail API of the mail tests. Prints "READY <port>" once it
listens and runs until stdin closes.

  web_api_mock.py --cert C --key K --script FILE --log FILE

FILE (JSON) maps a request path to the answers it gets in order, each {"status": N, "body": "..."};
the last answer repeats; {"endless": "body"} answers 200 with a body that never ends, {"endless":
"headers"} with header lines that never end. Every request is appended to the log as one JSON line: path, headers, body.
"""
import argparse
import http.server
import json
import os
import ssl
import sys
import threading


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--script")
    p.add_argument("--log")
    a = p.parse_args()
    with open(a.script, encoding="utf-8") as f:
        script = json.load(f)
    lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(length).decode("utf-8", "replace")
            path = self.path.split("?")[0]
            with lock:
                with open(a.log, "a", encoding="utf-8") as f:
                    f.write(json.dumps({"path": path, "headers": dict(self.headers.items()), "body": body}) + "\n")
                answers = script.get(path) or [{"status": 404, "body": ""}]
                answer = answers.pop(0) if len(answers) > 1 else answers[0]
            if "endless" in answer:
                self.endless(answer["endless"])
                return
            data = answer.get("body", "").encode()
            self.send_response(answer["status"])
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def endless(self, what):
            self.close_connection = True
            try:
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                if what == "headers":
                    line = b"X-Filler: " + b"z" * 1000 + b"\r\n"
                    self.end_headers = lambda: None
                    self.flush_headers()
                    while True:
                        self.wfile.write(line * 64)
                self.end_headers()
                chunk = b"[" * 65536
                while True:
                    self.wfile.write(chunk)
            except OSError:
                pass

        def log_message(self, *args):
            pass

    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(a.cert, a.key)
    httpd.socket = ctx.wrap_socket(httpd.socket, server_side=True)
    print(f"READY {httpd.server_address[1]}", flush=True)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    try:
        sys.stdin.read()
    finally:
        os._exit(0)


if __name__ == "__main__":
    main()
