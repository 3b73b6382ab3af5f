# Runs the system's Orca unchanged, but with its debug file written line by line, so
# that each "SPEECH OUTPUT" line is on disk as soon as Orca speaks (Orca does not flush
# that file), and alone in its session: Orca refuses to start while any other Orca of
# the same user runs (it asks pgrep), even one in another test's session, with its own
# buses and display. Usage: run_orca.py ORCA_PROGRAM ORCA_ARGUMENTS...
import builtins
import subprocess
import sys

_open = builtins.open
_popen = subprocess.Popen


def _line_buffered_open(file, mode="r", *args, **kwargs):
    if isinstance(file, str) and file.endswith("orca-debug.log") and "w" in mode:
        return _open(file, mode, buffering=1)
    return _open(file, mode, *args, **kwargs)


class _OwnSessionPopen(_popen):
    """Orca's search for other Orcas finds none."""

    def __init__(self, args, *rest, **kwargs):
        if isinstance(args, str) and args.startswith("pgrep ") and args.endswith(" -x orca"):
            args = "true"
        super().__init__(args, *rest, **kwargs)


builtins.open = _line_buffered_open
subprocess.Popen = _OwnSessionPopen
program = sys.argv[1]
sys.argv = [program] + sys.argv[2:]
with _open(program, encoding="utf-8") as source:
    code = compile(source.read(), program, "exec")
exec(code, {"__name__": "__main__", "__file__": program})
