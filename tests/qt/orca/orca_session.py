"""What the Orca tests share (the desktop game's and the web page's): a session of their
own in which Debian's Orca speaks, and what it spoke.

The session is an X server (Xvfb), a session bus (dbus-run-session) with an
accessibility bus, a window manager (openbox) and Orca, whose speech goes to
speech-dispatcher with a single output module that writes every utterance to a file
(sound, where asked for, goes to ALSA's null device). Orca's debug file, written line by
line, gives what Orca speaks ("SPEECH OUTPUT: '...'").

A test calls `run_session` from its own process; that runs the test's script again
inside the session with "--inner" and the arguments it was given, where the script calls
`start_orca` and then plays."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# The helpers of both screen-reader tests, in the folder above this one.
sys.path.insert(0, os.path.dirname(HERE))
import screen_reader  # noqa: E402
from screen_reader import bus_has, find_launcher  # noqa: E402

SKIP = 77
DEADLINE = 20.0  # seconds for anything the game or Orca is waited for
ORCA_START = 90.0  # Orca's first start compiles its scripts
SESSION_TIME = 400  # seconds for a whole session

TOOLS = ["Xvfb", "xdotool", "openbox", "dbus-run-session", "speech-dispatcher"]

HEARD = []  # (key, what Orca spoke after it), for the record


def show_heard():
    print("What Orca spoke:", flush=True)
    for key, lines in HEARD:
        print("  %-8s %s" % (key, " | ".join(lines)), flush=True)


def fail(message):
    show_heard()
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def skip(message):
    print("SKIP: " + message, flush=True)
    sys.exit(SKIP)


def wait_for(what, probe, deadline=DEADLINE, show=None):
    """Polls `probe` until it returns something true; fails with `what` at the deadline."""
    return screen_reader.poll(what, probe, deadline, show, fail)


def check_tools(extra=()):
    """Skips the test when a program the session needs (or one of `extra`) is missing."""
    missing = [tool for tool in TOOLS + list(extra) if shutil.which(tool) is None]
    if not os.access("/usr/bin/orca", os.X_OK):
        missing.append("orca")
    if find_launcher() is None:
        missing.append("at-spi-bus-launcher")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    if missing:
        skip("not installed: " + ", ".join(missing))


def saved_game(rows, coming, score=0):
    """A stored game of the program's own format: `rows` of the board ("." empty, a digit
    a ball's colour), the coming balls (colour, column, row; from 0) and the score."""
    text = " ".join("%d %d %d" % c for c in coming)
    return "Pebrix saved game 1\ngame %d %s %s\nend 0\n" % (score, "".join(rows), text)


def run_session(script, args, prepare):
    """Runs `script` --inner ARGS... ROOT in a session of its own and returns its exit
    status. ROOT is a new folder for the session's files (its home); `prepare(root)`
    fills it first."""
    check_tools()
    root = tempfile.mkdtemp(prefix="pebrix-orca-")
    xvfb = None
    try:
        # The screen reader's settings and speech; sound goes nowhere.
        shutil.copytree(os.path.join(HERE, "orcaprefs"), os.path.join(root, "orcaprefs"))
        shutil.copytree(os.path.join(HERE, "speechd"), os.path.join(root, "speechd"))
        shutil.copy(os.path.join(HERE, "asoundrc"), os.path.join(root, ".asoundrc"))
        prepare(root)
        xvfb, display = screen_reader.start_xvfb(fail)
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "QT_QPA_PLATFORM", "SPEECHD_ADDRESS"):
            env.pop(name, None)
        env.update({
            "DISPLAY": ":" + display,
            "XDG_CONFIG_HOME": os.path.join(root, "config"),
            "XDG_DATA_HOME": os.path.join(root, "data"),
            "XDG_STATE_HOME": os.path.join(root, "state"),
            "XDG_CACHE_HOME": os.path.join(root, "cache"),
            "XDG_RUNTIME_DIR": root,
            "HOME": root,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "LANGUAGE": "",
            "NO_AT_BRIDGE": "0",
            "GTK_A11Y": "",
        })
        try:
            result = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(script),
                                     "--inner"] + list(args) + [root], env=env, timeout=SESSION_TIME)
        except subprocess.TimeoutExpired:
            fail("the session did not end in time")
        return result.returncode
    finally:
        if xvfb is not None:
            xvfb.terminate()
            try:
                xvfb.wait(timeout=10)
            except subprocess.TimeoutExpired:
                xvfb.kill()
        if os.environ.get("PEBRIX_ORCA_KEEP"):
            print("The session's files are kept in " + root, flush=True)
        else:
            shutil.rmtree(root, ignore_errors=True)


class Speech:
    """What Orca spoke, read from its debug file."""

    LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(\{.*\})?$")

    def __init__(self, path):
        self.path = path

    def all(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return [m.group(1) for m in map(self.LINE.search, f) if m]
        except FileNotFoundError:
            return []

    def mark(self):
        return len(self.all())

    def since(self, mark):
        return self.all()[mark:]

    def hears(self, mark, phrase):
        """Whether Orca spoke `phrase` since `mark`; "" stands for anything."""
        return any(phrase in line and line.strip() for line in self.since(mark))


def stop(process):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=10)


class Session:
    """Inside the session: the processes started (ended in reverse order on leaving) and,
    once `start_orca` has run, what Orca speaks."""

    def __init__(self, root):
        self.root = root
        self.processes = []
        self.speech = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            stop(process)
        return False

    def start(self, args, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(args, **kwargs)
        self.processes.append(process)
        return process

    def start_orca(self):
        """The accessibility bus, the window manager and Orca; returns once Orca speaks."""
        self.start([find_launcher(), "--launch-immediately"])
        wait_for("the accessibility bus", lambda: bus_has("org.a11y.Bus"))
        self.start(["openbox"])
        debug_file = os.path.join(self.root, "orca-debug.log")
        orca_env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.root, "speechd"),
                        PEBRIX_SPEECH_FILE=os.path.join(self.root, "spoken.txt"))
        orca = self.start(["/usr/bin/python3", os.path.join(HERE, "run_orca.py"), "/usr/bin/orca",
                           "--debug-file=" + debug_file, "-u", os.path.join(self.root, "orcaprefs")],
                          env=orca_env)
        self.speech = Speech(debug_file)

        def orca_ready():
            if orca.poll() is not None:
                fail("Orca ended with status %d" % orca.returncode)
            return any("Screen reader on" in line for line in self.speech.all())

        wait_for("Orca speaking", orca_ready, deadline=ORCA_START, show=self.speech.all)
        return self.speech


def press_keys(key):
    """Presses `key` (xdotool's name) or, given "type:TEXT", types TEXT."""
    if key.startswith("type:"):
        subprocess.run(["xdotool", "type", "--delay", "80", key[5:]], check=True, timeout=DEADLINE)
    else:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=DEADLINE)


def keys_player(speech):
    """A `press(key, phrase=None, state=None, what="")` that presses `key` and waits until
    `state` holds in the game and Orca spoke `phrase`, recording what was spoken."""

    def wait_speech(what, mark, phrase):
        wait_for("Orca saying %r %s" % (phrase, what), lambda: speech.hears(mark, phrase),
                 show=lambda: speech.since(mark))

    def press(key, phrase=None, state=None, what=""):
        mark = speech.mark()
        press_keys(key)
        if state is not None:
            wait_for("the game after %s %s" % (key, what), state)
        if phrase is not None:
            wait_speech("after %s %s" % (key, what), mark, phrase)
        # What else Orca says about this key comes at once; the next key waits for it.
        time.sleep(0.3)
        HEARD.append((key, speech.since(mark)))

    return press, wait_speech
