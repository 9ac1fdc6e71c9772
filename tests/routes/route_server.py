#!/usr/bin/python3
"""A stand-in for the three route services, for the routes tests and the route benchmark.

Listens on a free port of 127.0.0.1 (HTTPS with --cert and --key, plain HTTP without), prints
the port on its first line and serves until its standard input closes:

  /geo/search?q=<address>&format=jsonv2&limit=1     a geocoder (Nominatim's search answer)
  /osrm/route/v1/driving/<lon>,<lat>;<lon>,<lat>    a router (OSRM's route answer, 12 steps)
  /tiles/<z>/<x>/<y>.png                            a tile server (256 x 256 PNG tiles)

The geocoder knows the addresses in PLACES and finds nothing for any other. Every request is
written to requestN.json in the output folder (method, target, headers, service, the time it
came, "at", and the geocoder's decoded "q") before it is answered. faults.json in that folder,
read at each request, makes a service misbehave: {"geo"|"osrm"|"tiles": {"delay": seconds
before the answer, "status": an HTTP status, "malformed": true (a body that is no JSON),
"huge": bytes (a body that long, sent without a length, or with it when "declared" is true),
"trickle": seconds (the body a byte at a time over that long), "empty": true (the geocoder
finds nothing), "noroute": true (the router's "NoRoute", with status 400 as OSRM sends it),
"redirect": a base address (a redirect, 302, to the base followed by "/again" and the request's
target; a request under "/again" is answered as it would be without it)}}.
"""
import argparse
import http.server
import json
import math
import os
import ssl
import struct
import sys
import threading
import time
import urllib.parse
import zlib

PLACES = {
    "Vasilissis Sofias 2, Athens, , 10674": (37.975500, 23.739800),
    "\u0395\u03c1\u03bc\u03bf\u03cd 12, \u0391\u03b8\u03ae\u03bd\u03b1, , 10563": (37.976600, 23.730600),
    "Leoforos Syngrou 100, Athens, , 11741": (37.959000, 23.722000),
    "Kifisias 300, Marousi, , 15124": (38.041000, 23.806000),
    # a hotel and a restaurant with states, as a site saves its address on the map page
    "12 Main St, Springfield, IL, 62701": (39.801700, -89.643700),
    "5 Oak Ave, Springfield, IL, 62704": (39.781700, -89.669900),
}

# The tiles' colours: a field with a darker grid, so a test can tell a tile from the plain background.
TILE_FIELD = (200, 225, 200)
TILE_GRID = (160, 190, 160)

STEPS = [
    ("depart", None, "Vasilissis Sofias"),
    ("turn", "right", "Panepistimiou"),
    ("new name", "straight", "El. Venizelou"),
    ("turn", "left", "Stadiou"),
    ("continue", "straight", "Stadiou"),
    ("roundabout", "right", "Amalias"),
    ("exit roundabout", "right", "Amalias"),
    ("fork", "slight left", "Filellinon"),
    ("merge", "slight right", "Mitropoleos"),
    ("end of road", "left", "\u039f\u03b4\u03cc\u03c2 \u0395\u03c1\u03bc\u03bf\u03cd"),
    ("turn", "slight left", ""),
    ("arrive", "right", "\u039f\u03b4\u03cc\u03c2 \u0395\u03c1\u03bc\u03bf\u03cd"),
]


def png(width, height):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(TILE_GRID if x % 64 == 0 or y % 64 == 0 else TILE_FIELD)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b"")


TILE = png(256, 256)


def metres(a, b):
    lat1, lon1, lat2, lon2 = map(math.radians, (a[1], a[0], b[1], b[0]))
    h = math.sin((lat2 - lat1) / 2) ** 2 + math.cos(lat1) * math.cos(lat2) * math.sin((lon2 - lon1) / 2) ** 2
    return 2 * 6371000 * math.asin(math.sqrt(h))


def route(start, end):
    """An answer of OSRM's shape: city blocks from start to end, and STEPS along them."""
    line = [start]
    for i in range(1, 31):
        t = i / 30
        wiggle = 0.0004 * math.sin(i)
        line.append([start[0] + (end[0] - start[0]) * t + wiggle, start[1] + (end[1] - start[1]) * t])
    line[-1] = end
    distance = sum(metres(line[i], line[i + 1]) for i in range(len(line) - 1))
    duration = distance / 9.0
    steps = []
    for n, (kind, modifier, name) in enumerate(STEPS):
        share = 0 if kind == "arrive" else 1 / (len(STEPS) - 1)
        maneuver = {"type": kind, "location": line[min(n * 3, len(line) - 1)], "bearing_after": 90}
        if modifier:
            maneuver["modifier"] = modifier
        if kind == "roundabout":
            maneuver["exit"] = 2
        steps.append({"distance": distance * share, "duration": duration * share, "name": name,
                      "mode": "driving", "maneuver": maneuver, "geometry": {"type": "LineString",
                      "coordinates": line[n * 2:n * 2 + 3]}})
    leg = {"distance": distance, "duration": duration, "summary": "", "steps": steps}
    return {"code": "Ok", "routes": [{"distance": distance, "duration": duration, "weight": duration,
            "weight_name": "routability", "geometry": {"type": "LineString", "coordinates": line},
            "legs": [leg]}], "waypoints": [{"location": start, "name": ""}, {"location": end, "name": ""}]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    count = [0]
    lock = threading.Lock()

    def faults(service):
        try:
            with open(os.path.join(args.out, "faults.json")) as f:
                return json.load(f).get(service) or {}
        except (OSError, ValueError):
            return {}

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *a):
            pass

        def send(self, status, body, kind, fault):
            if fault.get("status"):
                status = fault["status"]
            if fault.get("malformed"):
                body = b'{"code": "Ok", "routes": [{"distance": 12'
            self.send_response(status)
            self.send_header("Content-Type", kind)
            if fault.get("huge"):
                # A body without a length (it ends when the connection closes), or with its
                # length declared first when "declared" is set.
                if fault.get("declared"):
                    self.send_header("Content-Length", str(fault["huge"]))
                self.send_header("Connection", "close")
                self.end_headers()
                self.close_connection = True
                piece = b"[" + b" " * 65535
                left = fault["huge"]
                while left > 0:
                    self.wfile.write(piece[:min(left, len(piece))])
                    left -= len(piece)
                return
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if fault.get("trickle"):
                pause = fault["trickle"] / max(1, len(body))
                for i in range(len(body)):
                    self.wfile.write(body[i:i + 1])
                    self.wfile.flush()
                    time.sleep(pause)
                return
            self.wfile.write(body)

        def do_GET(self):
            again = self.path.startswith("/again/")
            parts = urllib.parse.urlsplit(self.path[len("/again"):] if again else self.path)
            service = parts.path.split("/")[1] if parts.path.count("/") > 1 else ""
            record = {"method": self.command, "target": self.path, "service": service, "at": time.time(),
                      "headers": {k.lower(): v for k, v in self.headers.items()}}
            query = urllib.parse.parse_qs(parts.query, keep_blank_values=True)
            if service == "geo":
                record["q"] = query.get("q", [""])[0]
            with lock:
                count[0] += 1
                n = count[0]
            with open(os.path.join(args.out, f"request{n}.json"), "w") as f:
                json.dump(record, f)
            fault = faults(service)
            if fault.get("redirect") and not again:
                self.send_response(302)
                self.send_header("Location", fault["redirect"] + "/again" + self.path)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            if fault.get("delay"):
                time.sleep(fault["delay"])
            try:
                self.answer(service, parts, record, fault)
            except OSError:
                pass

        def answer(self, service, parts, record, fault):
            if service == "geo":
                found = PLACES.get(record["q"])
                places = [] if fault.get("empty") or not found else [{
                    "place_id": 1, "lat": f"{found[0]:.7f}", "lon": f"{found[1]:.7f}",
                    "display_name": record["q"], "category": "place", "type": "house"}]
                self.send(200, json.dumps(places).encode(), "application/json", fault)
            elif service == "osrm":
                try:
                    ends = parts.path.rsplit("/", 1)[1].split(";")
                    start, end = ([float(v) for v in e.split(",")] for e in ends)
                except ValueError:
                    self.send(400, b'{"code": "InvalidQuery"}', "application/json", fault)
                    return
                if fault.get("noroute"):
                    self.send(400, b'{"code": "NoRoute", "message": "Impossible route between points"}',
                              "application/json", fault)
                    return
                self.send(200, json.dumps(route(start, end)).encode(), "application/json", fault)
            elif service == "tiles":
                self.send(200, TILE, "image/png", fault)
            else:
                self.send(404, b"", "text/plain", {})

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
