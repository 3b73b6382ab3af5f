#!/usr/bin/env python3
"""The web game as a blind player hears it: Debian's Orca reads the page in Chromium.

Runs in a session of its own where Orca speaks (tests/qt/orca/orca_session.py, shared
with the desktop game's Orca test). Chromium shows a page of its own in a window with its
accessibility on (browser.mjs drives it); once Orca has read that page, the game is opened
from it, as by a link, from a stored position. Keys are pressed with xdotool, and after
each one the test waits for the page to have done it (read through its test hooks) and
for the phrase Orca speaks; each wait has a deadline.

Once the game's page has loaded, Orca must pass the keys to the board: the test fails
when Orca began reading the page out (its debug file says when), and the first arrow
must reach the game.

Exits with 77 (skipped) only when the screen reader's programs or Chromium are not
installed.

Usage: orca_test.py SITE_FOLDER
"""

import json
import os
import subprocess
import sys
import time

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


# What an arrow key does to the cursor's row and column.
MOVES = {"Up": (-1, 0), "Down": (1, 0), "Left": (0, -1), "Right": (0, 1)}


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
        """Opens the game with `storage` in the tab, as a link to it would, and waits for
        its first frame."""
        self.ask({"store": storage})
        self.ask({"open": True})

    def eval(self, expression):
        return self.ask({"eval": expression})


def outer(site):
    orca_session.check_tools(["node"])
    if not os.access(os.environ.get("CHROMIUM", "/usr/bin/chromium"), os.X_OK):
        orca_session.skip("not installed: chromium")
    return orca_session.run_session(__file__, [os.path.abspath(site)], quiet_keys)


def quiet_keys(root):
    """Orca without its key echo, a setting of the player's: what the test hears is what
    the page has Orca say."""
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


def logged(speech, text):
    """How many lines of Orca's debug file have `text`."""
    try:
        with open(speech.path, encoding="utf-8", errors="replace") as f:
            return sum(text in line for line in f)
    except FileNotFoundError:
        return 0


# Orca's debug lines when it begins reading a page out from the top (its SayAll, which
# leaves it in the mode where the arrows are its own), when it has read it all, and when
# it takes up the game's page having loaded (after it chose whether to read it out).
READ_OUT = "WEB: Doing SayAll"
READ_ALL = "WEB: textLines complete"
LOADED = "Dequeued document:load-complete [document web | Pebrix]"


def inner(site, root):
    with Session(root) as session:
        speech = session.start_orca()
        mark = speech.mark()
        browser = Browser(session, site)
        # Chromium's start page (browser.mjs): Orca reads it out once it has loaded, and
        # then follows the browser.
        wait_for("Orca reading the start page", lambda: speech.hears(mark, "Finished loading Start")
                 and logged(speech, READ_ALL) > 0, deadline=orca_session.ORCA_START, show=lambda: speech.since(mark))
        return play(browser, speech)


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

    at = {}  # the cell with the focus: "row", "column"

    def walk(keys, row, column):
        """Arrow keys, each confirmed by the focus on the cell it reaches, which Orca
        names once (not by its focus and again by the status line), adding the row or
        column that changed ("column 5."), as its setting Speak cell coordinates (on by
        default) has it; the last cell reached is (row, column)."""
        for key in keys:
            down, right = MOVES[key]
            at["row"] += down
            at["column"] += right
            r, c = at["row"], at["column"]
            changed = "row %d." % r if down else "column %d." % c
            mark = speech.mark()
            press(key, changed, state=focus_on(r, c))
            lines = [line for line in speech.since(mark) if line.strip()]
            if len(lines) != 2 or not lines[0].startswith("Row %d, column %d: " % (r, c)) \
                    or lines[1] != changed:
                fail("Orca said %r after %s to row %d, column %d" % (lines, key, r, c))
        if (at["row"], at["column"]) != (row, column):
            fail("the walk ended at %r, not at row %d, column %d" % (at, row, column))

    def start(storage, ball):
        """Opens the game. Once the page has loaded, the focus is on the cell where the
        cursor will show (row 4, column 4, which holds `ball`), and Orca, which has taken
        up the page's load and named that cell, passes the keys to the board: it has not
        begun reading the page out."""
        mark = speech.mark()
        read_before = logged(speech, READ_OUT)
        loads = logged(speech, LOADED)
        browser.open(storage)
        wait_for("the focus on row 4, column 4", focus_on(4, 4))
        wait_for("Orca taking up the page's load", lambda: logged(speech, LOADED) > loads,
                 show=lambda: speech.since(mark))
        wait_speech("at start", mark, "Row 4, column 4: " + ball)
        time.sleep(0.3)  # what else Orca says of the cell comes at once
        HEARD.append(("(start)", speech.since(mark)))
        if logged(speech, READ_OUT) != read_before:
            fail("Orca began reading the page out once it had loaded")
        at.update(row=4, column=4)

    start(stored(ROWS, COMING), "red")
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
    # Up to row 1: four in a row are removed and scored.
    press("space", "selected", state=selected(3, 5))
    walk(["Up"] * 5, 1, 4)
    press("space", "Line of 4 removed: red", state=lambda: state()["score"] == 4)
    press("s", "Points 4, best ")
    press("ctrl+z", "Undone.", state=lambda: state()["history"] == 1)

    # The end of a game: told with its box, which says the points; the new game after it.
    start(stored(END_ROWS, END_COMING, score=4), "")
    press("Right", "Row 4, column 4: ", state=lambda: state()["cursor"] == [3, 3])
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
