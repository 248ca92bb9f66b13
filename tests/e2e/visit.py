"""One end-to-end run: the demo server and the real client in a real window, with a screenshot of every
screen the run passes and the logs of both processes, all kept in the run's artifact folder.

A scenario is a function of a Visit; run(scenario) parses the command line that ctest gives, runs it
and turns a failure into a last screenshot, the shown items and a non-zero exit status."""
import argparse
import os
import secrets
import shutil
import subprocess
import sys
import time
import traceback
from pathlib import Path

from accessible_window import AccessibleWindow

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "demo-server" / "tests"))
from demo_server_process import DemoServer  # noqa: E402


class Visit:
    def __init__(self, client, server, port, artifacts):
        self.client_binary = client
        self.artifacts = Path(artifacts)
        shutil.rmtree(self.artifacts, ignore_errors=True)
        self.artifacts.mkdir(parents=True)
        # The terminal's own files (device code, token, employee record) start empty, as on a new terminal.
        self.home = self.artifacts / "home"
        self.runtime = self.artifacts / "runtime"
        self.runtime.mkdir(mode=0o700)
        self.shots = 0
        self.client_launches = 0
        self.client = None
        self.window = None
        self.server = DemoServer(server, self.artifacts / "demo.sqlite", secrets.token_urlsafe(16), port,
                                 self.artifacts / "server.log")

    def start_client(self, *arguments):
        """Starts the client with `arguments` and waits for its window on the accessibility bus."""
        self.client_launches += 1
        environment = dict(os.environ,
                           XDG_DATA_HOME=str(self.home),
                           XDG_RUNTIME_DIR=str(self.runtime),
                           QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        log = open(self.artifacts / f"client-{self.client_launches}.log", "w", encoding="utf-8")
        self.client = subprocess.Popen([str(self.client_binary), *arguments], env=environment, stdout=log,
                                       stderr=subprocess.STDOUT)
        log.close()
        self.window = AccessibleWindow(self.client.pid, on_wait=self._check_client)
        return self.window

    def _check_client(self):
        if self.client.poll() is not None:
            raise AssertionError(f"the client ended with status {self.client.returncode}")

    def stop_client(self):
        if self.client is None:
            return
        if self.client.poll() is None:
            self.client.terminate()
            try:
                self.client.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.client.kill()
                self.client.wait()
        self.client = None
        self.window = None

    def next_shot(self, label):
        """The path of the next screenshot, NN-label.png: one numbering for the screen and the browser."""
        self.shots += 1
        return self.artifacts / f"{self.shots:02d}-{label}.png"

    def screenshot(self, label):
        """Keeps the whole screen as NN-label.png."""
        # The bus already tells the new state; the frame that shows it may be drawn a moment later.
        time.sleep(0.3)
        path = self.next_shot(label)
        subprocess.run(["import", "-window", "root", str(path)], check=True, timeout=30)
        return path

    def close(self):
        self.stop_client()
        self.server.stop()


def run(scenario):
    parser = argparse.ArgumentParser(description=scenario.__doc__)
    parser.add_argument("--client", required=True, help="the pellum executable")
    parser.add_argument("--server", required=True, help="the pellum-demo-server executable")
    parser.add_argument("--port", required=True, type=int, help="the port that the client was built to call")
    parser.add_argument("--artifacts", required=True, help="folder for screenshots and logs (emptied first)")
    arguments = parser.parse_args()

    visit = Visit(arguments.client, arguments.server, arguments.port, arguments.artifacts)
    try:
        scenario(visit)
    except Exception:
        traceback.print_exc()
        if visit.window is not None:
            try:
                print("Shown when the run failed:\n" + visit.window.describe(), file=sys.stderr)
                visit.screenshot("failure")
            except Exception:
                traceback.print_exc()
        print(f"Screenshots and logs: {visit.artifacts}", file=sys.stderr)
        return 1
    finally:
        visit.close()
    print(f"Screenshots and logs: {visit.artifacts}")
    return 0
