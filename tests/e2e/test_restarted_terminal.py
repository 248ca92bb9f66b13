#!/usr/bin/env python3
"""A terminal that is closed and started again keeps its registration, and the attendance that the server
keeps decides the next mark: check in, restart, check out, and in again."""
import sys

from terminal_steps import log_in, read_device_code, register
from visit import run


def mark_attendance(visit, window, button, label):
    """From the login screen: logs Rahul in, presses the enabled attendance button and goes home."""
    log_in(window, "1002", "2345")
    window.find("label", "1002 - HR Manager")
    other = "Check Out" if button == "Check In" else "Check In"
    assert not window.is_enabled(window.find("push button", other)), f"{other} is disabled"
    window.press_button(button)
    window.find("label", "Attendance marked successfully.")
    visit.screenshot(label)
    window.press_button("Go Home")
    window.find("push button", "Proceed")


def restarted_terminal(visit):
    window = visit.start_client()
    device_code = read_device_code(window)
    register(visit, device_code, "Lobby")
    visit.stop_client()

    window = visit.start_client()
    window.press_button("Device Info")
    window.find("label", "This device is registered as Lobby.")
    visit.screenshot("registered-after-restart")
    window.press_button("Go Back")
    mark_attendance(visit, window, "Check In", "checked-in")
    visit.stop_client()

    window = visit.start_client()
    mark_attendance(visit, window, "Check Out", "checked-out-after-restart")
    # A closed entry: the next mark is a new check-in.
    log_in(window, "1002", "2345")
    assert window.is_enabled(window.find("push button", "Check In")), "Check In is enabled after a check-out"
    visit.screenshot("ready-to-check-in-again")


if __name__ == "__main__":
    sys.exit(run(restarted_terminal))
