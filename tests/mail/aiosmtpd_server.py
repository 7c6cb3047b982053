# An independent SMTP server for the tests: Debian's aiosmtpd on 127.0.0.1,
# port 0. Each accepted message is stored in FOLDER as <n>.eml (the data as
# received) and <n>.env ("FROM <address>", then "RCPT <address>" lines).
#
#   aiosmtpd_server.py FOLDER [--auth USER:PASSWORD] [--cert CERT --key KEY]
#                             [--implicit-tls]
#
# --auth          AUTH PLAIN and LOGIN are offered (after STARTTLS when there
#                 is a certificate) and required before MAIL.
# --cert/--key    STARTTLS is offered and required (or, with --implicit-tls,
#                 the connection is encrypted from its first byte).
import asyncio
import os
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

sys.dont_write_bytecode = True   # nothing written beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import testserver  # noqa: E402

parser = testserver.parser(tls=True)
parser.add_argument("--auth")
parser.add_argument("--implicit-tls", action="store_true")
args = parser.parse_args()
tls = testserver.tls_context(args)

lock = threading.Lock()
stored = [0]


class Store:
    async def handle_DATA(self, server, session, envelope):
        with lock:
            stored[0] += 1
            n = stored[0]
        base = os.path.join(args.folder, str(n))
        with open(base + ".eml.part", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(base + ".env", "w") as f:
            f.write("FROM %s\n" % envelope.mail_from)
            for r in envelope.rcpt_tos:
                f.write("RCPT %s\n" % r)
        os.replace(base + ".eml.part", base + ".eml")
        return "250 Message accepted for delivery"


def check_logon(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword):
        given = "%s:%s" % (auth_data.login.decode("utf-8"), auth_data.password.decode("utf-8"))
        if given == args.auth:
            return AuthResult(success=True)
    return AuthResult(success=False, handled=False)


def make():
    starttls = tls if (tls and not args.implicit_tls) else None
    return SMTP(
        Store(),
        hostname="localhost",
        tls_context=starttls,
        require_starttls=starttls is not None,
        authenticator=check_logon if args.auth else None,
        auth_required=bool(args.auth),
        # With TLS from the first byte aiosmtpd does not see the encryption
        # itself; the connection is encrypted all the same.
        auth_require_tls=starttls is not None,
        decode_data=False,
    )


loop = asyncio.new_event_loop()
asyncio.set_event_loop(loop)
server = loop.run_until_complete(
    loop.create_server(make, "127.0.0.1", 0, ssl=tls if args.implicit_tls else None))
testserver.announce("aiosmtpd test server", server.sockets[0].getsockname()[1])
loop.run_forever()
