"""A local RFC 3161 timestamp authority for tests: `openssl ts -reply` behind an HTTP server on 127.0.0.1,
at a port the system picks, for as long as its `with` block runs."""

import contextlib
import http.server
import pathlib
import subprocess
import sys
import tempfile
import threading

# What `openssl ts -reply` stamps with; the policy is a private arc that claims nothing.
CONFIG = """\
[tsa]
default_tsa = test_tsa
[test_tsa]
serial = {serial}
signer_digest = sha256
default_policy = 1.3.6.1.4.1.55555.1
digests = sha256, sha384, sha512
ess_cert_id_alg = sha256
accuracy = secs:1
"""
# Seconds that one request, or one reply of openssl, may take.
TIMEOUT = 20


@contextlib.contextmanager
def timestamp_authority(openssl, key, certificate, work):
    """Serves timestamps signed with key and certificate, keeping its serial numbers in the folder work;
    gives the URL to send requests to."""
    work = pathlib.Path(work)
    config = work / "tsa.cnf"
    config.write_text(CONFIG.format(serial=work / "tsa.serial"))
    (work / "tsa.serial").write_text("01\n")

    class Handler(http.server.BaseHTTPRequestHandler):
        timeout = TIMEOUT

        def do_POST(self):
            query = self.rfile.read(int(self.headers["Content-Length"]))
            with tempfile.TemporaryDirectory(dir=work) as folder:
                query_file = pathlib.Path(folder, "query.tsq")
                reply_file = pathlib.Path(folder, "reply.tsr")
                query_file.write_bytes(query)
                run = subprocess.run(
                    [openssl, "ts", "-reply", "-config", config, "-queryfile", query_file, "-inkey", key,
                     "-signer", certificate, "-out", reply_file],
                    capture_output=True, text=True, timeout=TIMEOUT)
                if run.returncode != 0:
                    print(f"openssl ts -reply failed:\n{run.stderr}", file=sys.stderr)
                    self.send_error(500, "openssl ts -reply failed")
                    return
                reply = reply_file.read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", "application/timestamp-reply")
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)

        def log_message(self, format, *args):
            """Keeps every request out of the test's output; failures are reported above."""

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}"
    finally:
        server.shutdown()
        server.server_close()
        thread.join(TIMEOUT)
