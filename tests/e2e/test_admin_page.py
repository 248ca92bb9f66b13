#!/usr/bin/env python3
"""The admin page in a real browser: an administrator signs in, registers the terminal that contacted the
server, approves one leave request and rejects another and publishes an announcement; the terminal then
shows its registration, the decision and the announcement. The browser's console stays free of errors."""
import sys
from datetime import date

from admin_browser import AdminBrowser
from selenium.webdriver.common.by import By
from terminal_steps import log_in, read_device_code
from visit import run

SEEDED_PENDING = "Summer holiday with the kids."
TO_REJECT = "Conference in Lisbon"


def apply_for_leave_elsewhere(visit):
    """A second pending request, from Rahul at another terminal, for the administrator to reject."""
    server = visit.server
    status, answer = server.admin("POST", "/admin/api/devices/register", {"code": "hr-office", "name": "HR office"})
    assert status == 200, (status, answer)
    status, answer, _, _ = server.request("POST", "/api/login", {"X-Device-Code": "hr-office"},
                                          {"emp_code": "1002", "pin": "2345"})
    assert status == 200, (status, answer)
    headers = {"X-Device-Code": "hr-office", "Authorization": "Bearer " + answer["access_token"]}
    status, answer, _, _ = server.request("POST", "/api/employee/apply-leave", headers,
                                          {"from_date": "2030-05-06", "to_date": "2030-05-08", "remark": TO_REJECT})
    assert status == 201, (status, answer)


def administer(visit, device_code):
    with AdminBrowser(visit) as browser:
        browser.open("/admin")
        browser.field("Password")
        browser.screenshot("admin-login")
        browser.type_into("Password", visit.server.admin_password)
        browser.press("Log in")
        browser.wait_for_notice("Logged in.")

        terminal = browser.row("devices", device_code)
        assert "not registered" in terminal.text, terminal.text
        browser.screenshot("admin-terminal-listed")
        browser.press("Register", within=terminal)
        browser.type_into("Name, e.g. Front desk", "Reception")
        browser.press("Register", within=browser.element("//form[@id='register-form']"))
        browser.wait_for_notice("Device registered as Reception.")
        assert "Reception" in browser.row("devices", device_code).text
        browser.screenshot("admin-terminal-registered")

        for remark, button, status in [(SEEDED_PENDING, "Approve", "approved"), (TO_REJECT, "Reject", "rejected")]:
            request = browser.row("leave", remark)
            request.find_element(By.XPATH, ".//input[@placeholder='Remark (optional)']").send_keys("Noted.")
            browser.press(button, within=request)
            browser.wait_for_notice(f"Leave request {status}.")
            assert status in browser.row("leave", remark).text
            browser.screenshot(f"admin-leave-{status}")

        browser.type_into("Title", "Fire drill")
        browser.type_into("Description", "At three, by the east stairs.")
        browser.press("Publish")
        browser.wait_for_notice("Announcement published.")
        browser.row("announcements", "Fire drill")
        browser.screenshot("admin-announcement-published")

        errors = browser.console_errors()
        assert not errors, f"the browser's console shows errors: {errors}"


def admin_page(visit):
    window = visit.start_client()
    device_code = read_device_code(window)
    # A new terminal asks the server only once its code is stored: on the next visit of the page.
    window.press_button("Go Back")
    window.press_button("Device Info")
    window.find("label", "This device is not registered.")
    visit.screenshot("terminal-not-registered")
    apply_for_leave_elsewhere(visit)

    administer(visit, device_code)

    window.press_button("Go Back")
    window.press_button("Device Info")
    window.find("label", "This device is registered as Reception.")
    visit.screenshot("terminal-registered")
    window.press_button("Go Back")

    log_in(window, "1001", "1234")
    window.press_button("Leave Application")
    window.find("list", "My Leave Requests")
    _, answer = visit.server.admin("GET", "/admin/api/leave-requests")
    approved = next(leave for leave in answer["leave_requests"] if leave["remark"] == SEEDED_PENDING)
    start, end = (date.fromisoformat(approved[key]) for key in ("from_date", "to_date"))
    item = window.find("list item", f"{start:%d-%m-%Y}-{end:%d-%m-%Y}")
    assert {SEEDED_PENDING, "APPROVED"} <= set(window.names_within(item)), window.names_within(item)
    visit.screenshot("terminal-leave-approved")
    window.press_button("Back")

    window.press_button("Announcements")
    window.find("list", "Announcements")
    assert window.names("list item")[0] == "Fire drill", window.names("list item")
    window.press_button("Fire drill")
    window.find("label", "At three, by the east stairs.")
    visit.screenshot("terminal-announcement")


if __name__ == "__main__":
    sys.exit(run(admin_page))
