# Runs the system's Orca unchanged, but with its debug file written line by line, so
# that each "SPEECH OUTPUT" line is on disk as soon as Orca speaks (Orca does not flush
# that file), and beside other tests' Orcas. Usage: run_orca.py ORCA_PROGRAM ORCA_ARGUMENTS...
import builtins
import sys

_open = builtins.open


def _line_buffered_open(file, mode="r", *args, **kwargs):
    if isinstance(file, str) and file.endswith("orca-debug.log") and "w" in mode:
        return _open(file, mode, buffering=1)
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered_open
program = sys.argv[1]
sys.argv = [program] + sys.argv[2:]
with _open(program, encoding="utf-8") as source:
    code = compile(source.read(), program, "exec")
launcher = {"__name__": "orca_launcher", "__file__": program}
exec(code, launcher)
# Orca refuses to start while another Orca of the same user runs anywhere on the machine;
# this one has buses of its own, so another test's Orca is no concern of it.
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
