#!/usr/bin/python3
"""A local SMTP server for the mail tests (aiosmtpd).

Listens on a free port of 127.0.0.1, prints the port on its first line and serves until its
standard input closes. Modes: "starttls" (STARTTLS required, login only after it), "tls"
(TLS from the first byte) and "plain" (no encryption offered, login offered in the clear, so
that a client that would send it is caught). Every login attempt is written to logins.txt
(the name and whether it was accepted, never the password); every message to messageN/ in
the output folder: raw.eml, message.json (envelope, decoded headers, text) and its
attachments as attachmentN files.
"""
import argparse
import asyncio
import logging
import email
import email.policy
import json
import os
import socket
import ssl
import sys
import warnings

warnings.simplefilter("ignore")
# The refusals the tests provoke are expected: the server's own log stays quiet.
logging.getLogger("mail.log").setLevel(logging.CRITICAL)
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword  # noqa: E402


class Recorder:
    def __init__(self, out):
        self.out = out
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        folder = os.path.join(self.out, f"message{self.count}")
        os.makedirs(folder)
        raw = envelope.original_content or envelope.content
        with open(os.path.join(folder, "raw.eml"), "wb") as f:
            f.write(raw)
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        body = msg.get_body(preferencelist=("plain",))
        auth = session.auth_data
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "login": auth.login.decode() if isinstance(auth, LoginPassword) else None,
            "subject": str(msg["subject"]),
            "to": str(msg["to"]),
            "from": str(msg["from"]),
            "date": str(msg["date"]),
            "body": body.get_content() if body is not None else None,
            "attachments": [],
        }
        for i, part in enumerate(msg.iter_attachments()):
            name = f"attachment{i}"
            with open(os.path.join(folder, name), "wb") as f:
                f.write(part.get_payload(decode=True))
            record["attachments"].append(
                {"filename": part.get_filename(), "type": part.get_content_type(), "file": name})
        with open(os.path.join(folder, "message.json"), "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)
        return "250 OK"


def authenticator(user, password, out):
    def check(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == user
              and auth_data.password == password)
        name = auth_data.login.decode(errors="replace") if isinstance(auth_data, LoginPassword) else "?"
        with open(os.path.join(out, "logins.txt"), "a", encoding="utf-8") as f:
            f.write(f"{name} {'accepted' if ok else 'refused'}\n")
        return AuthResult(success=ok, handled=False, auth_data=auth_data)
    return check


async def serve(args):
    loop = asyncio.get_running_loop()
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)
    recorder = Recorder(args.out)
    check = authenticator(args.user.encode(), args.password.encode(), args.out)

    def protocol():
        common = dict(hostname="localhost", authenticator=check, auth_required=True, loop=loop)
        if args.mode == "starttls":
            return SMTP(recorder, tls_context=context, require_starttls=True, auth_require_tls=True, **common)
        # "tls": the whole connection is encrypted already; "plain": login offered in the clear.
        return SMTP(recorder, auth_require_tls=False, **common)

    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.bind(("127.0.0.1", 0))
    sock.listen(8)
    server = await loop.create_server(protocol, sock=sock, ssl=context if args.mode == "tls" else None)
    print(sock.getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)
    server.close()
    await server.wait_closed()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", choices=["starttls", "tls", "plain"], required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--out", required=True)
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
