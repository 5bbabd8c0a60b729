"""A loopback SMTP server for the e-mail tests.

Writes one JSON line per event (auth attempt, accepted message) to --log, and "READY <port>" to
--ready once it listens. Stops by itself after --lifetime seconds.
"""
import argparse
import email
import email.policy
import json
import socket
import ssl
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def record(path, entry):
    with open(path, "a", encoding="utf-8") as out:
        out.write(json.dumps(entry, ensure_ascii=False) + "\n")


class Handler:
    def __init__(self, log):
        self.log = log

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("nobody@"):
            return "550 5.1.1 No such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        attachments = []
        for part in message.iter_attachments():
            attachments.append({"name": part.get_filename(),
                                "data": part.get_content().decode("latin-1")
                                if isinstance(part.get_content(), bytes) else part.get_content()})
        record(self.log, {"event": "message", "from": envelope.mail_from, "to": envelope.rcpt_tos,
                          "subject": str(message["subject"]),
                          "body": body.get_content() if body is not None else None,
                          "attachments": attachments, "tls": session.ssl is not None})
        return "250 Message accepted"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--ready", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--auth", action="store_true")
    parser.add_argument("--lifetime", type=float, default=60)
    args = parser.parse_args()

    def authenticator(server, session, envelope, mechanism, auth_data):
        record(args.log, {"event": "auth", "mechanism": mechanism,
                          "login": auth_data.login.decode(), "tls": session.ssl is not None})
        return AuthResult(success=True)

    params = {}
    if args.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
        params.update(tls_context=context, require_starttls=True)
    if args.auth:
        params.update(authenticator=authenticator, auth_require_tls=bool(args.cert))
    port = free_port()
    controller = Controller(Handler(args.log), hostname="127.0.0.1", port=port, **params)
    controller.start()
    with open(args.ready, "w", encoding="utf-8") as out:
        out.write("READY %d\n" % port)
    try:
        time.sleep(args.lifetime)
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
