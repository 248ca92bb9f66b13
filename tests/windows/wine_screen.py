"""The screen of a Windows program under wine and Xvfb, read by OCR and driven by xdotool: wine's windows
are plain X11 windows, with no accessibility bus to read them by."""
import subprocess
import time
from pathlib import Path


class WineScreen:
    def __init__(self, artifacts):
        self.artifacts = Path(artifacts)
        self.shots = 0

    def screenshot(self, label):
        """Keeps the whole screen as NN-label.png and returns its path."""
        self.shots += 1
        path = self.artifacts / f"{self.shots:02d}-{label}.png"
        subprocess.run(["import", "-window", "root", str(path)], check=True, timeout=30)
        return path

    def words(self):
        """The words on the screen now, as (text, centre x, centre y), in reading order."""
        path = self.artifacts / "ocr.png"
        subprocess.run(["import", "-window", "root", str(path)], check=True, timeout=30)
        table = subprocess.run(["tesseract", str(path), "-", "tsv"], check=True, capture_output=True, text=True,
                               timeout=60).stdout
        found = []
        for row in table.splitlines()[1:]:
            cells = row.split("\t")
            if len(cells) == 12 and cells[11].strip() and float(cells[10]) > 0:
                left, top, width, height = (int(value) for value in cells[6:10])
                found.append((cells[11].strip(), left + width // 2, top + height // 2))
        return found

    def find(self, phrase, timeout=60):
        """Waits until `phrase` (whole words, in order) is on the screen; returns its first word's centre.

        The words may be read apart or as one: OCR reads the narrow space of small text as none."""
        wanted = "".join(phrase.split())
        deadline = time.monotonic() + timeout
        while True:
            words = self.words()
            texts = [text for text, _, _ in words]
            for index in range(len(texts)):
                read = ""
                for text in texts[index:]:
                    read += text
                    if not wanted.startswith(read):
                        break
                    if read == wanted:
                        return words[index][1], words[index][2]
            if time.monotonic() > deadline:
                raise AssertionError(f"{phrase!r} never showed; the screen read: {' '.join(texts)}")
            time.sleep(1)

    def click(self, phrase):
        x, y = self.find(phrase)
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True, timeout=30)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "80", text], check=True, timeout=30)
