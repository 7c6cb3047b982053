"""A small FTP server on 127.0.0.1 for the upload tests (python3 standard
library only).

    ftp_server.py ROOT USER PASSWORD [options]

One user, one root folder, passive (EPSV/PASV) and active (EPRT/PORT) data
connections, ASCII and binary transfers (an ASCII upload is stored with the
server's own line ends, LF). Options for the failure tests:

    --stall            accept connections but never send the greeting
    --stall-data       open the data connection of a download, send nothing
    --throttle N       send and receive at most N bytes a second on data connections
    --drop-after N     close a data connection after N bytes, answer 426
    --stall-upload N   an upload is stored up to its first N bytes, then the
                       whole server stops: that data connection is no longer
                       read, no command gets an answer and a new connection
                       no greeting
    --huge-listing N   the listing of a folder whose name starts with "huge"
                       is N bytes of one name without a line end, made as it
                       is sent; sending stops when the client closes
    --long-name N      every listing also names a file of N characters
                       (ending ".htm"), whose download sends 3,200 bytes
    --stall-quit       QUIT (the log-off) is never answered; the connection
                       stays open
    --no-confirm       an upload is stored whole, and then the whole server
                       stops (as with --stall-upload) before its answer: the
                       upload is never confirmed

Prints "FTP server on 127.0.0.1 port N" once it listens.
"""
import os
import socket
import socketserver
import sys
import threading
import time

sys.dont_write_bytecode = True   # nothing written beside the sources
import testserver  # noqa: E402  (beside this script)

ROOT, USER, PASSWORD = sys.argv[1], sys.argv[2], sys.argv[3]
OPTS = sys.argv[4:]


def opt_value(name):
    if name in OPTS:
        return int(OPTS[OPTS.index(name) + 1])
    return None


STALL = "--stall" in OPTS
STALL_DATA = "--stall-data" in OPTS
THROTTLE = opt_value("--throttle")
DROP_AFTER = opt_value("--drop-after")
STALL_UPLOAD = opt_value("--stall-upload")
HUGE_LISTING = opt_value("--huge-listing")
STALL_QUIT = "--stall-quit" in OPTS
NO_CONFIRM = "--no-confirm" in OPTS
LONG_NAME_LENGTH = opt_value("--long-name")
LONG_NAME = "L" * (LONG_NAME_LENGTH - 4) + ".htm" if LONG_NAME_LENGTH else None
LONG_NAME_BODY = b"long name page\r\n" * 200
ROOT = os.path.realpath(ROOT)
STALLED = threading.Event()   # set once --stall-upload or --no-confirm stopped the server
# Seconds the server waits for a data connection to be made: room for a
# loaded machine, where the client may come seconds late. Once made, the
# connection waits on the client as long as the client keeps it.
DATA_CONNECT_SECONDS = 30


def stall():
    time.sleep(3600)


class Handler(socketserver.StreamRequestHandler):
    def reply(self, text):
        self.wfile.write((text + "\r\n").encode("latin-1"))
        self.wfile.flush()

    def setup(self):
        super().setup()
        self.cwd = "/"
        self.logged_in = False
        self.user = None
        self.binary = False
        self.pasv = None
        self.port_addr = None
        self.rename_from = None

    # -- paths, always kept inside ROOT
    def resolve(self, arg):
        virtual = arg if arg.startswith("/") else self.cwd.rstrip("/") + "/" + arg
        parts = []
        for seg in virtual.split("/"):
            if seg in ("", "."):
                continue
            if seg == "..":
                if parts:
                    parts.pop()
                continue
            parts.append(seg)
        real = os.path.realpath(os.path.join(ROOT, *parts))
        if real != ROOT and not real.startswith(ROOT + os.sep):
            return None, None
        return "/" + "/".join(parts), real

    # -- data connections
    def open_data(self):
        if self.pasv is not None:
            self.pasv.settimeout(DATA_CONNECT_SECONDS)
            try:
                conn, _ = self.pasv.accept()
            finally:
                self.pasv.close()
                self.pasv = None
            conn.settimeout(None)
            return conn
        if self.port_addr is not None:
            conn = socket.create_connection(self.port_addr, timeout=DATA_CONNECT_SECONDS)
            conn.settimeout(None)
            self.port_addr = None
            return conn
        return None

    def send_data(self, conn, data):
        sent = 0
        step = THROTTLE or 65536
        while sent < len(data):
            chunk = data[sent:sent + step]
            if DROP_AFTER is not None and sent + len(chunk) > DROP_AFTER:
                conn.sendall(chunk[:max(0, DROP_AFTER - sent)])
                return False
            conn.sendall(chunk)
            sent += len(chunk)
            if THROTTLE:
                time.sleep(1)
        return True

    def receive_data(self, conn):
        data = b""
        while True:
            chunk = conn.recv(THROTTLE or 65536)
            if not chunk:
                return data, True
            data += chunk
            if DROP_AFTER is not None and len(data) >= DROP_AFTER:
                return data[:DROP_AFTER], False
            if THROTTLE:
                time.sleep(1)

    def handle(self):
        if STALL or STALLED.is_set():
            stall()
            return
        self.reply("220 Quillbrook test FTP server ready.")
        while True:
            line = self.rfile.readline()
            if not line:
                return
            if STALLED.is_set():
                stall()
                return
            line = line.decode("latin-1").rstrip("\r\n")
            cmd, _, arg = line.partition(" ")
            cmd = cmd.upper()
            if cmd == "QUIT":
                if STALL_QUIT:
                    stall()
                self.reply("221 Goodbye.")
                return
            method = getattr(self, "ftp_" + cmd, None)
            if cmd not in ("USER", "PASS", "SYST", "FEAT") and not self.logged_in:
                self.reply("530 Log in with USER and PASS first.")
            elif method is None:
                self.reply("502 Command not implemented.")
            else:
                method(arg)

    def ftp_USER(self, arg):
        self.user = arg
        self.reply("331 Username ok, send password.")

    def ftp_PASS(self, arg):
        if self.user == USER and arg == PASSWORD:
            self.logged_in = True
            self.reply("230 Login successful.")
        else:
            self.reply("530 Authentication failed.")

    def ftp_SYST(self, arg):
        self.reply("215 UNIX Type: L8")

    def ftp_FEAT(self, arg):
        self.reply("211 No features.")

    def ftp_NOOP(self, arg):
        self.reply("200 NOOP ok.")

    def ftp_PWD(self, arg):
        self.reply('257 "%s" is the current directory.' % self.cwd)

    def ftp_CWD(self, arg):
        virtual, real = self.resolve(arg)
        if real is None or not os.path.isdir(real):
            self.reply("550 No such directory.")
        else:
            self.cwd = virtual
            self.reply('250 "%s" is the current directory.' % virtual)

    def ftp_CDUP(self, arg):
        self.ftp_CWD("..")

    def ftp_TYPE(self, arg):
        self.binary = arg.upper().startswith("I")
        self.reply("200 Type set to %s." % ("I" if self.binary else "A"))

    def listen(self):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.bind(("127.0.0.1", 0))
        s.listen(1)
        self.pasv = s
        return s.getsockname()[1]

    def ftp_EPSV(self, arg):
        port = self.listen()
        self.reply("229 Entering extended passive mode (|||%d|)." % port)

    def ftp_PASV(self, arg):
        port = self.listen()
        self.reply("227 Entering passive mode (127,0,0,1,%d,%d)." % (port >> 8, port & 255))

    def ftp_EPRT(self, arg):
        parts = arg.split(arg[0]) if arg else []
        if len(parts) < 4 or parts[1] != "1":
            self.reply("522 Use (1).")
            return
        self.port_addr = (parts[2], int(parts[3]))
        self.reply("200 EPRT ok.")

    def ftp_PORT(self, arg):
        nums = arg.split(",")
        self.port_addr = (".".join(nums[:4]), int(nums[4]) * 256 + int(nums[5]))
        self.reply("200 PORT ok.")

    def ftp_LIST(self, arg):
        self.listing(arg, long=True)

    def ftp_NLST(self, arg):
        self.listing(arg, long=False)

    def listing(self, arg, long):
        args = [a for a in arg.split(" ") if a and not a.startswith("-")]
        virtual, real = self.resolve(args[0] if args else ".")
        if real is None or not os.path.isdir(real):
            self.reply("550 No such directory.")
            return
        if HUGE_LISTING is not None and os.path.basename(virtual).startswith("huge"):
            self.huge_listing()
            return
        names = sorted(os.listdir(real) + ([LONG_NAME] if LONG_NAME else []))
        lines = []
        for n in names:
            if long:
                kind = "d" if n != LONG_NAME and os.path.isdir(os.path.join(real, n)) else "-"
                size = len(LONG_NAME_BODY) if n == LONG_NAME else os.path.getsize(os.path.join(real, n))
                lines.append("%srw-r--r-- 1 owner group %d Jan 01 2017 %s" % (kind, size, n))
            else:
                lines.append(n)
        self.reply("150 Here comes the listing.")
        conn = self.open_data()
        if conn is None:
            self.reply("425 No data connection.")
            return
        with conn:
            conn.sendall("".join(l + "\r\n" for l in lines).encode("latin-1"))
        self.reply("226 Listing sent.")

    def huge_listing(self):
        self.reply("150 Here comes the listing.")
        conn = self.open_data()
        if conn is None:
            self.reply("425 No data connection.")
            return
        chunk = b"n" * 65536
        left = HUGE_LISTING
        with conn:
            try:
                while left > 0:
                    conn.sendall(chunk[:left])
                    left -= min(left, len(chunk))
            except OSError:
                pass
        self.reply("226 Listing sent." if left == 0 else "426 Connection closed; transfer aborted.")

    def ftp_SIZE(self, arg):
        _, real = self.resolve(arg)
        if real is None or not os.path.isfile(real):
            self.reply("550 No such file.")
        else:
            self.reply("213 %d" % os.path.getsize(real))

    def ftp_MDTM(self, arg):
        self.reply("550 Not available.")

    def ftp_REST(self, arg):
        self.reply("350 Restarting at %s." % arg)

    def ftp_ABOR(self, arg):
        self.reply("226 Abort ok.")

    def ftp_RETR(self, arg):
        if LONG_NAME and arg == LONG_NAME:
            data = LONG_NAME_BODY
        else:
            _, real = self.resolve(arg)
            if real is None or not os.path.isfile(real):
                self.reply("550 No such file.")
                return
            with open(real, "rb") as f:
                data = f.read()
        if not self.binary:
            data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
        self.reply("150 Opening data connection.")
        conn = self.open_data()
        if conn is None:
            self.reply("425 No data connection.")
            return
        with conn:
            if STALL_DATA:
                time.sleep(3600)
            complete = self.send_data(conn, data)
        self.reply("226 Transfer complete." if complete else "426 Connection closed; transfer aborted.")

    def ftp_STOR(self, arg):
        _, real = self.resolve(arg)
        if real is None or os.path.isdir(real):
            self.reply("553 Not allowed.")
            return
        self.reply("150 Ok to send data.")
        conn = self.open_data()
        if conn is None:
            self.reply("425 No data connection.")
            return
        if STALL_UPLOAD is not None:
            self.stalled_upload(conn, real)
            return
        with conn:
            data, complete = self.receive_data(conn)
        if not self.binary:
            data = data.replace(b"\r\n", b"\n")
        with open(real, "wb") as f:
            f.write(data)
        if NO_CONFIRM:
            STALLED.set()
            stall()
            return
        self.reply("226 Transfer complete." if complete else "426 Connection closed; transfer aborted.")

    def stalled_upload(self, conn, real):
        with open(real, "wb") as f:
            got = 0
            while got < STALL_UPLOAD:
                chunk = conn.recv(min(65536, STALL_UPLOAD - got))
                if not chunk:
                    break
                f.write(chunk)
                got += len(chunk)
        STALLED.set()
        stall()

    def ftp_DELE(self, arg):
        _, real = self.resolve(arg)
        if real is None or not os.path.isfile(real):
            self.reply("550 No such file.")
        else:
            os.remove(real)
            self.reply("250 File removed.")

    def ftp_RNFR(self, arg):
        _, real = self.resolve(arg)
        if real is None or not os.path.exists(real):
            self.reply("550 No such file.")
        else:
            self.rename_from = real
            self.reply("350 Ready for destination name.")

    def ftp_RNTO(self, arg):
        _, real = self.resolve(arg)
        if self.rename_from is None or real is None:
            self.reply("503 Bad sequence of commands.")
            return
        os.replace(self.rename_from, real)
        self.rename_from = None
        self.reply("250 Renaming ok.")


testserver.serve(Handler, "FTP server")
