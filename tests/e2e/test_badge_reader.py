#!/usr/bin/env python3
"""A badge reader at the terminal: a swipe fills the code wherever the focus was and leaves the PIN to
type; a swipe over an open session hands the terminal to the next person in line."""
import sys
import time

from terminal_steps import keyboard_types, read_device_code, register, swipe_badge
from visit import run

BULLET = "\u2022"


def read_then_pin(window, visit, code, pin, shot):
    """Swipes `code`, checks the login page it leaves (code filled, PIN empty and focused), then types
    the PIN at a person's pace and proceeds."""
    swipe_badge(code)
    code_field = window.find("text", "Enter Employee Code")
    pin_field = window.find("text", "Enter Your Pin")
    window.wait_text(code_field, code)
    window.wait_text(pin_field, "")
    window.wait_focus(pin_field)
    visit.screenshot(shot)
    keyboard_types(pin, 120)
    window.wait_text(pin_field, BULLET * len(pin))
    window.press_button("Proceed")


def badge_reader(visit):
    window = visit.start_client()
    register(visit, read_device_code(window), "Entrance")
    window.press_button("Go Back")

    # Someone had begun a PIN; the reader's code and Enter land there first, and none of it stays.
    pin_field = window.find("text", "Enter Your Pin")
    window.click_into(pin_field)
    keyboard_types("98", 120)
    window.wait_text(pin_field, BULLET * 2)
    time.sleep(0.5)
    read_then_pin(window, visit, "1001", "1234", "login-after-a-read")
    window.find("label", "1001 - Software Engineer")
    visit.screenshot("dashboard-after-a-read")

    # The next person in line swipes while Amelia's session is still open.
    read_then_pin(window, visit, "1002", "2345", "login-after-a-read-over-a-session")
    window.find("label", "1002 - HR Manager")
    assert not window.matching("label", "Amelia Hart"), "nothing of the last session is left"
    visit.screenshot("dashboard-of-the-next-person")
    # The hand-over logged the last session out before the next one logged in.
    session_requests = [line.split(" ->")[0] for line in
                        (visit.artifacts / "server.log").read_text(encoding="utf-8").splitlines()
                        if line.startswith(("POST /api/login", "POST /logout"))]
    assert session_requests == ["POST /api/login", "POST /logout", "POST /api/login"], session_requests


if __name__ == "__main__":
    sys.exit(run(badge_reader))
