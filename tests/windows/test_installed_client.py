#!/usr/bin/env python3
"""The Windows installer under wine, on a new machine, as an administrator rolls it out: a value the client
would refuse is refused by the installer or by the client at start; a silent per-machine install of an
older package with the site's server (SERVER=) and renderer (RENDERER=) and its Start-menu entries; the
installed client's --check making the device code; an upgrade to the current package that keeps the device
code and the setting and leaves one entry in Programs and Features; the real window's visit on the
renderer auto chooses against the Linux demo server (log in, check in, logged out); the device code kept
by the data protection API across a restart; a group policy value winning over the setting; and an
uninstall that leaves nothing behind.

Run under Xvfb: test_installed_client.py PACKAGE OLDER_PACKAGE DEMO_SERVER ARTIFACTS [CA_FILE]
With CA_FILE, the installed pellum.exe must carry a valid signature from that CA."""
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

PACKAGE, OLDER_PACKAGE, SERVER, ARTIFACTS = (Path(argument).resolve() for argument in sys.argv[1:5])
CA_FILE = Path(sys.argv[5]).resolve() if len(sys.argv) > 5 else None
PREFIX = ARTIFACTS / "wineprefix"
DRIVE_C = PREFIX / "drive_c"
INSTALLED = DRIVE_C / "Program Files" / "Pellum"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
SITE_SETTING = r"HKLM\Software\Tarnwick\Pellum"
POLICY = r"HKLM\Software\Policies\Tarnwick\Pellum"
CLIENT = r"C:\Program Files\Pellum\pellum.exe"
LOGS = DRIVE_C / "ProgramData" / "Tarnwick" / "Pellum" / "logs"
EVENT_SOURCE = r"HKLM\SYSTEM\CurrentControlSet\Services\EventLog\Application\Pellum"
DEVICE_CODE = re.compile(r"device code: ([0-9a-z]{26}), kept in the secure store")
# The installer's own exit codes: success, and a fatal error (a launch condition refused a value).
SUCCESS, FATAL_ERROR = 0, 1603
# --check's renderer line: the one that auto chooses under wine, and the one that the installer's RENDERER= set.
AUTO_RENDERER = r"^ok    renderer: software \(auto, built in: running under wine .+; chosen in [0-9.]+ ms\)"
SITE_RENDERER = r"^ok    renderer: software \(from HKEY_LOCAL_MACHINE"

# The client draws as a site runs it, on the renderer it chooses itself: under wine the software one,
# since wine's shader compiler rejects the shaders of the default Direct3D 11 back end.
# The log goes to standard error rather than the debugger; wine passes on no QT_ variable, but the
# WINE-prefixed one.
ENVIRONMENT = dict(os.environ, WINEPREFIX=str(PREFIX), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                   WINEQT_FORCE_STDERR_LOGGING="1", WINEQT_LOGGING_RULES="pellum.*.info=true")


def wine(*arguments, timeout=120, check=True):
    done = subprocess.run(["wine", *arguments], env=ENVIRONMENT, capture_output=True, text=True, timeout=timeout)
    if check and done.returncode != 0:
        raise AssertionError(f"wine {' '.join(arguments)} -> {done.returncode}\n{done.stdout}{done.stderr}")
    return done


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def msiexec(*arguments):
    """msiexec's exit code as Windows sees it: wine hands a Linux shell only its low 8 bits."""
    script = ARTIFACTS / "msiexec.bat"
    script.write_text("@echo off\r\nmsiexec %*\r\necho msiexec exit %ERRORLEVEL%\r\n", encoding="ascii")
    log = ARTIFACTS / "msiexec.log"
    done = wine("cmd", "/c", windows_path(script), *arguments, "/l*v+", windows_path(log), timeout=300, check=False)
    print(f"$ msiexec {' '.join(arguments)}\n{done.stdout.strip()}")
    code = re.search(r"msiexec exit (\d+)", done.stdout)
    expect(code, f"msiexec told no exit code: {done.stdout}")
    return int(code.group(1))


def registry(key, value=None):
    """The key's values (or one value) as `reg query` prints them; None where there is no such key or value."""
    done = wine("reg", "query", key, *(("/v", value) if value else ()), check=False)
    return done.stdout if done.returncode == 0 else None


def installed_entries():
    """Each product in Programs and Features called Pellum, as (key, version)."""
    entries = []
    for key in re.findall(r"^HKEY\S*Uninstall\\\S+$", registry(UNINSTALL_KEY) or "", re.MULTILINE):
        values = registry(key) or ""
        if re.search(r"DisplayName\s+REG_SZ\s+Pellum\s*$", values, re.MULTILINE):
            entries.append((key, re.search(r"DisplayVersion\s+REG_SZ\s+(\S+)", values).group(1)))
    return entries


def start_menu_entries():
    # Wine puts an all-users entry in the user's Start menu; Windows in the machine's.
    return {path.name: path for path in DRIVE_C.rglob("*.lnk") if path.name.startswith("Pellum")}


def check_terminal(server, *, expect_pass, renderer=AUTO_RENDERER):
    """pellum.exe --check with the server that the installer set, and the renderer line that `renderer`
    matches: returns its lines and the device code."""
    done = wine(CLIENT, "--check", check=False)
    print(f"$ pellum.exe --check -> {done.returncode}\n{done.stdout}")
    expect(f"server address: {server} (from HKEY_LOCAL_MACHINE" in done.stdout,
           "the server in force is not the installer's")
    expect((done.returncode == 0) == expect_pass, f"--check exited {done.returncode}")
    expect(re.search(renderer, done.stdout, re.M), f"--check told no renderer line like {renderer}")
    code = DEVICE_CODE.search(done.stdout)
    expect(code, "--check told no device code")
    return done.stdout, code.group(1)


def expect_nothing_installed(why):
    expect(not INSTALLED.exists(), f"{why}: Program Files\\Pellum is there")
    left = [path.name for path in LOGS.parent.rglob("*") if path.is_file()] if LOGS.parent.exists() else []
    expect(all(re.fullmatch(r"pellum(\.\d+)?\.log", name) for name in left),
           f"{why}: ProgramData holds {left}, more than the client's logs")
    expect(registry(EVENT_SOURCE) is None, f"{why}: the Event Log's source is registered")
    expect(not start_menu_entries(), f"{why}: Start-menu entries are there: {start_menu_entries()}")
    expect(not installed_entries(), f"{why}: Programs and Features lists {installed_entries()}")
    expect(registry(r"HKLM\Software\Tarnwick") is None, f"{why}: the key HKLM\\Software\\Tarnwick is there")


def refused_values():
    """A value the client would refuse never leaves a terminal that starts against another server."""
    for value in ("SERVER=http://hr.example.com", "SERVER=ftp://hr.example.com", "IDLELOGOUT=soon",
                  "IDLELOGOUT=86401", "KIOSK=maybe", "RENDERER=opengl"):
        expect(msiexec("/i", windows_path(PACKAGE), "/qn", value) == FATAL_ERROR,
               f"the installer took {value}")
        expect_nothing_installed(f"after {value} was refused")
    # What only the client can tell (a path after the host) installs, and the client refuses to start.
    expect(msiexec("/i", windows_path(PACKAGE), "/qn", "SERVER=https://hr.example.com/hr") == SUCCESS,
           "the installer refused an https address")
    done = wine(CLIENT, "--check", check=False)
    print(f"$ pellum.exe --check -> {done.returncode}\n{done.stdout}")
    expect(done.returncode != 0 and "The setting server in HKEY_LOCAL_MACHINE" in done.stdout
           and "is refused" in done.stdout, "the client took a server address with a path")
    expect(msiexec("/x", windows_path(PACKAGE), "/qn") == SUCCESS, "the uninstall failed")
    expect_nothing_installed("after the uninstall")


def install_older(server):
    expect(msiexec("/i", windows_path(OLDER_PACKAGE), "/qn", f"SERVER={server}", "IDLELOGOUT=90",
                   "RENDERER=software") == SUCCESS,
           "the older package did not install")
    for name in ("pellum.exe", "qt.conf", "Qt6Quick.dll", "libstdc++-6.dll", "plugins/platforms/qwindows.dll",
                 "plugins/tls/qschannelbackend.dll", "qml/QtQuick/Controls/Material/qmldir",
                 "PolicyDefinitions/Pellum.admx", "PolicyDefinitions/en-US/Pellum.adml",
                 "PolicyDefinitions/de-DE/Pellum.adml"):
        expect((INSTALLED / name).is_file(), f"the installer left out {name}")
    entries = start_menu_entries()
    expect({"Pellum.lnk", "Pellum Kiosk.lnk"} <= entries.keys(), f"the Start-menu entries are {list(entries)}")
    expect("--kiosk".encode("utf-16-le") in entries["Pellum Kiosk.lnk"].read_bytes(),
           "the kiosk entry does not start --kiosk")
    expect(len(installed_entries()) == 1, f"Programs and Features lists {installed_entries()}")
    expect(server in (registry(SITE_SETTING, "server") or ""), "SERVER= did not reach the site setting")
    expect(LOGS.is_dir(), "the installer made no logs folder")
    source = registry(EVENT_SOURCE) or ""
    expect(re.search(r"EventMessageFile\s+REG_EXPAND_SZ\s+C:\\Program Files\\Pellum\\pellum.exe", source)
           and re.search(r"TypesSupported\s+REG_DWORD\s+0x7", source), f"the Event Log's source is {source}")


def upgrade(server, device_code):
    """The current package over the older one, with no property: the setting and the device code stay."""
    setting_before = registry(SITE_SETTING)
    expect(msiexec("/i", windows_path(PACKAGE), "/qn") == SUCCESS, "the upgrade failed")
    entries = installed_entries()
    expect(len(entries) == 1, f"after the upgrade Programs and Features lists {entries}")
    expect(f"-{entries[0][1]}-" in PACKAGE.name, f"the entry left is {entries[0]}, not {PACKAGE.name}")
    expect(registry(SITE_SETTING) == setting_before,
           f"the upgrade changed the site setting:\n{setting_before}\n->\n{registry(SITE_SETTING)}")
    lines, kept = check_terminal(server, expect_pass=True, renderer=SITE_RENDERER)
    expect(kept == device_code, f"the device code changed in the upgrade: {device_code} -> {kept}")
    expect("idle logout: 90 s (from HKEY_LOCAL_MACHINE" in lines, "the upgrade lost IDLELOGOUT")


def expect_signed():
    done = subprocess.run(["osslsigncode", "verify", "-CAfile", str(CA_FILE), "-in", str(INSTALLED / "pellum.exe")],
                          capture_output=True, text=True, timeout=60)
    expect(done.returncode == 0 and "Signature verification: ok" in done.stdout,
           f"the installed pellum.exe is not signed: {done.stdout}{done.stderr}")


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
    logged = (LOGS / "pellum.log").read_text(encoding="utf-8")
    shutil.copy(LOGS / "pellum.log", ARTIFACTS / "pellum.log")
    expect(re.search(r"pellum\.ui Renderer: software \(running under wine ", logged),
           "the log file does not say which renderer the client chose")
    for request in ("/api/login", "/api/employee/mark-attendance", "/logout"):
        expect(request in requests, f"the server never saw {request}")
        expect(re.search(rf"pellum\.net (GET|POST) \S*{request} ", logged), f"the log file has no line of {request}")
    # The suites look for every secret; here, what a visit would most likely leak.
    for secret in ("Amelia Hart", "Bearer", '"pin"'):
        expect(secret not in logged, f"the log file holds {secret!r}")


def supervision(screen):
    """What a supervisor relies on: a kiosk that Alt+F4 and WM_CLOSE do not close, a second start that
    hands over and exits 0, a windowed client that a close ends with 0, and --check's status in a batch."""
    kiosk = subprocess.Popen(["wine", CLIENT, "--kiosk"], env=ENVIRONMENT,
                             stdout=open(ARTIFACTS / "kiosk.log", "w"), stderr=subprocess.STDOUT)
    try:
        screen.find("Proceed", timeout=120)
        subprocess.run(["xdotool", "key", "alt+F4"], check=True, timeout=30)
        # taskkill without /f asks each of the program's windows to close (WM_CLOSE).
        wine("taskkill", "/im", "pellum.exe", check=False)
        time.sleep(3)
        expect(kiosk.poll() is None, f"the kiosk ended with {kiosk.returncode} on Alt+F4 or WM_CLOSE")
        screen.find("Proceed")
        screen.screenshot("kiosk-after-close")
        second = wine(CLIENT, check=False, timeout=120)
        expect(second.returncode == 0, f"a second start exited {second.returncode}")
        expect(kiosk.poll() is None, "the running kiosk ended at the second start")
    finally:
        subprocess.run(["wineserver", "-k"], env=ENVIRONMENT, check=True, timeout=60)
        kiosk.wait(timeout=30)
    refusals = (ARTIFACTS / "kiosk.log").read_text(encoding="utf-8", errors="replace").count("was refused")
    expect(refusals >= 2, f"the kiosk logged {refusals} refused closes, not those of Alt+F4 and WM_CLOSE")

    windowed = subprocess.Popen(["wine", CLIENT], env=ENVIRONMENT, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        screen.find("Proceed", timeout=120)
        wine("taskkill", "/im", "pellum.exe", check=False)
        expect(windowed.wait(timeout=60) == 0, f"a closed window ended with {windowed.returncode}")
    finally:
        subprocess.run(["wineserver", "-k"], env=ENVIRONMENT, check=True, timeout=60)

    # A batch waits for a windowed program and sees its exit status; a failed check is 1.
    script, report = ARTIFACTS / "check.bat", windows_path(ARTIFACTS / "check.txt")
    script.write_text(f'@echo off\r\n"{CLIENT}" --check --server http://127.0.0.1:9 > "{report}"\r\n'
                      "echo check exit %ERRORLEVEL%\r\n", encoding="ascii")
    done = wine("cmd", "/c", windows_path(script), check=False)
    print(f"$ check.bat\n{done.stdout}")
    expect("check exit 1" in done.stdout, f"the batch saw no failed check: {done.stdout}")


def group_policy(server):
    """A policy value wins over the site setting, and --check says where it came from."""
    wine("reg", "add", POLICY, "/v", "idle-logout", "/d", "45", "/f")
    lines, _ = check_terminal(server, expect_pass=True)
    expect("idle logout: 45 s (from group policy)" in lines, "the policy's idle logout is not in force")
    # Group Policy, not the installer, owns this key.
    wine("reg", "delete", r"HKLM\Software\Policies\Tarnwick", "/f")


def main():
    shutil.rmtree(ARTIFACTS, ignore_errors=True)
    ARTIFACTS.mkdir(parents=True)
    screen = WineScreen(ARTIFACTS)
    demo = DemoServer(SERVER, ARTIFACTS / "demo.sqlite", secrets.token_urlsafe(16), 0, ARTIFACTS / "server.log")
    server = f"http://127.0.0.1:{demo.port}"
    try:
        wine("wineboot", "--init", timeout=300)
        refused_values()
        install_older(server)
        _, device_code = check_terminal(server, expect_pass=False, renderer=SITE_RENDERER)
        status, answer = demo.admin("POST", "/admin/api/devices/register", {"code": device_code, "name": "Front desk"})
        expect(status == 200, (status, answer))
        upgrade(server, device_code)
        if CA_FILE:
            expect_signed()
        # The window runs on the renderer auto chooses, as on a site that leaves the option out.
        wine("reg", "delete", SITE_SETTING, "/v", "renderer", "/f")
        visit(screen)
        _, kept = check_terminal(server, expect_pass=True)
        expect(kept == device_code, f"the device code changed across a restart: {device_code} -> {kept}")
        supervision(screen)
        group_policy(server)
        expect(msiexec("/x", windows_path(PACKAGE), "/qn") == SUCCESS, "the uninstall failed")
        expect_nothing_installed("after the uninstall")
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
