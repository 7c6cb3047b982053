# What the test servers share (pop3_server.py, smtp_server.py, ftp_server.py
# and the mail tests' own): their arguments, their certificate and their
# start on 127.0.0.1 at a port of their own, which they print as
# "<NAME> on 127.0.0.1 port <N>" for the test that started them.
#
# A script beside this file imports it as it is; one in another folder puts
# this folder on sys.path first.
import argparse
import socketserver
import ssl
import sys


def parser(tls=False):
    """A parser of FOLDER, with tls also of --cert CERT --key KEY."""
    p = argparse.ArgumentParser()
    p.add_argument("folder")
    if tls:
        p.add_argument("--cert")
        p.add_argument("--key")
    return p


def tls_context(args):
    """The server's TLS with the --cert/--key given, or None without them."""
    if not args.cert:
        return None
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    return context


def announce(name, port):
    print("%s on 127.0.0.1 port %d" % (name, port))
    sys.stdout.flush()


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def serve(handler, name):
    """Serves handler's connections, each on a thread of its own, until the
    process is ended."""
    server = Server(("127.0.0.1", 0), handler)
    announce(name, server.server_address[1])
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
