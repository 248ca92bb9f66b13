"""The demo server's admin page in headless Chromium, driven through chromedriver as a person would use it:
by the labels and texts on the page. Screenshots go to the visit's artifacts, numbered with its own."""
import json

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

TIMEOUT = 20


def _literal(text):
    """An XPath string literal for text without double quotes."""
    assert '"' not in text, text
    return f'"{text}"'


class AdminBrowser:
    def __init__(self, visit):
        self.visit = visit
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        # The tests run as root, where Chromium's sandbox cannot start.
        for argument in ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--window-size=1280,1000"]:
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.console = []

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        if error is not None:
            self.screenshot("failure-admin-page")
        self.read_console()
        with open(self.visit.artifacts / "browser-console.log", "w", encoding="utf-8") as log:
            log.writelines(json.dumps(entry) + "\n" for entry in self.console)
        self.driver.quit()

    def screenshot(self, label):
        path = self.visit.next_shot(label)
        self.driver.save_screenshot(str(path))
        return path

    def open(self, path):
        self.driver.get(f"http://127.0.0.1:{self.visit.server.port}{path}")

    def wait(self, condition, what):
        return WebDriverWait(self.driver, TIMEOUT).until(condition, f"waited {TIMEOUT} s for {what}")

    def element(self, xpath):
        """The visible element at xpath, once there is one."""
        return self.wait(expected_conditions.visibility_of_element_located((By.XPATH, xpath)), xpath)

    def field(self, label_or_placeholder):
        """A text field by its label or, without one, by its placeholder."""
        text = _literal(label_or_placeholder)
        return self.element(f"//input[@id=//label[normalize-space()={text}]/@for or @placeholder={text}]"
                            f" | //textarea[@placeholder={text}]")

    def type_into(self, label_or_placeholder, text):
        field = self.field(label_or_placeholder)
        field.clear()
        field.send_keys(text)

    def row(self, table_body_id, text):
        """The row of a table that shows text in one of its cells, scrolled into view for the next screenshot."""
        row = self.element(f"//tbody[@id={_literal(table_body_id)}]/tr[td[normalize-space()={_literal(text)}]]")
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", row)
        return row

    def press(self, name, within=None):
        """Clicks the button that reads name, within an element when one is given."""
        xpath = f".//button[normalize-space()={_literal(name)}]"
        if within is None:
            self.element(xpath[1:]).click()
        else:
            button = within.find_element(By.XPATH, xpath)
            self.wait(lambda _: button.is_displayed() and button.is_enabled(), f"the button {name}")
            button.click()

    def wait_for_notice(self, text):
        """Waits for the page's status line to say text."""
        self.wait(expected_conditions.text_to_be_present_in_element((By.ID, "notice"), text), f"the notice {text}")

    def read_console(self):
        self.console.extend(self.driver.get_log("browser"))

    def console_errors(self):
        self.read_console()
        return [entry for entry in self.console if entry["level"] == "SEVERE"]
