"""The Normal-model sort program N-S.BAS as GT-PASS2 writes it, run in
PC-BASIC on tables that the generated N.BAS's own record routines wrote;
after each sort N.KEY, N.DAT and N.PNT are compared byte for byte with
what the sort must make of them (sortrig.normal_sort_model).

Run: /usr/bin/python3 -m unittest -v test_normal_sort   (in tests/basic; the
GT_GENERATE_HEADLESS variable names build/bin/gt-generate-headless)
"""

import os
import random
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pcbharness import BasicRunner  # noqa: E402
import sortrig  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table, pointer_file  # noqa: E402

# the three numeric key arrays (F0%: 7000 rows, F: 5000, F#: 3500) and text
NUM4 = Table([('PART', '####'), ('NAME', 'XXXXXX')])
NUM6 = Table([('PART', '######'), ('NAME', 'XXXX')])
NUM8 = Table([('PART', '########'), ('NAME', 'XXXX'), ('QTY', '###')])
TEXT = Table([('CODE', 'AAAA'), ('NAME', 'XXXXXX')])
# a data record of 600 bytes, moved whole through the buffer
WIDE = Table([('CODE', 'AAAA')] + [('F%d' % i, 'X' * 76) for i in range(7)] + [('G', 'X' * 68)])

_generated = {}


def rig_for(test, table):
    if id(table) not in _generated:
        _generated[id(table)] = tablegen.generate(table, stop_after='pass2')
    return sortrig.TableRig(test, table, generated=_generated[id(table)])


def rows(*keys):
    """Additions: each key with a data value naming it."""
    return [(k, ['R%s' % k]) for k in keys]


class Checked(object):
    """Sorts a rig's table and checks its files against the model."""

    def __init__(self, test, rig):
        self.test, self.rig = test, rig

    def sort(self):
        rig, t = self.rig, self.rig.table
        ms, nu, _, _ = rig.counters()
        index = rig.entries(nu)
        keys, data, pnt = rig.key_file(), rig.data_file(), rig.pointer_file()
        fb = t.data_width
        records = {r + 1: data[r * fb:(r + 1) * fb] for r in range(len(data) // fb)}
        new, moved, mx = sortrig.normal_sort_model(t, index, records)
        screen = rig.sort()
        width = t.key_width + 5
        # an index written anew holds its MX% entries alone; one that stays
        # (nothing to change, or nothing left) keeps what lies beyond
        rest = b'' if mx and new != index else keys[mx * width:]
        self.test.assertEqual(rig.key_file(), sortrig.index_bytes(t, new) + rest)
        self.test.assertEqual(rig.data_file(), b''.join(moved[r] for r in sorted(moved)))
        self.test.assertEqual(rig.pointer_file(), pointer_file(ms, mx) + pnt[16:])
        self.test.assertEqual(screen[10].strip(), 'Program: %s-S.BAS Terminated. Status: 0000 '
                              'At Line Number: 00000.' % t.name)
        return new

    def data_of(self, entry):
        return self.rig.record(entry.pointer)


class SortCasesTest(unittest.TestCase):

    def test_an_index_in_order_is_left_as_it_is(self):
        rig = rig_for(self, NUM6)
        rig.change(rows(10, 20, 30))
        Checked(self, rig).sort()
        keys, data = rig.key_file(), rig.data_file()
        rig.change(rows(40, 50))  # additions above the last key extend the run
        rig.change(ops=[])
        Checked(self, rig).sort()
        self.assertEqual(rig.key_file()[:len(keys)], keys)
        self.assertEqual(rig.data_file()[:len(data)], data)
        self.assertEqual(rig.pointer_file(), pointer_file(5000, 5, 0, 0, (10, 6)))

    def test_two_rows_added_between_existing_keys_are_merged_in(self):
        rig = rig_for(self, TEXT)
        rig.change(rows('AAAA', 'CCCC', 'EEEE', 'GGGG'))
        Checked(self, rig).sort()
        rig.change(rows('DDDD', 'BBBB'))
        new = Checked(self, rig).sort()
        self.assertEqual([(e.key, e.pointer) for e in new],
                         [('AAAA', 1), ('BBBB', 6), ('CCCC', 2), ('DDDD', 5), ('EEEE', 3),
                          ('GGGG', 4)])

    def test_a_deleted_row_gives_its_data_record_to_the_last_row(self):
        rig = rig_for(self, NUM4)
        rig.change(rows(10, 20, 30, 40))
        Checked(self, rig).sort()
        rig.change(deletions=[2])
        new = Checked(self, rig).sort()
        self.assertEqual([(e.key, e.pointer) for e in new], [('10', 1), ('30', 3), ('40', 2)])
        self.assertEqual(rig.record(2), rig.record_bytes(['R40']))
        self.assertEqual(rig.counters(), (7000, 3, 0, 0))

    def test_rows_deleted_in_two_sorts_keep_the_others(self):
        # add C, A, B; sort; delete A and C; sort; add D; sort: B stays
        rig = rig_for(self, TEXT)
        check = Checked(self, rig)
        rig.change(rows('CCCC', 'AAAA', 'BBBB'))
        check.sort()
        rig.change(deletions=[1, 3])
        self.assertEqual(check.sort(), [sortrig.Entry(1, 'BBBB')])
        rig.change(rows('DDDD'))
        new = check.sort()
        self.assertEqual([(e.key, check.data_of(e)) for e in new],
                         [('BBBB', rig.record_bytes(['RBBBB'])),
                          ('DDDD', rig.record_bytes(['RDDDD']))])

    def test_deletions_and_additions_together_in_a_wide_record(self):
        rig = rig_for(self, WIDE)
        check = Checked(self, rig)
        rig.change(rows('E', 'B', 'D', 'A', 'C'))
        check.sort()
        rig.change(ops=[('A', 'AB', ['X']), ('D', 2), ('D', 6), ('A', 'BB', ['Y']), ('D', 1)])
        new = check.sort()
        # A, B and the added AB are gone; of the records above 4, BB's (7)
        # goes to the first deleted entry's (A's 4) and C's (5) to B's (2)
        self.assertEqual([(e.key, e.pointer) for e in new],
                         [('BB', 4), ('C', 2), ('D', 3), ('E', 1)])
        self.assertEqual(check.data_of(new[0]), rig.record_bytes(['Y']))

    def test_equal_keys_put_the_run_entry_first(self):
        rig = rig_for(self, NUM8)
        check = Checked(self, rig)
        rig.change(rows(10, 20, 30))
        check.sort()
        rig.change([(20, ['NEW1']), (20, ['NEW2']), (10, ['NEW3'])])
        new = check.sort()
        self.assertEqual([e.key for e in new], ['10', '10', '20', '20', '20', '30'])
        self.assertEqual(new[0].pointer, 1)  # the run's 10
        self.assertEqual(new[2].pointer, 2)  # the run's 20

    def test_everything_deleted_leaves_an_empty_table(self):
        rig = rig_for(self, TEXT)
        check = Checked(self, rig)
        rig.change(rows('BBBB', 'AAAA'))
        check.sort()
        rig.change(ops=[('A', 'CCCC', ['C']), ('D', 1), ('D', 2), ('D', 3)])
        self.assertEqual(check.sort(), [])
        self.assertEqual(rig.counters(), (2000, 0, 0, 0))

    def test_an_empty_table(self):
        rig = rig_for(self, NUM6)
        Checked(self, rig).sort()
        self.assertEqual(rig.pointer_file(), pointer_file(5000, 0))

    def test_every_key_array_sorts_by_value(self):
        for table, keys in ((NUM4, (9, 10, -3, 9999, 0, -9999, 2)),
                            (NUM6, (999999, 10, -3, 5, -99999, 100)),
                            (NUM8, (99999999, 10, -3, 12345678, -9999999, 2)),
                            (TEXT, ('ZZ', 'AB', 'A', 'ABC', 'B', 'AA'))):
            with self.subTest(key=table.fields[0][1]):
                rig = rig_for(self, table)
                check = Checked(self, rig)
                rig.change(rows(*keys[:3]))
                check.sort()
                rig.change(ops=[('A', k, ['K%d' % i]) for i, k in enumerate(keys[3:])] +
                           [('D', 2)])
                new = check.sort()
                values = [sortrig.key_value(table, e.key) for e in new]
                self.assertEqual(values, sorted(values))
                self.assertEqual(len(new), len(keys) - 1)

    def test_more_than_200_negative_keys(self):
        rig = rig_for(self, NUM6)
        check = Checked(self, rig)
        keys = list(range(-1, -251, -1))
        random.Random(5).shuffle(keys)
        rig.change(rows(*keys[:150]))
        check.sort()
        rig.change(rows(*keys[150:]))
        check.sort()
        rig.change(ops=[])
        new = check.sort()  # all 250 negative keys are in order now
        self.assertEqual([int(e.key) for e in new], list(range(-250, 0)))
        rig.change(rows(-1000, 7, 0, -5))
        new = check.sort()
        self.assertEqual([int(e.key) for e in new][:2], [-1000, -250])
        self.assertEqual([int(e.key) for e in new][-4:], [-2, -1, 0, 7])


class SortFailureTest(unittest.TestCase):
    """Errors end on the end screen with their number and line."""

    def end_screen_after(self, rig):
        with BasicRunner(drives=rig.drives) as basic:
            rig.start_sort(basic)
            text = basic.row(11).strip()
            basic.send_keys('e')
            basic.wait_end()
        return text

    def test_more_than_200_out_of_order_is_error_9(self):
        rig = rig_for(self, NUM4)
        rig.change(rows(*([5000] + list(range(1, 202)))))
        pnt = rig.pointer_file()
        self.assertEqual(self.end_screen_after(rig),
                         'Program: STOCK-S.BAS Terminated. Status: 0009 At Line Number: 00150.')
        self.assertEqual(rig.pointer_file(), pnt)  # written only at a normal end

    def test_more_than_200_deleted_is_error_9(self):
        rig = rig_for(self, NUM4)
        rig.change(rows(*range(1, 202)))
        rig.change(deletions=range(1, 202))
        self.assertEqual(self.end_screen_after(rig),
                         'Program: STOCK-S.BAS Terminated. Status: 0009 At Line Number: 00080.')

    def test_a_missing_hand_over_file_is_error_53(self):
        rig = rig_for(self, TEXT)
        rig.change(rows('BB', 'AA'))
        os.remove(rig.path('A', 'STOCK.SYS'))
        self.assertEqual(self.end_screen_after(rig),
                         'Program: STOCK-S.BAS Terminated. Status: 0053 At Line Number: 00040.')


class EndScreenTest(unittest.TestCase):
    """The progress display, the end screen and its choices."""

    def test_progress_display(self):
        rig = rig_for(self, TEXT)
        rig.change(rows('AAAA', 'CCCC', 'DDDD', 'FFFF', 'GGGG'))
        rig.change(ops=[('A', 'BBBB', ['B']), ('D', 3), ('A', 'ZZZZ', ['Z'])])
        lines = rig.read('A', 'STOCK-S.BAS').decode('cp437').split('\r\n')
        end = [l for l in lines if l.startswith('520 ')][0]
        rig.write('A', 'STOCK-S.BAS', ''.join(l + '\r\n' for l in tablegen.program(
            lines[:-1], ['520 WHILE INKEY$="":WEND:GOTO 521', '521 ' + end[4:]])))
        with BasicRunner(drives=rig.drives) as b:
            b.run('A:STOCK-S.BAS')
            b.wait_for_input(timeout=30)
            sortrig.check_progress_display(self, b, {
                3: '  Program Name: STOCK-S.BAS ... Data-File Name: STOCK.DAT',
                5: '  Data-File Logical Record Length: 10 Characters.',
                7: '  Loading:    7 Sort Key(s) -> [   7]',
                9: '  Deleted Key(s)/Pointer(s) -> [   1]',
                11: '  Re-Sequencing Key Pointer(s).',
                13: '  Sorting Non-Sequenced Key(s).',
                15: '  Sort Completed.',
                17: '  Writing Output Index File -> [   6]',
            }, {3: 15, 5: 11, 7: 10, 9: 14, 11: 15, 13: 11, 15: 10, 17: 12})
            b.send_keys('x')
            b.wait_for_text('(E)xit -')
            b.send_keys('e')
            b.wait_end()

    def sorted_rig(self):
        rig = rig_for(self, TEXT)
        rig.change(rows('BB', 'AA'))
        return rig

    def test_end_screen_and_exit(self):
        rig = self.sorted_rig()
        with BasicRunner(drives=rig.drives) as b:
            rig.start_sort(b)
            self.assertEqual(b.row(7)[27:48], '( Conditional Abort )')
            self.assertEqual(b.cell(7, 28)[1] & 15, 14)
            x = int((20 - len('STOCK-S.BAS')) / 2.0 + 0.5)
            self.assertEqual(b.row(11)[x - 1:].rstrip(), 'Program: STOCK-S.BAS Terminated. '
                             'Status: 0000 At Line Number: 00000.')
            self.assertEqual(b.row(14)[x - 1:].rstrip(),
                             'Enter Desired Option ... (R)e-Run, (P)roceed or (E)xit -')
            self.assertEqual([b.cell(14, c)[1] & 15 for c in (x, x + 25, x + 35, x + 48)],
                             [10, 11, 14, 12])
            self.assertTrue(tablegen.cursor_shown(b))
            b.send_keys('x')  # any other key: the end screen again
            b.wait_for_text('(E)xit -')
            b.wait_for_input()
            b.send_keys('e')
            self.assertEqual(b.wait_end().status, 'end')
            self.assertEqual(''.join(b.rows()).strip(), '')

    def test_rerun_starts_the_data_entry_program(self):
        rig = self.sorted_rig()
        with BasicRunner(drives=rig.drives) as b:
            rig.start_sort(b)
            b.send_keys('r')
            self.assertEqual(b.wait_end().status, 'end')
            b.wait_for_text('STOCK RAN')

    def test_proceed_runs_hello_and_ends_when_it_is_missing(self):
        for present in (True, False):
            with self.subTest(hello=present):
                rig = self.sorted_rig()
                if present:
                    rig.write('A', 'HELLO.BAS', '10 PRINT "HELLO RAN"\r\n')
                with BasicRunner(drives=rig.drives) as b:
                    rig.start_sort(b)
                    b.send_keys('p')
                    self.assertEqual(b.wait_end().status, 'end')
                    if present:
                        b.wait_for_text('HELLO RAN')
                    else:
                        self.assertEqual(''.join(b.rows()).strip(), '')
                        self.assertTrue(tablegen.cursor_shown(b))


if __name__ == '__main__':
    unittest.main()
