"""The terminal as a supervisor sees it, on the offscreen platform: a second start in the same session
hands over to the running terminal and exits 0; a start after the running one was killed is not refused;
SIGTERM (the end of the session, a systemd stop) quits cleanly with 0, a kiosk too, and a log file
takes the lines; a crash is never 0;
a bad command line exits 64.

test_instance.py PELLUM"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

CLIENT = sys.argv[1]
SOCKET = "Tarnwick.Pellum.socket"
BAD_COMMAND_LINE = 64


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


def environment(scratch):
    runtime = scratch / "runtime"
    runtime.mkdir(mode=0o700, exist_ok=True)
    return dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=str(runtime),
                XDG_DATA_HOME=str(scratch / "data"), QT_LOGGING_RULES="pellum.ui.info=true")


def start(scratch, *arguments):
    """A terminal that runs until it is stopped, pointed at a server that is not there; returned once it
    listens for a second start, on a socket of its own (a killed terminal's stays behind)."""
    socket = scratch / "runtime" / SOCKET
    before = socket.stat().st_mtime_ns if socket.exists() else None
    log = open(scratch / f"client-{time.monotonic_ns()}.log", "w+")
    process = subprocess.Popen([CLIENT, "--server", "http://127.0.0.1:9", *arguments], env=environment(scratch),
                               stdout=log, stderr=subprocess.STDOUT)
    process.log = log
    deadline = time.monotonic() + 30
    while not socket.exists() or socket.stat().st_mtime_ns == before:
        expect(process.poll() is None, f"the terminal ended with {process.returncode}: {read(process)}")
        expect(time.monotonic() < deadline, "the terminal never listened for a second start")
        time.sleep(0.1)
    return process


def read(process):
    process.log.flush()
    process.log.seek(0)
    return process.log.read()


def wait_for_line(process, line, timeout=15):
    deadline = time.monotonic() + timeout
    while line not in read(process):
        expect(time.monotonic() < deadline, f"{line!r} never came; the log: {read(process)}")
        time.sleep(0.1)


def stop(process, how=signal.SIGTERM):
    process.send_signal(how)
    return process.wait(timeout=30)


def main():
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        running = start(scratch)
        try:
            second = subprocess.run([CLIENT, "--server", "http://127.0.0.1:9"], env=environment(scratch),
                                    capture_output=True, text=True, timeout=60)
            expect(second.returncode == 0, f"the second start exited {second.returncode}: {second.stderr}")
            wait_for_line(running, "A second start hands over")
            expect(running.poll() is None, "the running terminal ended")
        finally:
            # A crash, as a supervisor sees it: never 0.
            expect(stop(running, signal.SIGKILL) != 0, "a killed terminal exited 0")

        # The killed terminal's socket is still there; its lock went with it.
        expect((scratch / "runtime" / SOCKET).exists(), "nothing was left behind to test with")
        log_file = scratch / "logs" / "pellum.log"
        after_crash = start(scratch, "--log-file", str(log_file))
        time.sleep(1)
        expect(after_crash.poll() is None, f"the start after a crash ended: {read(after_crash)}")
        expect(stop(after_crash) == 0, "SIGTERM did not end the terminal with 0")
        expect("The session ends" in read(after_crash), "the end was not logged")
        # The log file, which --log-file adds to standard error, has the line with its level and category.
        logged = log_file.read_text(encoding="utf-8")
        expect(re.search(r"^\S+ info pellum\.ui The session ends", logged, re.M), f"the log file holds: {logged}")

        kiosk = start(scratch, "--kiosk")
        expect(stop(kiosk) == 0, f"SIGTERM did not end the kiosk with 0: {read(kiosk)}")

        for arguments in (["--no-such-option"], ["--idle-logout", "soon"], ["--server", "http://hr.example.com"]):
            done = subprocess.run([CLIENT, *arguments], env=environment(scratch), capture_output=True, text=True,
                                  timeout=60)
            expect(done.returncode == BAD_COMMAND_LINE, f"{arguments} exited {done.returncode}: {done.stderr}")
    print("single instance and exit codes: all cases passed")


main()
