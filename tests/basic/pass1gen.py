"""The BASIC that GT-PASS1 generates, for the interpreter tests.

A Table describes a table the way the definition stage hands it over; it
is written as TB-VAR.TRN (full form), DRIVER.TBL and MONITOR.SYS into a
folder, and the real first pass runs there headless (the gt-pass1-headless
tool, named by the environment variable GT_PASS1_HEADLESS, which CTest
sets).  The result holds the SUPER.EXM lines by number and, in the Large
model, the lines of N-S.BAS.  program() joins generated lines with a test's
own driver lines into a program text.

Records and files of the generated application are built here byte by byte
(key entry, data record, pointer file) so the tests can prepare a table and
compare what the programs leave behind.
"""

import os
import shutil
import subprocess
import tempfile

_HERE = os.path.dirname(os.path.abspath(__file__))
PASS1 = os.environ.get('GT_PASS1_HEADLESS') or os.path.join(
    _HERE, '..', '..', 'build', 'bin', 'gt-pass1-headless')


def number(value):
    """A number as the hand-off files write it: sign position, digits, blank."""
    return ('-' if value < 0 else ' ') + str(abs(value)) + ' '


class Table(object):
    """A table hand-off.  fields: [(label, image)], the key first."""

    def __init__(self, fields, name='STOCK', large=False, relational=False, devices=False,
                 heading='STOCK TABLE', heading_colour=14, border=0, drive='B:',
                 unit=1, width=80, clear=0, skip=0, packed=True, max_records=None,
                 mono=False):
        self.fields = list(fields)
        self.name = name
        self.large = large
        self.relational = relational
        self.devices = devices
        self.heading = heading
        self.heading_colour = heading_colour
        self.border = border
        self.drive = drive
        self.unit, self.width, self.clear, self.skip = unit, width, clear, skip
        self.packed = packed
        self.mono = mono
        key = self.fields[0][1]
        self.key_width = len(key)
        self.key_type = 1 if len(key) > 12 or 'A' in key or 'X' in key else 0
        if max_records is not None:
            self.max_records = max_records
        elif large:
            self.max_records = 9500
        elif self.key_type == 0:
            self.max_records = 7000 if len(key) < 5 else 5000 if len(key) < 8 else 3500
        else:
            self.max_records = max(300, min(2000, 100 * int(200.0 / len(key) + 0.5)))

    @property
    def widths(self):
        return [len(image) for _, image in self.fields]

    @property
    def record_width(self):
        return sum(self.widths)

    @property
    def data_width(self):
        return self.record_width - self.key_width

    @property
    def max_rows(self):
        return 9500 if self.large else self.max_records

    def starts(self):
        """FE%: each field's start in the whole row."""
        out, at = [], 0
        for w in self.widths:
            out.append(at)
            at += w
        return out

    def tb_var(self):
        n = number
        lines = [self.name, n(self.key_width), n(self.key_type), n(self.record_width),
                 n(self.heading_colour), self.heading, n(self.border), self.name, n(0),
                 n(self.max_records), n(1 if self.devices else 0),
                 n(-1 if self.relational else 0), n(-1 if self.large else 0),
                 n(0) + ',' + n(0)]
        for i in range(18):
            text = ''
            if i < len(self.fields):
                label, image = self.fields[i]
                text = '%s %s%s' % (label, '>' if i == 0 else '?', image)
                if len(text) > 77:
                    text = ('>' if i == 0 else '?') + image
            lines += [n(14), text]
        lines += [n(len(self.fields)), n(max(10, (80 - len(self.heading)) // 2))]
        lines += [n(14) + ',' + label + ',' + image for label, image in self.fields]
        return ''.join(l + '\r\n' for l in lines).encode('cp437')

    def driver(self):
        n = number
        params = [self.unit, 1, self.width, self.clear, self.skip, 0 if self.packed else 1]
        return (','.join(n(p) for p in params) + '\r\n' + self.drive + '\r\n').encode('ascii')


class Generated(object):
    """What the first pass wrote: lines by number, in the work file's order."""

    def __init__(self, work, sort):
        self.order = [int(l.split(' ', 1)[0]) for l in work]
        self.lines = dict(zip(self.order, work))
        self.sort = sort


def generate(table):
    """Runs the real first pass headless on the table; returns Generated."""
    folder = tempfile.mkdtemp(prefix='pass1gen-')
    try:
        def put(name, data):
            with open(os.path.join(folder, name), 'wb') as f:
                f.write(data)
        put('MONITOR.SYS', b'-1 , 0 \r\n' if table.mono else b' 0 , 0 \r\n')
        put('DRIVER.TBL', table.driver())
        put('TB-VAR.TRN', table.tb_var())
        run = subprocess.run([PASS1, folder], capture_output=True)
        if run.returncode != 0:
            raise AssertionError('GT-PASS1 failed:\n' + run.stderr.decode('cp437'))

        def lines(name):
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                return None
            with open(path, 'rb') as f:
                data = f.read().decode('cp437')
            assert data.endswith('\r\n'), name
            return data[:-2].split('\r\n')
        return Generated(lines('SUPER.EXM'), lines(table.name + '-S.BAS'))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def program(*parts):
    """Program text lines from dicts or lists of numbered lines, sorted by
    number; a later part replaces a line of an earlier one."""
    by_number = {}
    for part in parts:
        items = part.values() if isinstance(part, dict) else part
        for line in items:
            by_number[int(line.split(' ', 1)[0])] = line
    return [by_number[k] for k in sorted(by_number)]


def key_entry(pointer, key, key_width):
    """One key-index entry: the pointer right-justified in 5, the key text
    left-justified in the key width."""
    return ('%5d' % pointer).encode('ascii') + key.ljust(key_width)[:key_width].encode('cp437')


def pointer_file(ms, nu, t5=0, d0=0, extra=None):
    """Record 1 of the pointer file; extra = (RECL, KB) for the exit form."""
    data = b''.join(('%4d' % v).encode('ascii') for v in (ms, nu, t5, d0))
    if extra:
        data += b''.join(('%5d' % v).encode('ascii') for v in extra)
    return data


def cursor_shown(basic):
    """True while the program shows the text cursor with LOCATE ,,1 (PC-BASIC
    keeps that flag apart from the cursor of direct mode and INPUT)."""
    return basic._impl.display.cursor._textmode_override
