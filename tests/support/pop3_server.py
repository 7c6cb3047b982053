# A small POP3 server for the tests, on 127.0.0.1, written on the standard
# library alone (socketserver, socket, ssl, threading).
#
# It serves the .eml files of a folder, in name order, as the mailbox of one
# user; each message's unique id is its file name without ".eml". Messages
# deleted with DELE are removed from the folder at QUIT, as a real server
# commits them; every deletion is also logged to the file "deleted.log"
# beside them (one unique id a line), and every command to "commands.log".
#
#   pop3_server.py FOLDER [--auth USER:PASSWORD] [--cert CERT --key KEY]
#                         [--mode normal|refuse-logon|drop-in-retr|silent|silent-after-logon]
#
# --cert/--key   the connection is encrypted from its first byte (pop3s).
# --mode         refuse-logon: PASS is answered "-ERR [AUTH] Logon refused by
#                the test server"; drop-in-retr: RETR sends half of the
#                message and closes the connection; silent: the greeting
#                never comes; silent-after-logon: STAT is never answered.
import os
import socketserver
import ssl
import sys
import threading
import time

sys.dont_write_bytecode = True   # nothing written beside the sources
import testserver  # noqa: E402  (beside this script)

parser = testserver.parser(tls=True)
parser.add_argument("--auth", default="user:secret")
parser.add_argument("--mode", default="normal")
args = parser.parse_args()
tls = testserver.tls_context(args)

lock = threading.Lock()


def log(name, line):
    with lock:
        with open(os.path.join(args.folder, name), "a") as f:
            f.write(line + "\n")


def mailbox():
    names = sorted(n for n in os.listdir(args.folder) if n.endswith(".eml"))
    out = []
    for n in names:
        with open(os.path.join(args.folder, n), "rb") as f:
            data = f.read()
        # Lines end in CR LF on the wire.
        data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
        out.append((n[:-4], n, data))
    return out


class Handler(socketserver.BaseRequestHandler):
    def setup(self):
        self.sock = self.request
        if tls:
            self.sock = tls.wrap_socket(self.sock, server_side=True)
        self.reader = self.sock.makefile("rb")

    def send(self, line):
        self.sock.sendall(line.encode("latin-1") + b"\r\n")

    def line(self):
        raw = self.reader.readline(100000)
        if not raw:
            raise ConnectionError("closed")
        return raw.rstrip(b"\r\n").decode("latin-1")

    def handle(self):
        try:
            self.session()
        except (ConnectionError, OSError, ssl.SSLError):
            pass

    def number(self, arg, box, deleted):
        try:
            n = int(arg)
        except ValueError:
            return None
        if n < 1 or n > len(box) or n in deleted:
            return None
        return n

    def session(self):
        if args.mode == "silent":
            time.sleep(600)
            return
        self.send("+OK test POP3 server ready")
        user = None
        authed = False
        box = []
        deleted = set()
        while True:
            text = self.line()
            parts = text.split(" ", 1)
            verb = parts[0].upper()
            arg = parts[1].strip() if len(parts) > 1 else ""
            log("commands.log", verb if verb != "PASS" else "PASS ****")
            if verb == "CAPA":
                self.send("+OK")
                for c in ("USER", "UIDL", "TOP"):
                    self.send(c)
                self.send(".")
            elif verb == "USER":
                user = arg
                self.send("+OK")
            elif verb == "PASS":
                if args.mode == "refuse-logon" or "%s:%s" % (user, arg) != args.auth:
                    self.send("-ERR [AUTH] Logon refused by the test server")
                else:
                    authed = True
                    box = mailbox()
                    self.send("+OK logged on")
            elif verb == "QUIT":
                for n in sorted(deleted):
                    uid, name, _ = box[n - 1]
                    try:
                        os.remove(os.path.join(args.folder, name))
                    except OSError:
                        pass
                    log("deleted.log", uid)
                self.send("+OK bye")
                return
            elif not authed:
                self.send("-ERR log on first")
            elif verb == "STAT":
                if args.mode == "silent-after-logon":
                    time.sleep(600)
                    return
                live = [m for i, m in enumerate(box, 1) if i not in deleted]
                self.send("+OK %d %d" % (len(live), sum(len(m[2]) for m in live)))
            elif verb in ("LIST", "UIDL"):
                if arg:
                    n = self.number(arg, box, deleted)
                    if n is None:
                        self.send("-ERR no such message")
                        continue
                    value = len(box[n - 1][2]) if verb == "LIST" else box[n - 1][0]
                    self.send("+OK %d %s" % (n, value))
                else:
                    self.send("+OK")
                    for i, m in enumerate(box, 1):
                        if i not in deleted:
                            self.send("%d %s" % (i, len(m[2]) if verb == "LIST" else m[0]))
                    self.send(".")
            elif verb == "RETR":
                n = self.number(arg, box, deleted)
                if n is None:
                    self.send("-ERR no such message")
                    continue
                data = box[n - 1][2]
                self.send("+OK %d octets" % len(data))
                if args.mode == "drop-in-retr":
                    self.sock.sendall(data[: len(data) // 2])
                    self.sock.close()
                    return
                lines = data.split(b"\r\n")
                if lines and lines[-1] == b"":
                    lines.pop()
                for l in lines:
                    if l.startswith(b"."):
                        l = b"." + l
                    self.sock.sendall(l + b"\r\n")
                self.send(".")
            elif verb == "DELE":
                n = self.number(arg, box, deleted)
                if n is None:
                    self.send("-ERR no such message")
                    continue
                deleted.add(n)
                self.send("+OK deleted")
            elif verb == "NOOP":
                self.send("+OK")
            elif verb == "RSET":
                deleted.clear()
                self.send("+OK")
            else:
                self.send("-ERR command not recognised")


testserver.serve(Handler, "POP3 test server")
