"""Random runs of additions, deletions and sorts, seeded, for both sort
models: the generated N.BAS's record routines change the table, the
generated N-S.BAS sorts it in PC-BASIC, and after every sort the table is
held against a Python model of its rows: every live row is there exactly
once with its data unchanged, the keys are in order, every data record
lies within 1 to the entry count and no two entries share one, and the
counters are reset.  A row added after a sort takes the record that
follows the entry count, so a sort that leaves a live row above it loses
that row at the next addition, which these runs catch.

Run: /usr/bin/python3 -m unittest -v test_sort_model   (in tests/basic)
"""

import os
import random
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sortrig  # noqa: E402
from tablegen import Table  # noqa: E402

NORMAL = Table([('PART', '####'), ('NAME', 'XXXXXX')])
LARGE = Table([('CODE', 'AAA'), ('NAME', 'XXXXXX')], large=True)


class RandomRun(object):

    def __init__(self, test, table, seed, make_key):
        self.test, self.table = test, table
        self.rig = sortrig.TableRig(test, table)
        self.random = random.Random(seed)
        self.make_key = make_key
        self.rows = {}  # row id -> key text, for the rows that live
        self.serial = 0

    def session(self):
        """One run of the data-entry program: a few additions and
        deletions in random order, each deletion of a live entry."""
        rnd, rig = self.random, self.rig
        nu = rig.counters()[1]
        entries = rig.entries(nu)
        live = {e: entries[e - 1] for e in range(1, nu + 1)}  # entry -> Entry
        ops, added = [], 0
        for _ in range(rnd.randint(1, 12)):
            if live and rnd.random() < 0.4:
                e = rnd.choice(sorted(live))
                del live[e]
                ops.append(('D', e))
                del self.rows[self.row_of(e, entries, ops)]
            else:
                self.serial += 1
                key = sortrig.key_text(self.table, self.make_key(rnd))
                row = 'R%05d' % self.serial
                added += 1
                live[nu + added] = sortrig.Entry(nu + added, key)
                ops.append(('A', key, [row]))
                self.rows[row] = key
        rig.change(ops=ops)
        return len(ops)

    def row_of(self, e, entries, ops):
        """The row id held by entry e: from the data file for an entry of
        the last sort, from this session's additions otherwise."""
        if e <= len(entries):
            return self.rig.record(entries[e - 1].pointer)[:6].decode('ascii')
        adds = [op for op in ops if op[0] == 'A']
        return adds[e - len(entries) - 1][2][0]

    def check(self):
        sortrig.check_sorted(self.test, self.rig, self.rows)

    def run(self, sorts):
        operations = 0
        for _ in range(sorts):
            operations += self.session()
            self.rig.sort()
            self.check()
        return operations


class SortModelTest(unittest.TestCase):

    def test_normal_model(self):
        run = RandomRun(self, NORMAL, 1985, lambda rnd: rnd.randint(-60, 60))
        self.assertGreater(run.run(32), 150)

    def test_large_model(self):
        letters = 'ABCDE'
        run = RandomRun(self, LARGE, 1986,
                        lambda rnd: ''.join(rnd.choice(letters) for _ in range(rnd.randint(1, 3))))
        self.assertGreater(run.run(32), 150)


if __name__ == '__main__':
    unittest.main()
