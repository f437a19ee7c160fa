"""gt-table on tables the generated programs keep in PC-BASIC: the
data-entry program's own record routines add and delete rows (sortrig's
TableRig), the generated N-S.BAS sorts them, and gt-table, run in the
programs' folder, checks the files and exports the rows.  A sound table
checks clean at every step and exports exactly the rows entered; a sorted
table damaged afterwards gives the finding named for each damage.

Run: /usr/bin/python3 -m unittest -v test_table_tool   (in tests/basic)
(GT_TABLE names build/bin/gt-table, GT_GENERATE_HEADLESS the generator)
"""

import csv
import io
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sortrig  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table  # noqa: E402

_HERE = os.path.dirname(os.path.abspath(__file__))
GT_TABLE = os.environ.get('GT_TABLE') or os.path.join(_HERE, '..', '..', 'build', 'bin',
                                                       'gt-table')

STOCK = Table([('PART', '######'), ('NAME', 'XXXX'), ('PRICE', '####.##')])
# (what, table, rows added in a first run as (key, values), in that order)
KINDS = [
    ('numeric key', STOCK,
     [('500', ['BOLT', '0.25']), ('7', ['NUT', '12.50']), ('1250', ['éCROU', '-3.00']),
      ('42', ['PIN', '1.00']), ('9', ['CAP', '999.99'])]),
    ('text key', Table([('CODE', 'XXXX'), ('NAME', 'AAAAAAAA'), ('QTY', '###')]),
     [('b2', ['BETA', '5']), ('A1', ['ALPHA', '12']), ('a1', ['LOWER', '-1']),
      ('B10', ['TEN', '100']), ('ZZ', ['LAST', '0'])]),
    ('two FIELD lines', Table([('K', 'XXX')] + [('F%d' % f, 'XX') for f in range(2, 16)]),
     [('K3', ['C%d' % f for f in range(14)]), ('K1', ['A%d' % f for f in range(14)]),
      ('K2', ['B']), ('K0', []), ('K9', ['Z9'] * 14)]),
    ('record above 1020 bytes, Large model',
     Table([('NO', '####')] + [('F%d' % f, 'X' * 76) for f in range(2, 16)] +
           [('AMT', '#####.##')], large=True),
     [('30', ['THIRTY' * 12, 'X'] + [''] * 12 + ['30.00']), ('4', ['FOUR'] + [''] * 13 + ['4.40']),
      ('200', ['TWO HUNDRED'] + [''] * 13 + ['-200.00']), ('1', ['ONE'] + [''] * 13 + ['1.00']),
      ('77', [''] * 14 + ['77.77'])]),
]


def tool(rig, *args):
    """gt-table run in the folder of N.BAS, N.TPM and N.CFG (drive A:)."""
    run = subprocess.run([GT_TABLE] + list(args), cwd=rig.drives['A'], capture_output=True)
    return run.returncode, run.stdout.decode('utf-8'), run.stderr.decode('utf-8')


def make_rig(test, table, config=True):
    """A TableRig whose A: holds the generated N.BAS and N.TPM, the drive
    map pointing B: at the table's folder, and with `config` the N.CFG the
    program writes when it is left (else the program's development drive B:
    is taken from N.BAS)."""
    gen = tablegen.generate(table, stop_after='list')
    gen.lines = {int(line.split(' ', 1)[0]): line for line in gen.bas}  # the rig's driver base
    rig = sortrig.TableRig(test, table, generated=gen)
    name = table.name
    rig.write('A', name + '.BAS', ''.join(line + '\r\n' for line in gen.bas))
    rig.write('A', name + '.TPM', gen.tpm)
    rig.write('A', 'DRIVES.CFG', 'B: ../B\r\n')
    if config:
        rig.write('A', name + '.CFG', 'B:')
    return rig


def key_order(table, key):
    return int(key) if table.key_type == 0 else key.ljust(table.key_width)


def csv_rows(text):
    return list(csv.reader(io.StringIO(text, newline='')))


def expected(table, rows, statuses=None):
    """The CSV rows of (key, values): the header, then each row's key text
    and values without padding (and the status with --all)."""
    # the label is the screen line's text before its marker, "Field n" without one
    labels = [text[:text.index('>' if f == 1 else '?')].strip() or 'Field %d' % f
              for f, (_, text) in enumerate(table.lines, 1)]
    out = [labels + (['Status'] if statuses else [])]
    for i, (key, values) in enumerate(rows):
        values = list(values) + [''] * (len(table.fields) - 1 - len(values))
        cells = [sortrig.key_text(table, key)] + [
            v[:w].rstrip(' ') for v, w in zip(values, table.widths[1:])]
        out.append(cells + ([statuses[i]] if statuses else []))
    return out


class SoundTableTest(unittest.TestCase):

    def assert_clean(self, rig):
        status, out, err = tool(rig, 'check', rig.table.name)
        self.assertEqual((status, out, err), (0, '', ''))

    def assert_exports(self, rig, rows):
        status, out, err = tool(rig, 'export', rig.table.name)
        self.assertEqual((status, err), (0, ''))
        self.assertTrue(out.endswith('\r\n'))
        self.assertEqual(csv_rows(out), expected(
            rig.table, sorted(rows, key=lambda r: key_order(rig.table, r[0]))))

    def test_each_kind_checks_clean_and_exports_the_rows_entered(self):
        for what, table, rows in KINDS:
            with self.subTest(what):
                rig = make_rig(self, table)
                rig.change(additions=rows)
                self.assert_clean(rig)  # added, not sorted yet
                self.assert_exports(rig, rows)
                rig.change(deletions=[2, 5])  # marked in the index only
                self.assert_clean(rig)
                live = [rows[0], rows[2], rows[3]]
                self.assert_exports(rig, live)
                status, out, _ = tool(rig, 'export', table.name, '--all')
                self.assertEqual(status, 0)
                self.assertEqual(csv_rows(out), expected(
                    table, rows, ['unsorted', 'deleted', 'unsorted', 'unsorted', 'deleted']))
                rig.sort()
                self.assert_clean(rig)
                self.assert_exports(rig, live)
                rig.change(additions=[('3' if table.key_type == 0 else 'AA', rows[0][1])])
                self.assert_clean(rig)
                status, out, _ = tool(rig, 'export', table.name, '--all')
                self.assertEqual([r[-1] for r in csv_rows(out)[1:]],
                                 ['sorted'] * 3 + ['unsorted'])

    def test_without_a_configuration_file_the_development_drive_is_used(self):
        rig = make_rig(self, STOCK, config=False)
        rig.change(additions=KINDS[0][2])
        self.assert_clean(rig)
        self.assert_exports(rig, KINDS[0][2])


def put_entry(data, e, pointer=None, key=None, width=6):
    """The key index with entry e's pointer or key replaced."""
    size = width + 5
    old = data[(e - 1) * size:e * size]
    new = (('%5d' % pointer).encode() if pointer is not None else old[:5]) + (
        key.ljust(width).encode() if key is not None else old[5:])
    return data[:(e - 1) * size] + new + data[e * size:]


def swap_entries(data, a, b, width=6):
    size = width + 5
    ea, eb = data[(a - 1) * size:a * size], data[(b - 1) * size:b * size]
    return put_entry(put_entry(data, a, int(eb[:5]), eb[5:].decode()), b, int(ea[:5]),
                     ea[5:].decode())


def counters(ms, nu, t5, d0, recl=17, kb=6):
    return b''.join(b'%4d' % v for v in (ms, nu, t5, d0)) + b'%5d%5d' % (recl, kb)


# (finding, file, damage: bytes -> bytes) on STOCK sorted with 5 rows
DAMAGE = [
    ('index-truncated', 'KEY', lambda d: d[:3 * 11]),
    ('record-length', 'KEY', lambda d: d + b'1234'),
    ('pointer-beyond-data', 'KEY', lambda d: put_entry(d, 4, pointer=6)),
    ('pointer-out-of-range', 'KEY', lambda d: put_entry(d, 4, pointer=0)),
    ('shared-record', 'KEY', lambda d: put_entry(d, 4, pointer=int(d[:5]))),
    ('out-of-order', 'KEY', lambda d: swap_entries(d, 2, 4)),
    ('duplicate-key', 'KEY', lambda d: put_entry(d, 2, key='7')),
    ('deletion-count', 'PNT', lambda d: counters(5000, 5, 0, 1)),
    ('additions-over-limit', 'PNT', lambda d: counters(5000, 5, 201, 0)),
    ('counter-range', 'PNT', lambda d: counters(4, 5, 0, 0)),
    ('record-length', 'PNT', lambda d: counters(5000, 5, 0, 0, recl=18)),
    ('counter-unreadable', 'PNT', lambda d: b'5000   X   0   0'),
    ('numeric-field', 'DAT', lambda d: d[:4] + b'1x.00  ' + d[11:]),
]


class DamageTest(unittest.TestCase):

    def test_each_damage_gives_the_finding_named_for_it(self):
        rig = make_rig(self, STOCK)
        rig.change(additions=KINDS[0][2])
        rig.sort()
        self.assertEqual(tool(rig, 'check', 'STOCK')[0], 0)
        sound = {ext: rig.read('B', 'STOCK.' + ext) for ext in ('KEY', 'PNT', 'DAT')}
        self.assertEqual(sound['PNT'], counters(5000, 5, 0, 0))
        for kind, ext, damage in DAMAGE:
            with self.subTest(kind, file=ext):
                rig.write('B', 'STOCK.' + ext, damage(sound[ext]))
                status, out, err = tool(rig, 'check', 'STOCK')
                rig.write('B', 'STOCK.' + ext, sound[ext])
                self.assertEqual((status, err), (1, ''))
                lines = out.splitlines()
                self.assertEqual({line.split(':')[0] for line in lines}, {kind}, out)
        # the files are read only
        self.assertEqual({ext: rig.read('B', 'STOCK.' + ext) for ext in sound}, sound)

    def test_export_leaves_out_a_row_whose_record_is_missing(self):
        rig = make_rig(self, STOCK)
        rig.change(additions=KINDS[0][2])
        rig.sort()
        index = rig.read('B', 'STOCK.KEY')
        rig.write('B', 'STOCK.KEY', put_entry(index, 2, pointer=9))
        status, out, err = tool(rig, 'export', 'STOCK')
        self.assertEqual(status, 1)
        self.assertEqual(len(csv_rows(out)), 5)  # the header and 4 rows
        self.assertEqual(err.count('\n'), 1)
        self.assertIn('entry 2', err)


class ArgumentsTest(unittest.TestCase):

    def test_bad_arguments_and_missing_files_give_one_line_and_status_2(self):
        rig = make_rig(self, STOCK)
        for args in ([], ['check'], ['export', 'STOCK', '--everything'], ['check', 'NOSUCH']):
            with self.subTest(args=args):
                status, out, err = tool(rig, *args)
                self.assertEqual((status, out), (2, ''))
                self.assertEqual(err.count('\n'), 1, err)
                self.assertTrue(err.startswith('gt-table: '), err)
        os.remove(rig.path('B', 'STOCK.DAT'))
        status, _, err = tool(rig, 'check', 'STOCK')
        self.assertEqual((status, err), (2, 'gt-table: B:STOCK.DAT: not found\n'))


if __name__ == '__main__':
    unittest.main()
