#!/usr/bin/python3
"""SMTP peers of the mail tests on loopback. Prints "READY <port>" once it listens and runs until
stdin closes (with --forever: until killed).

  smtp_peer.py real --mode plain|tls|starttls [--cert C --key K] [--user U --password P] --out DIR
      [--port N] [--forever]
      aiosmtpd; every mail received is written to DIR/<n>.json with envelope, decoded subject and
      body, and the raw message.
  smtp_peer.py script --scenario NAME
      a scripted server for the failure cases: greeting554, nostarttls, loginonly, rcpt550, closemid,
      clientcert (implicit TLS that demands a client certificate; needs --cert/--key/--ca),
      biggreeting (implicit TLS whose greeting is one record of about 5000 bytes);
      the hostile ones: endlessline (a greeting line that never ends), endlessreply (a multi-line
      greeting that never ends), trickle (one byte of the greeting every half second, for ever).
"""
import argparse
import asyncio
import email
import email.policy
import json
import os
import socket
import ssl
import sys
import threading


def wait_stdin_then_exit():
    try:
        sys.stdin.read()
    finally:
        os._exit(0)


def run_real(a):
    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult

    count = [0]

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
            count[0] += 1
            rec = {
                "from": envelope.mail_from,
                "to": envelope.rcpt_tos,
                "subject": str(msg["Subject"]),
                "body": msg.get_content(),
                "raw": envelope.content.decode("utf-8", "replace"),
                "tls": server.transport.get_extra_info("ssl_object") is not None,
                "login": session.authenticated,
            }
            tmp = os.path.join(a.out, f".{count[0]}.json")
            with open(tmp, "w", encoding="utf-8") as f:
                json.dump(rec, f, ensure_ascii=False)
            os.rename(tmp, os.path.join(a.out, f"{count[0]}.json"))
            return "250 OK"

    def auth(server, session, envelope, mechanism, data):
        ok = data.login.decode() == a.user and data.password.decode() == a.password
        return AuthResult(success=ok, handled=False)

    ctx = None
    if a.mode in ("tls", "starttls"):
        ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ctx.load_cert_chain(a.cert, a.key)
    kwargs = {}
    if a.user is not None:
        kwargs.update(authenticator=auth, auth_required=True, auth_require_tls=False)
    if a.mode == "starttls":
        kwargs.update(tls_context=ctx, require_starttls=True)
    port = a.port
    if not port:
        sock = socket.socket()
        sock.bind(("127.0.0.1", 0))
        port = sock.getsockname()[1]
        sock.close()
    ctl = Controller(Handler(), hostname="127.0.0.1", port=port,
                     ssl_context=ctx if a.mode == "tls" else None, server_kwargs=kwargs)
    ctl.start()
    print(f"READY {port}", flush=True)
    if a.forever:
        threading.Event().wait()
    wait_stdin_then_exit()


SCENARIOS = {
    # (greeting, ehlo reply, replies to later commands in order); None closes the connection.
    "greeting554": ["554 no service\r\n"],
    "nostarttls": ["220 hi\r\n", "250-localhost\r\n250 AUTH PLAIN\r\n"],
    "loginonly": ["220 hi\r\n", "250-localhost\r\n250 AUTH LOGIN\r\n"],
    "rcpt550": ["220 hi\r\n", "250-localhost\r\n250 8BITMIME\r\n", "250 ok\r\n", "550 no such user\r\n"],
    "closemid": ["220 hi\r\n", "250-localhost\r\n250-PIPELINING\r\n"],
}


def serve_script(conn, name):
    f = conn.makefile("rb")
    replies = list(SCENARIOS[name])
    conn.sendall(replies.pop(0).encode())
    while replies:
        line = f.readline()
        if not line:
            return
        reply = replies.pop(0)
        if line.upper().startswith(b"QUIT"):
            return
        conn.sendall(reply.encode())
    # the last reply of "closemid" is cut: the connection ends in the middle of it


def serve_hostile(conn, name):
    """Sends until the client goes away."""
    try:
        if name == "endlessline":
            conn.sendall(b"220 ")
            chunk = b"x" * 65536
            while True:
                conn.sendall(chunk)
        elif name == "endlessreply":
            chunk = b"".join(b"220-" + b"y" * 70 + b"\r\n" for _ in range(1000))
            while True:
                conn.sendall(chunk)
        else:  # trickle
            conn.sendall(b"2")
            while True:
                threading.Event().wait(0.5)
                conn.sendall(b"2")
    except OSError:
        pass
    finally:
        conn.close()


HOSTILE = ("endlessline", "endlessreply", "trickle")


def run_script(a):
    srv = socket.socket()
    srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    srv.bind(("127.0.0.1", 0))
    srv.listen(4)
    ctx = None
    greeting = b"220 hi\r\n"
    if a.scenario in ("clientcert", "biggreeting"):
        ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ctx.load_cert_chain(a.cert, a.key)
    if a.scenario == "clientcert":
        ctx.verify_mode = ssl.CERT_REQUIRED
        ctx.load_verify_locations(a.ca)
    if a.scenario == "biggreeting":
        greeting = b"".join(b"220-" + b"x" * 96 + b"\r\n" for _ in range(50)) + b"220 ok\r\n"
    print(f"READY {srv.getsockname()[1]}", flush=True)
    threading.Thread(target=wait_stdin_then_exit, daemon=True).start()
    while True:
        conn, _ = srv.accept()
        if a.scenario in HOSTILE:
            threading.Thread(target=serve_hostile, args=(conn, a.scenario), daemon=True).start()
            continue
        try:
            if ctx:
                try:
                    tls = ctx.wrap_socket(conn, server_side=True)
                    tls.sendall(greeting)
                    tls.recv(16)
                    tls.close()
                except (ssl.SSLError, OSError):
                    pass
            else:
                serve_script(conn, a.scenario)
        except OSError:
            pass
        finally:
            conn.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("kind", choices=["real", "script"])
    p.add_argument("--mode", default="plain")
    p.add_argument("--scenario")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--ca")
    p.add_argument("--user")
    p.add_argument("--password")
    p.add_argument("--out")
    p.add_argument("--port", type=int, default=0)
    p.add_argument("--forever", action="store_true", help="run until killed, whatever stdin does")
    a = p.parse_args()
    run_real(a) if a.kind == "real" else run_script(a)


if __name__ == "__main__":
    main()
