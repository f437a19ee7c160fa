"""A sort stopped anywhere loses no row: for each sort model, a table of
200 sorted rows with additions and deletions pending (made by the
generated N.BAS's own record routines) is sorted once with every
statement traced; then, for statements k across the whole run (every
statement from a little before the sort gives up the old key index to
the end, every few statements elsewhere), the sort is started again on
the same files and interrupted after k statements, the generated N.BAS
is started on what it left, and its sort offer (F, S) runs the sort to
the end screen.  The table must then hold every live row exactly once,
with its data, in key order.

The stops of one model are split over several CTests, PARTS of them.

Run: /usr/bin/python3 -m unittest -v test_sort_interrupt   (in tests/basic)
"""

import os
import random
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pcbharness import BasicRunner  # noqa: E402
import sortrig  # noqa: E402
from tablegen import Table  # noqa: E402

NORMAL = Table([('PART', '####'), ('NAME', 'XXXXXX')])
LARGE = Table([('CODE', 'AAA'), ('NAME', 'XXXXXX')], large=True)

#: the stops of a model are dealt out over this many CTests
PARTS = 10
#: statements between two stops outside the sort's last steps
STRIDE = 211
#: statements before the first line of the shared sort ending swept one by one
BEFORE_FINISH = 12


class InterruptedTable(object):
    """The pending table of one model, its rows and the sort's trace."""

    def __init__(self, test, table, keys):
        rig = self.rig = sortrig.TableRig(test, table)
        rig.install_program()
        rnd = random.Random(13)
        picked = rnd.sample(keys, 230)
        first, later = picked[:200], picked[200:]
        rig.change(additions=[(k, ['R%05d' % i]) for i, k in enumerate(first)])
        rig.sort()
        entries = rig.entries(200)
        rows = {rig.record(e.pointer)[:6].decode('ascii'): e.key for e in entries}
        deleted = sorted(rnd.sample(range(1, 201), 10))
        for e in deleted:
            del rows[rig.record(entries[e - 1].pointer)[:6].decode('ascii')]
        added = [(k, ['A%05d' % i]) for i, k in enumerate(later)]
        rows.update((v[0], sortrig.key_text(table, k)) for k, v in added)
        rig.change(additions=added, deletions=deleted)
        self.rows, self.files = rows, rig.files()
        assert rig.counters()[1:] == (230, 30, 10), rig.counters()
        self.lines = []
        with BasicRunner(drives=rig.drives) as basic:
            basic.count_statements(lines=self.lines)
            rig.start_sort(basic)
        rig.put_files(self.files)

    def stops(self):
        """The k to stop after: up to the end screen, every statement from
        shortly before the first line of lines 600 to 630 that the sort
        reaches in its last steps, every STRIDE statements before."""
        lines = self.lines
        end = max(i for i, n in enumerate(lines) if 600 <= n <= 630) + 2
        start = min(i for i, n in enumerate(lines) if 600 <= n <= 630 and i > len(lines) // 2)
        start -= BEFORE_FINISH
        return sorted(set(range(1, start, STRIDE)) | set(range(start, end)))


class Sweep(object):
    _tables = {}

    def table(self):
        key = self.TABLE.large
        if key not in Sweep._tables:
            Sweep._tables[key] = InterruptedTable(self, self.TABLE, self.KEYS)
        return Sweep._tables[key]

    def sweep(self, part):
        t = self.table()
        rig = t.rig
        for k in t.stops()[part::PARTS]:
            with self.subTest(k=k, line=t.lines[k - 1]):
                rig.put_files(t.files)
                with BasicRunner(drives=rig.drives) as basic:
                    basic.count_statements(stop_after=k)
                    basic.run('A:%s-S.BAS' % rig.table.name)
                    self.assertEqual(basic.wait_end(timeout=60, expect=('break',)).status,
                                     'break')
                self.recover_and_check(t)
                self.assertNotIn('S$KEY.KEY', os.listdir(rig.drives['B']))


    def recover_and_check(self, t):
        """N.BAS started on what a stopped sort left, its sort, the model."""
        rig = t.rig
        with BasicRunner(drives=rig.drives) as basic:
            rows = rig.start_and_sort(basic)
            basic.send_keys('e')
            basic.wait_end()
        self.assertEqual(rows[10].strip(), 'Program: %s-S.BAS Terminated. Status: '
                         '0000 At Line Number: 00000.' % rig.table.name)
        sortrig.check_sorted(self, rig, t.rows)

    def faults(self, code, growing_only):
        """The sort on a disk that fails (write-protected 70, full 61) after
        a number of changes: its end screen shows the error; then the disk
        is whole again and N.BAS recovers and sorts."""
        t = self.table()
        rig = t.rig
        for after in (0, 2, 90, 229, 235):
            with self.subTest(after=after):
                rig.put_files(t.files)
                with BasicRunner(drives=rig.drives) as basic:
                    basic.inject_fault('B', code, after=after, growing_only=growing_only)
                    rows = rig.sort_rows(basic)
                # a fault beyond the sort's last change lets it end well
                self.assertRegex(rows[10], 'Status: (%04d|0000) ' % code)
                self.recover_and_check(t)

    def test_write_protected(self):
        self.faults(70, False)

    def test_disk_full(self):
        self.faults(61, True)


def _parts(cls):
    for part in range(PARTS):
        setattr(cls, 'test_part_%d' % part, lambda self, p=part: self.sweep(p))
    return cls


@_parts
class NormalSweep(Sweep, unittest.TestCase):
    TABLE = NORMAL
    KEYS = [str(i) for i in range(-500, 2500)]


@_parts
class LargeSweep(Sweep, unittest.TestCase):
    TABLE = LARGE
    KEYS = ['%s%s%s' % (a, b, c) for a in 'ABCDEFGH' for b in 'ABCDEFGH' for c in 'ABCDEFGH']


if __name__ == '__main__':
    unittest.main()
