# A hostile mail server for the tests, on 127.0.0.1, on the standard library
# alone: it answers what no well-kept server would, so the clients' limits
# can be tried. Every command it gets is logged to "commands.log" in FOLDER
# (the verb and its argument; PASS without it).
#
#   hostile_server.py FOLDER --mode MODE [--messages N] [--size BYTES]
#
# POP3 modes (the mailbox holds N small messages, ids m1..mN, unless said):
#   count:VALUE      STAT answers "+OK VALUE 0" (huge, negative, garbage)
#   size:VALUE       LIST n answers "+OK n VALUE"
#   garbage-stat     STAT answers bytes that are no POP3 answer (and waits)
#   garbage-greeting the greeting is bytes that are no POP3 answer (and waits)
#   cut-at-stat      the connection is closed at STAT
#   trickle-stat     STAT is answered one byte every half second, for ever
#   trickle-retr     RETR answers "+OK" and then 2 bytes a second, for ever
#   big              message 2 is BYTES long; the others are small
#   big-lying        as big, but LIST says message 2 is 100 bytes
#   stall-quit       QUIT is never answered
# SMTP modes:
#   smtp-trickle     the greeting comes one byte every half second, for ever
#   smtp-garbage     the greeting is bytes that are no SMTP answer (and waits)
#   smtp-stall       greets and answers EHLO, then answers nothing more (not
#                    MAIL, not QUIT)
import os
import socketserver
import sys
import threading
import time

sys.dont_write_bytecode = True   # nothing written beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import testserver  # noqa: E402

parser = testserver.parser()
parser.add_argument("--mode", required=True)
parser.add_argument("--messages", type=int, default=2)
parser.add_argument("--size", type=int, default=0)
args = parser.parse_args()

lock = threading.Lock()


def log(line):
    with lock:
        with open(os.path.join(args.folder, "commands.log"), "a") as f:
            f.write(line + "\n")


def message(n):
    body = b"Week=3\r\n"
    if args.mode in ("big", "big-lying") and n == 2:
        body = (b"x" * 76 + b"\r\n") * (args.size // 78 + 1)
    return (b"From: Member %d <m%d@example.com>\r\nSubject: message %d\r\n"
            b"Date: Sun, 10 Sep 2017 09:15:00 -0400\r\n\r\n" % (n, n, n)) + body


class Handler(socketserver.BaseRequestHandler):
    def send(self, data):
        self.request.sendall(data if isinstance(data, bytes) else data.encode("latin-1") + b"\r\n")

    def trickle(self, data, every):
        while True:
            for b in data:
                self.request.sendall(bytes([b]))
                time.sleep(every)

    def garbage_and_wait(self):
        self.send(b"\x00\xff\xfe garbage \x1b[2J" + b"y" * 100 + b"\r\n")
        while self.request.recv(4096):
            pass

    def handle(self):
        try:
            self.session()
        except (ConnectionError, OSError):
            pass

    def session(self):
        if args.mode == "smtp-trickle":
            self.trickle(b"220 slow.example.com ESMTP ready and waiting and waiting\r\n", 0.5)
            return
        if args.mode in ("smtp-garbage", "garbage-greeting"):
            self.garbage_and_wait()
            return
        reader = self.request.makefile("rb")
        if args.mode == "smtp-stall":
            self.send("220 stalling.example.com ESMTP")
            while True:
                raw = reader.readline(10000)
                if not raw:
                    return
                verb = raw.split(b" ", 1)[0].strip().upper().decode("latin-1")
                log(verb)
                if verb in ("EHLO", "HELO"):
                    self.send("250 stalling.example.com")
        self.send("+OK hostile POP3 server ready")
        while True:
            raw = reader.readline(10000)
            if not raw:
                return
            text = raw.rstrip(b"\r\n").decode("latin-1")
            parts = text.split(" ", 1)
            verb = parts[0].upper()
            arg = parts[1].strip() if len(parts) > 1 else ""
            log(verb if verb != "PASS" else "PASS")
            if verb != "PASS" and arg:
                log("  " + arg)
            if verb == "CAPA":
                self.send("+OK")
                for c in ("USER", "UIDL"):
                    self.send(c)
                self.send(".")
            elif verb in ("USER", "PASS", "NOOP", "DELE", "RSET"):
                self.send("+OK")
            elif verb == "QUIT":
                if args.mode == "stall-quit":
                    time.sleep(600)
                    return
                self.send("+OK bye")
                return
            elif verb == "STAT":
                if args.mode.startswith("count:"):
                    self.send("+OK %s 0" % args.mode[6:])
                elif args.mode == "garbage-stat":
                    self.garbage_and_wait()
                    return
                elif args.mode == "cut-at-stat":
                    return
                elif args.mode == "trickle-stat":
                    self.trickle(b"+OK 2 320\r\n", 0.5)
                else:
                    self.send("+OK %d %d" % (args.messages, sum(len(message(n)) for n in range(1, args.messages + 1))))
            elif verb == "LIST":
                n = int(arg)
                if args.mode.startswith("size:"):
                    self.send("+OK %d %s" % (n, args.mode[5:]))
                elif args.mode == "big-lying" and n == 2:
                    self.send("+OK %d 100" % n)
                else:
                    self.send("+OK %d %d" % (n, len(message(n))))
            elif verb == "UIDL":
                self.send("+OK %s m%s" % (arg, arg))
            elif verb == "RETR":
                n = int(arg)
                data = message(n)
                self.send("+OK %d octets" % len(data))
                if args.mode == "trickle-retr":
                    self.trickle(data, 0.5)
                self.send(data)
                self.send(".")
            else:
                self.send("-ERR command not recognised")


testserver.serve(Handler, "hostile test server")
