#!/usr/bin/env python3
"""A new terminal's first day: registration, a wrong PIN, check-in, a second visit that checks out,
a leave application and the announcements."""
import re
import sys
from datetime import datetime

from terminal_steps import log_in, read_device_code, register
from visit import run

DAY = re.compile(r"[A-Z][a-z]+, [A-Z][a-z]+ \d{1,2}, \d{4}")


def whole_visit(visit):
    window = visit.start_client()
    window.find("push button", "Proceed")
    visit.screenshot("login")

    device_code = read_device_code(window)
    visit.screenshot("device-not-registered")
    register(visit, device_code, "Front desk")

    window.press_button("Go Back")
    window.press_button("Device Info")
    window.find("label", "This device is registered as Front desk.")
    visit.screenshot("device-registered")
    window.press_button("Go Back")

    log_in(window, "1001", "9999")
    window.find("alert", "Invalid employee code or PIN.")
    visit.screenshot("wrong-pin")

    log_in(window, "1001", "1234")
    window.find("label", "Amelia Hart")
    window.find("label", "1001 - Software Engineer")
    check_in = window.find("push button", "Check In")
    assert window.is_enabled(check_in), "Check In is enabled before the first check-in"
    visit.screenshot("dashboard-before-check-in")
    window.press(check_in)
    window.find("label", "Attendance marked successfully.")
    visit.screenshot("attendance-marked")
    window.press_button("Go Home")

    log_in(window, "1001", "1234")
    check_out = window.find("push button", "Check Out")
    assert window.is_enabled(check_out), "Check Out is enabled after a check-in"
    assert not window.is_enabled(window.find("push button", "Check In")), "Check In is disabled after a check-in"
    visit.screenshot("dashboard-after-check-in")

    window.press_button("Leave Application")
    window.find("heading", "My Leave Requests")
    visit.screenshot("leave-requests")
    window.press_button("Apply Leave")
    window.find("heading", "Apply for leave")
    window.press(window.find("text", "Leave End Date"))
    window.find("dialog", "Select date")
    # The end date may be any day from the start on: take the third one that is offered (or the last).
    offered = [node for node in window.matching("push button", DAY) if window.is_enabled(node)]
    end_button = offered[min(2, len(offered) - 1)]
    start, end = (datetime.strptime(node.name, "%A, %B %d, %Y").date() for node in (offered[0], end_button))
    window.press(end_button)
    window.find("label", f"{end:%a, %b} {end.day}")
    visit.screenshot("end-date-picked")
    window.press_button("OK")
    window.wait_gone("dialog", "Select date")
    days = (end - start).days + 1
    window.find("label", f"No. of Days: {days} Day(s)")
    window.type_into(window.find("text", "Reason"), "Family visit")
    visit.screenshot("leave-form-filled")
    window.press_button("Apply")
    window.find("label", "Leave applied successfully.")
    visit.screenshot("leave-applied")

    # The requests page shows the outcome until it is built again: after the next login.
    window.press_button("Back")
    log_in(window, "1001", "1234")
    window.press_button("Leave Application")
    window.find("list", "My Leave Requests")
    applied = window.find("list item", f"{start:%d-%m-%Y}-{end:%d-%m-%Y}")
    assert window.names_within(applied)[1:] == ["Family visit", "PENDING"], window.names_within(applied)
    visit.screenshot("leave-requests-with-new-one")
    window.press_button("Back")

    status, answer = visit.server.admin("POST", "/admin/api/announcements",
                                        {"title": "Canteen menu", "description": "Soup of the day: lentil."})
    assert status == 201, (status, answer)
    status, answer = visit.server.admin("GET", "/admin/api/announcements")
    assert status == 200, (status, answer)
    titles = [announcement["title"] for announcement in answer["announcements"]]
    window.press_button("Announcements")
    window.find("list", "Announcements")
    assert window.names("list item") == titles, (window.names("list item"), titles)
    window.press_button("Canteen menu")
    window.find("label", "Soup of the day: lentil.")
    visit.screenshot("announcements")


if __name__ == "__main__":
    sys.exit(run(whole_visit))
