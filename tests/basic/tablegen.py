"""The programs this suite generates for a table, for the interpreter tests.

A Table describes a table the way a user designs it: the fields as label
and image, each on its own screen line, and the answers to the options.
generate() hands it to the suite's own definition stage and generation
chain, run headless in a folder (the gt-generate-headless tool, named by
the environment variable GT_GENERATE_HEADLESS, which CTest sets), up to
the pass asked for; the result holds the generated lines by number, the
sort program, N.TPM and N.BAS as far as they were written.  The table's
facts (key type, maximum records) are those the definition stage found.
program() joins generated lines with a test's own driver lines into a
program text.

Records and files of the generated application are built here byte by byte
(key entry, pointer file) so the tests can prepare a table and compare what
the programs leave behind.
"""

import os
import shutil
import subprocess
import tempfile

_HERE = os.path.dirname(os.path.abspath(__file__))
GENERATE = os.environ.get('GT_GENERATE_HEADLESS') or os.path.join(
    _HERE, '..', '..', 'build', 'bin', 'gt-generate-headless')

#: the longest program line the interpreters load
MAX_LINE = 255


class Table(object):
    """A table as designed.  fields: [(label, image)], the key first."""

    def __init__(self, fields, name='STOCK', large=False, relational=False, devices=False,
                 heading='STOCK TABLE', heading_colour=14, border=0, drive='B:',
                 unit=1, width=80, clear=0, skip=0, packed=True, mono=False, dates=False,
                 european=False, lines=None):
        self.fields = list(fields)
        self.name = name
        self.large = large
        self.relational = relational
        self.dates = dates
        self.european = european
        self.devices = devices
        self.heading = heading
        self.heading_colour = heading_colour
        self.border = border
        self.drive = drive
        self.unit, self.width, self.clear, self.skip = unit, width, clear, skip
        self.packed = packed
        self.mono = mono
        # the screen lines as (colour, text); by default one field a line
        self.lines = lines if lines is not None else [
            (14, self._field_line(i)) for i in range(len(self.fields))]
        self._facts = None

    def _field_line(self, i):
        label, image = self.fields[i]
        marker = '>' if i == 0 else '?'
        text = '%s %s%s' % (label, marker, image)
        return text if len(text) <= 77 else marker + image

    def arguments(self):
        """The tool's arguments for this table."""
        args = ['--name', self.name, '--heading', self.heading,
                '--heading-colour', str(self.heading_colour), '--border', str(self.border),
                '--drive', self.drive, '--unit', str(self.unit), '--width', str(self.width),
                '--clear', str(self.clear), '--skip', str(self.skip)]
        for flag, on in (('--relational', self.relational), ('--dates', self.dates),
                         ('--european', self.european), ('--large', self.large),
                         ('--devices', self.devices), ('--one-per-line', not self.packed),
                         ('--mono', self.mono)):
            if on:
                args.append(flag)
        for colour, text in self.lines:
            args += ['--line', '%d:%s' % (colour, text)]
        return args

    @property
    def facts(self):
        """What the definition stage found: key_type, max_records, ..."""
        if self._facts is None:
            folder = tempfile.mkdtemp(prefix='tablegen-')
            try:
                self._facts = _run(self, folder, 'pass0')
            finally:
                shutil.rmtree(folder, ignore_errors=True)
        return self._facts

    @property
    def key_type(self):
        return self.facts['key_type']

    @property
    def max_records(self):
        return self.facts['max_records']

    @property
    def max_rows(self):
        return self.facts['max_rows']

    @property
    def widths(self):
        return [len(image) for _, image in self.fields]

    @property
    def key_width(self):
        return self.widths[0]

    @property
    def record_width(self):
        return sum(self.widths)

    @property
    def data_width(self):
        return self.record_width - self.key_width

    def starts(self):
        """FE%: each field's start in the whole row."""
        out, at = [], 0
        for w in self.widths:
            out.append(at)
            at += w
        return out


def _run(table, folder, stop_after):
    run = subprocess.run([GENERATE, folder, '--stop-after', stop_after] + table.arguments(),
                         capture_output=True)
    if run.returncode != 0:
        raise AssertionError('generation failed:\n' + run.stderr.decode('cp437'))
    facts = {}
    for line in run.stdout.decode('cp437').splitlines():
        key, value = line.split(' ', 1)
        if key != 'field':
            facts[key] = int(value)
    return facts


class Generated(object):
    """What the chain wrote: the work file's lines by number (in the order
    written), the sort program, N.TPM and N.BAS, each None when not there."""

    def __init__(self, work, sort, tpm, bas):
        self.order = [int(l.split(' ', 1)[0]) for l in work or []]
        self.lines = dict(zip(self.order, work or []))
        self.sort = sort
        self.tpm = tpm
        self.bas = bas


def generate(table, stop_after='pass1'):
    """Runs the suite's chain on the table up to stop_after ('pass1',
    'pass2' or 'list'); returns Generated.  Every line number of the work
    file occurs once and no line is longer than an interpreter loads."""
    folder = tempfile.mkdtemp(prefix='tablegen-')
    try:
        table._facts = _run(table, folder, stop_after)

        def read(name):
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                return None
            with open(path, 'rb') as f:
                return f.read()

        def lines(name):
            data = read(name)
            if data is None:
                return None
            if not data:
                return []
            text = data.decode('cp437')
            assert text.endswith('\r\n'), name
            return text[:-2].split('\r\n')
        gen = Generated(lines('SUPER.EXM'), lines(table.name + '-S.BAS'),
                        read(table.name + '.TPM'), lines(table.name + '.BAS'))
        numbered = gen.order or [int(l.split(' ', 1)[0]) for l in gen.bas or []]
        assert len(numbered) == len(set(numbered)), 'a line number occurs twice'
        for program in (list(gen.lines.values()), gen.sort or [], gen.bas or []):
            for line in program:
                assert len(line) <= MAX_LINE, 'line over %d characters: %s' % (MAX_LINE, line)
        return gen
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
