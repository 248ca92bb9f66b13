#!/usr/bin/env python3
"""A session left alone at the terminal ends by itself: a countdown over the employee's page, then the
login page for the next person. The login page itself never times out."""
import re
import sys
import time

from terminal_steps import log_in, read_device_code, register
from visit import run

COUNTDOWN = re.compile(r"Logging out in \d+ s\. Touch the screen to stay\.")


def unattended_session(visit):
    window = visit.start_client("--idle-logout", "4")
    device_code = read_device_code(window)
    register(visit, device_code, "Hallway")
    window.press_button("Go Back")

    log_in(window, "1002", "2345")
    window.find("label", "1002 - HR Manager")
    window.find("alert", COUNTDOWN)
    visit.screenshot("countdown-on-the-dashboard")

    window.find("push button", "Proceed", timeout=15)
    window.wait_gone("label", "1002 - HR Manager")
    visit.screenshot("login-page-after-the-countdown")

    time.sleep(5)
    assert not window.matching("alert", COUNTDOWN), "the login page shows no countdown"
    window.find("push button", "Proceed")


if __name__ == "__main__":
    sys.exit(run(unattended_session))
