"""A real terminal for tests: a detached tmux session driven from Python.

Usage (any test under tests/ may import this file):

    import sys; sys.path.insert(0, "<repo>/tests/term")
    from tmux_harness import Terminal

    with Terminal(width=80, height=25) as t:        # its own tmux server
        t.run("cd /some/dir && ./gt-init; echo exit=$?")   # a shell command line
        t.wait_for("Vardellion")                    # screen text, or AssertionError
        t.send("Down", "F1", "Enter")               # tmux key names
        t.type("abc")                               # literal text (UTF-8)
        t.send_bytes(b"\\x1b[1~")                    # raw input bytes
        rows = t.rows()                             # 25 strings, trailing blanks cut
        cells = t.styled_rows()                     # rows of Cell(ch, fg, bg, bold, ...)
        status = t.wait_exit()                      # the N of "exit=N", once shown

Terminal(width, height, env=None)
    Starts "tmux -L <unique socket> -f /dev/null new-session -d -x W -y H" with
    a plain bash (prompt "$ ", no rc files, status line off).  `env` adds
    environment variables for the shell.  Each instance has its own socket
    and temporary directory (`t.dir`), so tests run in parallel.
run(command)              types `command` and Enter at the shell prompt.
send(*keys)               tmux send-keys with key names ("Up", "C-c", "F5", "a").
type(text)                tmux send-keys -l: the characters as they are.
send_bytes(data)          tmux send-keys -H: each byte as it is.
screen(colors=False)      the pane as text (with SGR sequences when colors).
rows()                    the pane's rows as a list of str.
styled_rows()             the pane's rows as lists of Cell, from capture-pane -e.
wait_for(text, timeout=5) waits until `text` is on the screen; returns the
                          screen.  On timeout: AssertionError with a dump.
wait_until(pred, what, timeout=5)  the same for any predicate of the screen.
wait_exit(timeout=10)     waits for "exit=N" (the caller's command line prints
                          it with `; echo exit=$?`) and returns N.
resize(width, height)     resizes the window (the program gets SIGWINCH).
alternate_on()            True while the pane shows the alternate screen.
cursor_visible()          True when the pane shows its cursor.
program_pid()             the pid of the program the shell runs.
settings(name)            the line a `stty -g > name` in t.dir wrote, once written
                          (the redirection makes the file before stty writes).
start_log() / log()       records every byte the pane's programs write
                          (pipe-pane); log() returns the bytes so far.
dump()                    the screen with row numbers, for failure messages.
close()                   kills the tmux server (also on leaving a with).
"""

import itertools
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
from dataclasses import dataclass

_counter = itertools.count()


@dataclass
class Cell:
    ch: str
    fg: str = None  # SGR colour parameter as text ("31", "93", "38;5;9"), None default
    bg: str = None
    bold: bool = False
    blink: bool = False
    reverse: bool = False
    underline: bool = False


class Terminal:
    def __init__(self, width=80, height=25, env=None):
        self.socket = "gt-%d-%d" % (os.getpid(), next(_counter))
        self.dir = tempfile.mkdtemp(prefix="gt-term-")
        self._log = os.path.join(self.dir, "pane.log")
        shell_env = {"PS1": "$ ", "HOME": self.dir}
        shell_env.update(env or {})
        exports = " ".join("%s=%s" % (k, _quote(v)) for k, v in shell_env.items())
        self._tmux("-f", "/dev/null", "new-session", "-d", "-x", str(width), "-y", str(height),
                   "-s", "main", "env %s bash --norc --noprofile" % exports)
        self._tmux("set-option", "-g", "status", "off")
        self.wait_for("$")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)
        shutil.rmtree(self.dir, ignore_errors=True)

    def _tmux(self, *args):
        r = subprocess.run(["tmux", "-L", self.socket] + list(args), capture_output=True)
        if r.returncode != 0:
            raise RuntimeError("tmux %s: %s" % (" ".join(args), r.stderr.decode()))
        return r.stdout.decode("utf-8", "replace")

    def run(self, command):
        self._tmux("send-keys", "-t", "main", "-l", command)
        self._tmux("send-keys", "-t", "main", "Enter")

    def send(self, *keys):
        self._tmux("send-keys", "-t", "main", *keys)

    def type(self, text):
        self._tmux("send-keys", "-t", "main", "-l", text)

    def send_bytes(self, data):
        self._tmux("send-keys", "-t", "main", "-H", *("%02x" % b for b in data))

    def screen(self, colors=False):
        return self._tmux("capture-pane", "-p", "-t", "main", *(["-e"] if colors else []))

    def rows(self):
        return self.screen().split("\n")[:-1]

    def styled_rows(self):
        return _parse_styled(self.screen(colors=True))

    def dump(self):
        return "\n".join("%2d|%s" % (i + 1, r) for i, r in enumerate(self.rows()))

    def wait_until(self, predicate, what, timeout=5.0):
        end = time.monotonic() + timeout
        while True:
            text = self.screen()
            if predicate(text):
                return text
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for %s; screen:\n%s" % (what, self.dump()))
            time.sleep(0.02)

    def wait_for(self, text, timeout=5.0):
        return self.wait_until(lambda s: text in s, repr(text), timeout)

    def wait_exit(self, timeout=10.0):
        screen = self.wait_until(lambda s: re.search(r"exit=\d+", s), "exit=N", timeout)
        return int(re.search(r"exit=(\d+)", screen).group(1))

    def resize(self, width, height):
        self._tmux("resize-window", "-t", "main", "-x", str(width), "-y", str(height))

    def _format(self, fmt):
        return self._tmux("display-message", "-p", "-t", "main", fmt).strip()

    def alternate_on(self):
        return self._format("#{alternate_on}") == "1"

    def cursor_visible(self):
        return self._format("#{cursor_flag}") == "1"

    def program_pid(self, timeout=5.0):
        shell = int(self._format("#{pane_pid}"))
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for entry in os.listdir("/proc"):
                if entry.isdigit():
                    try:
                        with open("/proc/%s/stat" % entry) as f:
                            fields = f.read().rsplit(")", 1)[1].split()
                    except OSError:
                        continue
                    if int(fields[1]) == shell:
                        return int(entry)
            time.sleep(0.02)
        raise AssertionError("the shell runs no program")

    def settings(self, name, timeout=5.0):
        path = os.path.join(self.dir, name)
        end = time.monotonic() + timeout
        while True:
            try:
                with open(path) as f:
                    text = f.read()
                if text.endswith("\n"):
                    return text
            except FileNotFoundError:
                pass
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for the settings in %s" % name)
            time.sleep(0.02)

    def start_log(self):
        self._tmux("pipe-pane", "-t", "main", "-o", "cat >> %s" % _quote(self._log))

    def log(self):
        try:
            with open(self._log, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return b""


def _quote(s):
    return "'" + str(s).replace("'", "'\\''") + "'"


_SGR = re.compile(r"\x1b\[([0-9;:]*)m")


def _parse_styled(text):
    """Rows of Cells from capture-pane -e output (the pen carries across rows)."""
    rows = []
    pen = Cell("")
    for line in text.split("\n")[:-1]:
        row = []
        pos = 0
        for m in itertools.chain(_SGR.finditer(line), [None]):
            end = m.start() if m else len(line)
            for ch in line[pos:end]:
                row.append(Cell(ch, pen.fg, pen.bg, pen.bold, pen.blink, pen.reverse, pen.underline))
            if not m:
                break
            pos = m.end()
            _apply_sgr(pen, m.group(1))
        rows.append(row)
    return rows


def _apply_sgr(pen, params):
    p = params.split(";") if params else ["0"]
    i = 0
    while i < len(p):
        v = int(p[i] or 0)
        if v == 0:
            pen.fg = pen.bg = None
            pen.bold = pen.blink = pen.reverse = pen.underline = False
        elif v == 1:
            pen.bold = True
        elif v == 4:
            pen.underline = True
        elif v == 5:
            pen.blink = True
        elif v == 7:
            pen.reverse = True
        elif v == 22:
            pen.bold = False
        elif v == 24:
            pen.underline = False
        elif v == 25:
            pen.blink = False
        elif v == 27:
            pen.reverse = False
        elif v in (38, 48):
            colour = ";".join(p[i:i + 3])
            i += 2
            if v == 38:
                pen.fg = colour
            else:
                pen.bg = colour
        elif v == 39:
            pen.fg = None
        elif v == 49:
            pen.bg = None
        elif 30 <= v <= 37 or 90 <= v <= 97:
            pen.fg = str(v)
        elif 40 <= v <= 47 or 100 <= v <= 107:
            pen.bg = str(v)
        i += 1


def parse_bin_dir():
    """For test scripts: takes "--bin-dir DIR" off the command line.

    Returns the absolute DIR and the remaining arguments for unittest.main."""
    import argparse
    import sys
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    args, rest = parser.parse_known_args()
    return os.path.abspath(args.bin_dir), [sys.argv[0]] + rest


def crlf(lines):
    """Text lines as the bytes of a DOS text file."""
    return b"".join(line.encode() + b"\r\n" for line in lines)


class SuiteTest(unittest.TestCase):
    """A test case with its own terminal and two folders: bin/, holding copies of
    the programs named in `programs` (so a program they start by name is found
    only when the test puts it there), and work/, the current drive."""

    programs = ()
    bin_dir = None  # the build's program folder, set by run_suite_tests

    def setUp(self):
        self.term = Terminal(80, 25)
        self.bin = os.path.join(self.term.dir, "bin")
        self.work = os.path.join(self.term.dir, "work")
        os.mkdir(self.bin)
        os.mkdir(self.work)
        for program in self.programs:
            shutil.copy(os.path.join(SuiteTest.bin_dir, program), self.bin)

    def tearDown(self):
        self.term.close()

    def file(self, name):
        """The bytes of a file in work/."""
        with open(os.path.join(self.work, name), "rb") as f:
            return f.read()

    def answer(self, keys, then, typed=False, timeout=5):
        """Sends tmux key names (a list), or the text `keys` when `typed`,
        then waits for `then` on the screen and returns the screen."""
        if typed:
            self.term.type(keys)
        else:
            self.term.send(*keys)
        return self.term.wait_for(then, timeout=timeout)

    def basic_answer(self, keys, then, timeout=5):
        """answer() for a generated program in PC-BASIC: its text interface
        may drop a key that arrives while the program is busy, so each goes
        a moment after the screen has settled."""
        time.sleep(0.5)
        return self.answer(keys, then, timeout=timeout)

    def basic_entry(self, row, value):
        """Types a value into a generated program's line input on `row` and
        ends it with Return.  PC-BASIC's text interface reads what arrives
        together as one key, so the keys go one by one."""
        time.sleep(0.3)
        for n in range(1, len(value) + 1):
            self.term.type(value[n - 1])
            self.term.wait_until(lambda s: value[:n] in s.split("\n")[row - 1], value[:n])
        time.sleep(0.3)
        self.term.send("Enter")

    def basic_new_data_file(self):
        """A generated program from its start to its menu: the data drive
        as offered, the data file created for the most rows it can hold."""
        self.basic_answer([], "Press 'Return' -", timeout=15)
        self.basic_answer(["Enter"], "Enter Drive")
        self.basic_answer(["Enter"], "Is This Information Correct ?")
        self.basic_answer(["y"], "Do You Wish to Create it ?")
        self.basic_answer(["y"], "Press 'M' For Maximum -")
        self.basic_entry(16, "m")
        self.term.wait_for("Press 'Return' to Continue -")
        self.basic_answer(["Enter"], "(F)ix or (Q)uit ?")

    def basic_add_row(self, values):
        """Adds a row from the menu: each (screen row, value) in turn."""
        self.basic_answer(["a"], "Add Mode Selected")
        for row, value in values:
            self.basic_entry(row, value)


def run_suite_tests():
    """The main of a test script: --bin-dir DIR, then unittest's own arguments."""
    SuiteTest.bin_dir, argv = parse_bin_dir()
    unittest.main(module="__main__", argv=argv)
