# A small POP3 server for the tests, on 127.0.0.1, written on the standard
# library alone (socketserver, socket, ssl, threading).
#
# It serves the .eml files of a folder, in name order, as the mailbox of one
# user; each message's unique id is its file name without ".eml". Messages
# deleted with DELE are removed from the folder at QUIT, as a real server
# commits them; every deletion is also logged to the file "deleted.log"
# beside them (one unique id a line), every command to "commands.log", and
# the end of every session (the client gone, or QUIT answered) to
# "sessions.log", one line each.
# A logon opens the messages and takes their sizes (a file is read for its
# size once, not at every logon); a message's bytes are read only for its
# RETR, and sent in one piece, so a mailbox of large messages answers as
# quickly as a small one on a busy machine.
#
#   pop3_server.py FOLDER [--auth USER:PASSWORD] [--cert CERT --key KEY]
#                         [--mode normal|refuse-logon|drop-in-retr|silent|silent-after-logon]
#
# --cert/--key   the connection is encrypted from its first byte (pop3s).
# --mode         refuse-logon: PASS is answered "-ERR [AUTH] Logon refused by
#                the test server"; drop-in-retr: RETR sends half of the
#                message and closes the connection; silent: the greeting
#                never comes; silent-after-logon: STAT is never answered.
#                A silent server reads on until the client is gone.
import os
import socketserver
import ssl
import sys
import threading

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


# The size of each message on the wire, by the file's identity and change
# stamp: each file is counted once.
sizes = {}


def wire(data):
    """The bytes of a message as the server serves them: every line ends in
    CR LF (a bare LF becomes CR LF; a bare CR stays as it is)."""
    return data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")


def wire_size(f):
    st = os.fstat(f.fileno())
    key = (st.st_dev, st.st_ino, st.st_size, st.st_mtime_ns)
    with lock:
        if key in sizes:
            return sizes[key]
    # The file's size, plus one for each LF without its CR, counted in
    # pieces (a CR at the end of one piece may go with the next one's LF).
    size, previous = 0, b""
    f.seek(0)
    while True:
        piece = f.read(1 << 20)
        if not piece:
            break
        size += len(piece) + piece.count(b"\n") - piece.count(b"\r\n")
        if previous == b"\r" and piece.startswith(b"\n"):
            size -= 1
        previous = piece[-1:]
    with lock:
        sizes[key] = size
    return size


class Message:
    """A message of the mailbox as the logon found it: its file stays open,
    so what it serves is the file of the logon even when another session's
    QUIT removes it meanwhile; its bytes are read only when asked for."""

    def __init__(self, folder, name):
        self.name = name
        self.uid = name[:-4]
        self.file = open(os.path.join(folder, name), "rb")
        self.size = wire_size(self.file)

    def data(self):
        self.file.seek(0)
        return wire(self.file.read())


def mailbox():
    """The .eml files of the folder, in name order."""
    names = sorted(n for n in os.listdir(args.folder) if n.endswith(".eml"))
    box = []
    for n in names:
        try:
            box.append(Message(args.folder, n))
        except OSError:
            pass   # removed by another session meanwhile
    return box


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
        self.box = []
        try:
            self.session()
        except (ConnectionError, OSError, ssl.SSLError):
            pass
        finally:
            for m in self.box:
                m.file.close()
            log("sessions.log", "ended")

    def silence(self):
        """Answers nothing more, until the client is gone."""
        while self.reader.read1(65536):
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
            self.silence()
            return
        self.send("+OK test POP3 server ready")
        user = None
        authed = False
        box = self.box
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
                    for m in box:
                        m.file.close()
                    box[:] = mailbox()
                    self.send("+OK logged on")
            elif verb == "QUIT":
                for n in sorted(deleted):
                    m = box[n - 1]
                    try:
                        os.remove(os.path.join(args.folder, m.name))
                    except OSError:
                        pass
                    log("deleted.log", m.uid)
                self.send("+OK bye")
                return
            elif not authed:
                self.send("-ERR log on first")
            elif verb == "STAT":
                if args.mode == "silent-after-logon":
                    self.silence()
                    return
                live = [m for i, m in enumerate(box, 1) if i not in deleted]
                self.send("+OK %d %d" % (len(live), sum(m.size for m in live)))
            elif verb in ("LIST", "UIDL"):
                if arg:
                    n = self.number(arg, box, deleted)
                    if n is None:
                        self.send("-ERR no such message")
                        continue
                    value = box[n - 1].size if verb == "LIST" else box[n - 1].uid
                    self.send("+OK %d %s" % (n, value))
                else:
                    self.send("+OK")
                    for i, m in enumerate(box, 1):
                        if i not in deleted:
                            self.send("%d %s" % (i, m.size if verb == "LIST" else m.uid))
                    self.send(".")
            elif verb == "RETR":
                n = self.number(arg, box, deleted)
                if n is None:
                    self.send("-ERR no such message")
                    continue
                data = box[n - 1].data()
                self.send("+OK %d octets" % len(data))
                if args.mode == "drop-in-retr":
                    self.sock.sendall(data[: len(data) // 2])
                    self.sock.close()
                    return
                # Every line ends in CR LF, the last one too; a line that
                # begins with "." gets another one before it. Sent at once.
                if data and not data.endswith(b"\r\n"):
                    data += b"\r\n"
                if data.startswith(b"."):
                    data = b"." + data
                self.sock.sendall(data.replace(b"\r\n.", b"\r\n..") + b".\r\n")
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
