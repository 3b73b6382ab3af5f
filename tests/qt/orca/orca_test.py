#!/usr/bin/env python3
"""The real game as a blind player hears it: Debian's Orca screen reader reads it.

Runs in a session of its own, where Orca speaks (orca_session.py). The game starts from
a stored position; keys are pressed with xdotool, and after each one the test waits for
the game to have done it (read over AT-SPI) and for the phrase Orca speaks.

Exits with 77 (skipped) only when the screen reader's programs are not installed.

Usage: orca_test.py PEBRIX_PROGRAM
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402
from orca_session import HEARD, DEADLINE, Session, fail, keys_player, show_heard, wait_for  # noqa: E402
from screen_reader import find, find_all, write  # noqa: E402
import screen_reader  # noqa: E402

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
# The "Primeval art" set (stored Tileset 1).
BALLS = ["red sun", "blue fish", "purple spiral", "teal hunter", "green deer", "orange hand"]

# The second game: a full board but for four cells, which no line crosses (the colour of
# column x, row y is (x + 2y) mod 5). The ball where the cursor first shows (row 4, column
# 4) moves one cell right; the three coming balls fill the other empty cells, and the game
# is over.
END_EMPTY = [(4, 3), (0, 7), (7, 0), (7, 7)]
END_ROWS = ["".join("." if (x, y) in END_EMPTY else str((x + 2 * y) % 5) for x in range(8))
            for y in range(8)]
END_COMING = [((x + 2 * y) % 5, x, y) for x, y in END_EMPTY[1:]]


def store_game(root, rows, coming, score=0):
    write(os.path.join(root, "state", "Dovmel", "Pebrix", "game"),
          orca_session.saved_game(rows, coming, score))


def prepare_home(root):
    config = os.path.join(root, "config", "Dovmel", "Pebrix")
    write(os.path.join(config, "resume"), "1")
    write(os.path.join(config, "tileset"), "1")
    write(os.path.join(config, "soundon"), "1")
    write(os.path.join(config, "anim"), "0")
    store_game(root, ROWS, COMING)


def outer(program):
    return orca_session.run_session(__file__, [program], prepare_home)


def inner(program, root):
    with Session(root) as session:
        speech = session.start_orca()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1")
        return play(lambda: session.start([program], env=env), speech, root)


def play(launch, speech, root):
    import pyatspi

    start_mark = speech.mark()
    game = launch()

    application = wait_for("the game on the accessibility bus",
                           lambda: screen_reader.game_application(pyatspi, game, fail))
    table = wait_for("the board as a table", lambda: find(application, "panel", "Board"))
    status = wait_for("the status line", lambda: find(application, "status bar"))
    tab = table.queryTable()
    heard = HEARD

    def cell(row, column):
        return tab.getAccessibleAt(row - 1, column - 1)

    def focused_cell():
        for i in range(table.childCount):
            child = table.getChildAtIndex(i)
            if child.getState().contains(pyatspi.STATE_FOCUSED):
                return child
        return None

    hears = speech.hears
    press, wait_speech = keys_player(speech)

    def menu_showing(node=None, depth=0):
        node = application if node is None else node
        if node is None or depth > 8:
            return False
        if node.getRoleName() == "popup menu":
            return node.getState().contains(pyatspi.STATE_SHOWING)
        return any(menu_showing(node.getChildAtIndex(i), depth + 1) for i in range(node.childCount))

    def open_menu(key, phrase):
        """Opens a menu with `key`. Under this window manager the main window is now and
        then activated anew just after a menu opened, which closes the menu (seen with
        Alt and a mnemonic, hence F10 here): then the key is pressed again, a few times
        at most."""
        for attempt in range(8):
            mark = speech.mark()
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=DEADLINE)
            end = time.monotonic() + 5
            while time.monotonic() < end and not hears(mark, phrase):
                time.sleep(0.05)
            time.sleep(0.5)
            heard.append((key, speech.since(mark)))
            if hears(mark, phrase) and menu_showing():
                return
            # Back on the board before the next try.
            subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=DEADLINE)
            wait_for("the board after a menu that closed", lambda: focused_cell() is not None)
            time.sleep(0.5)
        fail("the menu of %s did not stay open" % key)

    def focus_on(row, column):
        return lambda: focused_cell() is not None and focused_cell().name == cell(row, column).name \
            and cell(row, column).getState().contains(pyatspi.STATE_FOCUSED)

    def walk(keys, row, column):
        """Arrow keys: Orca names each cell the focus reaches, that cell alone (Up and Down
        too: not the whole row); the last is (row, column)."""
        for i, key in enumerate(keys):
            last = i == len(keys) - 1
            press(key, state=focus_on(row, column) if last else None,
                  phrase="Row %d, column %d" % (row, column) if last else "Row ")
            spoken = " | ".join(heard[-1][1])
            if spoken.count("Row ") != 1:
                fail("%s named more than one cell: %s" % (key, spoken))

    # At start the focus is on the cell where the cursor will show, and Orca names it.
    wait_for("the focus on row 4, column 4", focus_on(4, 4))
    wait_speech("at start", start_mark, "Row 4, column 4: red sun")
    heard.append(("(start)", speech.since(start_mark)))

    # The first key shows the cursor there: the cell is named again.
    press("Right", "Row 4, column 4: red sun")
    # Space selects the ball.
    press("space", "selected",
          state=lambda: cell(4, 4).getState().contains(pyatspi.STATE_SELECTED))
    # To the shut-in cell: no way there.
    walk(["Up", "Up", "Up", "Right", "Right", "Right", "Right"], 1, 8)
    press("space", "No path.")
    press("Escape", "Selection dropped.",
          state=lambda: not cell(4, 4).getState().contains(pyatspi.STATE_SELECTED))
    press("space", "No ball selected")
    # Back to the ball; two rows down.
    walk(["Left", "Left", "Left", "Left", "Down", "Down", "Down"], 4, 4)
    press("space", "selected", state=lambda: cell(4, 4).getState().contains(pyatspi.STATE_SELECTED))
    walk(["Down", "Down"], 6, 4)
    press("space", "Moved red sun to row 6, column 4. New balls:",
          state=lambda: cell(6, 4).name.startswith("Row 6, column 4: red sun"))
    # Up to row 1: four in a row are removed and scored.
    press("space", "selected", state=lambda: cell(6, 4).getState().contains(pyatspi.STATE_SELECTED))
    walk(["Up"] * 5, 1, 4)
    press("space", "Moved red sun to row 1, column 4. Line of 4 removed: red sun. 4 points, score 4.",
          state=lambda: status.name.startswith("Moved red sun to row 1, column 4."))
    # The score key.
    press("s", "Points 4, best ")
    # Tab takes the screen reader to Points and Best beside the board, and back to the cell.
    points = find(application, "label", lambda name: name.startswith("Points"))
    best = find(application, "label", lambda name: name.startswith("Best"))
    press("Tab", "Points 4", state=lambda: points.getState().contains(pyatspi.STATE_FOCUSED))
    press("Tab", "Best ", state=lambda: best.getState().contains(pyatspi.STATE_FOCUSED))
    press("Tab", "Row 1, column 4: ", state=focus_on(1, 4))
    # Undo.
    press("ctrl+z", "Undone.", state=lambda: status.name == "Undone.")
    # The coach's hint.
    press("h", "Hint: move ", state=lambda: status.name.startswith("Hint: move "))
    # The menus tell their keys and their toggles' states: F10 opens the first menu;
    # Up goes round to Exit; Right to the Options menu, whose first item is a toggle.
    open_menu("F10", "File")
    press("Down", "New Ctrl+N")
    press("Up", "Exit Ctrl+Q")
    press("Escape", "File")  # the menu closes; the menu bar keeps the keyboard
    press("Escape", "Row 1, column 4: empty", state=focus_on(1, 4))
    # A dialog's field is named by the text before it; a refused entry is spoken; the
    # focus comes back to the cell.
    open_menu("F10", "File")
    press("Down", "New Ctrl+N")
    press("Down", "Play Game Number")
    press("Return", "Game number (1 to 999999999)",
          state=lambda: find(application, "dialog") is not None)
    press("type:x", state=lambda: find(application, "dialog") is not None)
    press("Return", "Please enter a whole number from 1 to 999999999.")
    press("Escape", "Row 1, column 4: empty", state=focus_on(1, 4))
    # A toggle of the menu is a check box, which Orca reads as "checked" or "not checked".
    if not find_all(application, "check box", "Animation"):
        fail("the toggle Animation is no check box")
    # Help opens beside the game; Esc closes it and the focus is back on the cell.
    press("F1", "Pebrix Help read only text")
    # Help: H goes from heading to heading, Down from line to line, a table row by row.
    press("h", "How to play")
    press("h", "Playing with the keyboard")
    for attempt in range(12):
        mark = speech.mark()
        press("Down", "")
        if hears(mark, "key what it does"):
            break
    else:
        fail("the key table's first row not read")
    press("Down", "← → ↑ ↓ move the cursor one cell; it stops at the edges")
    press("Down", "Space or Enter the same as a click on the cursor")
    press("shift+h", "Playing with the keyboard")
    press("Escape", "Row 1, column 4: empty", state=focus_on(1, 4))
    # A new game from its key.
    press("ctrl+n", "New game.", state=lambda: status.name == "New game.")

    # The end of a game: the game is told over before its dialog, and once the dialog is
    # closed the new game is told on the cell that has the focus.
    press("ctrl+q")
    wait_for("the game ended by Ctrl+Q", lambda: game.poll() is not None)
    store_game(root, END_ROWS, END_COMING, 48)
    write(os.path.join(root, "config", "Dovmel", "Pebrix", "best", "name"), "Ann Marie Lindqvist")
    start_mark = speech.mark()
    game = launch()
    application = wait_for("the second game on the accessibility bus",
                           lambda: screen_reader.game_application(pyatspi, game, fail))
    table = wait_for("the board as a table", lambda: find(application, "panel", "Board"))
    status = wait_for("the status line", lambda: find(application, "status bar"))
    tab = table.queryTable()
    wait_for("the focus on row 4, column 4", focus_on(4, 4))
    wait_speech("at the second start", start_mark, "Row 4, column 4: ")
    heard.append(("(start)", speech.since(start_mark)))
    press("Right", "Row 4, column 4: ")
    press("space", "selected", state=lambda: cell(4, 4).getState().contains(pyatspi.STATE_SELECTED))
    press("Right", "Row 4, column 5: empty", state=focus_on(4, 5))
    # A new best: the name box has the stored name, read in full.
    mark = speech.mark()
    press("space", "Game over, 48 points.", state=lambda: find(application, "dialog") is not None)
    wait_speech("in the name box", mark, "Ann Marie Lindqvist")
    press("Return", "New game.", state=lambda: status.name == "New game.")
    wait_for("the focus back on the board", lambda: focused_cell() is not None)
    # Best Results: Tab reaches the table by its name, and its current row is read.
    open_menu("F10", "File")
    press("Down", "New Ctrl+N")
    press("Down", "Play Game Number")
    press("Down", "Today")
    press("Down", "Best Results")
    press("Return", "Best Results dialog", state=lambda: find(application, "dialog") is not None)
    press("Tab", "Clear")
    mark = speech.mark()
    press("Tab", "48 points")
    if not hears(mark, "Best Results tree"):
        fail("the table of results not named")
    press("Escape", "Row ", state=lambda: focused_cell() is not None)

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
