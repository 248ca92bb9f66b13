"""The programs under measurement as child processes, and what the kernel says about them."""
import queue
import subprocess
import threading
import time
from pathlib import Path


class Program:
    """A started program whose standard output is read line by line; its standard error goes to a log."""

    def __init__(self, command, environment, log_path):
        self.started_ns = time.monotonic_ns()
        with open(log_path, "w", encoding="utf-8") as log:
            self.process = subprocess.Popen([str(part) for part in command], env=environment,
                                            stdout=subprocess.PIPE, stderr=log, text=True)
        self.log_path = log_path
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.split())
        self.lines.put(None)

    def wait_for(self, word, timeout=120):
        """The values of the next output line that starts with `word`."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                line = self.lines.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                raise RuntimeError(f"{self.describe()} printed no \"{word}\" within {timeout} s") from None
            if line is None:
                self.process.wait()
                raise RuntimeError(f"{self.describe()} ended with status {self.process.returncode} "
                                   f"before printing \"{word}\"")
            if line and line[0] == word:
                return line[1:]

    def all_lines(self, timeout):
        """Every output line until the program ends, which must be well."""
        lines = []
        while (line := self.lines.get(timeout=timeout)) is not None:
            lines.append(line)
        self.finish(timeout)
        return lines

    def first_frame_ms(self):
        """Process start (just before the fork) to the first frame swapped, in ms."""
        return (int(self.wait_for("first-frame")[0]) - self.started_ns) / 1e6

    def memory_kb(self):
        """(peak, current) resident set size in kB."""
        fields = {}
        for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            name, _, value = line.partition(":")
            fields[name] = value.split()
        return int(fields["VmHWM"][0]), int(fields["VmRSS"][0])

    def cpu_ns_by_thread(self):
        """Time on a CPU (user and system) of each living thread so far, in ns, by thread id.

        The scheduler's own count, in ns: the clock ticks of /proc/<pid>/stat come in steps of 10 ms,
        as coarse as a whole idle minute's difference between two programs."""
        times = {}
        for task in Path(f"/proc/{self.process.pid}/task").iterdir():
            try:
                times[task.name] = int((task / "schedstat").read_text().split()[0])
            except (FileNotFoundError, ProcessLookupError):
                pass  # the thread ended while the folder was read
        return times

    def describe(self):
        return f"{Path(self.process.args[0]).name} (log: {self.log_path})"

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def finish(self, timeout):
        """Waits for the program to end by itself; fails unless it ended well."""
        self.process.wait(timeout=timeout)
        if self.process.returncode != 0:
            raise RuntimeError(f"{self.describe()} ended with status {self.process.returncode}")


def idle_cpu_percent(programs, seconds):
    """The CPU each program used over the same `seconds`, as a percentage of one core.

    Counted per thread: a thread started meanwhile counts whole, one that ended meanwhile (a pool thread
    that expired) loses only what it ran in this window before it ended."""
    before = [program.cpu_ns_by_thread() for program in programs]
    start = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    used = [sum(ns - earlier.get(thread, 0) for thread, ns in program.cpu_ns_by_thread().items())
            for program, earlier in zip(programs, before)]
    return [100 * ns / 1e9 / elapsed for ns in used]


def curl_logins(base_url, device_code, code, pin):
    """Milliseconds of two identical login requests that curl sends in one invocation, as the client
    sends its own (method, path, headers, body), and whether the second reused the first's connection."""
    transfer = ["-s", "-o", "/dev/null", "-w", "%{time_total} %{num_connects}\\n", "-X", "POST",
                "-H", "Content-Type: application/json; charset=utf-8", "-H", f"X-Device-Code: {device_code}",
                "--data-binary", f'{{"emp_code":"{code}","pin":"{pin}"}}', f"{base_url}/api/login"]
    output = subprocess.run(["curl", *transfer, "--next", *transfer], check=True, capture_output=True,
                            text=True, timeout=60).stdout.split("\n")
    (first, first_connects), (second, second_connects) = (line.split() for line in output[:2])
    return float(first) * 1000, float(second) * 1000, (first_connects, second_connects) == ("1", "0")
