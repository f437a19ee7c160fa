"""The key search routines of the generated N.BAS (lines 100 to 340), run
in PC-BASIC by small driver programs of their own: a key index and data
file prepared here, the routine called with GOSUB, its results written to a
file.  The lines are those GT-PASS1 writes for the table.

Run: /usr/bin/python3 -m unittest -v test_skeleton_search   (in tests/basic)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pcbharness import BasicRunner  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table, key_entry  # noqa: E402

_generated = {}


def generated(table):
    if id(table) not in _generated:
        _generated[id(table)] = tablegen.generate(table)
    return _generated[id(table)]


def data_lines(first, values):
    """DATA lines from `first` on for texts and numbers (texts are quoted)."""
    out, line, items = [], first, []
    for v in values:
        items.append('"%s"' % v if isinstance(v, str) else str(v))
        if len(items) == 8:
            out.append('{} DATA {}'.format(line, ','.join(items)))
            line, items = line + 10, []
    if items:
        out.append('{} DATA {}'.format(line, ','.join(items)))
    return out


# The results a driver writes for each call: one line, fields split by "|".
RESULT = ('PRINT #1,STR$(IM%)+"|"+STR$(RP%)+"|"+STR$(LRN%)+"|"+STR$(RG%)+"|"+H$(1)+"|"'
          '+H$(2)')


class SearchRig(object):
    """A table in B:, the generated lines, and a driver from line 60000 on.

    rows: [(pointer, key, data record text)] in key-index order; m0 the
    sorted part; added: the keys of this run's additions (the key array).
    """

    def __init__(self, test, table, rows, m0, added=()):
        self.test, self.table, self.rows, self.m0, self.added = test, table, rows, m0, added
        self.basic = BasicRunner()
        test.addCleanup(self.basic.close)
        b = self.basic
        kw = table.key_width
        b.write_file('B', 'T.KEY', b''.join(key_entry(p, k, kw) for p, k, _ in rows))
        records = [d.ljust(table.data_width)[:table.data_width] for _, _, d in rows]
        b.write_file('B', 'T.DAT', ''.join(records))
        gen = generated(table)
        self.lines = dict(gen.lines)
        self.lines[20] = gen.lines[20].replace('GOTO 2000', 'GOTO 60000')
        self.keys = gen.lines[10].split('),')[6]  # the key array in the DIM, e.g. "K$(200"
        self.keys = self.keys[:self.keys.index('(')]

    def setup_lines(self):
        t = self.table
        starts = t.starts()
        lines = [
            '60000 KB%={}:FB%={}:RESTORE 60500'.format(t.key_width, t.data_width),
            '60010 OPEN "B:T.KEY" AS #2 LEN={}:FIELD #2,5 AS PTR$,{} AS K0$'.format(
                t.key_width + 5, t.key_width),
            '60020 OPEN "B:T.DAT" AS #3 LEN={}:OPEN "A:OUT.TXT" FOR OUTPUT AS #1'.format(
                t.data_width),
            '60030 FOR I=1 TO MX%:FE%(I)=VAL(MID$("{}",I*4-3,4)):FL%(I)=VAL(MID$("{}",I*4-3,4))'
            ':NEXT'.format(''.join('%4d' % v for v in starts),
                           ''.join('%4d' % v for v in t.widths)),
            '60040 M0%={}:NU%={}:TB%={}:M9%=-1'.format(self.m0, len(self.rows), len(self.added)),
            '60050 FOR I=1 TO TB%:READ Q$:{}(I)={}:NEXT'.format(
                self.keys, 'Q$' if self.keys == 'K$' else 'VAL(Q$)'),
        ]
        return lines + data_lines(60500, list(self.added) or ['-'])

    def run(self, driver, data=()):
        prog = tablegen.program(self.lines, self.setup_lines(), driver,
                                data_lines(61000, list(data) or ['-']))
        self.basic.write_program('A', 'T.BAS', prog)
        self.basic.run('A:T.BAS')

    def results(self):
        self.basic.wait_end()
        text = self.basic.read_file('A', 'OUT.TXT').decode('cp437')
        rows = [l.split('|') for l in text.split('\r\n') if l and l != '\x1a']
        return [[f.strip() for f in r[:4]] + r[4:] for r in rows]


def exact_driver(count):
    """Reads `count` key inputs and searches each with GOSUB 100."""
    return ['60100 RESTORE 61000:FOR C=1 TO {}:READ F$(1):IM%=0:RP%=0:LRN%=0:RG%=0:'
            'H$(1)="":H$(2)="":GOSUB 100:{}:NEXT:CLOSE:END'.format(count, RESULT)]


TEXT = Table([('CODE', 'XXXX'), ('NAME', 'XXXXXXXX'), ('QTY', '###')])


def found(entry, key, name, pointer=None):
    """The results of a row found at `entry`, its pointer the same."""
    pointer = pointer or entry
    return ['-1', str(entry), str(pointer), str(entry), key.ljust(4), name.ljust(8)]


NOT_FOUND = ['0', '0', '0', '0', '', '']


class ExactKeySearchTest(unittest.TestCase):
    """GOSUB 100: bisection over the sorted part, then the additions."""

    SORTED = [(1, 'AAAA', 'ANT'), (2, 'CCCC', 'CAT'), (3, 'EEEE', 'EMU'), (4, 'GGGG', 'GNU'),
              (5, 'JJJJ', 'JAY'), (6, 'LLLL', 'LAMB')]

    def search(self, table, rows, m0, added, inputs):
        rig = SearchRig(self, table, rows, m0, added)
        rig.run(exact_driver(len(inputs)), inputs)
        return rig.results()

    def test_every_sorted_key_is_found_in_odd_and_even_sorted_parts(self):
        for m0 in (5, 6, 1, 2):
            with self.subTest(sorted_part=m0):
                rows = self.SORTED[:m0]
                inputs = [k for _, k, _ in rows] + ['A', 'BBBB', 'DDDD', 'KKKK', 'ZZZZ', '0000']
                expected = [found(p, k, d) for p, k, d in rows] + [NOT_FOUND] * 6
                results = self.search(TEXT, rows, m0, (), inputs)
                # an input shorter than the key is blank-filled; not found here
                self.assertEqual(results, expected)

    def test_additions_of_this_run_and_a_key_deleted_then_added_again(self):
        rows = [(1, 'AAAA', 'ANT'), (2, 'CCCC', 'CAT'), (10003, 'EEEE', 'OLD EMU'),
                (4, 'GGGG', 'GNU'), (5, 'JJJJ', 'JAY'),
                (6, 'BBBB', 'BEE'), (7, 'ZZZZ', 'ZEBU'), (8, 'EEEE', 'NEW EMU')]
        results = self.search(TEXT, rows, 5, ('BBBB', 'ZZZZ', 'EEEE'),
                              ['BBBB', 'ZZZZ', 'EEEE', 'GGGG', 'YYYY'])
        self.assertEqual(results, [found(6, 'BBBB', 'BEE'), found(7, 'ZZZZ', 'ZEBU'),
                                   found(8, 'EEEE', 'NEW EMU'), found(4, 'GGGG', 'GNU'),
                                   NOT_FOUND])

    def test_an_empty_table_finds_nothing(self):
        self.assertEqual(self.search(TEXT, [], 0, (), ['AAAA']), [NOT_FOUND])

    def test_only_additions(self):
        rows = [(1, 'KKKK', 'KIWI'), (2, 'BBBB', 'BEE')]
        self.assertEqual(self.search(TEXT, rows, 0, ('KKKK', 'BBBB'), ['BBBB', 'KKKK', 'CCCC']),
                         [found(2, 'BBBB', 'BEE'), found(1, 'KKKK', 'KIWI'), NOT_FOUND])

    def test_numeric_keys_compare_by_value(self):
        # K (single precision), K% and K#, with keys stored as digit texts
        for image in ('#####', '####', '#########'):
            with self.subTest(key=image):
                table = Table([('PART', image), ('NAME', 'XXXXXXXX'), ('QTY', '###')])
                rows = [(1, '-3', 'MINUS'), (2, '7', 'SEVEN'), (3, '9', 'NINE'), (4, '10', 'TEN'),
                        (5, '1250', 'MANY'), (6, '42', 'ADDED')]
                results = self.search(table, rows, 5, ('42',),
                                      ['007', '9', '10', '-3', '1250', '42', '8', '0'])
                kt = lambda k: k.ljust(len(image))
                self.assertEqual([r[:3] for r in results],
                                 [['-1', '2', '2'], ['-1', '3', '3'], ['-1', '4', '4'],
                                  ['-1', '1', '1'], ['-1', '5', '5'], ['-1', '6', '6'],
                                  ['0', '0', '0'], ['0', '0', '0']])
                # H$(1) is the key text of the value: no leading blank, sign kept
                self.assertEqual([r[4] for r in results[:6]],
                                 [kt('7'), kt('9'), kt('10'), kt('-3'), kt('1250'), kt('42')])

    def test_esc_waiting_abandons_the_bisection(self):
        rig = SearchRig(self, TEXT, self.SORTED, 6)
        rig.run(['60100 WHILE INKEY$="":WEND:F$(1)="LLLL":GOSUB 100:' + RESULT,
                 '60110 F$(1)="LLLL":GOSUB 100:' + RESULT + ':CLOSE:END'])
        rig.basic.send_keys('x{Esc}', wait=False)
        results = rig.results()
        self.assertEqual(results[0][0], '0')
        self.assertEqual(results[1], found(6, 'LLLL', 'LAMB'))


def scan_driver(key_input, values, ff, ft, limit=50):
    """Calls the search from the closing block's point of view: GOSUB 100
    for a key input that is not "*", else GOSUB 250; then again with F7%
    set while it finds rows."""
    sets = ''.join('F$({})="{}":'.format(i, v) for i, v in values.items())
    call = 'GOSUB 250' if key_input == '*' else 'GOSUB 100'
    return [
        '60100 F$(1)="{}":{}FF%={}:FT%={}:SB%=FE%(FF%)-KB%:VO%=0:V3%=0:F7%=0:C=0'.format(
            key_input, sets, ff, ft),
        '60110 {}:C=C+1:IF IM% THEN {}:F7%=-1:IF C<{} THEN 60110'.format(call, RESULT, limit),
        '60120 PRINT #1,"END"+STR$(RB%):CLOSE:END',
    ]


FIVE = Table([('CODE', 'XXXX'), ('F2', 'XXXXXX'), ('F3', 'XXXXXX'), ('F4', 'XXXXXX'),
              ('F5', 'XXXXXX')])


class KeyScanTest(unittest.TestCase):
    """GOSUB 250 (and 100 with "~"): key scan and field search."""

    ROWS = [(1, 'A12B', 'RED   SMALL ALPHA BOX   '),
            (2, 'B2C3', 'BLUE  LARGE BETA  CRATE '),
            (10003, 'C12D', 'RED   LARGE GAMMA BOX   '),
            (4, 'D312', 'GREEN SMALL DELTA BAG   '),
            (5, 'E999', 'RED   LARGE EPSI  BOXES '),
            (6, 'F120', 'BLUE  SMALL ZETA  BOX   ')]

    def scan(self, key_input, values, ff, ft, rows=None, m0=6):
        rig = SearchRig(self, FIVE, rows or self.ROWS, m0)
        rig.run(scan_driver(key_input, values, ff, ft))
        results = rig.results()
        return [int(r[1]) for r in results[:-1]], results[-1][0]

    def test_key_contains_visits_matching_rows_in_key_index_order(self):
        # entry 3 holds 12 too but is deleted
        self.assertEqual(self.scan('~12', {}, 0, 0), ([1, 4, 6], 'END 7'))

    def test_star_visits_every_row_not_deleted(self):
        self.assertEqual(self.scan('*', {}, 0, 0), ([1, 2, 4, 5, 6], 'END 7'))

    def test_a_field_starts_with_its_value_or_contains_it_after_a_tilde(self):
        self.assertEqual(self.scan('*', {2: 'RED'}, 2, 2)[0], [1, 5])
        self.assertEqual(self.scan('*', {2: 'R'}, 2, 2)[0], [1, 5])  # GREEN starts with G
        self.assertEqual(self.scan('*', {2: '~R'}, 2, 2)[0], [1, 4, 5])
        self.assertEqual(self.scan('*', {5: '~OX'}, 5, 5)[0], [1, 5, 6])
        self.assertEqual(self.scan('*', {5: 'box'}, 5, 5)[0], [])  # exact, no case folding

    def test_fields_3_and_5_with_a_star_value_in_4_between(self):
        # field 3 is looked at through the window, field 5 on the whole
        # record; the value "*A" of field 4 is compared as text
        self.assertEqual(self.scan('*', {3: 'LARGE', 5: 'BOX'}, 3, 5)[0], [5])
        self.assertEqual(self.scan('*', {3: 'SMALL', 5: '~OX'}, 3, 5)[0], [1, 6])
        self.assertEqual(self.scan('*', {3: 'SMALL', 4: '*A', 5: 'B'}, 3, 5)[0], [])
        self.assertEqual(self.scan('*', {3: 'SMALL', 4: 'ZE', 5: 'B'}, 3, 5)[0], [6])

    def test_key_contains_with_a_field_value(self):
        self.assertEqual(self.scan('~12', {2: 'RED'}, 2, 2)[0], [1])
        self.assertEqual(self.scan('~2', {5: 'BOX'}, 5, 5)[0], [1, 6])

    def test_esc_ends_a_long_scan(self):
        rows = [(i, 'K%03d' % i, 'NOTHING') for i in range(1, 301)]
        rig = SearchRig(self, FIVE, rows, 300)
        rig.run(['60090 WHILE INKEY$="":WEND'] + scan_driver('*', {2: 'MATCH'}, 2, 2))
        rig.basic.send_keys('x{Esc}', wait=False)
        results = rig.results()
        self.assertEqual(len(results), 1)
        self.assertLess(int(results[0][0].split()[1]), 300)


if __name__ == '__main__':
    unittest.main()
