"""The table of figures: medians with their spread, the client beside its floor, and results.md."""
import os
import platform
import statistics
from datetime import datetime, timezone


class Row:
    """One figure: the client's samples, the floor's samples, a unit and the target ratio, if any."""

    def __init__(self, name, unit, client, floor, floor_name, target=None, below=False):
        """`below`: the ratio must stay under `target`, not merely reach it."""
        self.name, self.unit, self.client, self.floor = name, unit, client, floor
        self.floor_name, self.target, self.below = floor_name, target, below

    @staticmethod
    def cell(samples):
        if not samples:
            return "–"
        if len(samples) == 1:
            return f"{samples[0]:.3g}"
        return f"{statistics.median(samples):.3g} ({min(samples):.3g}–{max(samples):.3g})"

    def ratio(self):
        if not self.client or not self.floor or statistics.median(self.floor) == 0:
            return None
        return statistics.median(self.client) / statistics.median(self.floor)

    def cells(self):
        ratio = self.ratio()
        verdict = ""
        if self.target is not None and ratio is not None:
            met = ratio < self.target if self.below else ratio <= self.target
            verdict = f"{'<' if self.below else '≤'} {self.target}×: {'met' if met else 'NOT met'}"
        return [self.name, self.unit, self.cell(self.client), self.cell(self.floor), self.floor_name,
                "–" if ratio is None else f"{ratio:.2f}×", verdict]


HEADER = ["figure", "unit", "client: median (min–max)", "floor: median (min–max)", "floor", "ratio",
          "target"]


def table(rows):
    """The rows as a Markdown table, which also reads well in a terminal."""
    lines = [HEADER] + [row.cells() for row in rows]
    widths = [max(len(line[column]) for line in lines) for column in range(len(HEADER))]
    text = ["| " + " | ".join(cell.ljust(width) for cell, width in zip(line, widths)) + " |" for line in lines]
    text.insert(1, "|" + "|".join("-" * (width + 2) for width in widths) + "|")
    return "\n".join(text)


def machine(renderer):
    model = "unknown CPU"
    with open("/proc/cpuinfo", encoding="utf-8") as cpuinfo:
        for line in cpuinfo:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return f"{os.cpu_count()} cores, {model}; {platform.system()} {platform.release()}; renderer: {renderer} under Xvfb"


def results_markdown(rows, soak_lines, renderer, runs, startups, method):
    now = datetime.now(timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    return "\n".join([
        "# Benchmark results",
        "",
        f"Written by `scripts/bench` on {now}.",
        "",
        f"Machine: {machine(renderer)}.",
        "",
        f"Each figure is the median of {runs} runs ({runs * startups} launches of each program for start-up), "
        "with the smallest and largest in brackets; the client and its floor are measured in the same run, "
        "so the ratio cancels most of the machine's noise (other work shares these cores).",
        "",
        table(rows),
        "",
        *soak_lines,
        "",
        "## How each figure is measured",
        "",
        method,
        "",
    ])
