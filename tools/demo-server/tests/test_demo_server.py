"""Runs the built demo server on a free port of 127.0.0.1 with a temporary database and checks the
answers that the terminal and the admin page rely on.

Run: PELLUM_DEMO_SERVER=path/to/pellum-demo-server python3 -m unittest test_demo_server
"""
import re
import tempfile
import unittest
import uuid
from pathlib import Path

from demo_server_process import DemoServer, server_binary

ADMIN_PASSWORD = "test-admin-password"
EMPLOYEE_FIELDS = ["name", "father_name", "gender", "address", "phone", "email", "designation", "code",
                   "country", "birth_date", "joining_date"]
DATE = re.compile(r"^\d{4}-\d{2}-\d{2}$")
LOCAL_TIME = re.compile(r"^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$")
UTC_STAMP = re.compile(r"^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.000000Z$")


class DemoServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        cls.server = DemoServer(server_binary(), Path(cls.directory.name) / "demo.sqlite", ADMIN_PASSWORD)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.directory.cleanup()

    # Helpers --------------------------------------------------------------------------------------

    def call(self, method, path, headers=None, body=None, raw=None):
        status, data, _, _ = self.server.request(method, path, headers, body, raw)
        return status, data

    def admin(self, method, path, body=None):
        return self.server.admin(method, path, body)

    def new_device(self, register=True):
        code = uuid.uuid4().hex
        if register:
            self.assertEqual(self.admin("POST", "/admin/api/devices/register", {"code": code, "name": "Desk"})[0], 200)
        return code

    def login(self, device, emp_code="1001", pin="1234"):
        status, data = self.call("POST", "/api/login", {"Content-Type": "application/json", "X-Device-Code": device},
                                 {"emp_code": emp_code, "pin": pin})
        self.assertEqual(status, 200, data)
        return data

    def employee(self, method, path, device, token, body=None):
        headers = {"Content-Type": "application/json", "Authorization": "Bearer " + token, "X-Device-Code": device}
        return self.call(method, path, headers, body)

    # Tests ----------------------------------------------------------------------------------------

    def test_banner_lists_the_demo_logins(self):
        banner = "".join(self.server.banner)
        for code, pin in [("1001", "1234"), ("1002", "2345"), ("1003", "3456")]:
            self.assertIn(f"{code} / {pin}", banner)
        self.assertNotIn(ADMIN_PASSWORD, banner, "a password given to the server is not printed")

    def test_device_is_registered_through_the_admin_api(self):
        device = self.new_device(register=False)
        headers = {"Content-Type": "application/json", "X-Device-Code": device}
        self.assertEqual(self.call("GET", "/api/device-info", headers),
                         (404, {"message": "This device is not registered."}))
        self.assertEqual(self.call("GET", "/api/device-logo", headers)[0], 404)

        status, data = self.admin("GET", "/admin/api/devices")
        self.assertEqual(status, 200)
        seen = [d for d in data["devices"] if d["code"] == device]
        self.assertEqual(len(seen), 1, "a terminal that asked is listed")
        self.assertFalse(seen[0]["registered"])

        for cookie in [None, "pellum_admin=" + "0" * 64]:
            with self.subTest(cookie=cookie):
                wrong = self.call("POST", "/admin/api/devices/register", {"Cookie": cookie} if cookie else {},
                                  {"code": device, "name": "Front desk"})
                self.assertEqual(wrong[0], 401)
        self.assertEqual(self.admin("POST", "/admin/api/devices/register", {"code": device, "name": "Front desk"})[0],
                         200)

        self.assertEqual(self.call("GET", "/api/device-info", headers),
                         (200, {"message": "This device is registered as Front desk."}))
        status, data = self.call("GET", "/api/device-logo", headers)
        self.assertEqual(status, 200)
        self.assertEqual(data["image_url"], f"http://127.0.0.1:{self.server.port}/assets/logo.png")
        status, _, response_headers, image = self.server.request("GET", "/assets/logo.png")
        self.assertEqual((status, response_headers["Content-Type"]), (200, "image/png"))
        self.assertTrue(image.startswith(b"\x89PNG\r\n\x1a\n"))

    def test_admin_page_is_served_without_external_resources(self):
        status, _, headers, page = self.server.request("GET", "/admin")
        self.assertEqual(status, 200)
        self.assertTrue(headers["Content-Type"].startswith("text/html"))
        self.assertIn("default-src 'none'", headers["Content-Security-Policy"])
        self.assertIn(b"<form", page)
        self.assertNotRegex(page, rb"(src|href)=\"https?:")

    def test_login_refuses_and_accepts(self):
        registered = self.new_device()
        unregistered = self.new_device(register=False)
        refusals = [
            (unregistered, {"emp_code": "1001", "pin": "1234"}, 403, "Please register this device."),
            (registered, {"emp_code": "1001", "pin": "9999"}, 401, "Invalid employee code or PIN."),
            (registered, {"emp_code": "4242", "pin": "1234"}, 401, "Invalid employee code or PIN."),
            (registered, {"emp_code": "1001"}, 422, None),
            (registered, {"emp_code": 1001, "pin": 1234}, 422, None),
        ]
        for device, body, expected, message in refusals:
            with self.subTest(body=body, device=device):
                status, data = self.call("POST", "/api/login", {"X-Device-Code": device}, body)
                self.assertEqual(status, expected)
                self.assertIsInstance(data["message"], str)
                if message:
                    self.assertEqual(data["message"], message)

        data = self.login(registered, "1002", "2345")
        self.assertRegex(data["access_token"], r"^[0-9a-f]{64}$")
        self.assertEqual(list(data["employee"]), EMPLOYEE_FIELDS)
        self.assertEqual(data["employee"]["code"], "1002")
        self.assertRegex(data["employee"]["birth_date"], DATE)
        self.assertRegex(data["employee"]["joining_date"], DATE)
        self.assertIsInstance(data["attendance"], list)
        self.assertNotEqual(self.login(registered, "1002", "2345")["access_token"], data["access_token"])

    def test_mark_attendance_checks_in_then_out(self):
        device = self.new_device()
        token = self.login(device, "1003", "3456")["access_token"]
        path = "/api/employee/mark-attendance"
        status, data = self.employee("POST", path, device, token)
        self.assertEqual(status, 200)
        self.assertRegex(data["message"], r"^Checked in at \d{2}:\d{2}\.$")

        attendance = self.login(device, "1003", "3456")["attendance"]
        self.assertEqual(len(attendance), 1)
        self.assertRegex(attendance[0]["date"], DATE)
        self.assertRegex(attendance[0]["check_in_time"], LOCAL_TIME)
        self.assertIsNone(attendance[0]["check_out_time"], "the entry is open")

        status, data = self.employee("POST", path, device, token)
        self.assertEqual(status, 200)
        self.assertRegex(data["message"], r"^Checked out at \d{2}:\d{2}\.$")
        closed = self.login(device, "1003", "3456")["attendance"][0]
        self.assertRegex(closed["check_out_time"], LOCAL_TIME)

    def test_leave_application_listing_and_decision(self):
        device = self.new_device()
        token = self.login(device, "1002", "2345")["access_token"]
        self.assertEqual(self.employee("GET", "/api/employee/leave-requests", device, token),
                         (404, {"message": "No leave request found."}))

        valid = {"from_date": "2030-03-07", "to_date": "2030-03-09", "is_from_date_half_day": "false",
                 "is_to_date_half_day": "true", "remark": "Moving house"}
        invalid = [
            {"to_date": "2030-03-06"},
            {"from_date": "07-03-2030"},
            {"to_date": "2030-02-30"},
            {"remark": "   "},
            {"remark": None},
            {"is_from_date_half_day": "maybe"},
        ]
        for change in invalid:
            with self.subTest(change=change):
                body = {**valid, **change}
                status, data = self.employee("POST", "/api/employee/apply-leave", device, token, body)
                self.assertEqual(status, 422)
                self.assertIsInstance(data["message"], str)

        status, data = self.employee("POST", "/api/employee/apply-leave", device, token, valid)
        self.assertEqual(status, 201)
        self.assertEqual(data["message"], "Leave applied.")
        self.assertEqual(data["leave_request"]["status"], "pending")

        status, data = self.employee("GET", "/api/employee/leave-requests", device, token)
        self.assertEqual(status, 200)
        newest = data["leave_requests"]["data"][0]
        self.assertEqual({k: newest[k] for k in ["from_date", "to_date", "remark", "status", "action_by",
                                                   "action_remark"]},
                         {"from_date": "2030-03-07", "to_date": "2030-03-09", "remark": "Moving house",
                          "status": "pending", "action_by": None, "action_remark": None})

        decide = f"/admin/api/leave-requests/{newest['id']}/decide"
        self.assertEqual(self.admin("POST", decide, {"status": "maybe"})[0], 422)
        self.assertEqual(self.admin("POST", decide, {"status": "approved", "remark": "Good luck"})[0], 200)
        self.assertEqual(self.admin("POST", decide, {"status": "rejected"})[0], 409)
        self.assertEqual(self.admin("POST", "/admin/api/leave-requests/999999/decide", {"status": "approved"})[0], 404)
        newest = self.employee("GET", "/api/employee/leave-requests", device, token)[1]["leave_requests"]["data"][0]
        self.assertEqual((newest["status"], newest["action_by"], newest["action_remark"]),
                         ("approved", {"name": "Administrator"}, "Good luck"))

    def test_first_employee_is_seeded_with_every_leave_status(self):
        device = self.new_device()
        token = self.login(device)["access_token"]
        status, data = self.employee("GET", "/api/employee/leave-requests", device, token)
        self.assertEqual(status, 200)
        requests = data["leave_requests"]["data"]
        self.assertEqual({r["status"] for r in requests}, {"pending", "approved", "rejected"})
        for request in requests:
            self.assertRegex(request["from_date"], DATE)
            self.assertEqual(request["action_by"] is None, request["status"] == "pending")

    def test_announcements_are_listed_newest_first(self):
        device = self.new_device()
        token = self.login(device)["access_token"]
        status, data = self.employee("GET", "/api/announcements", device, token)
        self.assertEqual(status, 200)
        self.assertGreaterEqual(len(data["announcements"]), 3)
        for announcement in data["announcements"]:
            self.assertEqual(list(announcement), ["title", "description", "updated_at"])
            self.assertRegex(announcement["updated_at"], UTC_STAMP)

        self.assertEqual(self.admin("POST", "/admin/api/announcements", {"title": "Fire drill", "description": "At 3."}),
                         (201, {"message": "Announcement published."}))
        self.assertEqual(self.admin("POST", "/admin/api/announcements", {"title": " ", "description": "x"})[0], 422)
        first = self.employee("GET", "/api/announcements", device, token)[1]["announcements"][0]
        self.assertEqual((first["title"], first["description"]), ("Fire drill", "At 3."))

    def test_logout_revokes_the_token(self):
        device = self.new_device()
        token = self.login(device)["access_token"]
        self.assertEqual(self.employee("POST", "/logout", device, token), (200, {"message": "Logged out."}))
        self.assertEqual(self.employee("GET", "/api/announcements", device, token)[0], 401)
        self.assertEqual(self.employee("POST", "/logout", device, token)[0], 401)

    def test_employee_requests_need_the_token_with_its_device(self):
        device = self.new_device()
        other_device = self.new_device()
        token = self.login(device)["access_token"]
        credentials = [
            ("no token", {"X-Device-Code": device}),
            ("unknown token", {"X-Device-Code": device, "Authorization": "Bearer " + "0" * 64}),
            ("empty token", {"X-Device-Code": device, "Authorization": "Bearer "}),
            ("no device", {"Authorization": "Bearer " + token}),
            ("other device", {"X-Device-Code": other_device, "Authorization": "Bearer " + token}),
        ]
        requests = [("POST", "/api/employee/mark-attendance"), ("POST", "/api/employee/apply-leave"),
                    ("GET", "/api/employee/leave-requests"), ("GET", "/api/announcements")]
        for name, headers in credentials:
            for method, path in requests:
                with self.subTest(credentials=name, path=path):
                    status, data = self.call(method, path, headers)
                    self.assertEqual(status, 401)
                    self.assertIsInstance(data["message"], str)

    def test_malformed_requests_get_json_4xx_and_the_server_lives_on(self):
        device = self.new_device()
        json_headers = {"Content-Type": "application/json", "X-Device-Code": device}
        huge = b'{"emp_code": "1001", "pin": "' + b"9" * (200 * 1024) + b'"}'
        cases = [
            ("bad JSON", "POST", "/api/login", json_headers, b'{"emp_code": "1001", ', 400),
            ("JSON array", "POST", "/api/login", json_headers, b'["1001", "1234"]', 400),
            ("not JSON at all", "POST", "/api/login", json_headers, b"emp_code=1001&pin=1234", 400),
            ("no device header", "POST", "/api/login", {}, b'{"emp_code": "1001", "pin": "1234"}', 400),
            ("overlong device header", "GET", "/api/device-info", {"X-Device-Code": "x" * 100}, None, 400),
            ("huge body", "POST", "/api/login", json_headers, huge, 413),
            ("unknown path", "GET", "/api/unknown", json_headers, None, 404),
            ("wrong method", "GET", "/api/login", json_headers, None, 404),
            ("admin without session", "GET", "/admin/api/devices", {}, None, 401),
            ("admin password as bearer", "GET", "/admin/api/devices", {"Authorization": "Bearer " + ADMIN_PASSWORD},
             None, 401),
            ("admin id out of range", "POST", "/admin/api/leave-requests/99999999999999999999999/decide",
             {"Cookie": self.server.admin_cookie}, b'{"status": "approved"}', 404),
        ]
        for name, method, path, headers, raw, expected in cases:
            with self.subTest(name):
                status, data = self.call(method, path, headers, raw=raw)
                self.assertEqual(status, expected)
                self.assertIsInstance(data["message"], str)
        self.assertIsNone(self.server.process.poll(), "the server is still running")
        self.assertEqual(self.call("GET", "/api/device-info", {"X-Device-Code": device})[0], 200)

