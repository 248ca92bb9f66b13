#!/usr/bin/env python3
"""The Windows installer under wine, on a new machine: a silent per-machine install with its Start-menu
entries, its uninstaller and the site's server (/SERVER=), the installed client's --check making the
device code, the real window
showing the login page, a visit against the Linux demo server (log in, check in, logged out), the device
code kept by the data protection API across a restart, and a silent uninstall that leaves nothing behind.

Run under Xvfb: test_installed_client.py INSTALLER DEMO_SERVER ARTIFACTS"""
import os
import re
import secrets
import shutil
import subprocess
import sys
import time
import traceback
from pathlib import Path

from wine_screen import WineScreen

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "demo-server" / "tests"))
from demo_server_process import DemoServer  # noqa: E402

INSTALLER, SERVER, ARTIFACTS = (Path(argument).resolve() for argument in sys.argv[1:4])
PREFIX = ARTIFACTS / "wineprefix"
INSTALLED = PREFIX / "drive_c" / "Program Files" / "Pellum"
START_MENU = PREFIX / "drive_c" / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / "Pellum"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pellum"
SITE_SETTING = r"HKLM\Software\Tarnwick\Pellum"
CLIENT = r"C:\Program Files\Pellum\pellum.exe"
DEVICE_CODE = re.compile(r"device code: ([0-9a-z]{26}), kept in the secure store")

# Under wine Qt Quick draws through OpenGL: wine's shader compiler rejects the shaders of the default
# Direct3D 11 back end, and the window would stay empty.
ENVIRONMENT = dict(os.environ, WINEPREFIX=str(PREFIX), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                   QSG_RHI_BACKEND="opengl")


def wine(*arguments, timeout=120, check=True):
    done = subprocess.run(["wine", *arguments], env=ENVIRONMENT, capture_output=True, text=True, timeout=timeout)
    if check and done.returncode != 0:
        raise AssertionError(f"wine {' '.join(arguments)} -> {done.returncode}\n{done.stdout}{done.stderr}")
    return done


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


def wait_until(condition, what, timeout=60):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(what)
        time.sleep(0.5)


def check_terminal(server):
    """pellum.exe --check with the server that the installer set: returns its status and the device code."""
    done = wine(CLIENT, "--check", check=False)
    print(f"$ pellum.exe --check -> {done.returncode}\n{done.stdout}")
    expect(f"server address: {server} (from HKEY_LOCAL_MACHINE" in done.stdout,
           "the server in force is not the installer's")
    code = DEVICE_CODE.search(done.stdout)
    expect(code, "--check told no device code")
    return done.returncode, code.group(1)


def install(server):
    wine(str(INSTALLER), "/S", f"/SERVER={server}")
    for name in ("pellum.exe", "qt.conf", "Qt6Quick.dll", "libstdc++-6.dll", "Uninstall.exe",
                 "plugins/platforms/qwindows.dll", "plugins/tls/qschannelbackend.dll",
                 "qml/QtQuick/Controls/Material/qmldir"):
        expect((INSTALLED / name).is_file(), f"the installer left out {name}")
    expect((START_MENU / "Pellum.lnk").is_file(), "no Start-menu entry for Pellum")
    kiosk = START_MENU / "Pellum Kiosk.lnk"
    expect(kiosk.is_file(), "no Start-menu entry for Pellum Kiosk")
    expect("--kiosk".encode("utf-16-le") in kiosk.read_bytes(), "the kiosk entry does not start --kiosk")
    registered = wine("reg", "query", UNINSTALL_KEY, "/v", "UninstallString").stdout
    expect("Uninstall.exe" in registered, f"no uninstaller registered: {registered}")
    setting = wine("reg", "query", SITE_SETTING, "/v", "server").stdout
    expect(server in setting, f"/SERVER= did not reach the site setting: {setting}")


def visit(screen):
    client = subprocess.Popen(["wine", CLIENT], env=ENVIRONMENT,
                              stdout=open(ARTIFACTS / "client.log", "w"), stderr=subprocess.STDOUT)
    try:
        screen.find("Proceed", timeout=120)
        screen.screenshot("login")
        screen.click("Enter Employee Code")
        screen.type("1001")
        screen.click("Enter Your Pin")
        screen.type("1234")
        screen.click("Proceed")
        screen.find("Amelia Hart")
        screen.screenshot("dashboard")
        screen.click("Check In")
        screen.find("Attendance marked successfully.")
        screen.screenshot("attendance-marked")
        screen.click("Go Home")
        screen.find("Proceed")
        screen.screenshot("logged-out")
    finally:
        # Ends the client and every other process of the prefix.
        subprocess.run(["wineserver", "-k"], env=ENVIRONMENT, check=True, timeout=60)
        client.wait(timeout=30)
    requests = (ARTIFACTS / "server.log").read_text(encoding="utf-8")
    for request in ("/api/login", "/api/employee/mark-attendance", "/logout"):
        expect(request in requests, f"the server never saw {request}")


def uninstall():
    wine(r"C:\Program Files\Pellum\Uninstall.exe", "/S")
    # The uninstaller runs on from a copy of itself and removes the folder once it is done.
    wait_until(lambda: not (INSTALLED / "pellum.exe").exists(), "the uninstaller left pellum.exe")
    wait_until(lambda: not START_MENU.exists(), "the uninstaller left the Start-menu entries")
    gone = wine("reg", "query", UNINSTALL_KEY, check=False)
    expect(gone.returncode != 0, "the uninstaller left its registry key")


def main():
    shutil.rmtree(ARTIFACTS, ignore_errors=True)
    ARTIFACTS.mkdir(parents=True)
    screen = WineScreen(ARTIFACTS)
    demo = DemoServer(SERVER, ARTIFACTS / "demo.sqlite", secrets.token_urlsafe(16), 0, ARTIFACTS / "server.log")
    server = f"http://127.0.0.1:{demo.port}"
    try:
        wine("wineboot", "--init", timeout=300)
        install(server)
        status, device_code = check_terminal(server)
        expect(status != 0, "--check passed on a terminal that is not registered")
        status, answer = demo.admin("POST", "/admin/api/devices/register", {"code": device_code, "name": "Front desk"})
        expect(status == 200, (status, answer))
        visit(screen)
        status, kept = check_terminal(server)
        expect(kept == device_code, f"the device code changed across a restart: {device_code} -> {kept}")
        expect(status == 0, "--check failed on a registered terminal")
        uninstall()
    except Exception:
        traceback.print_exc()
        try:
            screen.screenshot("failure")
        except Exception:
            traceback.print_exc()
        print(f"Screenshots and logs: {ARTIFACTS}", file=sys.stderr)
        return 1
    finally:
        demo.stop()
        subprocess.run(["wineserver", "-k"], env=ENVIRONMENT)
    print(f"Screenshots and logs: {ARTIFACTS}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
