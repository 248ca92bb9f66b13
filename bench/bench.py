#!/usr/bin/env python3
"""Measures the client against its floors and prints one table; writes it to bench/results.md.

Runs inside a display (scripts/bench starts Xvfb): the client and the floor open real windows."""
import argparse
import os
import re
import secrets
import statistics
import sys
import tempfile
import time
from pathlib import Path

from programs import Program, curl_logins, idle_cpu_percent
from report import Row, results_markdown, table

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tools" / "demo-server" / "tests"))
from demo_server_process import DemoServer  # noqa: E402

# The pairs of renderers the figures are measured on, as the environment sets them for both programs:
# "auto", the client as a site runs it (the renderer its auto setting chooses) beside the bare window on
# Qt Quick's default renderer (OpenGL, here on Mesa's llvmpipe), what a Qt Quick program gets unless
# told otherwise; and "software", both on the software renderer, which `pellum --renderer software`
# chooses.
RENDERERS = {"auto": {}, "software": {"QT_QUICK_BACKEND": "software"}}

# A demo employee of the demo server's seed data.
EMPLOYEE_CODE, EMPLOYEE_PIN = "1001", "1234"
CROCKFORD = "0123456789abcdefghjkmnpqrstvwxyz"
# Before each launch measured for start-up: time for the program before it to be gone from the
# display server and the kernel.
STARTUP_PAUSE_SECONDS = 0.5

METHOD = """\
- **renderers**: every figure of the client beside its floor is measured twice: "auto", the client on
  the renderer its built-in `auto` setting chooses (as `pellum` does, before the window) beside the
  floor on Qt Quick's default renderer (OpenGL), what a Qt Quick program gets unless told otherwise;
  and "software", both programs on Qt Quick's software renderer (`QT_QUICK_BACKEND=software`, the
  renderer `pellum --renderer software` chooses); the soak and the store once, on auto. "auto's
  choice" is the time the client took to choose, inside its start-up.
- **start-up**: the driver reads the monotonic clock just before it starts the program; the program
  prints the same clock when its window has swapped its first frame (`QQuickWindow::frameSwapped`, on
  the render thread). The client is `pellum-bench-client`: it links the client's library and builds
  the same `App` root that `pellum` builds (same engine, same `Main.qml`, same login page), with the
  probe connected from outside, so the product carries no hook. The floor is `pellum-bench-floor`, a
  bare `Window` of the same size with one `Text` that a 1 s `Timer` updates. In each run each program
  is launched `--startups` times (10 by default), alternating with the other, each launch alone: the
  program before it has been stopped and half a second has passed, so that no launch shares the
  machine with the other program's work after its first frame (the client then loads its dashboard in
  the background) or with its teardown.
- **memory**: `VmHWM` (peak) and `VmRSS` (steady) of each process, 10 s after its first frame; on the
  login page both programs are started one after the other, in alternating order, and left side by
  side for this and the idle CPU below.
- **idle CPU**: time on a CPU (user + system, the scheduler's count in ns of every thread of the
  process) over the same 60 s wall-clock window for the client and the floor, as a percentage of one
  core; the login page after the 10 s above, and the dashboard after a login (idle logout off in the
  bench client).
- **login → dashboard**: from the session's login call (what the login page's Proceed does) to the
  first frame swapped after the dashboard was pushed, against the demo server on 127.0.0.1, logins
  going through the single `QNetworkAccessManager`. The first login starts 1 s after the login
  page's first frame, as a person's would after typing a code and a PIN, not during the work that
  follows start-up (the dashboard's screen loading, the logo's request). The floor is `curl`
  posting the same request (method, path, headers, body) to the same server, `time_total`.
  "Second request": the client's second login in the same process (after a logout, as the
  dashboard's back button does), against curl's second transfer in the same invocation (`--next`,
  which reuses the connection when the server keeps it open).
- **soak**: `pellum-bench-soak`, in-process (not through the accessibility bus): the real `App` and
  window, visits driven through the calls the pages make, each step waiting until the window shows
  its outcome. Live `QObject`s are counted through Qt's object hooks (`qtHookData`).
- **store**: one write (encrypt, temporary file, fsync, rename, folder fsync) and one read of the
  secure store, beside the bare file operations of the same bytes (write, fsync, rename, folder
  fsync; read)."""


def device_code():
    return "0" + "".join(secrets.choice(CROCKFORD) for _ in range(25))


class Bench:
    def __init__(self, arguments, work):
        self.arguments = arguments
        self.work = work
        # The renderer the client and the floor are started on (a key of RENDERERS).
        self.renderer_name = "auto"
        self.binaries = Path(arguments.build) / "bench"
        self.server = DemoServer(arguments.demo_server, work / "demo.sqlite", secrets.token_urlsafe(16), 0,
                                 work / "server.log")
        self.base_url = f"http://127.0.0.1:{self.server.port}"
        self.device_code = device_code()
        status, answer = self.server.admin("POST", "/admin/api/devices/register",
                                           {"code": self.device_code, "name": "Bench"})
        if status != 200:
            raise RuntimeError(f"the device was not registered: {status} {answer}")
        self.launches = 0
        self.connection_reused = False

    def start(self, name, *options, environment=None):
        """Starts bench/<name> with a terminal store of its own."""
        self.launches += 1
        home = self.work / f"{self.launches:03d}-{name}"
        (home / "runtime").mkdir(parents=True)
        env = dict(os.environ, XDG_DATA_HOME=str(home / "data"), XDG_RUNTIME_DIR=str(home / "runtime"),
                   QT_QPA_PLATFORM="xcb", **RENDERERS[self.renderer_name], **(environment or {}))
        # Neither program talks to a session bus; without one both skip the accessibility bridge alike.
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        return Program([self.binaries / name, *options], env, home / "stderr.log")

    def client(self, *options, environment=None):
        return self.start("pellum-bench-client", "--server", self.base_url, *options, environment=environment)

    def floor(self, environment=None):
        return self.start("pellum-bench-floor", environment=environment)

    def renderer(self):
        """What auto chose for the client and the OpenGL renderer of the floor, as Qt reports it; also
        warms the caches."""
        programs = [self.client(environment={"QSG_INFO": "1"}), self.floor(environment={"QSG_INFO": "1"})]
        try:
            chosen = programs[0].wait_for("renderer")
            for program in programs:
                program.first_frame_ms()
            time.sleep(1)
        finally:
            for program in programs:
                program.stop()
        match = re.search(r"RENDERER: (.+?) VERSION: (.+)", programs[1].log_path.read_text(encoding="utf-8"))
        opengl = f"{match.group(1)}, OpenGL {match.group(2).strip()}" if match else "unknown"
        return f"the client on auto chose {chosen[0]} ({' '.join(chosen[2:])}), the floor on {opengl}"

    def startup_run(self, run):
        """Start-up of the client and of the floor, each started alone: the client's and the floor's ms.

        Each program is stopped before the next starts, and the next waits a moment, so that neither
        starts beside the other's work after its first frame (the client loads its dashboard then)
        nor beside the teardown of the one before."""
        figures = {self.client: [], self.floor: []}
        choices = []
        for launch in range(2 * self.arguments.startups):
            starter = [self.client, self.floor][(run + launch) % 2]
            time.sleep(STARTUP_PAUSE_SECONDS)
            program = starter()
            try:
                if starter == self.client:
                    choices.append(int(program.wait_for("renderer")[1]) / 1e6)
                figures[starter].append(program.first_frame_ms())
            finally:
                program.stop()
        return figures[self.client], figures[self.floor], choices

    def login_page_run(self, run):
        """Memory and idle CPU on the login page, both programs side by side: (client, floor) figures."""
        starters = [self.client, self.floor] if run % 2 == 0 else [self.floor, self.client]
        programs = {}
        try:
            for starter in starters:
                program = starter()
                programs[starter] = program
                program.first_frame_ms()
            client, floor = programs[self.client], programs[self.floor]
            time.sleep(self.arguments.settle)
            memory = client.memory_kb(), floor.memory_kb()
            cpu = idle_cpu_percent([client, floor], self.arguments.idle_seconds)
        finally:
            for program in programs.values():
                program.stop()
        return {"peak": (memory[0][0] / 1024, memory[1][0] / 1024),
                "steady": (memory[0][1] / 1024, memory[1][1] / 1024),
                "idle-login": tuple(cpu)}

    def dashboard_run(self):
        """Two logins (new, then reused connection) beside curl's, and idle CPU on the dashboard."""
        client = self.client("--device-code", self.device_code, "--code", EMPLOYEE_CODE, "--pin", EMPLOYEE_PIN,
                             "--logins", "2")
        floor = None
        try:
            logins = [float(client.wait_for("login-to-dashboard")[0]) for _ in range(2)]
            client.wait_for("dashboard-ready")
            curl = curl_logins(self.base_url, self.device_code, EMPLOYEE_CODE, EMPLOYEE_PIN)
            floor = self.floor()
            floor.first_frame_ms()
            time.sleep(self.arguments.settle)
            cpu = idle_cpu_percent([client, floor], self.arguments.idle_seconds)
        finally:
            client.stop()
            if floor:
                floor.stop()
        self.connection_reused = curl[2]
        return {"login-first": (logins[0], curl[0]), "login-second": (logins[1], curl[1]),
                "idle-dashboard": tuple(cpu)}

    def soak(self):
        """Resident memory (kB) and live QObjects after each reported visit."""
        visits = self.arguments.visits
        reports = sorted({min(50, visits), visits})
        soak = self.start("pellum-bench-soak", "--server", self.base_url, "--device-code", self.device_code,
                          "--code", EMPLOYEE_CODE, "--pin", EMPLOYEE_PIN, "--visits", str(visits),
                          "--report-after", ",".join(map(str, reports)))
        try:
            figures = {}
            for _ in reports:
                values = soak.wait_for("visit", timeout=10 + 5 * visits)
                figures[int(values[0])] = (int(values[2]), int(values[4]))
            soak.finish(timeout=60)
        finally:
            soak.stop()
        return figures

    def store(self, samples):
        program = Program([self.binaries / "pellum-bench-store", self.work / "store", samples], dict(os.environ),
                          self.work / "store.log")
        figures = {}
        for name, value in program.all_lines(timeout=60):
            figures.setdefault(name, []).append(float(value))
        return figures

    def close(self):
        self.server.stop()


def collect(bench, runs, renderer):
    bench.renderer_name = renderer
    samples = {}

    def keep(name, client, floor):
        samples.setdefault(name, ([], []))
        samples[name][0].extend(client)
        samples[name][1].extend(floor)

    def keep_pairs(figures):
        for name, (client, floor) in figures.items():
            keep(name, [client], [floor])

    for run in range(runs):
        print(f"{renderer} renderer, run {run + 1} of {runs}: start-up", file=sys.stderr, flush=True)
        client, floor, choices = bench.startup_run(run)
        keep("startup", client, floor)
        keep("choice", choices, [])
        print(f"{renderer} renderer, run {run + 1} of {runs}: login page", file=sys.stderr, flush=True)
        keep_pairs(bench.login_page_run(run))
        print(f"{renderer} renderer, run {run + 1} of {runs}: dashboard and logins", file=sys.stderr, flush=True)
        keep_pairs(bench.dashboard_run())
    bench.renderer_name = "auto"
    return samples


# Each pair's targets: on auto the client stays below a bare window on Qt's default renderer; on the
# software renderer within a little of a bare window on the same renderer.
TARGETS = {"auto": {"startup": 1.0, "peak": 1.0, "idle": 1.0, "below": True},
           "software": {"startup": 1.15, "peak": 1.1, "idle": 1.1, "below": False}}


def renderer_rows(samples, renderer, arguments):
    """The client beside its floor on the pair of renderers `renderer`."""
    idle = f"{arguments.idle_seconds:g} s"
    target = TARGETS[renderer]
    below = target["below"]
    on = " (client on auto, floor on the default renderer)" if renderer == "auto" else " (software renderer)"
    rows = [
        Row("start-up: process start → first frame of the login page" + on, "ms", *samples["startup"],
            "bare window", target["startup"], below),
        Row(f"peak memory (VmHWM) at {arguments.settle:g} s" + on, "MB", *samples["peak"], "bare window",
            target["peak"], below),
        Row(f"steady memory (VmRSS) at {arguments.settle:g} s" + on, "MB", *samples["steady"], "bare window"),
        Row(f"idle CPU over {idle}, login page" + on, "% core", *samples["idle-login"], "bare window",
            target["idle"], below),
        Row(f"idle CPU over {idle}, dashboard" + on, "% core", *samples["idle-dashboard"], "bare window",
            target["idle"], below),
        Row("login → dashboard shown, first request" + on, "ms", *samples["login-first"], "curl", 1.2),
        Row("login → dashboard shown, second request" + on, "ms", *samples["login-second"], "curl", 1.5),
    ]
    if renderer == "auto":
        rows.insert(1, Row("start-up: auto's choice of renderer, within the start-up above", "ms",
                           *samples["choice"], "–"))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the Release build folder")
    parser.add_argument("--demo-server", required=True, help="the pellum-demo-server executable")
    parser.add_argument("--runs", type=int, default=7, help="runs per figure (default 7)")
    parser.add_argument("--startups", type=int, default=10,
                        help="launches of each program per run for the start-up figure (10)")
    parser.add_argument("--settle", type=float, default=10, help="seconds on a page before measuring (10)")
    parser.add_argument("--idle-seconds", type=float, default=60, help="seconds of idle CPU measured (60)")
    parser.add_argument("--visits", type=int, default=500, help="visits of the soak (500)")
    parser.add_argument("--renderers", default=",".join(RENDERERS),
                        help=f"the renderers to measure on, separated by commas (default {','.join(RENDERERS)})")
    parser.add_argument("--results", help="write the results here (Markdown)")
    arguments = parser.parse_args()
    renderers = arguments.renderers.split(",")
    if not renderers or any(name not in RENDERERS for name in renderers):
        parser.error(f"--renderers takes some of {', '.join(RENDERERS)}")

    with tempfile.TemporaryDirectory(prefix="pellum-bench-") as folder:
        bench = Bench(arguments, Path(folder))
        try:
            # What each renderer measured is, for the machine's line of the results.
            renderer = "; ".join(bench.renderer() if name == "auto" else "both on Qt Quick's software renderer"
                                 for name in renderers)
            samples = {name: collect(bench, arguments.runs, name) for name in renderers}
            print("soak", file=sys.stderr, flush=True)
            soak = bench.soak()
            print("store", file=sys.stderr, flush=True)
            store = bench.store(max(7, 3 * arguments.runs))
        finally:
            bench.close()

    rows = [row for name in renderers for row in renderer_rows(samples[name], name, arguments)] + [
        Row("store: one write (atomic, synced)", "ms", store["store-write"], store["bare-write"],
            "bare write+fsync+rename"),
        Row("store: one read", "ms", store["store-read"], store["bare-read"], "bare read"),
    ]
    (first, (rss_first, objects_first)), (last, (rss_last, objects_last)) = sorted(soak.items())[0], sorted(
        soak.items())[-1]
    growth_mb = (rss_last - rss_first) / 1024
    soak_lines = [
        f"Soak ({arguments.visits} visits, in-process; every 10th also through the leave list and announcements):",
        "",
        "| after visit | resident memory | live QObjects |",
        "|---|---|---|",
        f"| {first} | {rss_first / 1024:.1f} MB | {objects_first} |",
        f"| {last} | {rss_last / 1024:.1f} MB | {objects_last} |",
        "",
        f"Growth from visit {first} to visit {last}: {growth_mb:+.1f} MB, {objects_last - objects_first:+d} QObjects "
        f"(target: within 2 MB: {'met' if abs(growth_mb) <= 2 else 'NOT met'}).",
    ]
    connection = ("The second login reused the first one's connection (curl opened none for it)."
                  if bench.connection_reused else
                  "The demo server closes every connection after one answer (`Connection: close`): the second "
                  "login opens a new connection, for the client as for curl.")
    soak_lines += ["", connection]
    print(table(rows))
    print()
    print("\n".join(soak_lines))
    if arguments.results:
        Path(arguments.results).write_text(
            results_markdown(rows, soak_lines, renderer, arguments.runs, arguments.startups, METHOD),
            encoding="utf-8")
        print(f"\nWritten to {arguments.results}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
