"""A loopback HTTPS card gateway for the tests: speaks the "x_" form protocol.

Every request is checked (POST, path /gateway/transact.dll, empty query, a form body with the
common fields first and in order, the merchant's login and key) and written as one JSON line to
--log: method, path, query, host, the fields in order, and the problems found. A request with a
problem gets status 400. Otherwise the card number picks the answer:
  4111111111111111  approved (1)         4222222222222222  declined (2)
  4333333333333333  held for review (4)  4000000000000005  a reply of five fields
  4000000000000000  an empty body        4000000000000500  status 500
  anything else     error (3)
VOID approves a transaction id it issued. "READY <port>" goes to --ready once it listens; it stops
by itself after --lifetime seconds.
"""
import argparse
import http.server
import json
import socket
import ssl
import threading
import time
import urllib.parse

COMMON = [("x_version", "3.1"), ("x_delim_data", "True"), ("x_delim_char", "|")]
PATH = "/gateway/transact.dll"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class State:
    def __init__(self, args):
        self.args = args
        self.next_id = 1000000001
        self.issued = set()
        self.lock = threading.Lock()

    def record(self, entry):
        with self.lock:
            with open(self.args.log, "a", encoding="utf-8") as out:
                out.write(json.dumps(entry, ensure_ascii=False) + "\n")

    def new_id(self):
        with self.lock:
            value = str(self.next_id)
            self.next_id += 1
            self.issued.add(value)
            return value


def reply_fields(code, reason, auth="", trans=""):
    # Fields 0 (code), 3 (reason), 4 (authorization), 6 (transaction id), then a few more.
    return "|".join([str(code), "1", "1", reason, auth, "Y", trans, "", "", "", ""])


def make_handler(state):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def answer(self, status, body):
            data = body.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def handle_any(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length).decode("utf-8", "replace") if length else ""
            url = urllib.parse.urlsplit(self.path)
            fields = urllib.parse.parse_qsl(body, keep_blank_values=True)
            problems = []
            if self.command != "POST":
                problems.append("method " + self.command)
            if url.path != PATH:
                problems.append("path " + url.path)
            if url.query:
                problems.append("query in the URL")
            ctype = self.headers.get("Content-Type") or ""
            if not ctype.startswith("application/x-www-form-urlencoded"):
                problems.append("content type " + ctype)
            names = [name for name, _ in fields]
            if len(names) != len(set(names)):
                problems.append("a field given twice")
            if fields[:3] != COMMON:
                problems.append("common fields")
            if names[3:5] != ["x_login", "x_password"]:
                problems.append("login fields")
            values = dict(fields)
            if values.get("x_login") != state.args.login or values.get("x_password") != state.args.key:
                problems.append("credentials")
            state.record({"method": self.command, "path": url.path, "query": url.query,
                          "host": self.headers.get("Host"), "fields": fields, "problems": problems})
            if problems:
                return self.answer(400, "Bad request: " + "; ".join(problems))
            kind = values.get("x_type", "")
            if kind == "VOID":
                if values.get("x_trans_id") in state.issued:
                    return self.answer(200, reply_fields(1, "This transaction has been approved.", "",
                                                         values["x_trans_id"]))
                return self.answer(200, reply_fields(3, "A valid referenced transaction ID is required."))
            card = values.get("x_card_num", "")
            if card == "4000000000000500":
                return self.answer(500, "Internal Server Error")
            if card == "4000000000000000":
                return self.answer(200, "")
            if card == "4000000000000005":
                return self.answer(200, "1|1|1|This transaction has been approved.|AUTH05")
            if card == "4111111111111111":
                return self.answer(200, reply_fields(1, "This transaction has been approved.", "AUTH42",
                                                     state.new_id()))
            if card == "4222222222222222":
                return self.answer(200, reply_fields(2, "This transaction has been declined.", "",
                                                     state.new_id()))
            if card == "4333333333333333":
                return self.answer(200, reply_fields(4, "The transaction is under review.", "HELD01",
                                                     state.new_id()))
            return self.answer(200, reply_fields(3, "The credit card number is invalid."))

        do_POST = handle_any
        do_GET = handle_any
        do_PUT = handle_any

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--ready", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--tls-key", required=True)
    parser.add_argument("--login", default="merchant-login")
    parser.add_argument("--key", default="Tx-Key&9=")
    parser.add_argument("--lifetime", type=float, default=60)
    args = parser.parse_args()
    state = State(args)
    port = free_port()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), make_handler(state))
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.tls_key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    with open(args.ready, "w") as out:
        out.write("READY %d\n" % port)
    time.sleep(args.lifetime)
    server.shutdown()


if __name__ == "__main__":
    main()
