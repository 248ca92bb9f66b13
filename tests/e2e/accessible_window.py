"""Drives a running application from outside its process through the accessibility bus (AT-SPI), as a
screen reader would: controls are found by role and accessible name among the items being shown, buttons
are pressed through their Press action, and text is typed as key events."""
import re
import time

import pyatspi

# Every wait is bounded; the slowest step (the first window with its fonts) takes well under this.
TIMEOUT = 20
POLL = 0.1


class NotFound(AssertionError):
    pass


def _state(node):
    try:
        return node.getState()
    except Exception:  # the item went away between two calls
        return None


def _showing(node):
    state = _state(node)
    return state is not None and state.contains(pyatspi.STATE_SHOWING)


def _children(node):
    try:
        return [child for child in node if child is not None]
    except Exception:
        return []


def _shown_within(node):
    """The shown items below node, in tree order; a hidden item hides everything inside it."""
    result = []
    pending = [child for child in _children(node) if _showing(child)]
    while pending:
        item = pending.pop(0)
        result.append(item)
        pending[0:0] = [child for child in _children(item) if _showing(child)]
    return result


def _name_matches(node, name):
    try:
        actual = node.name
    except Exception:
        return False
    if name is None:
        return True
    if isinstance(name, re.Pattern):
        return name.fullmatch(actual) is not None
    return actual == name


def _role(node):
    try:
        return node.getRoleName()
    except Exception:
        return None


def text_of(node):
    """What a screen reader reads from the item's text."""
    return node.queryText().getText(0, -1)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


class AccessibleWindow:
    """The accessible tree of one application process."""

    def __init__(self, pid, on_wait=None):
        self.pid = pid
        # Called on every poll of a wait, so the caller can notice that the application has ended.
        self.on_wait = on_wait or (lambda: None)
        self.app = self._wait(self._find_application, f"the application (pid {pid}) on the accessibility bus")

    def _find_application(self):
        for app in _children(pyatspi.Registry.getDesktop(0)):
            try:
                if app.get_process_id() == self.pid and _children(app):
                    return app
            except Exception:
                continue
        return None

    def _wait(self, probe, what, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        last_error = None
        while True:
            self.on_wait()
            try:
                found = probe()
            except Exception as error:  # an item went away while it was read: look again
                found, last_error = None, error
            if found:
                return found
            if time.monotonic() > deadline:
                because = f" (last error: {last_error})" if last_error else ""
                raise NotFound(f"no {what} within {timeout} s{because}; shown now:\n{self.describe()}")
            time.sleep(POLL)

    def shown(self):
        """Every item being shown, in tree order; hidden pages of the stack are left out with their items."""
        return _shown_within(self.app)

    def describe(self):
        lines = []
        for node in self.shown():
            name = ""
            try:
                name = node.name
            except Exception:
                pass
            if name:
                lines.append(f"  {_role(node)}: {name!r}")
        return "\n".join(lines) or "  (nothing)"

    def matching(self, role, name=None):
        return [node for node in self.shown() if _role(node) == role and _name_matches(node, name)]

    def find(self, role, name=None, timeout=TIMEOUT):
        """The first shown item of this role and name (a string or a compiled pattern), once it stands still:
        pages slide in, and an item caught mid-slide would be pressed or clicked at the wrong place."""

        def settled():
            nodes = self.matching(role, name)
            if not nodes:
                return None
            before = extents(nodes[0])
            time.sleep(POLL)
            return nodes[0] if _showing(nodes[0]) and extents(nodes[0]) == before else None

        return self._wait(settled, f"{role} named {name!r}", timeout)

    def wait_gone(self, role, name=None, timeout=TIMEOUT):
        self._wait(lambda: not self.matching(role, name), f"end of the {role} named {name!r}", timeout)

    def names(self, role):
        """The names of the shown items of this role, in tree order."""
        return [node.name for node in self.matching(role)]

    @staticmethod
    def names_within(node):
        """The names of the shown items inside this one, in tree order."""
        return [item.name for item in _shown_within(node)]

    @staticmethod
    def is_enabled(node):
        state = _state(node)
        return state is not None and state.contains(pyatspi.STATE_ENABLED)

    def press(self, node):
        """Presses a button through its accessible action, as a screen reader does."""
        if not self.is_enabled(node):
            raise AssertionError(f"{node.name!r} is disabled")
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if "Press" not in names:
            raise AssertionError(f"{node.name!r} offers no Press action, only {names}")
        if not actions.doAction(names.index("Press")):
            raise AssertionError(f"the Press action of {node.name!r} failed")

    def press_button(self, name):
        self.press(self.find("push button", name))

    def click_into(self, node):
        """Clicks the item's centre and waits for its focus."""
        x, y, width, height = extents(node)
        pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, pyatspi.MOUSE_B1C)
        self.wait_focus(node)

    def wait_focus(self, node):
        self._wait(lambda: (_state(node) or pyatspi.StateSet()).contains(pyatspi.STATE_FOCUSED),
                   f"focus in {node.name!r}")

    def wait_text(self, node, expected):
        """Waits until the item's text reads `expected`."""
        self._wait(lambda: text_of(node) == expected, f"{expected!r} in {node.name!r}")

    def type_into(self, node, text, shows=None):
        """Clicks the field, waits for its focus, types the text key by key and waits until the field
        reads back what it shows (the text itself unless told otherwise).

        Without a window manager the keys go to the window under the pointer, which the click puts there."""
        self.click_into(node)
        for character in text:
            pyatspi.Registry.generateKeyboardEvent(ord(character), None, pyatspi.KEY_SYM)
        self.wait_text(node, text if shows is None else shows)
