"""The Large-model sort program N-S.BAS as GT-PASS1 writes it, run in
PC-BASIC on a key index, data file and pointer file prepared here; the files
it leaves are compared byte for byte with what the sort must make of them.

Run: /usr/bin/python3 -m unittest -v test_large_sort   (in tests/basic; the
GT_GENERATE_HEADLESS variable names build/bin/gt-generate-headless)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pcbharness import BasicRunner  # noqa: E402
import sortrig  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table, key_entry, pointer_file  # noqa: E402

NUMERIC = Table([('PART', '####'), ('NAME', 'XXXXXXXX'), ('QTY', '###')], large=True)
TEXT = Table([('CODE', 'AAAA'), ('NAME', 'XXXXXXXX'), ('QTY', '###')], large=True)
# a data record of 600 bytes: copied in chunks of 255, 255 and 90
WIDE = Table([('CODE', 'AAAA')] + [('F%d' % i, 'X' * 76) for i in range(7)] + [('G', 'X' * 68)],
             large=True)

_programs = {}


def sort_program(table):
    key = id(table)
    if key not in _programs:
        _programs[key] = tablegen.generate(table).sort
    return _programs[key]


def record(table, text):
    """A data record: `text` repeated over the data width."""
    return (text * table.data_width)[:table.data_width].encode('ascii')


def key_value(table, key):
    if table.key_type == 0:
        return float(key.strip() or 0)
    return key.ljust(table.key_width)[:table.key_width]


def expected_sort(table, entries):
    """What the sort leaves: (index entries, record order or None, RO).

    entries: [(pointer, key)] in index order.  The ordered prefix runs as
    long as each key is not below the last one in order; every entry after
    the first one out of order is sorted in memory and merged in, a memory
    entry going first only when its key is smaller.  With deleted entries
    those are dropped and the kept ones renumbered.
    """
    v = lambda k: key_value(table, k)
    prefix, memory, deleted, last, broken = [], [], 0, None, False
    for p, k in entries:
        deleted += p > 10000
        if not broken and (last is None or v(k) >= v(last)):
            prefix.append((p, k))
            last = k
        else:
            broken = True
            memory.append((p, k))
    if (not memory and not deleted) or deleted >= len(entries):
        return entries, None, 0 if deleted else len(entries)
    memory.sort(key=lambda e: v(e[1]))
    merged, m = [], 0
    for p, k in prefix:
        while m < len(memory) and v(memory[m][1]) < v(k):
            merged.append(memory[m])
            m += 1
        merged.append((p, k))
    merged += memory[m:]
    if not deleted:
        return merged, None, len(merged)
    kept = [(p, k) for p, k in merged if p < 10000]
    return [(r, k) for r, (p, k) in enumerate(kept, 1)], [p for p, _ in kept], len(kept)


class SortRun(object):
    """One run of the sort on prepared files in drive B:."""

    def __init__(self, test, table, entries, ms=500, pointer_extra=None, sys_file=True):
        self.test, self.table, self.entries = test, table, entries
        self.basic = BasicRunner()
        test.addCleanup(self.basic.close)
        b = self.basic
        b.write_program('A', table.name + '-S.BAS', sort_program(table))
        b.write_program('A', table.name + '.BAS', ['10 PRINT "STOCK RAN"'])
        if sys_file:
            b.write_file('A', table.name + '.SYS', 'B:\r\n')
        kw = table.key_width
        self.index = b''.join(key_entry(p, k, kw) for p, k in entries)
        self.records = [record(table, chr(65 + i % 26) + str(i)) for i in range(len(entries))]
        self.data = b''.join(self.records)
        self.pointers = pointer_file(ms, len(entries), 3, 1, pointer_extra)
        b.write_file('B', table.name + '.KEY', self.index)
        b.write_file('B', table.name + '.DAT', self.data)
        b.write_file('B', table.name + '.PNT', self.pointers)
        self.ms = ms

    def hold_before_end_screen(self):
        """Let the sort wait for a key before it clears the screen for the
        end screen, so its progress display can be seen."""
        lines = self.basic.read_file('A', self.table.name + '-S.BAS').decode('cp437').split('\r\n')
        end = [l for l in lines if l.startswith('510 ')][0]
        self.basic.write_program('A', self.table.name + '-S.BAS', tablegen.program(
            lines[:-1], ['510 WHILE INKEY$="":WEND:GOTO 511', '511 ' + end[4:]]))

    def run_to_end_screen(self):
        self.basic.run('A:%s-S.BAS' % self.table.name)
        self.basic.wait_for_text('(E)xit -', timeout=30)
        self.basic.wait_for_input()
        return self.basic

    def check_files(self):
        t, b = self.table, self.basic
        index, order, ro = expected_sort(t, self.entries)
        self.test.assertEqual(
            b.read_file('B', t.name + '.KEY'),
            b''.join(key_entry(p, k, t.key_width) for p, k in index))
        self.test.assertEqual(
            b.read_file('B', t.name + '.DAT'),
            self.data if order is None else b''.join(self.records[p - 1] for p in order))
        self.test.assertEqual(b.read_file('B', t.name + '.PNT'),
                              pointer_file(self.ms, ro) + self.pointers[16:])
        self.test.assertEqual(sorted(os.listdir(b.path('B'))),
                              [t.name + '.DAT', t.name + '.KEY', t.name + '.PNT'])
        return index, order, ro

    def end_screen(self, status='0000', line='00000'):
        b = self.basic
        self.test.assertEqual(b.row(7)[27:48], '( Conditional Abort )')
        name = self.table.name + '-S.BAS'
        x = int((20 - len(name)) / 2.0 + 0.5)
        self.test.assertEqual(
            b.row(11)[x - 1:].rstrip(),
            'Program: %s Terminated. Status: %s At Line Number: %s.' % (name, status, line))
        self.test.assertEqual(
            b.row(14)[x - 1:].rstrip(),
            'Enter Desired Option ... (R)e-Run, (P)roceed or (E)xit -')

    def leave(self):
        self.basic.send_keys('e')
        self.test.assertEqual(self.basic.wait_end().status, 'end')


def keys(*pairs):
    return list(pairs)


class SortCasesTest(unittest.TestCase):
    """The cases of the sort, each checked byte for byte."""

    def sort(self, table, entries, **kw):
        run = SortRun(self, table, entries, **kw)
        run.run_to_end_screen()
        run.end_screen()
        result = run.check_files()
        run.leave()
        return run, result

    def test_nothing_to_do_rewrites_only_the_pointer_file(self):
        entries = [(1, '1'), (2, '5'), (3, '12'), (4, '40')]
        run, (index, order, ro) = self.sort(NUMERIC, entries, pointer_extra=(15, 4))
        self.assertEqual((order, ro), (None, 4))
        self.assertEqual(run.basic.read_file('B', 'STOCK.PNT'), b' 500   4   0   0   15    4')

    def test_additions_in_ascending_order_extend_the_prefix(self):
        entries = [(1, 'AAAA'), (2, 'BBBB'), (3, 'CCCC'), (4, 'DDDD'), (5, 'EEEE')]
        self.sort(TEXT, entries)

    def test_an_addition_below_the_last_sorted_key_is_merged_in(self):
        entries = [(1, 'BOLT'), (2, 'NUT'), (3, 'SCREW'), (4, 'WASH'), (5, 'CLIP'), (6, 'ZINC'),
                   (7, 'ANCH')]
        run, (index, order, ro) = self.sort(TEXT, entries)
        self.assertEqual([k for _, k in index],
                         ['ANCH', 'BOLT', 'CLIP', 'NUT', 'SCREW', 'WASH', 'ZINC'])
        self.assertEqual([p for p, _ in index], [7, 1, 5, 2, 3, 4, 6])  # pointers kept

    def test_deletions_among_six_renumber_and_reorder_the_data_file(self):
        entries = [(1, 'A1'), (10002, 'B2'), (3, 'C3'), (4, 'D4'), (10005, 'E5'), (6, 'F6')]
        run, (index, order, ro) = self.sort(TEXT, entries)
        self.assertEqual(index, [(1, 'A1'), (2, 'C3'), (3, 'D4'), (4, 'F6')])
        self.assertEqual(order, [1, 3, 4, 6])

    def test_deletions_with_additions_out_of_order(self):
        entries = [(1, 'KK'), (2, 'MM'), (10003, 'PP'), (4, 'CC'), (10005, 'AA'), (6, 'NN')]
        run, (index, order, ro) = self.sort(TEXT, entries)
        self.assertEqual(index, [(1, 'CC'), (2, 'KK'), (3, 'MM'), (4, 'NN')])
        self.assertEqual(order, [4, 1, 2, 6])

    def test_a_wide_data_record_is_reordered_chunk_by_chunk(self):
        entries = [(1, 'D'), (10002, 'B'), (3, 'A'), (4, 'C')]
        run, (index, order, ro) = self.sort(WIDE, entries)
        self.assertEqual(order, [3, 4, 1])
        self.assertEqual(len(run.basic.read_file('B', 'STOCK.DAT')), 3 * 600)

    def test_everything_deleted_leaves_index_and_data_as_they_were(self):
        entries = [(10001, 'A1'), (10002, 'B2'), (10003, 'C3')]
        run, (index, order, ro) = self.sort(TEXT, entries)
        self.assertEqual(ro, 0)
        self.assertEqual(run.basic.read_file('B', 'STOCK.PNT'), b' 500   0   0   0')

    def test_numeric_keys_sort_by_value(self):
        entries = [(1, '9'), (2, '10'), (3, '100'), (4, '11'), (5, '2'), (6, '-3')]
        run, (index, order, ro) = self.sort(NUMERIC, entries)
        self.assertEqual([k for _, k in index], ['-3', '2', '9', '10', '11', '100'])

    def test_equal_keys_put_the_prefix_entry_first(self):
        entries = [(1, 'AAAA'), (2, 'MMMM'), (3, 'ZZZZ'), (4, 'MMMM'), (5, 'BBBB')]
        run, (index, order, ro) = self.sort(TEXT, entries)
        self.assertEqual(index, [(1, 'AAAA'), (5, 'BBBB'), (2, 'MMMM'), (4, 'MMMM'), (3, 'ZZZZ')])

    def test_a_reversed_memory_list_of_many_keys(self):
        # the quicksort over 150 keys, every one out of order
        entries = [(1, '9999')] + [(i, str(3000 - 7 * i)) for i in range(2, 152)]
        run, (index, order, ro) = self.sort(NUMERIC, entries, ms=9500)
        values = [float(k) for _, k in index]
        self.assertEqual(values, sorted(values))


class SortScreenTest(unittest.TestCase):
    """The progress display, the end screen and its choices."""

    def test_progress_display(self):
        entries = [(1, 'A1'), (10002, 'B2'), (3, 'C3'), (4, 'D4'), (10005, 'E5'), (6, 'A6'),
                   (7, 'Z7')]
        run = SortRun(self, TEXT, entries)
        run.hold_before_end_screen()
        b = run.basic
        b.run('A:STOCK-S.BAS')
        b.wait_for_input(timeout=30)
        sortrig.check_progress_display(self, b, {
            3: '  Program Name: STOCK-S.BAS ... Data-File Name: STOCK.DAT',
            5: '  Data-File Logical Record Length: 15 Characters.',
            7: '  Loading:    7 Sort Key(s) -> [   7]',
            9: '  Deleted Key(s)/Pointer(s) -> [   2]',
            11: '  Re-Sequencing Key Pointer(s).',
            13: '  Sorting Non-Sequenced Key(s).',
            15: '  Sort Completed.',
            17: '  Reordering Table Data File-> [   5]',
        }, {5: 11, 7: 10, 9: 14, 11: 15, 13: 11, 15: 10, 17: 12})
        b.send_keys('x')
        b.wait_for_text('(E)xit -')
        run.leave()

    def test_an_empty_table_shows_the_end_screen_at_once(self):
        run = SortRun(self, TEXT, [])
        b = run.run_to_end_screen()
        run.end_screen('0000', '00000')
        self.assertEqual(b.read_file('B', 'STOCK.PNT'), pointer_file(500, 0, 3, 1))
        self.assertEqual(b.cell(7, 28)[1] & 15, 14)
        self.assertTrue(tablegen.cursor_shown(b))  # waiting for the choice
        run.leave()
        self.assertEqual(''.join(b.rows()).strip(), '')

    def test_a_missing_hand_over_file_ends_on_the_end_screen_with_its_error(self):
        run = SortRun(self, TEXT, [(1, 'AB')], sys_file=False)
        run.run_to_end_screen()
        run.end_screen('0053', '00060')
        run.leave()

    def test_rerun_starts_the_data_entry_program(self):
        run = SortRun(self, TEXT, [(1, 'AB'), (2, 'AA')])
        b = run.run_to_end_screen()
        b.send_keys('r')
        self.assertEqual(b.wait_end().status, 'end')
        b.wait_for_text('STOCK RAN')

    def test_proceed_runs_hello_and_ends_when_it_is_missing(self):
        for present in (True, False):
            with self.subTest(hello=present):
                run = SortRun(self, TEXT, [(1, 'AB')])
                if present:
                    run.basic.write_program('A', 'HELLO.BAS', ['10 PRINT "HELLO RAN"'])
                b = run.run_to_end_screen()
                b.send_keys('p')
                self.assertEqual(b.wait_end().status, 'end')
                if present:
                    b.wait_for_text('HELLO RAN')
                else:
                    self.assertEqual(''.join(b.rows()).strip(), '')
                    self.assertTrue(tablegen.cursor_shown(b))

    def test_any_other_key_shows_the_end_screen_again(self):
        run = SortRun(self, TEXT, [(1, 'AB')])
        b = run.run_to_end_screen()
        b.send_keys('x')
        b.wait_for_text('(E)xit -')
        run.end_screen()
        run.leave()


if __name__ == '__main__':
    unittest.main()
