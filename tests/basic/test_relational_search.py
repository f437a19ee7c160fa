"""The relational search of the generated N.BAS in PC-BASIC: the condition
parser (GOSUB 1630) on a table of inputs, the relational scan reached
through the generated input screen with the input entry fed from DATA,
and the whole program driven key by key (search choice, input screen on
two pages, Continue, Print, Stop, Print/Scan, Esc during a scan).

Run: /usr/bin/python3 -m unittest -v test_relational_search   (in tests/basic)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pcbharness import BasicRunner  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table, key_entry, pointer_file  # noqa: E402
from programrig import FINAL_MENU as FOUND, ProgramRig  # noqa: E402
from test_skeleton_search import data_lines  # noqa: E402

_generated = {}


def generated(table):
    if id(table) not in _generated:
        _generated[id(table)] = tablegen.generate(table, stop_after='pass2')
    return _generated[id(table)]


# Field 2 text of width 10, field 3 numeric, field 4 a date of 8, field 5
# a date of 6 characters.
PARSE = [('CODE', 'XXXX'), ('NAME', 'X' * 10), ('QTY', '####'), ('DATE', 'X' * 8),
         ('DAY', 'XXXXXX')]
PLAIN = Table(PARSE, relational=True)
AMERICAN = Table(PARSE, relational=True, dates=True)
EUROPEAN = Table(PARSE, relational=True, dates=True, european=True)

REFUSED = 'refused'


class Rig(object):
    """The generated lines of a relational table with a driver from 60000:
    the key index and data file of `rows` [(pointer, key, data text)] on B:,
    the field tables loaded (GOSUB 30400), #1 the results file A:OUT.TXT."""

    def __init__(self, test, table, rows=(), replace=None):
        self.table = table
        self.basic = BasicRunner(timeout=30)
        test.addCleanup(self.basic.close)
        kw, dw = table.key_width, table.data_width
        self.basic.write_file('B', 'T.KEY', b''.join(key_entry(p, k, kw) for p, k, _ in rows))
        self.basic.write_file('B', 'T.DAT', ''.join(d.ljust(dw)[:dw] for _, _, d in rows)
                              .encode('cp437'))
        gen = generated(table)
        self.lines = dict(gen.lines)
        # the constants of lines 20 and 2020, then the driver
        self.lines[20] = gen.lines[20].replace('GOTO 2000', 'GOTO 2020')
        self.lines[2030] = '2030 GOTO 60000'
        self.lines.update(replace or {})
        # what line 25000 sets after clearing the conditions (the date mark)
        self.marks = gen.lines[25000].split(':NEXT', 1)[1]
        self.setup = [
            '60000 KB%={}:FB%={}:GOSUB 30400{}:MT$="Search"'.format(kw, dw, self.marks),
            '60010 OPEN "B:T.KEY" AS #2 LEN={}:FIELD #2,5 AS PTR$,{} AS K0$'.format(kw + 5, kw),
            '60020 OPEN "B:T.DAT" AS #3 LEN={}:OPEN "A:OUT.TXT" FOR OUTPUT AS #1'.format(dw),
            '60030 MS%=100:M0%={0}:NU%={0}:M9%=-1:RESTORE 61000:GOTO 60100'.format(len(rows)),
        ]

    def run(self, driver, data):
        prog = tablegen.program(self.lines, self.setup, driver, data_lines(61000, data))
        self.basic.write_program('A', 'T.BAS', prog)
        self.basic.run('A:T.BAS')
        self.basic.wait_end()
        text = self.basic.read_file('A', 'OUT.TXT').decode('cp437')
        return [l for l in text.split('\r\n') if l and l != '\x1a']


def parse(test, table, cases):
    """Each (input, field) through GOSUB 1630: IRC%, JP% and both slots."""
    slot = 'STR$(OP%(F,{0}))+"|"+FC$(F,{0})+"|"+STR$(FC#(F,{0}))'
    driver = ['60100 READ AX$:IF AX$="/" THEN CLOSE:END ELSE READ F:IN%=F:JP%=0:GOSUB 1630:'
              'PRINT #1,STR$(IRC%)+"|"+STR$(JP%)+"|"+' + slot.format(0) + '+"|"+' +
              slot.format(1) + ':GOTO 60100']
    data = []
    for text, field, _ in cases:
        data += [text, field]
    out = Rig(test, table).run(driver, data + ['/'])
    results = []
    for line in out:
        irc, jp, c0, t0, n0, c1, t1, n1 = line.split('|')
        if int(irc):
            results.append(REFUSED)
            continue
        slots = []
        for code, text, number in ((c0, t0, n0), (c1, t1, n1)):
            if int(code):
                slots.append((int(code), text if text else float(number)))
        results.append((int(jp), slots))
    return results


# (input, field, expected): (JP%, [(code, text or number)]) or REFUSED.
CASES = [
    ('>100', 3, (0, [(3, 100.0)])),
    ('&<=500', 3, (0, [(5, 500.0)])),
    ('>=100&<200', 3, (0, [(6, 100.0), (2, 200.0)])),
    ('|=0', 3, (0, [(-4, 0.0)])),
    ('5|7', 3, (0, [(4, 5.0), (-4, 7.0)])),
    ('|5&7', 3, (0, [(-4, 5.0), (4, 7.0)])),
    ('-2.5', 3, (0, [(4, -2.5)])),
    ('7^', 3, (1, [(4, 7.0)])),
    ('~12', 3, (0, [(1, '12')])),
    ('<5', 3, (0, [(2, 5.0)])), ('>5', 3, (0, [(3, 5.0)])), ('=5', 3, (0, [(4, 5.0)])),
    ('<=5', 3, (0, [(5, 5.0)])), ('>=5', 3, (0, [(6, 5.0)])), ('<>5', 3, (0, [(7, 5.0)])),
    ('=<5', 3, (0, [(5, 5.0)])), ('=>5', 3, (0, [(6, 5.0)])), ('><5', 3, (0, [(7, 5.0)])),
    ('~SMITH', 2, (0, [(1, 'SMITH')])),
    ('|~AB', 2, (0, [(-1, 'AB')])),
    ('<>X^', 2, (1, [(7, 'X' + ' ' * 9)])),
    ('SMITH', 2, (0, [(4, 'SMITH     ')])),
    ('>=B&<D', 2, (0, [(6, 'B' + ' ' * 9), (2, 'D' + ' ' * 9)])),
    ('ABCDEFGHIJ', 2, (0, [(4, 'ABCDEFGHIJ')])),
    ('', 2, (0, [])),
    ('^', 2, (1, [])),
    # refused: an operator alone, a joiner with nothing after it, two inner
    # joiners, a text longer than the field, a number out of range
    ('>', 3, REFUSED), ('<=', 2, REFUSED), ('&', 3, REFUSED), ('5&', 3, REFUSED),
    ('5|', 2, REFUSED), ('1&2&3', 3, REFUSED), ('&1&2&3', 3, REFUSED), ('>&', 3, REFUSED),
    ('ABCDEFGHIJK', 2, REFUSED), ('~ABCDEFGHIJK', 2, REFUSED), ('1E40', 3, REFUSED),
    ('<1D400', 3, REFUSED),
]

# The date values, the same in either order once converted.
DATE_CASES = [
    ('%{12/31/85}', 4, (0, [(19, '851231')])),
    ('>%{01/02/86}&<%{03/04/86}', 4, (0, [(18, '860102'), (17, '860304')])),
    ('~%{12/31/85}', 4, (0, [(16, '851231')])),
    ('|<=%{063085}', 5, (0, [(-20, '850630')])),
    ('%{12-31-85}^', 4, (1, [(19, '851231')])),
    ('%{13/01/85}', 4, REFUSED), ('%{12/32/85}', 4, REFUSED), ('%{00/10/85}', 4, REFUSED),
    ('%{12/31}', 4, REFUSED), ('%{123185}', 4, REFUSED), ('%{12/31/85}', 5, REFUSED),
    ('%{1231x5}', 5, REFUSED), ('%{12/3/185}', 4, REFUSED), ('%', 4, REFUSED),
    ('%{12/31/85}', 2, REFUSED),  # a text field of 10 holds no date of its own
]


def in_order(text, european):
    """The {MM/DD/YY} or {MMDDYY} parts of a case in the table's order."""
    out = ''
    while '{' in text:
        before, rest = text.split('{', 1)
        date, text = rest.split('}', 1)
        if european and len(date) >= 4:
            sep = 1 if len(date) == 8 else 0
            date = date[3:5] + date[2] + date[0:2] + date[5:] if sep else \
                date[2:4] + date[0:2] + date[4:]
        out += before + date
    return out + text


class ParserTest(unittest.TestCase):
    """GOSUB 1630 on every kind of input, in each variant of the parser."""

    def check(self, table, cases):
        results = parse(self, table, cases)
        self.assertEqual(len(results), len(cases))
        for (text, field, expected), got in zip(cases, results):
            self.assertEqual(got, expected, 'input %r on field %d' % (text, field))

    def test_plain_variant(self):
        self.check(PLAIN, CASES)
        # without the date variant a "%" is an ordinary character
        self.check(PLAIN, [('%12/31/8', 4, (0, [(4, '%12/31/8')]))])

    def test_american_dates(self):
        self.check(AMERICAN, CASES + [(in_order(t, False), f, e) for t, f, e in DATE_CASES])

    def test_european_dates(self):
        self.check(EUROPEAN, [(in_order(t, True), f, e) for t, f, e in DATE_CASES])



# The scan table: the key, NAME at byte 0 of the data record, a number, a
# date, four wide fields and NOTE at byte 278, past the first 255 bytes.
SCAN = [('CODE', 'XXXX'), ('NAME', 'X' * 10), ('QTY', '####'), ('DATE', 'X' * 8)] + \
    [('P%d' % i, 'X' * 64) for i in range(1, 5)] + [('NOTE', 'XXXXX')]
# (pointer, key, name, qty, date as (month, day, year) or None, note); in
# key-index order, A003 deleted, C002 without a date
ROWS = [(1, 'A001', 'APPLE', '10', (1, 15, 85), 'RED'),
        (2, 'A002', 'BANANA', '25', (12, 31, 84), 'YELLO'),
        (10003, 'A003', 'APRICOT', '12', (1, 1, 86), 'RED'),
        (4, 'B001', 'CHERRY', '5', (6, 30, 85), 'RED'),
        (5, 'B002', 'DATE', '40', (2, 28, 86), 'BROWN'),
        (6, 'C001', 'APRICOT', '15', (11, 11, 85), 'ORANG'),
        (7, 'C002', 'FIG', '7', None, 'GREEN')]


def scan_rows(european):
    rows = []
    for pointer, key, name, qty, date, note in ROWS:
        if date:
            m, d, y = date
            date = '%02d/%02d/%02d' % ((d, m, y) if european else (m, d, y))
        text = name.ljust(10) + qty.ljust(4) + (date or '').ljust(8) + '.' * 256 + note
        rows.append((pointer, key, text))
    return rows


def screen_inputs(fields, count):
    """What the input screen reads for {field: input or [inputs]}: one
    input per field (a list for refused inputs read again) up to a jump."""
    out = []
    for f in range(1, count + 1):
        given = fields.get(f, '')
        given = given if isinstance(given, list) else [given]
        out += given
        if given[-1].endswith('^'):
            break
    return out


# (conditions, keys found in order); conditions a dict of field inputs or
# the list of inputs read in turn
SCANS = [
    ({1: '>=B001'}, ['B001', 'B002', 'C001', 'C002']),
    ({1: '~0'}, ['A001', 'A002', 'B001', 'B002', 'C001', 'C002']),
    ({1: 'A001|=C001'}, ['A001', 'C001']),
    ({1: '>A001&<C001'}, ['A002', 'B001', 'B002']),
    ({2: '~AN'}, ['A002']),
    ({2: '<C'}, ['A001', 'A002', 'C001']),
    ({9: 'RED'}, ['A001', 'B001']),
    ({3: '>=10&<30'}, ['A001', 'A002', 'C001']),
    ({3: '<10|>30'}, ['B001', 'B002', 'C002']),
    ({3: '|5'}, ['B001']),
    ({2: '~A', 3: '>12'}, ['A002', 'B002', 'C001']),
    ({2: '~A', 3: '<12|>30'}, ['A001', 'B002']),
    ({2: 'CHERRY', 9: '|YELLO'}, ['A002', 'B001']),
    ({1: '<B002', 9: 'RED'}, ['A001', 'B001']),
    ({2: '~A^'}, ['A001', 'A002', 'B002', 'C001']),
    ({3: ['>', '1&2&3', '>30']}, ['B002']),
    (['', 'ZZZ', '<', 'APPLE', '', '<', '', ''] + [''] * 5, ['A001']),
    # back from fields 4 and 3 to field 2, then a jump: field 3 keeps no "5"
    (['', '', '5', '<', '<', '~A^'], ['A001', 'A002', 'B002', 'C001']),
    ({}, []),
    (['<'], []),
]
DATE_SCANS = [
    ({4: '>%{06/30/85}'}, ['B002', 'C001']),
    ({4: '<%{01/01/85}'}, ['A002']),
    ({4: '<>%{06/30/85}'}, ['A001', 'A002', 'B002', 'C001']),  # C002 holds no date
    ({4: '>=%{01/01/85}&<=%{12/31/85}'}, ['A001', 'B001', 'C001']),
    ({2: '~A', 4: '|~%{06/30/85}'}, ['A001', 'A002', 'B001', 'B002', 'C001']),
]


class ScanTest(unittest.TestCase):
    """The input screen from 25000 with its input entry fed from DATA, the
    parser and the scan as generated; each row found is listed (Continue
    until nothing more is found), then END."""

    REPLACE = {
        1560: '1560 RETURN',
        1800: '1800 READ AX$:X%=(AX$=AR$):RETURN',
        2240: '2240 PRINT #1,"END":GOTO 60100',
        2370: '2370 PRINT #1,H$(1):GOSUB 750:IF IM% THEN 2370 ELSE 2240',
    }

    def scans(self, table, european, cases):
        rig = Rig(self, table, scan_rows(european), self.REPLACE)
        data = []
        for fields, _ in cases:
            if isinstance(fields, dict):
                fields = {f: in_order(v, european) if isinstance(v, str) else v
                          for f, v in fields.items()}
                fields = screen_inputs(fields, len(table.fields))
            data += ['go'] + fields
        out = rig.run(['60100 READ C$:IF C$="/" THEN CLOSE:END ELSE GOTO 25000'], data + ['/'])
        found, current = [], []
        for line in out:
            if line == 'END':
                found.append(current)
                current = []
            else:
                current.append(line)
        self.assertEqual(len(found), len(cases))
        for (fields, expected), got in zip(cases, found):
            self.assertEqual(got, expected, 'conditions %r' % (fields,))

    def test_plain(self):
        self.scans(Table(SCAN, relational=True), False, SCANS)

    def test_american_dates(self):
        self.scans(Table(SCAN, relational=True, dates=True), False, SCANS + DATE_SCANS)

    def test_european_dates(self):
        self.scans(Table(SCAN, relational=True, dates=True, european=True), True, DATE_SCANS)



CHOICE = 'Search (N)ormal or (R)elational ?'
SCAN_PROMPT = 'Enter Desired Option ... (S)top, (C)ontinue or (P)rint ?'


def table_files(table, rows):
    """The pointer, key and data files of `table` holding rows (key, [values
    of fields 2 to n]) in key-index order, as the sort leaves them."""
    kw, widths = table.key_width, table.widths[1:]
    keys = b''.join(key_entry(n, k, kw) for n, (k, _) in enumerate(rows, 1))
    data = ''.join(''.join(v.ljust(w)[:w] for v, w in zip(values, widths)) for _, values in rows)
    name = table.name
    return {name + '.PNT': pointer_file(max(50, len(rows)), len(rows), len(rows)),
            name + '.KEY': keys, name + '.DAT': data.encode('cp437')}


STOCK = Table([('PART NUMBER', '######'), ('DESCRIPTION', 'X' * 20), ('PRICE', '####.##')],
              relational=True)
STOCK_ROWS = [('5', ['BOLT', '0.25']), ('7', ['WIDGET', '12.50']), ('9', ['BOLT LONG', '1.50']),
              ('12', ['NUT', '0.10'])]


class ProgramTest(unittest.TestCase):
    """The complete N.BAS, typed at key by key."""

    def relational(self, rig, inputs):
        """From the menu: the search choice R, then one input per field."""
        b = rig.basic
        b.send_keys('r')
        b.wait_for_text('Relational %s Mode Selected And Now In Progress.' % (
            'Search' if rig.mode == 's' else 'Print/Scan'), row=21)
        for text in inputs:
            b.wait_for_input()
            b.send_keys(text + '{Return}')

    def rig(self, table, rows, mode='s'):
        rig = ProgramRig(self, table, table_files(table, rows), timeout=20)
        rig.mode = mode
        return rig

    def test_search_walks_the_matches_with_continue_print_and_stop(self):
        rig = self.rig(STOCK, STOCK_ROWS)
        b = rig.open()
        b.send_keys('s')
        b.wait_for_text(CHOICE, row=21)
        b.wait_for_input()
        b.send_keys('x')  # refused with a beep: asked again
        b.wait_for_input()
        self.assertEqual(b.row(21).strip(), CHOICE)
        self.relational(rig, ['>6', '~T'])
        # the labels of the input screen, one a row from row 4
        self.assertEqual([b.row(r).rstrip() for r in (4, 5)],
                         [' PART NUMBER ?>6', ' DESCRIPTION ?~T'])
        b.send_keys('{Return}')
        b.wait_for_text(SCAN_PROMPT, row=21)
        self.assertEqual(b.row(3).rstrip(), 'DESCRIPTION ?WIDGET')
        b.wait_for_input()
        b.send_keys('p')  # printed, asked again
        b.wait_for_input()
        b.send_keys('c')
        b.wait_for_text('DESCRIPTION ?BOLT LONG', row=3)
        b.wait_for_input()
        b.send_keys('s')
        b.wait_for_text(FOUND, row=21)
        b.wait_for_input()
        b.send_keys('s')
        rig.menu()
        self.assertIn(b'WIDGET', b.printer_output())
        self.assertNotIn(b'BOLT', b.printer_output())
        # the same search with Continue to the end: nothing more after NUT
        b.send_keys('s')
        b.wait_for_text(CHOICE, row=21)
        self.relational(rig, ['>6', '', '<1'])
        b.wait_for_text('DESCRIPTION ?NUT', row=3)
        b.wait_for_input()
        b.send_keys('c')
        rig.menu()
        # N at the choice is the normal search
        b.send_keys('s')
        b.wait_for_text(CHOICE, row=21)
        b.wait_for_input()
        b.send_keys('n')
        b.wait_for_text('Search Mode Selected And Now in Progress.', row=21)

    def test_a_condition_that_cannot_be_compared_is_typed_again(self):
        rig = self.rig(STOCK, STOCK_ROWS)
        b = rig.open()
        b.send_keys('s')
        b.wait_for_text(CHOICE, row=21)
        self.relational(rig, [''])
        # too long for DESCRIPTION, out of range and an operator alone for
        # PRICE: each refused, the program still at the same field
        for text, row in (('A' * 21, 5), ('', 5), ('1E40', 6), ('>', 6), ('<1D400', 6)):
            b.wait_for_input()
            self.assertEqual(b.cursor()[0], row, text)
            b.send_keys(text + '{Return}')
        b.wait_for_input()
        self.assertEqual(b.cursor()[0], 6)
        b.send_keys('<1{Return}')
        b.wait_for_text(SCAN_PROMPT, row=21)
        self.assertEqual(b.row(3).rstrip(), 'DESCRIPTION ?BOLT')
        b.wait_for_input()
        b.send_keys('c')
        b.wait_for_text('DESCRIPTION ?NUT', row=3)
        b.wait_for_input()
        b.send_keys('s')
        b.wait_for_text(FOUND, row=21)

    def test_a_row_found_relationally_is_deleted_at_its_own_entry(self):
        rig = self.rig(STOCK, STOCK_ROWS)
        b = rig.open()
        b.send_keys('s')
        b.wait_for_text(CHOICE, row=21)
        self.relational(rig, ['', '~LONG', ''])
        b.wait_for_text(SCAN_PROMPT, row=21)
        b.wait_for_input()
        b.send_keys('s')
        b.wait_for_text(FOUND, row=21)
        b.wait_for_input()
        b.send_keys('d')
        rig.menu()
        b.send_keys('q')
        b.wait_for_text("Press 'P' to Proceed -")
        keys = b.read_file('B', 'STOCK.KEY')
        self.assertEqual(keys, b''.join(
            key_entry(10003 if n == 3 else n, k, 6) for n, (k, _) in enumerate(STOCK_ROWS, 1)))

    def test_print_scan_prints_every_match(self):
        rig = self.rig(STOCK, STOCK_ROWS, mode='p')
        b = rig.open()
        b.send_keys('p')
        b.wait_for_text(CHOICE, row=21)
        self.relational(rig, ['', '~BOLT', '|>=12'])
        rig.menu()
        printed = b.printer_output().decode('cp437')
        self.assertEqual([l.split(':')[2].split()[0] for l in printed.split('\r\n') if l.strip()],
                         ['BOLT', 'WIDGET', 'BOLT'])

    def test_esc_ends_a_long_scan(self):
        table = Table([('NO', '####'), ('NAME', 'XXXXXXXX')], relational=True)
        rows = [(str(n), ['ITEM%d' % n]) for n in range(1, 3000)] + [('3000', ['LAST'])]
        rig = self.rig(table, rows)
        b = rig.open()
        b.send_keys('s')
        b.wait_for_text(CHOICE, row=21)
        self.relational(rig, ['', 'LAST'])
        b.wait_for_text('Searching Relationally ...', row=21)
        b.send_keys('{Esc}', wait=False)
        rig.menu()  # not found: LAST, at the end, was never reached
        self.assertNotIn('LAST', b.screen_dump())

    def test_eighteen_fields_take_a_second_page(self):
        table = Table([('K', 'XXX')] + [('F%d' % f, 'XX') for f in range(2, 19)],
                      relational=True)
        values = lambda f16, f18: ['V%d' % f for f in range(2, 16)] + [f16, 'V7', f18]
        rows = [('K1', values('B1', 'C3')), ('K2', values('B1', 'C2')),
                ('K3', values('B2', 'C2'))]
        rig = self.rig(table, rows)
        b = rig.open()
        b.send_keys('s')
        b.wait_for_text(CHOICE, row=21)
        self.relational(rig, [''] * 16)
        b.wait_for_input()  # field 17 on a new page, at row 4
        self.assertEqual(b.row(4).rstrip(), ' F17 ?')
        self.assertEqual(b.row(19).strip(), '')
        b.send_keys('<{Return}')
        b.wait_for_input()  # back to field 16 on a redrawn frame
        self.assertEqual(b.row(19).rstrip(), ' F16 ?')
        self.assertEqual(b.row(4).strip(), '')
        for text in ('B1', '', 'C2'):
            b.send_keys(text + '{Return}')
            b.wait_for_input()
        b.wait_for_text(SCAN_PROMPT, row=21)
        self.assertTrue(b.row(2).startswith('K >K2'))
        b.send_keys('c')
        rig.menu()


if __name__ == '__main__':
    unittest.main()
