"""Steps that several visits take at the terminal."""
import re
import subprocess

DEVICE_CODE = re.compile(r"[0-9a-z]{26}")


def log_in(window, code, pin):
    window.type_into(window.find("text", "Enter Employee Code"), code)
    # A screen reader hears bullets from the PIN field, never the PIN.
    window.type_into(window.find("text", "Enter Your Pin"), pin, shows="\u2022" * len(pin))
    window.press_button("Proceed")


def read_device_code(window):
    """Opens "Device Info" on the login screen of an unregistered terminal and reads its code there."""
    window.press_button("Device Info")
    window.find("label", "This device is not registered.")
    return window.find("label", DEVICE_CODE).name


def register(visit, device_code, name):
    """Registers the terminal as an administrator does on the admin page."""
    status, answer = visit.server.admin("POST", "/admin/api/devices/register", {"code": device_code, "name": name})
    assert status == 200, (status, answer)


def keyboard_types(text, delay_ms):
    """Types `text` on the X keyboard, `delay_ms` apart, into the window under the pointer: a person at
    a hundred milliseconds or more."""
    subprocess.run(["xdotool", "type", "--delay", str(delay_ms), text], check=True, timeout=30)


def swipe_badge(code):
    """A badge reader acting as a keyboard: the code (letters and digits), then Return, 5 ms a key, in
    one burst of X key events."""
    assert code.isalnum(), code
    subprocess.run(["xdotool", "key", "--delay", "5", *code, "Return"], check=True, timeout=30)
