"""pellum --check against the local demo server: on a new terminal it makes the device code and asks for
its registration; once the code is registered on the admin page every check passes. Also a server that
cannot be reached, and a refused --server, each fail with what to do."""
import os
import re
import secrets
import socket
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "demo-server" / "tests"))
from demo_server_process import DemoServer  # noqa: E402

CLIENT = sys.argv[1]
SERVER = sys.argv[2]


def check(home, *arguments):
    environment = dict(os.environ, XDG_DATA_HOME=str(home), XDG_CACHE_HOME=str(home / "cache"))
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        environment.pop(name, None)
    done = subprocess.run([CLIENT, "--check", *arguments], env=environment, capture_output=True, text=True,
                          timeout=60)
    print(f"$ pellum --check {' '.join(arguments)}  -> {done.returncode}\n{done.stdout}{done.stderr}")
    return done.returncode, done.stdout


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def main():
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        server = DemoServer(SERVER, scratch / "demo.sqlite", secrets.token_urlsafe(16))
        address = f"http://127.0.0.1:{server.port}"
        try:
            # A new terminal: the code is made, kept, and the server does not know it yet.
            status, out = check(scratch / "home", "--server", address)
            expect(status == 1, "an unregistered terminal passed")
            expect(f"ok    server address: {address} (from the command line)" in out, "the address in force")
            expect("ok    proxy: system (built in)" in out, "the proxy in force")
            # Without a display the probe finds no OpenGL, where a render node leaves it to the probe.
            expect(re.search(r"^ok    renderer: (software|gpu) \(auto, built in: .+; chosen in [0-9]+\.[0-9]{2} ms\)$",
                             out, re.M), "the renderer auto chose, why and how long it took")
            expect(f"ok    system proxy: DIRECT for {address} (a server on this machine is reached directly)" in out,
                   "what the system proxy is for a server on this machine")
            expect(re.search(r"^ok    secure store: .* is writable$", out, re.M), "the store's folder")
            code = re.search(r"^ok    device code: ([0-9a-z]{26}), kept in the secure store$", out, re.M)
            expect(code, "the device code")
            expect(f"ok    server: {address} answers" in out, "the server answers")
            expect(f"FAIL  registration: This device is not registered. Register device code {code[1]} on the "
                   f"admin page of {address}." in out, "what to do about the registration")

            status, _ = server.admin("POST", "/admin/api/devices/register", {"code": code[1], "name": "Front desk"})
            expect(status in (200, 201), f"registering the code answered {status}")
            log_file = scratch / "logs" / "pellum.log"
            status, out = check(scratch / "home", "--server", address, "--software-render", "--proxy", "none",
                                "--log-file", str(log_file))
            expect(status == 0, "a registered terminal failed")
            expect(f"device code: {code[1]}," in out, "the same code the second time")
            expect("ok    renderer: software (from the command line)" in out, "the renderer in force")
            expect("ok    proxy: none (from the command line)" in out, "no proxy")
            expect("system proxy:" not in out, "a system proxy looked up for no proxy")
            expect(f"ok    log file: {log_file} (from the command line)" in out, "the log file in force")
            expect("FAIL" not in out, "a failing line")
        finally:
            server.stop()

        status, out = check(scratch / "home", "--server", f"http://127.0.0.1:{free_port()}")
        expect(status == 1 and "FAIL  server: http://127.0.0.1:" in out and "Cannot reach the server" in out,
               "a server that is gone")
        done = subprocess.run([CLIENT, "--check", "--server", "http://hr.example.com"], capture_output=True,
                              text=True, timeout=60)
        expect(done.returncode == 64 and "uses plain http to a host that is not this machine" in done.stderr,
               "plain http to another host")
        for option, value, reason in (("--proxy", "http://kiosk:secret@proxy.example.com:3128", "is not a proxy"),
                                      ("--log-file", "pellum.log", "is not an absolute path"),
                                      ("--badge-key-gap", "501", "from 0 to 500"),
                                      ("--badge-pattern", r"(\w)(\d+)", "has 2 capture groups")):
            done = subprocess.run([CLIENT, "--check", option, value], capture_output=True, text=True, timeout=60)
            expect(done.returncode == 64 and f"pellum: {option}: " in done.stderr and reason in done.stderr,
                   f"a refused {option}")
            expect("secret" not in done.stderr, "the proxy's password in the refusal")
    print("pellum --check: all cases passed")


main()
