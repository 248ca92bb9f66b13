"""The limits that keep the demo server standing against clients that guess, flood or stall: login
attempts, body size, the time a request may take to arrive, device rows, leave dates, token and session
lifetimes and the admin session cookie. Each runs the built server on a free port of 127.0.0.1.

Run: PELLUM_DEMO_SERVER=path/to/pellum-demo-server python3 -m unittest test_service_limits
"""
import subprocess
import tempfile
import threading
import time
import unittest
import uuid
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import raw_client
from demo_server_process import DemoServer, server_binary

ADMIN_PASSWORD = "limits-admin-password"
MAX_BODY = 64 * 1024
JSON = {"Content-Type": "application/json"}


class ServerTestCase(unittest.TestCase):
    """Each class gets a server of its own, so one class's locks and expiries do not reach another."""
    options = ()

    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        cls.server = DemoServer(server_binary(), Path(cls.directory.name) / "demo.sqlite", ADMIN_PASSWORD,
                                options=cls.options)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.directory.cleanup()

    def call(self, method, path, headers=None, body=None):
        status, data, headers, _ = self.server.request(method, path, headers, body)
        return status, data, headers

    def registered_device(self):
        code = uuid.uuid4().hex
        self.assertEqual(self.server.admin("POST", "/admin/api/devices/register", {"code": code, "name": "Desk"})[0],
                         200)
        return code

    def login(self, device, code, pin):
        return self.call("POST", "/api/login", {**JSON, "X-Device-Code": device}, {"emp_code": code, "pin": pin})


class LoginAttemptsTest(ServerTestCase):
    options = ("--lockout", "2s")

    def test_failures_lock_the_employee_and_the_terminal_with_a_growing_wait(self):
        desk, lobby, hall = (self.registered_device() for _ in range(3))
        wrong, right = "0000", "2345"
        # (why, seconds to wait first, terminal, employee code, PIN, status, Retry-After)
        steps = [
            *[(f"failure {n}", 0, desk, "1002", wrong, 401, None) for n in range(1, 5)],
            ("the fifth failure locks", 0, desk, "1002", wrong, 429, "2"),
            ("the employee is locked on every terminal", 0, lobby, "1002", right, 429, "2"),
            ("the terminal is locked for every employee", 0, desk, "1003", "3456", 429, "2"),
            ("once the wait is over, a failure locks for twice as long", 2.2, lobby, "1002", wrong, 429, "4"),
            ("the right PIN within the wait is refused too", 0, hall, "1002", right, 429, "4"),
            ("after the wait the right PIN logs in", 4.2, hall, "1002", right, 200, None),
            ("a success clears the count", 0, hall, "1002", wrong, 401, None),
        ]
        for why, pause, device, code, pin, status, retry_after in steps:
            with self.subTest(why):
                time.sleep(pause)
                answer_status, data, headers = self.login(device, code, pin)
                self.assertEqual(answer_status, status, data)
                self.assertEqual(headers.get("Retry-After"), retry_after)
                if status == 429:
                    self.assertEqual(data["message"], f"Too many attempts. Try again in {retry_after} seconds.")

    def test_admin_password_failures_lock_the_client_address(self):
        cases = [*[("wrong", 401)] * 4, ("wrong", 429), (ADMIN_PASSWORD, 429)]
        for n, (password, status) in enumerate(cases, 1):
            with self.subTest(attempt=n, password=password):
                answer_status, data, headers = self.call("POST", "/admin/api/login", JSON, {"password": password})
                self.assertEqual(answer_status, status, data)
                self.assertNotIn("Set-Cookie", headers)
        time.sleep(2.2)
        status, _, cookie = self.server.admin_login()
        self.assertEqual(status, 200)
        self.assertIsNotNone(cookie)


class ParallelGuessesTest(ServerTestCase):
    options = ("--lockout", "30s")

    def test_parallel_guesses_do_not_slip_past_the_limit(self):
        devices = [self.registered_device() for _ in range(8)]
        with ThreadPoolExecutor(24) as pool:
            statuses = list(pool.map(lambda n: self.login(devices[n % 8], "1003", f"{n:04d}")[0], range(24)))
        # Guesses checked at once may all hear 429 once their fifth has failed.
        self.assertLessEqual(statuses.count(401), 4, statuses)
        self.assertEqual(statuses.count(401) + statuses.count(429), 24, statuses)
        # Five failures counted, not more: the wait is the first one, not a doubled one.
        status, _, headers = self.login(devices[0], "1003", "3456")
        self.assertEqual(status, 429)
        self.assertLessEqual(int(headers["Retry-After"]), 30)


class BodyLimitTest(ServerTestCase):
    def test_bodies_are_counted_while_read(self):
        device = self.registered_device()
        login = b'{"emp_code": "1003", "pin": "3456"}'
        hundred_mib = 100 * 1024 * 1024

        def head(method, path, framing):
            return (f"{method} {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                    f"X-Device-Code: {device}\r\n{framing}\r\n\r\n").encode()

        def length(size):
            return f"Content-Length: {size}"

        chunked = "Transfer-Encoding: chunked"
        # (why, head, body pieces, status)
        cases = [
            ("a chunked body within the limit is read", head("POST", "/api/login", chunked),
             [b"%x\r\n" % len(login) + login + b"\r\n0\r\n\r\n"], 200),
            ("a body of exactly the limit is read", head("POST", "/api/login", length(MAX_BODY)), [b" " * MAX_BODY],
             400),
            ("one byte over the limit", head("POST", "/api/login", length(MAX_BODY + 1)), [b" " * (MAX_BODY + 1)],
             413),
            ("a declared 100 MiB is refused before it is sent", head("POST", "/api/login", length(hundred_mib)), [],
             413),
            ("100 MiB in chunks", head("POST", "/api/login", chunked), raw_client.chunks(hundred_mib), 413),
            ("100 MiB in chunks to an unknown path", head("POST", "/api/nowhere", chunked),
             raw_client.chunks(hundred_mib), 404),
            ("100 MiB in chunks with a method that takes no body", head("PUT", "/api/login", chunked),
             raw_client.chunks(hundred_mib), 405),
        ]
        for why, request_head, pieces, status in cases:
            with self.subTest(why):
                answer, sent = raw_client.send_streaming(self.server.port, request_head, pieces)
                self.assertIsNotNone(answer, "the server answered")
                self.assertEqual(answer[0], status, answer)
                if status >= 400:
                    self.assertIsInstance(answer[1]["message"], str)
                # Whatever the socket buffers took in is all that was sent of the 100 MiB.
                self.assertLess(sent, 16 * 1024 * 1024)
        self.assertEqual(self.login(device, "1003", "3456")[0], 200, "the server lives on")


class SlowClientTest(ServerTestCase):
    def test_requests_must_arrive_in_time(self):
        # Also the guard of the server's hook into cpp-httplib (src/http/http_server.h): without it, a
        # head trickling in or over 32 KiB would be read on.
        port = self.server.port
        header_lines = [b"GET /admin/api/session HTTP/1.1\r\n", *[b"X-Slow: %d\r\n" % n for n in range(20)], b"\r\n"]
        body_head = (b"POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                     b"Content-Length: 100\r\n\r\n")
        # (why, pieces sent one at a time, pause between pieces, answer status or None for a plain close,
        #  seconds after which the server must have ended the request)
        cases = [
            ("a header line every 2 s", header_lines, 2, 400, 8),
            ("a body byte every second", [body_head, *[b" "] * 100], 1, 400, 13),
            ("a head over 32 KiB", [b"GET / HTTP/1.1\r\n" + b"X-Big: " + b"9" * (40 * 1024)], 5, 400, 3),
            ("a connection that says nothing", [b""], 10, None, 8),
        ]
        slow_clients = [
            threading.Thread(target=raw_client.trickle, args=(port, header_lines, 2), daemon=True)
            for _ in range(20)
        ]
        for client in slow_clients:
            client.start()
        with ThreadPoolExecutor(len(cases)) as pool:
            results = list(pool.map(lambda case: raw_client.trickle(port, case[1], case[2]), cases))
            # Meanwhile other requests are answered as usual: the slow ones hold no worker they need.
            for _ in range(10):
                status, data, _, _ = self.server.request("GET", "/admin/api/session", timeout=3)
                self.assertEqual((status, data), (200, {"signed_in": False}))
        for (why, _, _, status, limit), (answer, ended) in zip(cases, results):
            with self.subTest(why):
                self.assertEqual(answer[0] if answer else None, status, answer)
                self.assertLess(ended, limit)
        for client in slow_clients:
            client.join(timeout=30)


class DeviceRowsTest(ServerTestCase):
    def listed(self):
        status, data = self.server.admin("GET", "/admin/api/devices")
        self.assertEqual(status, 200)
        return {device["code"]: device for device in data["devices"]}

    def test_only_the_device_requests_record_a_terminal(self):
        # (method, path, recorded)
        cases = [
            ("GET", "/api/device-info", True),
            ("GET", "/api/device-logo", True),
            ("POST", "/api/login", False),
            ("GET", "/api/announcements", False),
            ("POST", "/api/employee/mark-attendance", False),
            ("GET", "/api/nowhere", False),
            ("GET", "/assets/logo.png", False),
            ("GET", "/admin", False),
        ]
        for method, path, recorded in cases:
            with self.subTest(path=path):
                code = uuid.uuid4().hex
                self.call(method, path, {**JSON, "X-Device-Code": code}, {} if method == "POST" else None)
                self.assertEqual(code in self.listed(), recorded)

    def test_unregistered_codes_are_kept_up_to_a_limit(self):
        registered = self.registered_device()
        codes = [uuid.uuid4().hex for _ in range(130)]
        for code in codes:
            self.call("GET", "/api/device-info", {"X-Device-Code": code})
        listed = self.listed()
        unregistered = [code for code, device in listed.items() if not device["registered"]]
        self.assertEqual(len(unregistered), 100)
        self.assertIn(codes[-1], listed, "the newest stays")
        self.assertNotIn(codes[0], listed, "the oldest went first")
        self.assertIn(registered, listed, "registered terminals stay")


class LeaveDateTest(ServerTestCase):
    def test_leave_dates_lie_between_1900_and_2100(self):
        device = self.registered_device()
        token = self.login(device, "1002", "2345")[1]["access_token"]
        headers = {**JSON, "X-Device-Code": device, "Authorization": "Bearer " + token}
        # (from, to, status)
        cases = [
            ("0000-01-01", "0000-01-02", 422),
            ("1899-12-31", "1900-01-01", 422),
            ("1900-01-01", "1900-01-01", 201),
            ("2100-12-31", "2100-12-31", 201),
            ("2100-12-31", "2101-01-01", 422),
            ("9999-12-31", "9999-12-31", 422),
        ]
        for start, end, status in cases:
            with self.subTest(start=start, end=end):
                answer_status, data, _ = self.call("POST", "/api/employee/apply-leave", headers,
                                                   {"from_date": start, "to_date": end, "remark": "Trip"})
                self.assertEqual(answer_status, status, data)
                if status == 422:
                    self.assertEqual(data["message"], "Leave dates must lie in the years 1900 to 2100.")


class LifetimeTest(ServerTestCase):
    options = ("--token-lifetime", "3s")

    def test_tokens_and_admin_sessions_expire(self):
        device = self.registered_device()
        token = self.login(device, "1001", "1234")[1]["access_token"]
        status, _, cookie = self.server.admin_login()
        self.assertEqual(status, 200)
        # (what, request)
        cases = [
            ("employee token", lambda: self.call("GET", "/api/announcements",
                                                 {"X-Device-Code": device, "Authorization": "Bearer " + token})[0]),
            ("admin session", lambda: self.call("GET", "/admin/api/devices", {"Cookie": cookie})[0]),
        ]
        for what, request in cases:
            with self.subTest(what, when="within the lifetime"):
                self.assertEqual(request(), 200)
        time.sleep(3.2)
        for what, request in cases:
            with self.subTest(what, when="after the lifetime"):
                self.assertEqual(request(), 401)


class AdminSessionTest(ServerTestCase):
    def test_the_session_cookie(self):
        status, data, headers, _ = self.server.request("POST", "/admin/api/login", JSON,
                                                       {"password": ADMIN_PASSWORD})
        self.assertEqual((status, data), (200, {"message": "Logged in."}))
        name_value, *attributes = [part.strip() for part in headers["Set-Cookie"].split(";")]
        self.assertRegex(name_value, r"^pellum_admin=[0-9a-f]{64}$")
        self.assertEqual(sorted(attributes), ["HttpOnly", "Max-Age=43200", "Path=/admin", "SameSite=Strict"])

        own_origin = f"http://127.0.0.1:{self.server.port}"
        # (why, extra headers, status)
        cases = [
            ("the session", {}, 201),
            ("from the admin page", {"Origin": own_origin}, 201),
            ("from a page on another port of this host", {"Origin": "http://127.0.0.1:9999"}, 403),
            ("from another site", {"Origin": "https://example.com"}, 403),
        ]
        for why, extra, expected in cases:
            with self.subTest(why):
                answer = self.call("POST", "/admin/api/announcements", {**JSON, "Cookie": name_value, **extra},
                                   {"title": "Hello", "description": "From the limits test."})
                self.assertEqual(answer[0], expected, answer[1])

        status, _, headers = self.call("POST", "/admin/api/logout", {"Cookie": name_value})
        self.assertEqual(status, 200)
        self.assertIn("Max-Age=0", headers["Set-Cookie"])
        self.assertEqual(self.call("GET", "/admin/api/devices", {"Cookie": name_value})[0], 401)
        self.assertEqual(self.call("GET", "/admin/api/session", {"Cookie": name_value})[1], {"signed_in": False})


class OptionsTest(unittest.TestCase):
    def test_durations_are_checked(self):
        for option, value in [("--lockout", "0s"), ("--lockout", "30"), ("--token-lifetime", "h"),
                              ("--token-lifetime", "12d"), ("--token-lifetime", "-5m")]:
            with self.subTest(option=option, value=value):
                finished = subprocess.run([server_binary(), option, value], capture_output=True, text=True,
                                          timeout=30)
                self.assertEqual(finished.returncode, 2)
                self.assertIn(f"{option} needs a duration", finished.stderr)
