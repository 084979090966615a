#!/usr/bin/env python3
"""Plays the web pages kelmora-cli exports in a real browser (headless chromium).

For a table of puzzles it exports the page, reads the clues back from it, paints the answer
with real mouse events, and checks the finish message, the check button on a wrong cell, the
progress kept across a reload, the keyboard path, the language switch and the answer shown on
request; the browser's console must stay free of errors and the page must make no network
request. With --screenshots DIR it instead writes pictures of a page at phone and desktop
sizes into DIR.

Exit status: 0 passed, 1 failed, 77 skipped (no chromium, chromedriver or selenium).
"""

import argparse
import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import traceback
from xml.sax.saxutils import escape

SKIP = 77

try:
    from selenium import webdriver
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.chrome.service import Service as ChromeService
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions import interaction
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.mouse_button import MouseButton
    from selenium.webdriver.common.actions.pointer_input import PointerInput
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    webdriver = None

WAIT_SECONDS = 20


# --- puzzles --------------------------------------------------------------------------------
# A picture is a list of rows: '.' blank, '1'.. the colours in order.


def runs(line):
    """The clues of one line of a picture: [length, colour index] pairs."""
    out = []
    previous, length = None, 0
    for c in line + ".":
        if c != previous:
            if previous not in (None, "."):
                out.append([length, int(previous) - 1])
            previous, length = c, 0
        length += 1
    return out


def columns_of(picture):
    return ["".join(row[x] for row in picture) for x in range(len(picture[0]))]


def answer_of(picture):
    """Cell values as the page keeps them: -1 blank, k colour k."""
    return [-1 if c == "." else int(c) - 1 for row in picture for c in row]


def non_text(picture, colors, clues_only):
    letters = "abcdefghi"
    symbol = {".": "0", **{str(k + 1): letters[k] for k in range(len(colors))}}
    lines = [f"width {len(picture[0])}", f"height {len(picture)}"]
    lines += [f"color {letters[k]} {c}" for k, c in enumerate(colors)]
    if clues_only:
        for title, group in (("rows", picture), ("columns", columns_of(picture))):
            lines += ["", title]
            lines += [",".join(f"{n}{letters[c]}" for n, c in runs(line)) or "0" for line in group]
    else:
        lines.append('goal "' + "".join(symbol[c] for row in picture for c in row) + '"')
    return "\n".join(lines) + "\n"


def xml_text(picture, colors, names, credits):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<puzzleset>",
           f'<puzzle type="grid" defaultcolor="{escape(names[0])}" backgroundcolor="white">']
    for key in ("title", "author", "copyright"):
        out.append(f"<{key}>{escape(credits[key])}</{key}>")
    out.append('<color name="white" char=".">FFFFFF</color>')
    for k, color in enumerate(colors):
        out.append(f'<color name="{escape(names[k])}" char="{"abcdefghi"[k]}">{color[1:]}</color>')
    for kind, group in (("columns", columns_of(picture)), ("rows", picture)):
        out.append(f'<clues type="{kind}">')
        for line in group:
            counts = "".join(f'<count color="{escape(names[c])}">{n}</count>' for n, c in runs(line))
            out.append(f"<line>{counts}</line>")
        out.append("</clues>")
    out += ["</puzzle>", "</puzzleset>"]
    return "\n".join(out) + "\n"


def shared_picture(data_dir, name):
    """A shared test puzzle's known picture, its colour digits moved up by one."""
    rows = (data_dir / f"{name}.solution.txt").read_text().split()
    return ["".join(c if c == "." else str(int(c, 36) + 1) for c in row) for row in rows]


def banded_picture(size):
    """Every row either empty or covered by runs of three colours: each row has one
    arrangement, so the picture is the clues' only solution, and it paints in few drags."""
    rows = []
    for y in range(size):
        if y % 10 == 9:
            rows.append("." * size)
            continue
        a = 20 + (y * 7) % 30
        b = 60 + (y * 3) % 30
        rows.append("1" * a + "2" * (b - a) + "3" * (size - b))
    return rows


HOUSE = [
    ".......1.......",
    "......111......",
    ".....11111.....",
    "....1111111....",
    "...111111111...",
    "..11111111111..",
    ".1111111111111.",
    "...222222222...",
    "...233222332...",
    "...233222332...",
    "...222222222...",
    "...222244222...",
    "...222244222...",
    "444444444444444",
    "444444444444444",
]
HOUSE_COLORS = ["#C62828", "#8D6E63", "#90CAF9", "#558B2F"]
HOUSE_NAMES = ["roof red", "wall brown", "window blue", "grass green"]
HOUSE_CREDITS = {
    "title": 'Little house <b>& "garden"</b>',
    "author": "Aki Tanaka",
    "copyright": "\u00a9 2026 Aki Tanaka, CC BY 4.0",
}


def puzzle_table(data_dir):
    """name, source file text or shared puzzle, picture, environment, what else to try."""
    five = ["1234512345", "2345123451", "..........", "3451234512", "4512345123",
            "5123451234", "1122334455", "5544332211"]
    white = ["11112222", "22221111", "12121212", "........", "21212121", "11111111",
             "22222222", "12222221"]
    return [
        {"name": "one colour", "shared": "easy-1",
         "picture": shared_picture(data_dir, "easy-1"), "env": {}, "touch": True},
        {"name": "five colours", "file": "five.non",
         "text": non_text(five, ["#E53935", "#FDD835", "#43A047", "#1E88E5", "#8E24AA"], False),
         "picture": five, "env": {"LANG": "en_US.UTF-8"}, "keyboard": True},
        {"name": "white colour", "file": "white.non",
         "text": non_text(white, ["#FFFFFF", "#000000"], True), "picture": white, "env": {}},
        {"name": "1 x 1", "file": "one.non", "text": non_text(["1"], ["#000000"], False),
         "picture": ["1"], "env": {}},
        {"name": "100 x 100", "file": "large.non",
         "text": non_text(banded_picture(100), ["#1565C0", "#FFB300", "#2E7D32"], False),
         "picture": banded_picture(100), "env": {}},
        credited_puzzle(),
    ]


def credited_puzzle():
    """Title, author, copyright and colour names, solved first (the file has clues alone)."""
    return {"name": "credited", "file": "house.xml",
            "text": xml_text(HOUSE, HOUSE_COLORS, HOUSE_NAMES, HOUSE_CREDITS), "picture": HOUSE,
            "env": {"LANGUAGE": "en", "LANG": "ja_JP.UTF-8"}, "credits": HOUSE_CREDITS,
            "names": HOUSE_NAMES, "http": True, "language": True, "show": True}


# --- export ---------------------------------------------------------------------------------


def export_page(cli, source, page, env):
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    environment.update(env)
    result = subprocess.run([cli, "convert", str(source), str(page)], env=environment,
                            capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise AssertionError(f"convert failed ({result.returncode}): {result.stderr}")
    return page.read_text(encoding="utf-8")


def check_answer_hidden(html, picture):
    """No row of the answer in any obvious spelling: as drawn, as codes with or without
    separators, or as the .non goal letters."""
    for row in picture:
        if len(row) < 6:
            continue
        forms = {
            row,
            row.replace(".", "0"),
            ",".join("-1" if c == "." else str(int(c) - 1) for c in row),
            ",".join("0" if c == "." else c for c in row),
            "".join("0" if c == "." else "abcdefghi"[int(c) - 1] for c in row),
        }
        for form in forms:
            assert form not in html, f"the answer row {form!r} is in the page"


# --- the browser ----------------------------------------------------------------------------


def start_browser(width, height, phone=False):
    options = webdriver.ChromeOptions()
    if phone:
        # A phone's screen at twice the pixels, as a phone shows it.
        options.add_experimental_option(
            "mobileEmulation", {"deviceMetrics": {"width": width, "height": height,
                                                  "pixelRatio": 2.0, "touch": False}})
    options.binary_location = shutil.which("chromium")
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--no-first-run", "--hide-scrollbars",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-default-apps", "--force-device-scale-factor=1",
                     f"--window-size={width},{height}"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    service = ChromeService(executable_path=shutil.which("chromedriver"))
    return webdriver.Chrome(service=service, options=options)


class Page:
    """One exported page open in the browser, with the ways the test looks at it."""

    def __init__(self, driver, puzzle):
        self.driver = driver
        self.picture = puzzle["picture"]
        self.width = len(self.picture[0])
        self.height = len(self.picture)
        self.answer = answer_of(self.picture)

    def wait(self, condition, what):
        try:
            return WebDriverWait(self.driver, WAIT_SECONDS).until(lambda d: condition())
        except TimeoutException:
            raise AssertionError(f"timed out waiting for {what}") from None

    def open(self, url):
        self.driver.get(url)
        self.wait(lambda: self.js("return document.querySelectorAll('.cell').length")
                  == self.width * self.height, "the board")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def status(self):
        return self.js("const s = document.querySelector('.status');"
                       "return [s.textContent, s.className];")

    def cells(self):
        """The board as the reader sees it: 'E' empty, '.' a dot, else the fill colour."""
        return self.js("return [...document.querySelectorAll('.cell')].map(c =>"
                       " c.classList.contains('dot') ? '.' : (c.style.backgroundColor || 'E'));")

    def clues(self):
        return self.js("const read = (s) => [...document.querySelectorAll(s)].map(h =>"
                       " [...h.querySelectorAll('.n')].map(n => [Number(n.textContent),"
                       " Number(n.dataset.c)]));"
                       "return [read('.clues.column'), read('.clues.line')];")

    def geometry(self):
        return self.js("const cells = document.querySelectorAll('.cell');"
                       "const a = cells[0].getBoundingClientRect();"
                       "const b = cells[cells.length - 1].getBoundingClientRect();"
                       "return [a.left, a.top, b.right, b.bottom, innerWidth, innerHeight];")

    def center(self, x, y):
        left, top, right, bottom, _, _ = self.geometry_cache
        pitch_x = (right - left) / self.width
        pitch_y = (bottom - top) / self.height
        return int(left + (x + 0.5) * pitch_x), int(top + (y + 0.5) * pitch_y)

    def measure(self):
        """Zooms out until the whole board is in the window, and notes where its cells are."""
        self.js("window.scrollTo(0, 0)")
        while True:
            self.geometry_cache = self.geometry()
            _, _, right, bottom, view_width, view_height = self.geometry_cache
            if right <= view_width and bottom <= view_height:
                return
            zoom_out = self.driver.find_element(By.CSS_SELECTOR, "button.zoomOut")
            assert zoom_out.is_enabled(), f"the board ({right} x {bottom}) does not fit"
            zoom_out.click()

    def click_button(self, name):
        self.driver.find_element(By.CSS_SELECTOR, f"button.{name}").click()

    def choose_color(self, color):
        self.driver.find_elements(By.CSS_SELECTOR, ".palette .tool")[color].click()

    def confirm(self):
        self.wait(lambda: self.js("return document.querySelector('dialog').open"), "the dialog")
        self.driver.find_element(By.CSS_SELECTOR, "dialog button.ok").click()

    def drag_runs(self, runs_of_row, button=None):
        """Paints runs, [(y, x0, x1)], each by a press, a move and a release (of the left
        button unless another is given)."""
        button = MouseButton.LEFT if button is None else button
        builder = ActionBuilder(self.driver, duration=0)
        pointer = builder.pointer_action
        for y, x0, x1 in runs_of_row:
            pointer.move_to_location(*self.center(x0, y))
            pointer.pointer_down(button)
            if x1 != x0:
                pointer.move_to_location(*self.center(x1, y))
            pointer.pointer_up(button)
        builder.perform()

    def paint_answer(self):
        """One drag per run of the picture, colour by colour, a few rows a batch."""
        colors = sorted({c for row in self.picture for c in row} - {"."})
        for color in colors:
            self.choose_color(int(color) - 1)
            batch = []
            for y, row in enumerate(self.picture):
                x = 0
                while x < self.width:
                    if row[x] != color:
                        x += 1
                        continue
                    end = x
                    while end + 1 < self.width and row[end + 1] == color:
                        end += 1
                    batch.append((y, x, end))
                    x = end + 1
                if len(batch) >= 40:
                    self.drag_runs(batch)
                    batch = []
            if batch:
                self.drag_runs(batch)

    def expected_fills(self):
        """The colour each cell of the answer shows, as the palette's swatches show it."""
        rgb = self.js("return [...document.querySelectorAll('.palette .swatch:not(.dot)')]"
                      ".map(s => s.style.backgroundColor)")
        return [rgb[v] if v >= 0 else None for v in self.answer]

    def wait_finished(self):
        self.wait(lambda: "finished" in self.status()[1], "the finish message")


def console_errors(driver):
    return [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


def requests_made(driver, allowed):
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            url = message["params"]["request"]["url"]
            if url not in allowed:
                urls.append(url)
    return urls


# --- the test -------------------------------------------------------------------------------


def play(driver, puzzle, url):
    page = Page(driver, puzzle)
    page.open(url)
    name = puzzle["name"]

    # The clues on the page are the picture's.
    expected = [[runs(c) for c in columns_of(page.picture)], [runs(r) for r in page.picture]]
    assert page.clues() == expected, f"{name}: the clues on the page differ"

    if "credits" in puzzle:
        credits = puzzle["credits"]
        assert driver.find_element(By.CSS_SELECTOR, "h1").text == credits["title"]
        shown = driver.find_element(By.CSS_SELECTOR, ".credits").text
        assert credits["author"] in shown and credits["copyright"] in shown, shown
        legend = [e.text for e in driver.find_elements(By.CSS_SELECTOR, ".legend li")]
        assert legend == puzzle["names"], legend

    page.measure()
    fills = page.expected_fills()

    # "Check" marks a wrong cell: a colour where the answer is blank, else a dot (right click).
    wrong = next((i for i, v in enumerate(page.answer) if v < 0), 0)
    x, y = wrong % page.width, wrong // page.width
    if page.answer[wrong] < 0:
        page.choose_color(0)
        page.drag_runs([(y, x, x)])
    else:
        page.drag_runs([(y, x, x)], MouseButton.RIGHT)
        assert page.cells()[wrong] == ".", f"{name}: a right click makes no dot"
    page.click_button("check")
    page.wait(lambda: page.js("return document.querySelectorAll('.cell.wrong').length") == 1,
              "the check's mark")
    marked = page.js("return Number(document.querySelector('.cell.wrong').dataset.i)")
    assert marked == wrong, f"{name}: check marked cell {marked}, not {wrong}"
    page.click_button("undo")
    page.wait(lambda: page.cells()[wrong] == "E", "the undo")

    if puzzle.get("touch"):
        # A long press makes a dot.
        blank = next(i for i, v in enumerate(page.answer) if v < 0)
        builder = ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"),
                                duration=0)
        builder.pointer_action.move_to_location(*page.center(blank % page.width,
                                                             blank // page.width))
        builder.pointer_action.pointer_down().pause(1).pointer_up()
        builder.perform()
        page.wait(lambda: page.cells()[blank] == ".", "the long press's dot")
        page.click_button("undo")

    page.paint_answer()
    page.wait_finished()
    painted = page.cells()
    assert [None if c in (".", "E") else c for c in painted] == fills, f"{name}: wrong picture"

    # The progress comes back after a reload, finished as it was.
    page.open(url)
    assert page.cells() == painted, f"{name}: the progress was not kept"
    page.wait_finished()

    if puzzle.get("keyboard"):
        play_by_keyboard(page)
    if puzzle.get("language"):
        switch_language(page, url)
    if puzzle.get("show"):
        page.click_button("restart")
        page.confirm()
        page.wait(lambda: set(page.cells()) == {"E"}, "the board cleared")
        page.click_button("show")
        page.confirm()
        page.wait(lambda: [None if c in (".", "E") else c for c in page.cells()] == fills,
                  "the answer shown")
        assert "finished" not in page.status()[1], "a shown answer is celebrated"


def play_by_keyboard(page):
    """Start over, then paint the whole answer with the keyboard alone."""
    driver = page.driver
    page.click_button("restart")
    page.confirm()
    page.wait(lambda: set(page.cells()) == {"E"}, "the board cleared")
    driver.find_element(By.CSS_SELECTOR, "h1").click()
    for _ in range(40):
        ActionChains(driver).send_keys(Keys.TAB).perform()
        if page.js("return document.activeElement.classList.contains('cell')"):
            break
    else:
        raise AssertionError("Tab never reaches the board")
    for y, row in enumerate(page.picture):
        keys = []
        for x, c in enumerate(row):
            if c != ".":
                keys += [c, Keys.SPACE]
            if x + 1 < len(row):
                keys.append(Keys.ARROW_RIGHT)
        if y + 1 < len(page.picture):
            keys += [Keys.ARROW_DOWN, Keys.HOME]
        ActionChains(driver).send_keys(*keys).perform()
    page.wait_finished()
    ctrl = ActionChains(driver).key_down(Keys.CONTROL)
    ctrl.send_keys("z").key_up(Keys.CONTROL).perform()
    page.wait(lambda: "finished" not in page.status()[1], "undo by Ctrl+Z")
    ActionChains(driver).key_down(Keys.CONTROL).send_keys("y").key_up(Keys.CONTROL).perform()
    page.wait_finished()


def switch_language(page, url):
    """The page opens in English (the exporter's desktop) and switches to Japanese for good."""
    driver = page.driver
    assert page.js("return document.documentElement.lang") == "en"
    assert driver.find_element(By.CSS_SELECTOR, "button.check").text == "Check"
    driver.find_element(By.CSS_SELECTOR, "button.language").click()
    page.wait(lambda: page.js("return document.documentElement.lang") == "ja", "Japanese")
    assert driver.find_element(By.CSS_SELECTOR, "button.check").text == "チェック"
    label = page.js("return document.querySelector('.cell').getAttribute('aria-label')")
    assert label.startswith("1 行 1 列"), label
    page.open(url)
    assert page.js("return document.documentElement.lang") == "ja"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def run_tests(cli, data_dir, work):
    server = serve(work)
    driver = start_browser(1280, 1600)
    failures = []
    try:
        for puzzle in puzzle_table(data_dir):
            name = puzzle["name"]
            try:
                if "shared" in puzzle:
                    source = data_dir / f"{puzzle['shared']}.kmr"
                else:
                    source = work / puzzle["file"]
                    source.write_text(puzzle["text"], encoding="utf-8")
                page_file = work / f"{source.stem}.html"
                html = export_page(cli, source, page_file, puzzle["env"])
                check_answer_hidden(html, puzzle["picture"])
                size = len(html.encode("utf-8"))
                if puzzle.get("http"):
                    url = f"http://127.0.0.1:{server.server_address[1]}/{page_file.name}"
                else:
                    url = page_file.as_uri()
                driver.get_log("browser")
                driver.get_log("performance")
                play(driver, puzzle, url)
                errors = console_errors(driver)
                assert not errors, f"console errors: {errors}"
                requests = requests_made(driver, {url})
                assert not requests, f"network requests: {requests}"
                print(f"ok   {name}: {size} bytes")
            except Exception:  # one puzzle's failure must not hide the others'
                failures.append(name)
                print(f"FAIL {name}")
                traceback.print_exc()
            finally:
                driver.execute_script("localStorage.clear()")
    finally:
        driver.quit()
        server.shutdown()
    return 1 if failures else 0


def take_screenshots(cli, out_dir, work):
    """The credited puzzle half painted, with one mistake checked, on a phone and a desktop."""
    puzzle = credited_puzzle()
    source = work / puzzle["file"]
    source.write_text(puzzle["text"], encoding="utf-8")
    page_file = work / "house.html"
    export_page(cli, source, page_file, {"LANG": "en_US.UTF-8"})
    half = dict(puzzle, picture=HOUSE[:9] + ["." * len(HOUSE[0])] * (len(HOUSE) - 9))
    for name, (width, height) in (("phone", (390, 844)), ("desktop", (1280, 900))):
        driver = start_browser(width, height, phone=name == "phone")
        try:
            page = Page(driver, half)
            page.open(page_file.as_uri())
            page.measure()
            page.paint_answer()
            page.choose_color(0)
            page.drag_runs([(12, 0, 0)])
            page.click_button("check")
            page.wait(lambda: page.js("return document.querySelectorAll('.cell.wrong').length")
                      == 1, "the check's mark")
            page.js("document.activeElement.blur()")
            out = out_dir / f"web-page-{name}.png"
            driver.save_screenshot(str(out))
            print(f"wrote {out}")
        finally:
            driver.quit()
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True, help="the kelmora-cli program")
    parser.add_argument("--data", help="the shared test puzzles (tests/data); needed for the test")
    parser.add_argument("--screenshots", metavar="DIR",
                        help="write the phone and desktop screenshots into DIR instead")
    args = parser.parse_args()

    missing = [p for p in ("chromium", "chromedriver") if not shutil.which(p)]
    if webdriver is None:
        missing.append("python3-selenium")
    if missing:
        print(f"SKIP: the browser test needs {', '.join(missing)} (scripts/setup.sh installs them)")
        return SKIP

    with tempfile.TemporaryDirectory(prefix="kelmora-web-") as folder:
        work = pathlib.Path(folder)
        if args.screenshots:
            return take_screenshots(args.cli, pathlib.Path(args.screenshots), work)
        if not args.data:
            parser.error("--data is needed unless --screenshots is given")
        return run_tests(args.cli, pathlib.Path(args.data), work)


if __name__ == "__main__":
    sys.exit(main())
