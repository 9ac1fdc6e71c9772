#!/usr/bin/python3
"""A stand-in for the restaurant partner's booking site, for the interfaces tests.

Listens on a free port of 127.0.0.1 (HTTPS with --cert and --key, plain HTTP without), prints
the port on its first line and serves until its standard input closes. Every request is written
to requestN.json in the output folder (method, request target, headers, body as Latin-1 text)
before it is answered; the answer is the one in reply.json of that folder at that moment:
{"status": 200, "body": "<Latin-1 text>", "delay": seconds to wait before answering,
"redirect": a base address, "loop": true, "chain": true, "drop": how the answer breaks off,
"trickle": seconds, "size": bytes, "chunked": true}. With "redirect" a
request is sent on (307, which keeps the method and the body) to the base followed by "/again"
and its target; a request under "/again" is answered with the reply. With "loop" every request
is sent back (307) to its own target. With "chain" every request is sent on (307) to its own
path with a new query each time ("?x=1", "?x=2", ...). With "drop" the whole request is
read and recorded, and then the connection ends without a whole answer: "close" closes it,
"reset" resets it, "status" sends the status line alone and closes it. With "trickle" the
answer's headers go out at once and its body one byte at a time, that many seconds apart.
With "size" the body is the given one followed by filler up to that many bytes, sent as it is
made (its length announced, or with "chunked" not: the answer is then sent in chunks).
"""
import argparse
import http.server
import json
import os
import socket
import ssl
import struct
import sys
import threading
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    count = [0]
    lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *a):
            pass

        def answer(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length else b""
            with lock:
                count[0] += 1
                n = count[0]
            record = {"method": self.command, "target": self.path,
                      "headers": {k.lower(): v for k, v in self.headers.items()},
                      "body": body.decode("latin-1")}
            with open(os.path.join(args.out, f"request{n}.json"), "w") as f:
                json.dump(record, f)
            reply = {"status": 200, "body": "", "delay": 0}
            try:
                with open(os.path.join(args.out, "reply.json")) as f:
                    reply.update(json.load(f))
            except OSError:
                pass
            if reply["delay"]:
                time.sleep(reply["delay"])
            if reply.get("drop"):
                self.drop(reply["drop"])
                return
            if reply.get("loop") or reply.get("chain") or (reply.get("redirect") and not self.path.startswith("/again/")):
                if reply.get("loop"):
                    location = self.path
                elif reply.get("chain"):
                    location = self.path.split("?")[0] + "?x=" + str(n)
                else:
                    location = reply["redirect"] + "/again" + self.path
                try:
                    self.send_response(307)
                    self.send_header("Location", location)
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                except OSError:
                    pass
                return
            data = reply["body"].encode("latin-1")
            try:
                if reply.get("size"):
                    self.large(reply["status"], data, reply["size"], reply.get("chunked", False))
                    return
                if reply.get("trickle"):
                    self.trickle(reply["status"], data, reply["trickle"])
                    return
                self.send_response(reply["status"])
                self.send_header("Content-Type", "text/html; charset=windows-1252")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)
            except OSError:
                pass

        def trickle(self, status, data, seconds):
            self.close_connection = True
            self.send_response(status)
            self.send_header("Content-Type", "text/html; charset=windows-1252")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.flush()
            for i in range(len(data)):
                time.sleep(seconds)
                self.wfile.write(data[i:i + 1])
                self.wfile.flush()

        def large(self, status, head, size, chunked):
            size = int(size)
            self.close_connection = True
            self.send_response(status)
            self.send_header("Content-Type", "text/html; charset=windows-1252")
            if chunked:
                self.send_header("Transfer-Encoding", "chunked")
            else:
                self.send_header("Content-Length", str(size))
            self.end_headers()
            filler = b"x" * (1 << 20)
            sent = 0
            while sent < size:
                piece = head if sent == 0 and head else filler[:min(len(filler), size - sent)]
                piece = piece[:size - sent]
                if chunked:
                    self.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
                else:
                    self.wfile.write(piece)
                sent += len(piece)
            if chunked:
                self.wfile.write(b"0\r\n\r\n")
            self.wfile.flush()

        def drop(self, how):
            self.close_connection = True
            try:
                if how == "status":
                    self.wfile.write(b"HTTP/1.1 200 OK\r\n")
                    self.wfile.flush()
                elif how == "reset":
                    # No lingering: the close sends a reset instead of the end of the stream.
                    self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                    self.connection.close()
            except OSError:
                pass

        do_GET = answer
        do_POST = answer

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(server.server_address[1], flush=True)
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    main()
