"""Many terminals at once against the built demo server: each makes a whole visit, all of them starting
together, and every request must get its usual answer, with no connection reset and no 5xx. The traffic
goes to the server's port on 127.0.0.1 only and is bounded: one visit of six requests per terminal, its
login tried at most LOGIN_TRIES times.

There are three demo employees, so each logs in at many terminals at once. Past five such logins in
flight the rest are refused with 429 until one has succeeded (parallel guesses must not slip past the
limit); a refused terminal tries again after the Retry-After it was given, as its user would.

Run: PELLUM_DEMO_SERVER=path/to/pellum-demo-server python3 -m unittest test_load
"""
import http.client
import tempfile
import threading
import time
import unittest
import uuid
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from demo_server_process import DemoServer, server_binary

ADMIN_PASSWORD = "load-admin-password"
TERMINALS = 50
# Only there to end a request that hangs; it is no pass/fail threshold.
HANG_SECONDS = 60
LOGIN_TRIES = 30
# (code, PIN, status of the leave list): only the first employee is seeded with leave requests.
EMPLOYEES = [("1001", "1234", 200), ("1002", "2345", 404), ("1003", "3456", 404)]
JSON = {"Content-Type": "application/json"}


class ManyTerminalsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        cls.log = Path(cls.directory.name) / "server.log"
        cls.server = DemoServer(server_binary(), Path(cls.directory.name) / "demo.sqlite", ADMIN_PASSWORD,
                                log_path=cls.log, options=("--lockout", "1s"))

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.directory.cleanup()

    def registered_device(self):
        code = uuid.uuid4().hex
        self.assertEqual(self.server.admin("POST", "/admin/api/devices/register", {"code": code, "name": "Desk"})[0],
                         200)
        return code

    def visit(self, device, employee, pin, start):
        """One terminal's visit once every terminal is ready: [(step, status or the error that ended the
        request)]. It ends early when the login fails, as there is no token to go on with."""
        outcomes = []

        def call(step, method, path, headers=None, body=None):
            """(status, decoded body, answer headers), or Nones when the request ended without an answer."""
            try:
                status, data, answer_headers, _ = self.server.request(
                    method, path, {"X-Device-Code": device, **(headers or {})}, body, timeout=HANG_SECONDS)
            except (OSError, http.client.HTTPException) as error:
                outcomes.append((step, error))
                return None, None, None
            outcomes.append((step, status))
            return status, data, answer_headers

        start.wait()
        call("device info", "GET", "/api/device-info")
        for _ in range(LOGIN_TRIES):
            status, login, headers = call("login", "POST", "/api/login", JSON, {"emp_code": employee, "pin": pin})
            # A 429 without Retry-After ends the visit here, and the test fails on the missing steps.
            if status != 429 or "Retry-After" not in headers:
                break
            time.sleep(int(headers["Retry-After"]))
        if status != 200:
            return outcomes
        bearer = {"Authorization": "Bearer " + login["access_token"]}
        call("attendance", "POST", "/api/employee/mark-attendance", bearer)
        call("leave list", "GET", "/api/employee/leave-requests", bearer)
        call("announcements", "GET", "/api/announcements", bearer)
        call("logout", "POST", "/logout", bearer)
        return outcomes

    def server_errors(self):
        return [line for line in self.log.read_text(encoding="utf-8").splitlines()
                if "internal error" in line or " -> 5" in line]

    def test_many_terminals_visit_at_once(self):
        devices = [self.registered_device() for _ in range(TERMINALS)]
        start = threading.Barrier(TERMINALS, timeout=HANG_SECONDS)
        with ThreadPoolExecutor(TERMINALS) as pool:
            visits = list(pool.map(lambda n: self.visit(devices[n], *EMPLOYEES[n % 3][:2], start),
                                   range(TERMINALS)))

        failures = [(n, step, outcome) for n, visit in enumerate(visits) for step, outcome in visit
                    if not isinstance(outcome, int) or outcome >= 500]
        self.assertEqual(failures, [], "\n".join(["resets, other errors or 5xx; the server logged:",
                                                  *self.server_errors()]))
        for n, visit in enumerate(visits):
            with self.subTest(terminal=n):
                leave_status = EMPLOYEES[n % 3][2]
                self.assertEqual([outcome for outcome in visit if outcome != ("login", 429)],
                                 [("device info", 200), ("login", 200), ("attendance", 200),
                                  ("leave list", leave_status), ("announcements", 200), ("logout", 200)])
