"""Drive generated BASIC programs in PC-BASIC the way a person would.

The interpreter runs headless (no window, no stdio) in a background thread;
the test thread watches the 80x25 text screen and types keys.  Every key is
held back until the program is really waiting for the keyboard, so a
type-ahead flush in the program cannot swallow it.

Typical use::

    from pcbharness import BasicRunner

    with BasicRunner() as basic:
        basic.write_program('A', 'HELLO.BAS', ['10 INPUT "NAME";N$', '20 END'])
        basic.run('A:HELLO.BAS')
        basic.wait_for_text('NAME?')
        basic.send_keys('SMITH{Return}')
        basic.wait_end()

Everything that waits takes a timeout; when it runs out an assertion error
(BasicTimeout) is raised whose message holds the whole screen, and the
interpreter session is ended instead of hanging the test.

Needs PC-BASIC 2.0.5 as installed by the Debian package python3-pcbasic,
i.e. run with /usr/bin/python3.
"""

import io
import os
import re
import shutil
import sys
import tempfile
import threading
import time
import traceback

try:
    import pcbasic
    from pcbasic.basic.base import error as _error
    from pcbasic.basic.base import scancode as _scancode
    from pcbasic.basic.base import signals as _signals
    from pcbasic.basic.devices import disk as _disk
    from pcbasic.basic.devices import diskfiles as _diskfiles
    from pcbasic.basic.base.eascii import as_unicode as _ea
    from pcbasic.basic.inputs.keyboard import Keyboard as _Keyboard
except ImportError as _exc:  # pragma: no cover - depends on the machine
    raise ImportError(
        'PC-BASIC is missing: install the Debian package python3-pcbasic '
        'and run with /usr/bin/python3 (%s)' % (_exc,)
    )


__all__ = [
    'BasicRunner', 'Outcome', 'BasicTimeout', 'BasicProgramError',
    'key_event', 'parse_keys', 'DRIVES',
]

#: drive letters mounted by default, each on its own temporary directory
DRIVES = 'ABCDE'

DEFAULT_TIMEOUT = 10.0

# the interpreter is blocked in a keyboard read while its thread is inside
# one of these functions (INPUT, LINE INPUT, INPUT$ wait in wait_char;
# INKEY$ sleeps one tick inside inkey_ on each call)
_WAIT_CHAR_CODE = _Keyboard.wait_char.__code__
_INKEY_CODE = _Keyboard.inkey_.__code__

# how often the test thread looks at the interpreter thread
_POLL = 0.002


class BasicTimeout(AssertionError):
    """A wait ran out of time; the message shows the screen at that moment."""


class BasicProgramError(AssertionError):
    """The program stopped other than the way the test expected."""


class Outcome(object):
    """How a run ended.

    status is one of
      'end'    END, or the last line was executed (also after RUN chains)
      'system' the program executed SYSTEM
      'error'  an untrapped BASIC error stopped it (code, line, message)
      'break'  Ctrl+Break or STOP
      'quit'   the harness ended the session (timeout or close)
      'crash'  the interpreter itself raised a Python exception (message
               holds the traceback)
    """

    def __init__(self, status, message='', code=None, line=None):
        self.status = status
        self.message = message
        self.code = code
        self.line = line

    def __repr__(self):
        return 'Outcome(%r, %r, code=%r, line=%r)' % (
            self.status, self.message, self.code, self.line)


###############################################################################
# keys

def _named_keys():
    """Map lower-case key names to (eascii, scancode, modifiers)."""
    sc = _scancode
    keys = {
        'return': (_ea.RETURN, sc.RETURN, []),
        'enter': (_ea.RETURN, sc.RETURN, []),
        'esc': (_ea.ESCAPE, sc.ESCAPE, []),
        'escape': (_ea.ESCAPE, sc.ESCAPE, []),
        'backspace': (_ea.BACKSPACE, sc.BACKSPACE, []),
        'bs': (_ea.BACKSPACE, sc.BACKSPACE, []),
        'tab': (_ea.TAB, sc.TAB, []),
        'shift+tab': (_ea.SHIFT_TAB, sc.TAB, [sc.LSHIFT]),
        'space': (u' ', sc.SPACE, []),
        'up': (_ea.UP, sc.UP, []),
        'down': (_ea.DOWN, sc.DOWN, []),
        'left': (_ea.LEFT, sc.LEFT, []),
        'right': (_ea.RIGHT, sc.RIGHT, []),
        'home': (_ea.HOME, sc.HOME, []),
        'end': (_ea.END, sc.END, []),
        'pgup': (_ea.PAGEUP, sc.PAGEUP, []),
        'pgdn': (_ea.PAGEDOWN, sc.PAGEDOWN, []),
        'ins': (_ea.INSERT, sc.INSERT, []),
        'del': (_ea.DELETE, sc.DELETE, []),
        'ctrl+left': (_ea.CTRL_LEFT, sc.LEFT, [sc.CTRL]),
        'ctrl+right': (_ea.CTRL_RIGHT, sc.RIGHT, [sc.CTRL]),
        'ctrl+home': (_ea.CTRL_HOME, sc.HOME, [sc.CTRL]),
        'ctrl+end': (_ea.CTRL_END, sc.END, [sc.CTRL]),
        'ctrl+pgup': (_ea.CTRL_PAGEUP, sc.PAGEUP, [sc.CTRL]),
        'ctrl+pgdn': (_ea.CTRL_PAGEDOWN, sc.PAGEDOWN, [sc.CTRL]),
        'ctrl+break': (u'', sc.BREAK, [sc.CTRL]),
    }
    for n in range(1, 11):
        scan = getattr(sc, 'F%d' % n)
        keys['f%d' % n] = (getattr(_ea, 'F%d' % n), scan, [])
        keys['shift+f%d' % n] = (getattr(_ea, 'SHIFT_F%d' % n), scan, [sc.LSHIFT])
        keys['ctrl+f%d' % n] = (getattr(_ea, 'CTRL_F%d' % n), scan, [sc.CTRL])
        keys['alt+f%d' % n] = (getattr(_ea, 'ALT_F%d' % n), scan, [sc.ALT])
    for letter in 'abcdefghijklmnopqrstuvwxyz':
        scan = getattr(sc, letter)
        keys['ctrl+' + letter] = (chr(ord(letter) - 96), scan, [sc.CTRL])
        keys['alt+' + letter] = (getattr(_ea, 'ALT_' + letter), scan, [sc.ALT])
    return keys


NAMED_KEYS = _named_keys()

# US keyboard layout: character -> (scancode, needs shift)
_CHAR_SCANCODES = {}
for _i, _pair in enumerate(('1!', '2@', '3#', '4$', '5%', '6^', '7&', '8*', '9(', '0)')):
    _CHAR_SCANCODES[_pair[0]] = (_scancode.N1 + _i, False)
    _CHAR_SCANCODES[_pair[1]] = (_scancode.N1 + _i, True)
for _name, _pair in (
        ('MINUS', '-_'), ('EQUALS', '=+'), ('LEFTBRACKET', '[{'), ('RIGHTBRACKET', ']}'),
        ('SEMICOLON', ';:'), ('QUOTE', '\'"'), ('BACKQUOTE', '`~'), ('BACKSLASH', '\\|'),
        ('COMMA', ',<'), ('PERIOD', '.>'), ('SLASH', '/?'), ('SPACE', '  ')):
    _CHAR_SCANCODES[_pair[0]] = (getattr(_scancode, _name), False)
    _CHAR_SCANCODES.setdefault(_pair[1], (getattr(_scancode, _name), True))
for _c in 'abcdefghijklmnopqrstuvwxyz':
    _CHAR_SCANCODES[_c] = (getattr(_scancode, _c), False)
    _CHAR_SCANCODES[_c.upper()] = (getattr(_scancode, _c), True)


def key_event(key):
    """Return (eascii, scancode, modifiers) for one key.

    key is a single character (typed with Shift where a US keyboard needs it;
    characters off the keyboard, e.g. box drawing, arrive like Alt+keypad
    input, without a scan code) or a key name, case-insensitive: Return
    (Enter), Esc, Backspace, Tab, Shift+Tab, Space, Up, Down, Left, Right,
    Home, End, PgUp, PgDn, Ins, Del, F1..F10 with optional Shift+/Ctrl+/Alt+,
    Ctrl+Left/Right/Home/End/PgUp/PgDn, Ctrl+A..Ctrl+Z, Alt+A..Alt+Z,
    Ctrl+Break.
    """
    if len(key) == 1:
        scan, shift = _CHAR_SCANCODES.get(key, (None, False))
        return key, scan, ([_scancode.LSHIFT] if shift else [])
    try:
        return NAMED_KEYS[key.lower()]
    except KeyError:
        raise ValueError('unknown key name %r' % (key,))


_KEY_TOKEN = re.compile(r'\{\{|\}\}|\{([^{}]+)\}|[^{}]|[{}]')


def parse_keys(keys):
    """Split a key string into single keys.

    Plain characters stand for themselves; a key name is written in braces:
    'JONES{Tab}12{Return}', '{F10}', '{Ctrl+End}'.  '{{' and '}}' type
    literal braces.
    """
    result = []
    for match in _KEY_TOKEN.finditer(keys):
        token = match.group(0)
        if token in ('{{', '}}'):
            result.append(token[0])
        elif match.group(1) is not None:
            key_event(match.group(1))
            result.append(match.group(1))
        elif token in ('{', '}'):
            raise ValueError('unbalanced brace in key string %r' % (keys,))
        else:
            result.append(token)
    return result


###############################################################################
# runner

def _line_of(impl, pos):
    """Program line number of a code position, None in direct mode."""
    if pos is None or pos < 0:
        return None
    return impl.program.get_line_number(pos)


def _message(exc, line):
    """BASIC error text as shown on screen, e.g. 'Division by zero in 40'."""
    return exc.get_message(line).rstrip(b'\r\xff').decode('cp437')


class BasicRunner(object):
    """One PC-BASIC session with drives A: to E: on temporary directories.

    BasicRunner(drives=None, current_drive='A', max_reclen=1400, max_files=3,
                printers=('LPT1',), timeout=10.0, settle=0.02)

    drives        dict letter -> host directory; letters of DRIVES not given
                  get a fresh temporary directory (removed on close)
    current_drive drive for file names without a drive letter
    max_reclen    record-length limit, like the /S: switch
    max_files     open-file limit, like the /F: switch
    printers      LPTn: devices that print into files (see printer_output);
                  an LPTn: not listed here is unattached, and writing to an
                  unattached LPT2:/LPT3: crashes PC-BASIC 2.0.5
    timeout       default for every wait, in seconds
    settle        how long the program must be seen waiting for the keyboard
                  before a key is fed

    Use as a context manager, or call close().
    """

    def __init__(self, drives=None, current_drive='A', max_reclen=1400, max_files=3,
                 printers=('LPT1',), timeout=DEFAULT_TIMEOUT, settle=0.02):
        self.timeout = timeout
        self.settle = settle
        self._tmp = tempfile.mkdtemp(prefix='pcbharness-')
        self.drives = {}
        given = {k.upper().rstrip(':'): v for k, v in (drives or {}).items()}
        for letter in sorted(set(DRIVES) | set(given)):
            if letter in given:
                self.drives[letter] = os.path.abspath(given[letter])
            else:
                self.drives[letter] = os.path.join(self._tmp, letter)
                os.mkdir(self.drives[letter])
        self._printer_files = {}
        devices = dict(self.drives)
        # PC-BASIC would otherwise mount its working directory as Z:
        devices.setdefault('Z', None)
        for name in printers:
            name = name.upper().rstrip(':')
            path = os.path.join(self._tmp, name + '.PRN')
            self._printer_files[name] = path
            devices[name] = 'FILE:' + path
        self.session = pcbasic.Session(
            devices=devices, current_device=current_drive.upper().rstrip(':'),
            max_reclen=max_reclen, max_files=max_files, peek_values={},
            input_streams=None, output_streams=None,
        )
        self.session.start()
        self._impl = self.session._impl
        self._thread = None
        self._outcome = None
        self._quit_sent = False
        self._closed = False
        # keyboard-wait frames seen before the last key was fed
        self._stale = []
        # (owner, attribute, original) of each patch of inject_fault
        self._faults = []
        #: statements begun since count_statements
        self.statements = 0

    def __enter__(self):
        return self

    def __exit__(self, exc_type, exc, tb):
        self.close()

    # files

    def path(self, drive, name=''):
        """Host path of NAME on the given drive (or of the drive itself)."""
        return os.path.join(self.drives[drive.upper().rstrip(':')], name)

    def write_file(self, drive, name, data):
        """Write bytes (or text, taken as CP437) to a file on a drive."""
        if isinstance(data, str):
            data = data.encode('cp437')
        with open(self.path(drive, name), 'wb') as f:
            f.write(data)

    def read_file(self, drive, name):
        """Return the bytes of a file on a drive."""
        with open(self.path(drive, name), 'rb') as f:
            return f.read()

    def write_program(self, drive, name, lines):
        """Save a program as plain text with CR LF line ends.

        lines is a list of lines or one string with \\n line ends.
        """
        if isinstance(lines, str):
            lines = lines.splitlines()
        self.write_file(drive, name, ''.join(l + '\r\n' for l in lines))

    def printer_output(self, printer='LPT1'):
        """Bytes printed so far on a printer listed in printers.

        Complete once the program has closed the printer or ended.
        """
        name = printer.upper().rstrip(':')
        path = self._printer_files[name]
        stream = self._impl.files.get_device(name.encode('ascii') + b':').stream
        if not stream.closed:
            stream.flush()
        with open(path, 'rb') as f:
            return f.read()

    # statements and faults

    def count_statements(self, stop_after=None, lines=None):
        """Count the statements the interpreter begins from now on (see
        statements); with stop_after, the program is interrupted as by
        Ctrl+Break just before it would begin statement stop_after + 1, so
        exactly stop_after statements have run (outcome 'break').  Files
        keep what the statements before wrote: the session then closes them.
        A list given as lines gets the program line of each statement."""
        parser = self._impl.interpreter.parser
        parse = type(parser).parse_statement.__get__(parser)
        program = self._impl.program
        self.statements = 0

        def counted(ins):
            if stop_after is not None and self.statements >= stop_after:
                raise _error.Break()
            self.statements += 1
            if lines is not None:
                lines.append(program.get_line_number(ins.tell()))
            return parse(ins)

        parser.parse_statement = counted

    def inject_fault(self, drive, code, after=0, growing_only=False, times=None):
        """From now on, the (after + 1)th and every later change of a file on
        drive fails with BASIC error code, as a write-protected (70) or full
        (61) disk would; with times, only that many fail (a drive that was
        not ready, 71).  A change is a PUT or sequential write, creating a
        file, KILL or NAME; with growing_only only a PUT or write that makes
        a file longer counts (a full disk still takes writes in place)."""
        root = os.path.realpath(self.drives[drive.upper().rstrip(':')])
        plan = {'left': after, 'failures': times}
        saved = []

        def on_drive(path):
            path = os.path.realpath(path)
            return path == root or path.startswith(root + os.sep)

        def change(path, grows=True):
            if not on_drive(path) or (growing_only and not grows):
                return
            if plan['left'] > 0:
                plan['left'] -= 1
                return
            if plan['failures'] is not None:
                if plan['failures'] == 0:
                    return
                plan['failures'] -= 1
            raise _error.BASICError(code)

        def patch(owner, name, make):
            original = getattr(owner, name)
            saved.append((owner, name, original))
            setattr(owner, name, make(original))

        def put(original):
            def wrapped(f, pos):
                end = ((pos if pos is not None else f._recpos + 1)) * f.reclen
                change(f._fhandle.name, end > f.lof())
                return original(f, pos)
            return wrapped

        def write(original):
            def wrapped(f, s, can_break=True):
                if isinstance(getattr(f._fhandle, 'name', None), str):
                    change(f._fhandle.name)
                return original(f, s, can_break)
            return wrapped

        def open_stream(original):
            def wrapped(dev, native_name, filetype, mode):
                if mode != b'I' and not os.path.exists(native_name):
                    change(native_name)
                return original(dev, native_name, filetype, mode)
            return wrapped

        def kill(original):
            def wrapped(dev, dos_pathmask):
                change(dev._native_root, False)
                return original(dev, dos_pathmask)
            return wrapped

        def rename(original):
            def wrapped(dev, old, new):
                change(dev._native_root, False)
                return original(dev, old, new)
            return wrapped

        patch(_diskfiles.RandomFile, 'put', put)
        patch(_diskfiles.TextFile, 'write', write)
        patch(_disk.DiskDevice, 'open_stream', open_stream)
        patch(_disk.DiskDevice, 'kill', kill)
        patch(_disk.DiskDevice, 'rename', rename)
        self._faults.extend(reversed(saved))

    def clear_faults(self):
        """Ends every fault injected (close() does it too)."""
        while self._faults:
            owner, name, original = self._faults.pop()
            setattr(owner, name, original)

    # running

    def run(self, program):
        """Start RUN "program" (e.g. 'A:STOCK.BAS') in the background."""
        if self._thread is not None:
            raise RuntimeError('a program was already started in this session')
        if isinstance(program, str):
            program = program.encode('cp437')
        command = b'RUN "%s"' % (program,)
        self._thread = threading.Thread(
            target=self._interpreter_main, args=(command,), name='pcbasic', daemon=True)
        self._thread.start()

    def _interpreter_main(self, command):
        impl = self._impl
        outcome = Outcome('end')
        try:
            with impl.io_streams.activate():
                with impl._handle_exceptions():
                    try:
                        impl._store_line(command)
                        impl.interpreter.loop()
                    except _error.Break as e:
                        line = _line_of(impl, e.pos)
                        outcome = Outcome('break', _message(e, line), None, line)
                        raise
                    except _error.BASICError as e:
                        line = _line_of(impl, e.pos)
                        outcome = Outcome('error', _message(e, line), e.err, line)
                        raise
        except _error.Exit:
            outcome = Outcome('quit' if self._quit_sent else 'system')
        except BaseException:
            outcome = Outcome('crash', traceback.format_exc())
        finally:
            # close files one by one: after a crash one of them may fail to
            # close, and the others must still reach the disk
            for f in list(impl.files.files.values()):
                try:
                    f.close()
                except BaseException:
                    pass
            impl.files.files = {}
            try:
                impl.close()
            except BaseException:
                pass
            self._outcome = outcome

    @property
    def running(self):
        """True while the started program has not finished."""
        return self._thread is not None and self._outcome is None

    @property
    def outcome(self):
        """The Outcome of the run, or None while it runs."""
        return self._outcome

    def wait_end(self, timeout=None, expect=('end', 'system')):
        """Wait for the program to finish and return its Outcome.

        Raises BasicTimeout (ending the session) if it does not finish in
        time, and BasicProgramError if its status is not in expect.
        """
        self._require_started()
        self._wait(lambda: self._outcome is not None, timeout,
                   'the program to end', fail_on_end=False)
        outcome = self._outcome
        if expect is not None and outcome.status not in expect:
            raise BasicProgramError('program ended with %s: %s\n%s' % (
                outcome.status, outcome.message, self.screen_dump()))
        return outcome

    def close(self):
        """End the session (if still running) and remove temporary drives."""
        if self._closed:
            return
        self._closed = True
        self._stop()
        self.clear_faults()
        if self._thread is None:
            self._impl.close()
        if not self.running:
            # PC-BASIC flushes but never closes the printer streams
            for n in (1, 2, 3):
                stream = self._impl.files.get_device(b'LPT%d:' % n).stream
                if isinstance(stream, io.IOBase):
                    stream.close()
        shutil.rmtree(self._tmp, ignore_errors=True)

    def _stop(self):
        """End a running program; the session cannot be resumed."""
        if self.running:
            self._quit_sent = True
            self._impl.queues.inputs.put(_signals.Event(_signals.QUIT))
            self._thread.join(5.0)

    # screen

    def _page(self):
        ts = self._impl.text_screen
        return ts._pages[ts._vpagenum]

    def rows(self):
        """All screen rows as strings (CP437 glyphs, e.g. box drawing as '═')."""
        return [u''.join(r) for r in self.session.get_chars(as_type=str)]

    def row(self, n):
        """Screen row n (1-based) as a string."""
        return self.rows()[n - 1]

    def row_bytes(self, n):
        """Screen row n as the raw character bytes."""
        return b''.join(self.session.get_chars()[n - 1])

    def attrs(self, n):
        """Attributes of screen row n as a list of ints (e.g. 7 normal, 112 reverse)."""
        page = self._page()
        return [page.get_attr(n, col) for col in range(1, self._impl.text_screen.mode.width + 1)]

    def cell(self, row, col):
        """(character, attribute) at a 1-based screen position."""
        return self.row(row)[col - 1], self._page().get_attr(row, col)

    def cursor(self):
        """Cursor position (row, col), 1-based."""
        ts = self._impl.text_screen
        return ts.current_row, ts.current_col

    def find_text(self, text, row=None):
        """(row, col) of the first occurrence of text on the screen, or None."""
        for n, line in enumerate(self.rows(), 1):
            if row is not None and n != row:
                continue
            col = line.find(text)
            if col >= 0:
                return n, col + 1
        return None

    def screen_dump(self):
        """The screen as text with row numbers, cursor and run state."""
        rows = self.rows()
        width = max(len(r) for r in rows)
        bar = '   +' + '-' * width + '+'
        out = [bar] + ['%2d |%s|' % (i, r) for i, r in enumerate(rows, 1)] + [bar]
        row, col = self.cursor()
        if self._outcome is not None:
            state = 'ended: %s %s' % (self._outcome.status, self._outcome.message)
        elif self._thread is None:
            state = 'not started'
        else:
            state = 'running, %s' % (
                'waiting for a key' if self._keyboard_wait_frame() else 'busy')
        out.append('cursor at row %d col %d; %s' % (row, col, state))
        return '\n'.join(out)

    # waiting

    def wait_until(self, condition, timeout=None, what='condition'):
        """Poll condition() until true; on timeout raise BasicTimeout.

        Also fails at once if the program ends before condition() is true.
        """
        self._require_started()
        return self._wait(condition, timeout, what, fail_on_end=True)

    def wait_for_text(self, text, timeout=None, row=None):
        """Wait until text appears on the screen (in the given row, if any).

        Returns its (row, col).
        """
        found = []

        def seen():
            pos = self.find_text(text, row)
            if pos:
                found.append(pos)
            return bool(pos)
        where = ' in row %d' % row if row else ''
        self.wait_until(seen, timeout, 'text %r%s' % (text, where))
        return found[-1]

    def _wait(self, condition, timeout, what, fail_on_end):
        timeout = self.timeout if timeout is None else timeout
        deadline = time.monotonic() + timeout
        while True:
            ended = self._outcome is not None
            result = condition()
            if result:
                return result
            if ended and fail_on_end:
                raise BasicProgramError('program ended (%s %s) while waiting for %s\n%s' % (
                    self._outcome.status, self._outcome.message, what, self.screen_dump()))
            if time.monotonic() > deadline:
                dump = self.screen_dump()
                self._stop()
                raise BasicTimeout('timed out after %.1f s waiting for %s\n%s' % (
                    timeout, what, dump))
            time.sleep(_POLL)

    def _keyboard_idle(self):
        """No key is queued, buffered or pending from a function-key macro."""
        kb = self._impl.keyboard
        return (self._impl.queues.inputs.empty() and kb.buf.empty
                and not kb._expansion_vessel and not kb._stream_buffer)

    def _keyboard_wait_frame(self):
        """The interpreter thread's innermost keyboard-read frame, or None."""
        if not self.running:
            return None
        frame = sys._current_frames().get(self._thread.ident)
        while frame is not None:
            if frame.f_code is _WAIT_CHAR_CODE or frame.f_code is _INKEY_CODE:
                return frame
            frame = frame.f_back
        return None

    def wait_for_input(self, timeout=None):
        """Wait until the program waits for the keyboard.

        That is: nothing is queued, and for at least `settle` seconds the
        interpreter either stays blocked in one keyboard read (INPUT,
        LINE INPUT, INPUT$) or keeps polling INKEY$ (two or more separate
        calls, all finding no key).  The single INKEY$ of a type-ahead flush
        loop (WHILE INKEY$<>"":WEND) does not count.
        """
        self._require_started()
        self._wait_for_input(timeout)

    def _wait_for_input(self, timeout):
        """wait_for_input; returns the keyboard-read frames it saw."""
        # seen: [frame, first time seen], reset whenever the evidence breaks
        seen = []
        stale = self._stale

        def waiting():
            frame = self._keyboard_wait_frame()
            if (frame is None or not self._keyboard_idle()
                    or any(frame is f for f in stale)):
                del seen[:]
                return False
            now = time.monotonic()
            for entry in seen:
                if entry[0] is frame:
                    break
            else:
                entry = [frame, now]
                seen.append(entry)
            if frame.f_code is _WAIT_CHAR_CODE:
                # one blocking read, still blocked after settle
                return now - entry[1] >= self.settle
            polls = [e for e in seen if e[0].f_code is _INKEY_CODE]
            return len(polls) >= 2 and now - polls[0][1] >= self.settle

        self.wait_until(waiting, timeout, 'the program to wait for a key')
        return [entry[0] for entry in seen]

    def send_keys(self, keys, timeout=None, wait=True):
        """Type keys, e.g. 'SMITH{Tab}42{Return}' (see parse_keys, key_event).

        With wait=True (default) each key is fed only once the program waits
        for the keyboard (see wait_for_input).  With wait=False all keys are
        put in the keyboard queue at once, as type-ahead.
        """
        self._require_started()
        for key in parse_keys(keys):
            if wait:
                frames = self._wait_for_input(timeout)
            else:
                frames = []
            c, scan, mods = key_event(key)
            queue = self._impl.queues.inputs
            queue.put(_signals.Event(_signals.KEYB_DOWN, (c, scan, list(mods))))
            if scan is not None:
                queue.put(_signals.Event(_signals.KEYB_UP, (scan,)))
            # let go of Shift/Ctrl/Alt, so PEEK(&H417) no longer shows them
            for mod in mods:
                queue.put(_signals.Event(_signals.KEYB_UP, (mod,)))
            # a read that was already waiting is not evidence for the next key
            self._stale = frames + [self._keyboard_wait_frame()]

    def _require_started(self):
        if self._thread is None:
            raise RuntimeError('no program started: call run() first')
