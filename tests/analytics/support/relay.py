"""A mail relay on loopback: relay.py FOLDER MODE, where MODE is tls, plain or stall.

It leaves its port, the login that it heard and the parts of the mail in FOLDER, and ends with its input.
"""
import asyncio
import email
import pathlib
import ssl
import subprocess
import sys

from aiosmtpd.smtp import SMTP, AuthResult

folder, mode = pathlib.Path(sys.argv[1]), sys.argv[2]


class Handler:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content)
        for part in mail.get_payload():
            (folder / part.get_filename("body")).write_bytes(part.get_payload(decode=True))
        (folder / "envelope").write_text(f"{mail['From']}|{' '.join(envelope.rcpt_tos)}|{mail['Subject']}")
        if mode == "stall":
            await asyncio.Future()
        return "250 OK"


def log_in(server, session, envelope, mechanism, login):
    (folder / "login").write_bytes(login.login + b":" + login.password)
    return AuthResult(success=True)


async def serve():
    key, certificate = folder / "key.pem", folder / "certificate.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=relay", "-addext",
                    "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate],
                   check=True, capture_output=True)
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(certificate, key)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(Handler(), hostname="relay", tls_context=None if mode == "plain" else tls,
                     authenticator=log_in, auth_require_tls=False), "127.0.0.1", 0)
    (folder / "port-tmp").write_text(str(server.sockets[0].getsockname()[1]))
    (folder / "port-tmp").rename(folder / "port")
    await loop.run_in_executor(None, sys.stdin.read)


asyncio.run(serve())
