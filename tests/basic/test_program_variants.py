"""Generated programs of differing tables, one scripted run each: create
the table with its maximum, add two rows, find one, leave and compare the
files (and, where it differs, the screen, the printout or the sort).

Run: /usr/bin/python3 -m unittest -v test_program_variants   (in tests/basic)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from programrig import ProgramRig, record, key_index, exit_pointers, MENU  # noqa: E402
from tablegen import Table  # noqa: E402

TEXT_FIELDS = [('CODE', 'XXXX'), ('NAME', 'X' * 10), ('QTY', '###')]
WIDE = [('K', 'XXXX')] + [('F%d' % i, 'X' * 70) for i in range(2, 10)]       # 564 bytes
WIDER = [('K', 'XXXX')] + [('F%d' % i, 'X' * 70) for i in range(2, 17)]      # 1054 bytes


def wide_row(key, last):
    n = len(WIDE if last.startswith('W') else WIDER)
    return (key,) + tuple('V%d' % i for i in range(2, n)) + (last,)


class Variant(object):
    """table; typed: two rows as typed; stored: (key text, values 2..n) as
    they must be on disk; maximum; find: a key to find exactly; scan: search
    values that must find the second row by a field search."""

    def __init__(self, name, table, typed, stored, maximum, find=None, scan=None):
        self.name, self.table, self.typed, self.stored = name, table, typed, stored
        self.maximum, self.find, self.scan = maximum, find, scan


def rows_of(typed):
    return [(r[0], r[1:]) for r in typed]


VARIANTS = [
    Variant('text key', Table(TEXT_FIELDS), [('AB12', 'WIDGET', '7'), ('AB01', 'BOLT', '')],
            [('AB12', ('WIDGET', '7')), ('AB01', ('BOLT', '0'))], 2000, find='AB01'),
    Variant('#### key', Table([('NO', '####'), ('NAME', 'XXXXXXXX')]),
            [('0042', 'A'), ('7', 'B')], [('42', ('A',)), ('7', ('B',))], 7000, find='42'),
    Variant('###### key', Table([('NO', '######'), ('NAME', 'XXXXXXXX')]),
            [('999999', 'A'), ('00100', 'B')], [('999999', ('A',)), ('100', ('B',))], 5000,
            find='100'),
    Variant('######## key', Table([('NO', '########'), ('NAME', 'XXXXXXXX')]),
            [('12345678', 'A'), ('-5', 'B')], [('12345678', ('A',)), ('-5', ('B',))], 3500,
            find='-5'),
    Variant('no heading', Table(TEXT_FIELDS, heading=''), [('K1', 'N1', '1'), ('K2', 'N2', '2')],
            [('K1', ('N1', '1')), ('K2', ('N2', '2'))], 2000, find='K2'),
    Variant('two fields', Table([('K', 'XXX'), ('V', 'XXXXX')], heading=''),
            [('A', 'ONE'), ('B', 'TWO')], [('A', ('ONE',)), ('B', ('TWO',))], 2000,
            find='B', scan=('*', 'TW')),
    Variant('record over 510', Table(WIDE), [wide_row('K1', 'WLAST1'), wide_row('K2', 'WLAST2')],
            [(r[0], r[1:]) for r in (wide_row('K1', 'WLAST1'), wide_row('K2', 'WLAST2'))],
            2000, find='K1', scan=('*',) + ('',) * 7 + ('WLAST2',)),
    Variant('record over 1020', Table(WIDER),
            [wide_row('K1', 'LAST1'), wide_row('K2', 'LAST2')],
            [(r[0], r[1:]) for r in (wide_row('K1', 'LAST1'), wide_row('K2', 'LAST2'))],
            2000, find='K2', scan=('*',) + ('',) * 14 + ('LAST2',)),
    Variant('Large model', Table(TEXT_FIELDS, large=True),
            [('ZZ', 'LAST', '9'), ('AA', 'FIRST', '1')],
            [('ZZ', ('LAST', '9')), ('AA', ('FIRST', '1'))], 9500, find='ZZ'),
]


class VariantTest(unittest.TestCase):

    def run_variant(self, v, printed=None, devices=None):
        rig = ProgramRig(self, table=v.table, timeout=20)
        b = rig.start()
        b.wait_for_text('Do You Wish to Create it ?', row=14)
        b.send_keys('y')
        b.wait_for_text("Press 'M' For Maximum -", row=16)
        b.send_keys('m{Return}')
        b.wait_for_text('The Data-File Will Contain %d Record(s).' % v.maximum, row=18)
        b.send_keys('{Return}')
        rig.menu()
        heading = v.table.heading
        self.assertEqual(b.row(1).strip(), heading)
        if devices is not None:
            before = rig.beeps
            b.send_keys('{Esc}')
            if devices:
                b.wait_for_text('(C)onfigure or (Q)uit ?', row=21)
                self.assertEqual(rig.beeps, before)
                b.send_keys('q')  # beeps and goes back to the menu
            rig.menu()
            self.assertEqual(rig.beeps, before + 1)
            self.assertEqual(b.row(21).strip(), 'Enter Desired Option ... ' + MENU)
        rig.add(*v.typed)
        if v.find:
            rig.search(v.find, *([''] * (len(v.table.fields) - 1)))
            rig.final_menu()
            self.assertEqual(rig.field(rig.key_row, rig.key_col, len(v.find)), v.find)
            b.send_keys('s')
        if v.scan:
            rig.search(*v.scan)
            rig.continue_prompt()
            key = v.stored[1][0]
            self.assertEqual(rig.field(rig.key_row, rig.key_col, len(key) + 1), key + ' ')
            b.send_keys('c')
            rig.menu()
        if printed is not None:
            rig.search('*', *([''] * (len(v.table.fields) - 1)), mode=('p', 'Print/Scan'))
            rig.menu()
        rig.menu()
        b.send_keys('q')
        b.wait_for_text("Press 'P' to Proceed -", row=11)
        b.wait_for_input()
        t = v.table
        self.assertEqual(rig.read('.KEY'), key_index(
            t, [(i, k) for i, (k, _) in enumerate(v.stored, 1)]))
        self.assertEqual(rig.read('.DAT'), b''.join(record(t, vals) for _, vals in v.stored))
        self.assertEqual(rig.read('.PNT'), exit_pointers(t, v.maximum, 2, 2, 0))
        if printed is not None:
            self.assertEqual(b.printer_output(), printed)
        return rig

    def test_variants(self):
        for v in VARIANTS:
            if v.table.large:
                continue
            with self.subTest(v.name):
                self.run_variant(v)

    def test_large_model_sorts_with_its_first_pass_sort_program(self):
        v = [v for v in VARIANTS if v.table.large][0]
        rig = self.run_variant(v)
        b = rig.basic
        b.send_keys('p')
        rig.end_screen(program='STOCK-S.BAS')
        # nothing was deleted: the entries are ordered, the data file stays
        self.assertEqual(rig.read('.KEY'), key_index(v.table, [(2, 'AA'), (1, 'ZZ')]))
        self.assertEqual(rig.read('.DAT'), record(v.table, ('LAST', '9'))
                         + record(v.table, ('FIRST', '1')))
        self.assertEqual(rig.read('.PNT')[:16], exit_pointers(v.table, 9500, 2)[:16])

    def test_printing_packed_and_one_per_line_with_a_skip_line(self):
        typed = [('AB12', 'WIDGET', '7'), ('AB01', 'BOLT', '12')]
        stored = [('AB12', ('WIDGET', '7')), ('AB01', ('BOLT', '12'))]
        # printed in key-index order: the additions are not sorted yet
        packed = b''.join(('CODE:%-4s NAME:%-10s QTY:%-3s  \r\n' % (k, n, q)).encode()
                          for k, (n, q) in stored)
        lines = b''.join(('CODE:%-4s\r\nNAME:%-10s\r\nQTY:%-3s\r\n \r\n' % (k, n, q)).encode()
                         for k, (n, q) in stored)
        for name, table, printed in (
                ('packed', Table(TEXT_FIELDS), packed),
                ('one per line, skip line', Table(TEXT_FIELDS, packed=False, skip=1), lines)):
            with self.subTest(name):
                self.run_variant(Variant(name, table, typed, stored, 2000), printed=printed)

    def test_devices_on_and_off(self):
        typed = [('A1', 'X', '1'), ('A2', 'Y', '2')]
        stored = [('A1', ('X', '1')), ('A2', ('Y', '2'))]
        for devices in (True, False):
            with self.subTest(devices=devices):
                self.run_variant(Variant('devices', Table(TEXT_FIELDS, devices=devices),
                                         typed, stored, 2000), devices=devices)


if __name__ == '__main__':
    unittest.main()
