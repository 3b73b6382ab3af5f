#!/usr/bin/env python3
"""The web game as a blind player hears it: Debian's Orca reads the page in Chromium.

Runs in a session of its own where Orca speaks (tests/qt/orca/orca_session.py, shared
with the desktop game's Orca test). Chromium shows the page in a window with its
accessibility on (browser.mjs drives it); the game starts from a stored position; keys
are pressed with xdotool, and after each one the test waits for the page to have done it
(read through its test hooks) and for the phrase Orca speaks.

Exits with 77 (skipped) only when the screen reader's programs or Chromium are not
installed.

Known to fail now and then at the start: when Orca looks for the reader's place while the
page is still hidden from it and starts reading once the board has appeared, it reads
the whole page and stays in its browse mode, and the first arrow is Orca's.

Usage: orca_test.py SITE_FOLDER
"""

import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "tests", "qt", "orca"))
import orca_session  # noqa: E402
from orca_session import HEARD, Session, fail, keys_player, show_heard, wait_for  # noqa: E402


# The stored position: a red ball on the cell where the cursor first shows (row 4,
# column 4), three red balls at the left of row 1; the top right cell (row 1, column 8)
# is shut in by a blue and a purple ball. The coming balls wait at the right of row 8.
ROWS = ["000...1.",
        ".......2",
        "........",
        "...0....",
        "........",
        "........",
        "........",
        "........"]
COMING = [(1, 7, 7), (2, 6, 7), (3, 5, 7)]  # colour, column, row (from 0)

# The second game: a full board but for four cells, which no line crosses (the colour of
# column x, row y is (x + 2y) mod 5). The ball where the cursor first shows (row 4, column
# 4) moves one cell right; the three coming balls fill the other empty cells, and the game
# is over with the 4 points the stored game had: a new best.
END_EMPTY = [(4, 3), (0, 7), (7, 0), (7, 7)]
END_ROWS = ["".join("." if (x, y) in END_EMPTY else str((x + 2 * y) % 5) for x in range(8))
            for y in range(8)]
END_COMING = [((x + 2 * y) % 5, x, y) for x, y in END_EMPTY[1:]]


def stored(rows, coming, score=0):
    """The page's storage with the game to resume (and its score), without animation."""
    game = orca_session.saved_game(rows, coming, score)
    return {"config/Dovmel/Pebrix/resume": "1", "config/Dovmel/Pebrix/anim": "0",
            "state/Dovmel/Pebrix/game": game}


class Browser:
    """browser.mjs: the page, asked one JSON line at a time."""

    def __init__(self, session, site):
        self.process = session.start(["node", os.path.join(HERE, "browser.mjs"), site,
                                      os.path.join(session.root, "chromium")],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=None, text=True)

    def ask(self, command):
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            fail("the browser ended (status %r) after %r" % (self.process.poll(), command))
        answer = json.loads(line)
        if "error" in answer:
            fail("the page, at %r: %s" % (command, answer["error"]))
        return answer["value"]

    def open(self, storage):
        """Opens the game with `storage` as a player does: its address typed into the
        address bar."""
        url = self.ask({"store": storage})
        orca_session.press_keys("ctrl+l")
        orca_session.press_keys("type:" + url)
        orca_session.press_keys("Delete")  # what the address bar offered to complete it with
        orca_session.press_keys("Return")
        self.ask({"shown": True})

    def eval(self, expression):
        return self.ask({"eval": expression})


def outer(site):
    orca_session.check_tools(["node"])
    if not os.access(os.environ.get("CHROMIUM", "/usr/bin/chromium"), os.X_OK):
        orca_session.skip("not installed: chromium")
    return orca_session.run_session(__file__, [os.path.abspath(site)], quiet_keys)


def quiet_keys(root):
    """Orca without its key echo: the address typed letter by letter would keep it busy
    for many seconds (each letter also changes the address bar's suggestions)."""
    path = os.path.join(root, "orcaprefs", "user-settings.conf")
    with open(path, encoding="utf-8") as f:
        settings = json.load(f)

    def quiet(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if key == "enableKeyEcho":
                    node[key] = False
                else:
                    quiet(value)

    quiet(settings)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(settings, f, indent=4)


def inner(site, root):
    with Session(root) as session:
        speech = session.start_orca()
        return play(Browser(session, site), speech)


def play(browser, speech):
    press, wait_speech = keys_player(speech)

    def focused():
        """The name of the element with the focus."""
        return browser.eval("document.activeElement?.getAttribute('aria-label') ?? "
                            "document.activeElement?.tagName")

    def state():
        return browser.eval("window.pebrix.state()")

    def selected(x, y):
        return lambda: state()["selected"] == [x, y]

    def focus_on(row, column):
        return lambda: (focused() or "").startswith("Row %d, column %d:" % (row, column))

    def spoken_once(mark, row, column):
        """The cell's name was spoken once after the key (not by its focus and again by
        the status line). (Orca adds the row or column that changed, "column 5.", by its
        setting Speak cell coordinates; the page has no way to keep it quiet that the
        axe checks allow.)"""
        lines = speech.since(mark)
        name = "Row %d, column %d:" % (row, column)
        if sum(line.count(name) for line in lines) != 1:
            fail("Orca said %r for the cell at row %d, column %d" % (lines, row, column))

    def walk(keys, row, column):
        """Arrow keys: Orca names each cell the focus reaches; the last is (row, column),
        whose coordinates are spoken once."""
        for i, key in enumerate(keys):
            last = i == len(keys) - 1
            mark = speech.mark()
            press(key, state=focus_on(row, column) if last else None,
                  phrase="Row %d, column %d" % (row, column) if last else "Row ")
            if last:
                spoken_once(mark, row, column)

    start_mark = speech.mark()
    browser.open(stored(ROWS, COMING))
    # Right after the page has loaded the focus is on the cell where the cursor will show
    # (row 4, column 4), in a mode where the arrows reach the board.
    wait_for("the focus on row 4, column 4", focus_on(4, 4))
    wait_speech("at start", start_mark, "Row 4, column 4: red")
    HEARD.append(("(start)", speech.since(start_mark)))
    # The first arrow shows the cursor there, and the cell is named again; the next one
    # moves it.
    press("Right", "Row 4, column 4: red", state=lambda: state()["cursor"] == [3, 3])
    walk(["Right"], 4, 5)
    walk(["Left"], 4, 4)
    # Space selects the ball.
    press("space", "selected", state=selected(3, 3))
    # To the shut-in cell: no way there.
    walk(["Up", "Up", "Up", "Right", "Right", "Right", "Right"], 1, 8)
    press("space", "No path.")
    # Back to the ball's column; two rows below it.
    walk(["Left", "Left", "Left", "Left", "Down", "Down", "Down", "Down", "Down"], 6, 4)
    press("space", "Moved red", state=lambda: state()["history"] == 1)
    press("ctrl+z", "Undone.", state=lambda: state()["history"] == 0)
    press("s", "Points 0, best ")

    # The end of a game: told with its box, which says the points; the new game after it.
    start_mark = speech.mark()
    browser.open(stored(END_ROWS, END_COMING, score=4))
    wait_for("the focus on row 4, column 4", focus_on(4, 4))
    wait_speech("at the second start", start_mark, "Row 4, column 4: ")
    HEARD.append(("(start)", speech.since(start_mark)))
    press("Right", state=lambda: state()["cursor"] == [3, 3])
    press("space", "selected", state=selected(3, 3))
    walk(["Right"], 4, 5)
    mark = speech.mark()
    press("space", "You have 4 points",
          state=lambda: browser.eval("!!document.querySelector('dialog[open] input')"))
    wait_speech("with the name box", mark, "Game over, 4 points.")
    press("Return", "New game.", state=lambda: state()["history"] == 0 and state()["score"] == 0)
    wait_for("the focus back on the board", lambda: (focused() or "").startswith("Row "))

    show_heard()
    print("PASS", flush=True)
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2], sys.argv[3]))
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(outer(sys.argv[1]))
