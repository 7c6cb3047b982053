# A small SMTP server for the tests, on 127.0.0.1, written on the standard
# library alone (socketserver, socket, ssl, threading).
#
# Each accepted message is stored in the folder as <n>.eml (the data as
# received, dot-unstuffed) and <n>.env (the envelope: "FROM <address>" then
# one "RCPT <address>" line per recipient).
#
#   smtp_server.py FOLDER [--auth USER:PASSWORD] [--cert CERT --key KEY]
#                         [--implicit-tls] [--mode normal|refuse-data|close-in-data|silent]
#
# --auth          AUTH PLAIN and LOGIN are offered; MAIL before a good logon
#                 is refused with 530.
# --cert/--key    STARTTLS is offered (or, with --implicit-tls, the
#                 connection is encrypted from its first byte).
# --mode          refuse-data: the end of the data is answered with 554;
#                 close-in-data: the connection is closed after the first
#                 line of the data; silent: the greeting never comes.
import base64
import os
import socket
import socketserver
import ssl
import sys
import threading
import time

sys.dont_write_bytecode = True   # nothing written beside the sources
import testserver  # noqa: E402  (beside this script)

parser = testserver.parser(tls=True)
parser.add_argument("--auth")
parser.add_argument("--implicit-tls", action="store_true")
parser.add_argument("--mode", default="normal")
args = parser.parse_args()
tls = testserver.tls_context(args)

counter_lock = threading.Lock()
counter = [0]


def store(sender, recipients, data):
    with counter_lock:
        counter[0] += 1
        n = counter[0]
    base = os.path.join(args.folder, str(n))
    with open(base + ".eml.part", "wb") as f:
        f.write(data)
    with open(base + ".env", "w") as f:
        f.write("FROM %s\n" % sender)
        for r in recipients:
            f.write("RCPT %s\n" % r)
    os.replace(base + ".eml.part", base + ".eml")


def address_of(argument):
    start = argument.find("<")
    end = argument.find(">", start + 1)
    if start < 0 or end < 0:
        return argument.split(":", 1)[-1].strip()
    return argument[start + 1:end]


class Handler(socketserver.BaseRequestHandler):
    def setup(self):
        self.sock = self.request
        if args.implicit_tls and tls:
            self.sock = tls.wrap_socket(self.sock, server_side=True)
        self.reader = self.sock.makefile("rb")
        self.encrypted = args.implicit_tls

    def send(self, line):
        self.sock.sendall(line.encode("ascii") + b"\r\n")

    def line(self):
        raw = self.reader.readline(100000)
        if not raw:
            raise ConnectionError("closed")
        return raw.rstrip(b"\r\n")

    def handle(self):
        try:
            self.session()
        except (ConnectionError, OSError, ssl.SSLError):
            pass

    def session(self):
        if args.mode == "silent":
            time.sleep(600)
            return
        self.send("220 localhost test SMTP ready")
        authed = not args.auth
        sender = None
        recipients = []
        while True:
            text = self.line().decode("latin-1")
            verb = text[:4].upper()
            if verb in ("EHLO", "HELO"):
                lines = ["localhost"]
                if tls and not self.encrypted:
                    lines.append("STARTTLS")
                if args.auth:
                    lines.append("AUTH PLAIN LOGIN")
                for i, l in enumerate(lines):
                    self.send(("250 " if i == len(lines) - 1 else "250-") + l)
            elif verb == "STAR" and tls and not self.encrypted:
                self.send("220 Ready to start TLS")
                self.sock = tls.wrap_socket(self.sock, server_side=True)
                self.reader = self.sock.makefile("rb")
                self.encrypted = True
            elif verb == "AUTH":
                parts = text.split()
                mech = parts[1].upper() if len(parts) > 1 else ""
                if mech == "PLAIN":
                    if len(parts) > 2:
                        token = parts[2]
                    else:
                        self.send("334 ")
                        token = self.line().decode("latin-1")
                    fields = base64.b64decode(token).split(b"\0")
                    given = (fields[1] + b":" + fields[2]).decode("latin-1") if len(fields) == 3 else ""
                elif mech == "LOGIN":
                    if len(parts) > 2:
                        user = base64.b64decode(parts[2])
                    else:
                        self.send("334 VXNlcm5hbWU6")
                        user = base64.b64decode(self.line())
                    self.send("334 UGFzc3dvcmQ6")
                    password = base64.b64decode(self.line())
                    given = (user + b":" + password).decode("latin-1")
                else:
                    self.send("504 5.5.4 Unrecognised authentication type")
                    continue
                if args.auth and given == args.auth:
                    authed = True
                    self.send("235 2.7.0 Authentication successful")
                else:
                    self.send("535 5.7.8 Authentication credentials invalid")
            elif verb == "MAIL":
                if not authed:
                    self.send("530 5.7.0 Authentication required")
                    continue
                sender = address_of(text)
                recipients = []
                self.send("250 OK")
            elif verb == "RCPT":
                recipients.append(address_of(text))
                self.send("250 OK")
            elif verb == "DATA":
                if sender is None or not recipients:
                    self.send("503 5.5.1 Bad sequence of commands")
                    continue
                self.send("354 End data with <CR><LF>.<CR><LF>")
                data = bytearray()
                first = True
                while True:
                    raw = self.reader.readline(1000000)
                    if not raw:
                        raise ConnectionError("closed in data")
                    if first and args.mode == "close-in-data":
                        self.sock.shutdown(socket.SHUT_RDWR)
                        self.sock.close()
                        return
                    first = False
                    if raw in (b".\r\n", b".\n"):
                        break
                    if raw.startswith(b"."):
                        raw = raw[1:]
                    data += raw
                if args.mode == "refuse-data":
                    self.send("554 5.6.0 Message refused by the test server")
                else:
                    store(sender, recipients, bytes(data))
                    self.send("250 OK queued")
                sender = None
                recipients = []
            elif verb == "RSET":
                sender = None
                recipients = []
                self.send("250 OK")
            elif verb == "NOOP":
                self.send("250 OK")
            elif verb == "QUIT":
                self.send("221 Bye")
                return
            else:
                self.send("500 5.5.2 Command not recognised")


testserver.serve(Handler, "SMTP test server")
