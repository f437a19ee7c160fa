"""A table kept by the generated programs themselves, for the sort tests.

TableRig holds a table's drives A: (programs, N.SYS) and B: (N.KEY, N.DAT,
N.PNT) in folders that outlive one interpreter session.  change() runs
a driver built from the generated N.BAS's own record routines: it loads
the counters from the pointer file, adds rows the way the addition line
does (entry and data record M0% + TB%, written by 31000/31010), marks
entries deleted with 31600 and saves the counters with the exit path's
pointer save (32030/32040).  sort() then runs the generated N-S.BAS to its
end screen and leaves it with E.  The files are read back as Entry lists.

check_progress_display() holds the progress display both sort models
share.  normal_sort_model() is the Normal-model sort as the generated program is
meant to perform it, step by step, so a test can say byte for byte what
the table files hold after a sort.
"""

import collections
import os
import shutil
import tempfile

from pcbharness import BasicRunner
import tablegen
from tablegen import key_entry, pointer_file

MQ = 10000

Entry = collections.namedtuple('Entry', 'pointer key')


def key_text(table, key):
    """The key text the data-entry program stores: a number without the
    blank that STR$ puts in front of a value that is not negative."""
    if table.key_type == 0:
        return str(int(key))
    return key


def key_value(table, text):
    if table.key_type == 0:
        return float(text.strip() or 0)
    return text.ljust(table.key_width)[:table.key_width]


def _basic_string(text):
    assert '"' not in text and ',' not in text, text
    return '"%s"' % text


class TableRig(object):
    """One table's programs and files on drives that persist between runs."""

    def __init__(self, test, table, ms=None, generated=None):
        self.test, self.table = test, table
        self.gen = generated or tablegen.generate(table, stop_after='pass2')
        self.folder = tempfile.mkdtemp(prefix='sortrig-')
        test.addCleanup(shutil.rmtree, self.folder, True)
        self.drives = {d: os.path.join(self.folder, d) for d in 'AB'}
        for path in self.drives.values():
            os.mkdir(path)
        name = table.name
        self.write('A', name + '-S.BAS', ''.join(l + '\r\n' for l in self.gen.sort))
        self.write('A', name + '.BAS', '10 PRINT "STOCK RAN"\r\n')
        self.write('A', name + '.SYS', 'B:\r\n')
        self.ms = ms or table.max_rows
        self.write('B', name + '.PNT', pointer_file(self.ms, 0))
        self.write('B', name + '.KEY', b'')
        self.write('B', name + '.DAT', b'')
        self.driver_lines = self._driver_lines()

    # files

    def path(self, drive, name):
        return os.path.join(self.drives[drive], name)

    def write(self, drive, name, data):
        if isinstance(data, str):
            data = data.encode('cp437')
        with open(self.path(drive, name), 'wb') as f:
            f.write(data)

    def read(self, drive, name):
        with open(self.path(drive, name), 'rb') as f:
            return f.read()

    def key_file(self):
        return self.read('B', self.table.name + '.KEY')

    def data_file(self):
        return self.read('B', self.table.name + '.DAT')

    def pointer_file(self):
        return self.read('B', self.table.name + '.PNT')

    def counters(self):
        """MS%, NU%, T5%, D0% from the pointer file."""
        data = self.pointer_file()
        return tuple(int(data[i:i + 4].strip() or 0) for i in range(0, 16, 4))

    def entries(self, count=None):
        """The key index as Entry(pointer, key text without its padding),
        entries 1 to count (default: all the file holds)."""
        data, width = self.key_file(), self.table.key_width + 5
        count = len(data) // width if count is None else count
        out = []
        for e in range(count):
            raw = data[e * width:(e + 1) * width].decode('cp437')
            out.append(Entry(int(raw[:5]), raw[5:].rstrip(' ')))
        return out

    def record(self, r):
        fb = self.table.data_width
        return self.data_file()[(r - 1) * fb:r * fb]

    def record_bytes(self, values):
        """The data record of values (fields 2 to n, blank when not given),
        each padded to its width."""
        values = list(values) + [''] * (len(self.table.fields) - 1 - len(values))
        return b''.join(v.ljust(w)[:w].encode('cp437')
                        for v, w in zip(values, self.table.widths[1:]))

    # the data-entry program's record routines

    def _driver_lines(self):
        t, gen = self.table, self.gen
        lines = dict(gen.lines)
        lines[20] = gen.lines[20].replace('GOTO 2000', 'GOTO 60000')
        # the exit path's pointer save, returning where it would hand over
        save = gen.lines[32040]
        lines[32040] = save[:save.index('CLOSE #1') + len('CLOSE #1')] + ':RETURN'
        starts = ''.join('%4d' % s for s in t.starts())
        widths = ''.join('%4d' % w for w in t.widths)
        kb = t.key_width
        return tablegen.program(lines, [
            '60000 KB%={}:RECL%={}:FB%={}:DI$="B:{}.PNT":OPEN "B:{}.KEY" AS #2 LEN={}:'
            'FIELD #2,5 AS PTR$,{} AS K0$:OPEN "B:{}.DAT" AS #3 LEN=FB%'.format(
                kb, t.record_width, t.data_width, t.name, t.name, kb + 5, kb, t.name),
            '60010 FOR I=1 TO MX%:FE%(I)=VAL(MID$("{}",I*4-3,4)):FL%(I)=VAL(MID$("{}",I*4-3,4))'
            ':NEXT'.format(starts, widths),
            '60020 OPEN DI$ AS #1 LEN=16:FIELD #1,4 AS MS$,4 AS US$,4 AS TP$,4 AS DP$:GET #1,1:'
            'MS%=VAL(MS$):NU%=VAL(US$):T5%=VAL(TP$):D0%=VAL(DP$):CLOSE #1:M0%=NU%:TB%=0:MU%=0:RESTORE 62000',
            # an addition: entry and data record M0% + TB%, the pointer its number
            '60030 READ OP$:IF OP$="A" THEN READ KY$:FOR I=2 TO MX%:READ F$(I):NEXT:TB%=TB%+1:'
            'RP%=M0%+TB%:LRN%=RP%:T$=MID$(STR$(RP%),2):GOSUB 31000:NU%=M0%+TB%:T5%=T5%+1:'
            'MU%=-1:GOTO 60030',
            '60040 IF OP$="D" THEN READ RP%:GET #2,RP%:GOSUB 31600:GOTO 60030',
            '60050 CLOSE #2:CLOSE #3:IF MU% THEN GOSUB 32030',
            '60060 END',
        ])

    def change(self, additions=(), deletions=(), ops=None):
        """One run of the data-entry program: ops is a list of
        ('A', key, [values]) and ('D', entry number) in order; additions
        and deletions are shorthands for additions first, then deletions.
        Keys are given as the user enters them (numbers for a numeric key)."""
        if ops is None:
            ops = [('A', k, v) for k, v in additions] + [('D', e) for e in deletions]
        # LSET in 31010 pads each value to its field
        data, n = [], 62000
        for op in ops:
            if op[0] == 'A':
                values = list(op[2]) + [''] * (len(self.table.fields) - 1 - len(op[2]))
                items = [_basic_string(key_text(self.table, op[1]))] + [
                    _basic_string(v[:w]) for v, w in zip(values, self.table.widths[1:])]
                data.append('%d DATA "A",%s' % (n, ','.join(items)))
            else:
                data.append('%d DATA "D",%d' % (n, op[1]))
            n += 1
        data.append('%d DATA "X"' % n)
        program = tablegen.program(self.driver_lines, data)
        with BasicRunner(drives=self.drives) as basic:
            basic.write_program('A', 'T.BAS', program)
            basic.run('A:T.BAS')
            basic.wait_end(timeout=60)

    # the whole data-entry program

    def install_program(self):
        """Puts the generated N.BAS on A: in place of the stand-in, entered
        as the program enters itself when it restarts: the working drive B:
        known, the title and the drive question skipped."""
        lines = dict(self.gen.lines)
        lines[1] = '1 WD$="B:":ER%=-1'
        self.write('A', self.table.name + '.BAS',
                   ''.join(l + '\r\n' for l in tablegen.program(lines)))

    def start_and_sort(self, basic):
        """Starts the installed N.BAS, asks for the sort at its menu (F, S)
        and lets the hand-over run N-S.BAS to its end screen; returns the
        screen rows there."""
        basic.run('A:%s.BAS' % self.table.name)
        basic.wait_for_text('(F)ix or (Q)uit ?', row=21, timeout=60)
        basic.send_keys('f')
        basic.wait_for_text('(S)ort or (C)ontinue ?', row=21)
        basic.send_keys('s')
        basic.wait_for_text("Press 'P' to Proceed -", row=11)
        basic.send_keys('p')
        self.wait_sort_end_screen(basic)
        return basic.rows()

    def files(self, drive='B'):
        """{name: bytes} of every file on the drive."""
        return {n: self.read(drive, n) for n in sorted(os.listdir(self.drives[drive]))}

    def put_files(self, files, drive='B'):
        """Makes the drive hold exactly files {name: bytes}."""
        for n in os.listdir(self.drives[drive]):
            os.remove(self.path(drive, n))
        for n, data in files.items():
            self.write(drive, n, data)

    # the sort

    def wait_sort_end_screen(self, basic):
        basic.wait_for_text('(E)xit -', timeout=120)
        basic.wait_for_input(timeout=30)

    def start_sort(self, basic):
        basic.run('A:%s-S.BAS' % self.table.name)
        self.wait_sort_end_screen(basic)

    def sort(self):
        """Runs N-S.BAS to its end screen; returns the screen rows there."""
        with BasicRunner(drives=self.drives) as basic:
            return self.sort_rows(basic)

    def sort_rows(self, basic):
        """sort() in a session of the caller's."""
        self.start_sort(basic)
        rows = basic.rows()
        basic.send_keys('e')
        basic.wait_end()
        return rows


def check_sorted(test, rig, rows):
    """Holds a sorted table against its rows {row id: key text}, the row id
    being the first six characters of the data record: every row is there
    exactly once with its key, the keys are in order, every data record
    lies within 1 to the entry count and no two entries share one, and the
    counters say nothing was added or deleted since."""
    ms, nu, t5, d0 = rig.counters()
    test.assertEqual((nu, t5, d0), (len(rows), 0, 0))
    entries = rig.entries(nu)
    pointers = [e.pointer for e in entries]
    test.assertTrue(all(1 <= p <= nu for p in pointers), pointers)
    test.assertEqual(len(set(pointers)), nu, pointers)
    values = [key_value(rig.table, e.key) for e in entries]
    test.assertEqual(values, sorted(values))
    found = sorted((rig.record(e.pointer)[:6].decode('ascii'), e.key) for e in entries)
    test.assertEqual(found, sorted(rows.items()))


def check_progress_display(test, basic, texts, colours):
    """Holds a sort's progress display: the text of each row {row: text},
    the blinking banner on row 21 and the colour at column 3 of each row
    {row: colour}."""
    shown = basic.rows()
    texts = {**texts, 21: ' ' * 19 + '\u25ba Sort in Progress, Do Not Interrupt \u25c4'}
    for row, text in texts.items():
        test.assertEqual(shown[row - 1].rstrip(), text)
    test.assertEqual(basic.cell(21, 20)[1], 0x80 | 12)  # COLOR 28: blinking light red
    test.assertEqual([basic.cell(r, 3)[1] & 15 for r in colours], list(colours.values()))


def quicksort(p, key):
    """The generated sort of the list p of entry numbers, partition by
    partition as the program does it (it is not stable)."""
    n = len(p)
    a = [None] + list(p)
    if n < 2:
        return list(p)
    stack = []
    f, l = 1, n
    while True:
        m = a[(l + f) // 2]
        i, j = f, l
        while True:
            while key(a[i]) < key(m):
                i += 1
            while key(a[j]) > key(m):
                j -= 1
            if i > j:
                break
            if i < j:
                a[i], a[j] = a[j], a[i]
            i += 1
            j -= 1
            if i > j:
                break
        if i < l:
            stack.append((i, l))
        l = j
        if f < l:
            continue
        if not stack:
            return a[1:]
        f, l = stack.pop()


def normal_sort_model(table, index, records):
    """What the Normal sort leaves.

    index: [Entry] as the key index holds them (entries 1 to NU%);
    records: {data record number: bytes}.  Returns (new index entries 1
    to MX%, new records dict, MX%)."""
    value = lambda e: key_value(table, e.key)
    nu = len(index)
    pointers = [e.pointer for e in index]
    deleted = sum(p > MQ for p in pointers)
    records = dict(records)
    if deleted:
        # each deleted entry's record within 1 to MX%, in index order, gets
        # the highest live record above MX%
        owner = {p: i for i, p in enumerate(pointers) if p <= MQ}
        mx = nu - deleted
        top = nu
        for e in index:
            k = e.pointer - MQ
            if k < 1 or k > mx or k in owner:
                continue
            while top > mx and top not in owner:
                top -= 1
            if top <= mx:
                break
            v = owner.pop(top)
            records[k] = records[top]
            pointers[v] = k
            owner[k] = v
            top -= 1
    run, loose = [], []
    for i, e in enumerate(index):
        if not run or value(e) >= value(index[run[-1]]):
            run.append(i)
        else:
            loose.append(i)
    if not loose and not deleted:
        return list(index), records, nu
    loose = quicksort(loose, lambda i: value(index[i]))
    merged, j = [], 0
    for i in run:
        while j < len(loose) and value(index[loose[j]]) < value(index[i]):
            merged.append(loose[j])
            j += 1
        merged.append(i)
    merged += loose[j:]
    out = [Entry(pointers[i], index[i].key) for i in merged if pointers[i] <= MQ]
    return out, records, len(out)


def index_bytes(table, entries):
    return b''.join(key_entry(e.pointer, e.key, table.key_width) for e in entries)
