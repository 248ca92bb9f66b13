"""The built demo server as a child process, for the tests that talk to it over HTTP."""
import http.client
import json
import os
import subprocess
import threading


def server_binary():
    """The built server that ctest names in PELLUM_DEMO_SERVER."""
    return os.environ["PELLUM_DEMO_SERVER"]


class DemoServer:
    """The server process; its port is read from the banner line it prints once it listens.

    With port 0 the server picks a free port. The request log goes to log_path when one is given; options
    are further command-line options, such as ["--lockout", "1s"].
    """

    def __init__(self, binary, database, admin_password, port=0, log_path=None, options=()):
        self.admin_password = admin_password
        self.admin_cookie = None
        self.process = subprocess.Popen(
            [str(binary), "--port", str(port), "--database", str(database), "--admin-password", admin_password,
             *options],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.banner = []
        for line in self.process.stdout:
            self.banner.append(line)
            if line.startswith("Listening on http://127.0.0.1:"):
                self.port = int(line.rsplit(":", 1)[1])
                break
        else:
            self.process.wait()
            raise RuntimeError("the server ended before listening:\n" + "".join(self.banner))
        # Keep reading the request log, or a full pipe would block the server.
        self.drain = threading.Thread(target=self._drain, args=(log_path,), daemon=True)
        self.drain.start()

    def _drain(self, log_path):
        with open(log_path or os.devnull, "w", encoding="utf-8") as log:
            log.writelines(self.banner)
            for line in self.process.stdout:
                log.write(line)
                log.flush()

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.drain.join(timeout=5)

    def request(self, method, path, headers=None, body=None, raw=None, timeout=60):
        """Returns (status, decoded JSON body or None, response headers, raw body)."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        try:
            payload = raw if raw is not None else (None if body is None else json.dumps(body).encode())
            connection.request(method, path, body=payload, headers=headers or {})
            response = connection.getresponse()
            data = response.read()
            content_type = response.getheader("Content-Type", "")
            decoded = json.loads(data) if content_type.startswith("application/json") else None
            return response.status, decoded, dict(response.getheaders()), data
        finally:
            connection.close()

    def admin_login(self):
        """Logs in as the admin page does; returns (status, decoded JSON body, the session cookie or None)."""
        status, data, headers, _ = self.request("POST", "/admin/api/login", {"Content-Type": "application/json"},
                                                {"password": self.admin_password})
        cookie = headers.get("Set-Cookie")
        return status, data, cookie.split(";", 1)[0] if cookie else None

    def admin(self, method, path, body=None):
        """An admin page request within a session opened on first use: returns (status, decoded JSON body)."""
        if self.admin_cookie is None:
            status, data, self.admin_cookie = self.admin_login()
            if status != 200:
                return status, data
        status, data, _, _ = self.request(method, path, {"Cookie": self.admin_cookie}, body)
        return status, data
