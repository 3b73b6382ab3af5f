#!/usr/bin/env python3
"""The real game as a screen reader sees it over AT-SPI.

Starts its own X server (Xvfb) and its own session bus (dbus-run-session) with an
accessibility bus (at-spi-bus-launcher), runs the game there with Qt's accessibility on,
and reads the game's tree with pyatspi: the 64 cells named as the board they show, the
names that change after moves made with the keys, the announcement of a removal, and
New game and Undo pressed through their actions, and the menu items' shortcuts.

Usage: atspi_test.py PEBRIX_PROGRAM
"""

import os
import shutil
import subprocess
import sys
import tempfile

# The helpers both screen-reader tests use, in the folder above this one.
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import screen_reader  # noqa: E402
from screen_reader import bus_has, find, find_all, write  # noqa: E402

DEADLINE = 20.0  # seconds for anything the game is waited for

# The game the test starts from: a red ball on the cursor's first cell (row 4, column 4),
# three red balls at the left of row 1, and the coming balls at the right of row 8.
# Each move below is made with the keys.
ROWS = ["000.....",
        "........",
        "........",
        "...0....",
        "........",
        "........",
        "........",
        "........"]
COMING = [(1, 7, 7), (2, 6, 7), (3, 5, 7)]  # colour, column, row (from 0)
# The "Primeval art" set (stored Tileset 1).
BALLS = ["red sun", "blue fish", "purple spiral", "teal hunter", "green deer", "orange hand"]


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def wait_for(what, probe, deadline=DEADLINE, show=None):
    """Polls `probe` until it returns something true; fails with `what` at the deadline."""
    return screen_reader.poll(what, probe, deadline, show, fail)


def expected_name(rows, coming, x, y, show_coming=True):
    c = rows[y][x]
    state = "empty" if c == "." else BALLS[int(c)]
    for color, cx, cy in coming:
        if show_coming and (cx, cy) == (x, y):
            state += ", %s coming" % BALLS[color]
    return "Row %d, column %d: %s" % (y + 1, x + 1, state)


def prepare_home(root):
    config = os.path.join(root, "config", "Dovmel", "Pebrix")
    state = os.path.join(root, "state", "Dovmel", "Pebrix")
    write(os.path.join(config, "resume"), "1")
    write(os.path.join(config, "tileset"), "1")
    write(os.path.join(config, "soundon"), "1")
    write(os.path.join(config, "anim"), "0")
    cells = "".join(ROWS)
    coming = " ".join("%d %d %d" % c for c in COMING)
    write(os.path.join(state, "game"), "Pebrix saved game 1\ngame 0 %s %s\nend 0\n" % (cells, coming))


def outer(program):
    root = tempfile.mkdtemp(prefix="pebrix-atspi-")
    xvfb = None
    try:
        prepare_home(root)
        xvfb, display = screen_reader.start_xvfb(fail)
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        env.update({
            "DISPLAY": ":" + display,
            "XDG_CONFIG_HOME": os.path.join(root, "config"),
            "XDG_DATA_HOME": os.path.join(root, "data"),
            "XDG_STATE_HOME": os.path.join(root, "state"),
            "XDG_RUNTIME_DIR": root,
            "HOME": root,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "LANGUAGE": "",
            "NO_AT_BRIDGE": "0",
        })
        result = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                 "--inner", program], env=env, timeout=180)
        return result.returncode
    finally:
        if xvfb is not None:
            xvfb.terminate()
            try:
                xvfb.wait(timeout=10)
            except subprocess.TimeoutExpired:
                xvfb.kill()
        shutil.rmtree(root, ignore_errors=True)


def find_launcher():
    path = screen_reader.find_launcher()
    if path is None:
        fail("at-spi-bus-launcher not found (package at-spi2-core)")
    return path


def inner(program):
    launcher = subprocess.Popen([find_launcher(), "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        wait_for("the accessibility bus", lambda: bus_has("org.a11y.Bus"))
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1")
        game = subprocess.Popen([program], env=env)
        return play(game)
    finally:
        if game is not None:
            game.terminate()
            try:
                game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                game.kill()
        launcher.terminate()
        launcher.wait(timeout=10)


def names_of(table):
    return [table.getChildAtIndex(i).name for i in range(table.childCount)]


def board_names(rows, coming):
    return [expected_name(rows, coming, i % 8, i // 8) for i in range(64)]


def play(game):
    import pyatspi

    application = wait_for("the game on the accessibility bus",
                           lambda: screen_reader.game_application(pyatspi, game, fail))
    table = wait_for("the board as a table", lambda: find(application, "panel", "Board"))
    status = wait_for("the status line", lambda: find(application, "status bar"))

    # The cells, row by row, named as the board shows them.
    expected = board_names(ROWS, COMING)
    wait_for("64 cells named as the board", lambda: table.childCount == 64 and names_of(table) == expected)
    tab = table.queryTable()
    if (tab.nRows, tab.nColumns) != (8, 8):
        fail("the table has %d x %d cells" % (tab.nRows, tab.nColumns))
    if tab.getAccessibleAt(5, 2).name != expected_name(ROWS, COMING, 2, 5):
        fail("cell at row index 5, column index 2 is %r" % tab.getAccessibleAt(5, 2).name)

    def press_keys(*keys):
        # Each call returns once the key has been sent; the keys arrive in order.
        for key in keys:
            pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)

    # The window must have the keyboard. There is no window manager: the pointer goes over
    # the board and a click on an empty cell (row 8, column 1) makes the window active.
    view = table.parent
    x, y, w, h = tab_extents(table, pyatspi)
    pyatspi.Registry.generateMouseEvent(x + w // 16, y + h - h // 16, "abs")
    pyatspi.Registry.generateMouseEvent(x + w // 16, y + h - h // 16, "b1c")
    wait_for("the board has the focus", lambda: view.getState().contains(pyatspi.STATE_FOCUSED)
             or any(table.getChildAtIndex(i).getState().contains(pyatspi.STATE_FOCUSED) for i in range(64)))

    RIGHT, UP, DOWN, SPACE = 0xff53, 0xff52, 0xff54, 0x20

    # A move with the keys: the cursor shows on row 4, column 4; the ball there goes two
    # rows down. Its old cell is empty, the new one holds it; the coming balls drop.
    # (The next coming balls fall by chance, one of them perhaps on the old cell, which
    # then reads "empty, ... coming".)
    press_keys(RIGHT)
    wait_for("the cursor's cell has the focus",
             lambda: tab.getAccessibleAt(3, 3).getState().contains(pyatspi.STATE_FOCUSED))
    press_keys(SPACE, DOWN, DOWN, SPACE)
    wait_for("the moved ball's old cell empty",
             lambda: tab.getAccessibleAt(3, 3).name.startswith("Row 4, column 4: empty"),
             show=lambda: tab.getAccessibleAt(3, 3).name)
    wait_for("the moved ball in its new cell",
             lambda: tab.getAccessibleAt(5, 3).name.startswith("Row 6, column 4: red sun"))
    wait_for("the coming balls dropped",
             lambda: [tab.getAccessibleAt(7, x).name for x in (5, 6, 7)] ==
             ["Row 8, column 6: teal hunter", "Row 8, column 7: purple spiral", "Row 8, column 8: blue fish"])
    wait_for("the move told", lambda: status.name.startswith("Moved red sun to row 6, column 4. New balls:"))

    # Up to row 1: four red balls in a row are removed and scored.
    press_keys(SPACE, UP, UP, UP, UP, UP, SPACE)
    wait_for("the removal told", lambda: status.name.startswith(
        "Moved red sun to row 1, column 4. Line of 4 removed: red sun. 4 points, score 4."))
    # Points and Best are named with their numbers, as the panel shows them.
    points = find(application, "label", lambda name: name.startswith("Points"))
    if points is None:
        fail("no Points in the panel")
    wait_for("Points shows 4", lambda: points.queryValue().currentValue == 4 and points.name == "Points 4")
    if find(application, "label", lambda name: name.startswith("Best ")) is None:
        fail("no Best in the panel")

    # The run's cells are empty, but for a new ball that dropped there.
    def run_emptied():
        told = status.name
        return all(tab.getAccessibleAt(0, x).name.startswith("Row 1, column %d: empty" % (x + 1)) or
                   "at row 1, column %d" % (x + 1) in told for x in range(4))

    wait_for("the run's cells emptied", run_emptied,
             show=lambda: ([tab.getAccessibleAt(0, x).name for x in range(4)], status.name))
    print("The tree after two moves:\n" + dump(application), flush=True)

    # Undo as the mouse does it: the removal is taken back.
    undo = find(application, "push button", "Undo")
    new = find(application, "push button", "New game")
    home = find(application, "link", "Home page")
    if undo is None or new is None or home is None:
        fail("panel buttons: undo %r, new %r, home %r" % (undo, new, home))
    action = undo.queryAction()
    if action.nActions < 1:
        fail("Undo has no action")
    action.doAction(0)
    wait_for("Undo told", lambda: status.name == "Undone.")
    wait_for("the board before the removal", lambda: all(
        tab.getAccessibleAt(0, x).name.startswith("Row 1, column %d: red sun" % (x + 1)) for x in range(3))
        and tab.getAccessibleAt(5, 3).name.startswith("Row 6, column 4: red sun"))
    wait_for("Points back to 0", lambda: points.queryValue().currentValue == 0)

    # New game as the mouse does it: three balls on an otherwise empty board.
    new.queryAction().doAction(0)
    wait_for("New game told", lambda: status.name == "New game.")

    def three_balls():
        balls = [n for n in names_of(table) if ": empty" not in n]
        return len(balls) == 3

    wait_for("a new game of three balls", three_balls)
    # Menu items: the name without the keys, which are the item's shortcut.
    # (The Help menu's title is a menu item named "Help" too: the one in its popup counts.)
    for name, keys in (("New", "Ctrl+N"), ("Help", "F1")):
        bindings = [item.queryAction().getKeyBinding(0) for item in find_all(application, "menu item", name)]
        if not any(keys in binding for binding in bindings):
            fail("menu items %r have the key bindings %r" % (name, bindings))
    print("PASS", flush=True)
    return 0


def tab_extents(table, pyatspi):
    e = table.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def dump(node, depth=0):
    """The game's window as text, for the record: roles, names and values; menus closed."""
    line = "%s[%s] %r" % ("  " * depth, node.getRoleName(), node.name)
    try:
        line += " value %s" % node.queryValue().currentValue
    except NotImplementedError:
        pass
    out = [line]
    if node.getRoleName() not in ("menu item", "popup menu"):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                out.append(dump(child, depth + 1))
    return "\n".join(out)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(outer(sys.argv[1]))
