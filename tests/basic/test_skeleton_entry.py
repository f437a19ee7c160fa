"""The shared routines of the generated N.BAS for typing and checking
values, run in PC-BASIC by drivers of their own: the line input (line 30),
the field check against the image (1000), the refused-input picture (1530),
the one-key answer (1540), the status display (1560), the default fill
(1590) and clearing the fields (30800).  The lines are those GT-PASS1
writes.

Run: /usr/bin/python3 -m unittest -v test_skeleton_entry   (in tests/basic)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pcbharness import BasicRunner  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table  # noqa: E402

TABLE = Table([('CODE', 'XXXX'), ('NAME', 'XXXXXXXX'), ('QTY', '###')])
_gen = []

# the soft keys as the field tables routine sets them (F1 "^", F3 "*^",
# F5 "<" with Return; the others empty, so they arrive as extended keys)
SOFT_KEYS = ('KEY OFF:FOR I=1 TO 10:KEY I,"":NEXT:KEY 1,"^"+CHR$(13):KEY 3,"*^"+CHR$(13):'
             'KEY 5,"<"+CHR$(13)')
ROW = 'Q$="":FOR I=1 TO 80:Q$=Q$+CHR$(SCREEN({row},I)):NEXT:PRINT #1,Q$'


def lines():
    if not _gen:
        _gen.append(tablegen.generate(TABLE))
    gen = dict(_gen[0].lines)
    gen[20] = gen[20].replace('GOTO 2000', 'GOTO 60000')
    return gen


def quoted(values):
    return ','.join('"%s"' % v if isinstance(v, str) else str(v) for v in values)


class Rig(object):
    def __init__(self, test, driver, data=()):
        self.basic = BasicRunner()
        test.addCleanup(self.basic.close)
        setup = ['60000 ' + SOFT_KEYS + ':ZR$=STRING$(80,"0"):JP$="^":AS$="*":AR$="<":ZS$="0000"'
                 ':RESTORE 61000:OPEN "A:OUT.TXT" FOR OUTPUT AS #1']
        data_lines = ['%d DATA %s' % (61000 + 10 * i, quoted(d)) for i, d in enumerate(data)]
        self.basic.write_program('A', 'T.BAS', tablegen.program(
            lines(), setup, driver, data_lines or ['61000 DATA 0']))
        self.basic.run('A:T.BAS')

    def out(self):
        self.basic.wait_end()
        text = self.basic.read_file('A', 'OUT.TXT').decode('cp437')
        return [l for l in text.split('\r\n') if l and l != '\x1a']


class LineInputTest(unittest.TestCase):
    """GOSUB 30 at row 5: AX$, F$(IN%), X%, V9%, H9% and the screen row."""

    # each case: (IN%, MF%, DUP%, H$(IN%), XK$, column), keys, AX$, X%
    CASES = [
        ((2, 0, 0, '', '', 10), 'ABC{Backspace}{Backspace}{Return}', 'A', 0),
        ((2, -1, 0, 'SMITH', '', 10), 'J{Right}{Right}{Right}{Right}{Return}', 'JMITH', 0),
        ((2, -1, 0, 'SMITH', '', 10), 'J{Right}{Right}{Right}{Right}{Right}{Return}', 'JMITH', 0),
        # what is typed overwrites the recall text: B replaced M
        ((2, -1, 0, 'SMITH', '', 10), 'AB{Left}{Right}{Right}{Return}', 'ABI', 0),
        ((2, 0, 0, '', '', 10), '{Backspace}{Right}{F2}{Up}{Home}Z{Return}', 'Z', 0),
        ((2, 0, 0, '', '', 10), '<{Return}', '<', -1),
        ((2, 0, 0, '', '', 10), '{F5}', '<', -1),
        ((2, 0, 0, '', '', 10), '12{F1}', '12^', 0),
        ((1, -1, -1, 'ZZZZ', 'AB12', 10), '{Right}{Right}X{Right}{Return}', 'ABX2', 0),
        ((1, -1, 0, 'ZZZZ', 'AB12', 10), '{Right}{Return}', 'Z', 0),
        ((2, 0, 0, '', '', 76), 'ABCDEFGH{Return}', 'ABCD', 0),
        ((2, 0, 0, '', '', 10), '{Return}', '', 0),
    ]

    def test_typing_editing_recall_and_soft_keys(self):
        driver = [
            '60100 FOR C=1 TO %d:READ IN%%,MF%%,DUP%%,HV$,XK$,CL' % len(self.CASES),
            '60110 H$(IN%)=HV$:LOCATE 5,1:PRINT STRING$(79,"."):LOCATE 5,CL:GOSUB 30',
            '60120 PRINT #1,AX$+"|"+F$(IN%)+"|"+STR$(X%)+"|"+STR$(V9%)+"|"+STR$(H9%)+"|"'
            '+STR$(CSRLIN)+"|"+STR$(POS(0))',
            '60130 ' + ROW.format(row=5) + ':NEXT:CLOSE:END',
        ]
        rig = Rig(self, driver, [c[0] for c in self.CASES])
        b = rig.basic
        for setup, keys, _, _ in self.CASES:
            b.wait_for_input()
            self.assertTrue(tablegen.cursor_shown(b))
            b.send_keys(keys)
        out = rig.out()
        for i, (setup, keys, ax, x) in enumerate(self.CASES):
            with self.subTest(keys=keys):
                fields = out[2 * i].split('|')
                col = setup[5]
                self.assertEqual(fields[0], ax)
                self.assertEqual(fields[1], ax)
                self.assertEqual([int(f) for f in fields[2:]], [x, 5, col, 5, col + len(ax)])
                # the line is cleared behind the input, dots before it stay
                self.assertEqual(out[2 * i + 1],
                                 '.' * (col - 1) + ax + ' ' * (80 - col - len(ax)) + ' ')


class FieldCheckTest(unittest.TestCase):
    """GOSUB 1000: IRC%, JP%, F$(IN%) and the picture at V9%, H9%."""

    # I$, input, IN%, AM% (storing), MF%, JP% before; IRC%, JP%, F$(IN%),
    # what row 10 shows from column 5 (the aligned value or the picture)
    CASES = [
        ('33533*', '5', 2, -1, 0, 0, 0, 0, '5.00', '5.00'),
        ('33533*', '12.5', 2, -1, 0, 0, 0, 0, '12.50', '12.50'),
        # the aligned value is shown, then the picture over it
        ('33533*', '123.4', 2, -1, 0, 0, -1, 0, '123.40', '##.##0'),
        ('33533*', '-1.5', 2, -1, 0, 0, 0, 0, '-1.50', '-1.50'),
        ('33533*', '1.25', 2, -1, 0, 0, 0, 0, '1.25', ''),
        ('33533*', '', 2, -1, 0, 0, 0, 0, '', ''),
        ('33533*', '1.2.3', 2, -1, 0, 0, -1, 0, '1.2.3', '##.##'),
        ('533*', '.5', 2, -1, 0, 0, 0, 0, '.50', '.50'),
        ('533*', '5', 2, -1, 0, 0, -1, 0, '5.00', '.##0'),
        ('111', 'ab ', 2, -1, 0, 0, 0, 0, 'ab ', ''),
        ('111', 'a1', 2, -1, 0, 0, -1, 0, 'a1', 'AAA'),
        ('111', 'ABCD', 2, -1, 0, 0, 0, 0, 'ABCD', ''),
        ('111', '~AB', 2, 0, 0, 0, 0, 0, '~AB', ''),
        ('111', '~AB', 2, -1, 0, 0, -1, 0, '~AB', 'AAA'),
        ('3333', ' 12', 2, 0, 0, 0, 0, 0, ' 12', ''),
        ('3333', ' 12', 2, -1, 0, 0, -1, 0, ' 12', '####'),
        ('3333', ' 12', 2, 0, -1, 0, -1, 0, ' 12', '####'),
        ('3333', '-12', 2, -1, 0, 0, 0, 0, '-12', ''),
        ('3333', '1-2', 2, -1, 0, 0, -1, 0, '1-2', '####'),
        ('3333', '--1', 2, -1, 0, 0, -1, 0, '--1', '####'),
        ('3333', '12.5', 2, -1, 0, 0, 0, 0, '12.5', ''),
        ('3333', '1.2.', 2, -1, 0, 0, -1, 0, '1.2.', '####'),
        ('3333', '12.5', 1, -1, 0, 0, -1, 0, '12.5', '####'),
        ('3333', '1A', 2, 0, 0, 0, -1, 0, '1A', '####'),
        # the scan request is a search value only: a key being stored is checked
        ('3333', '*', 1, 0, 0, 0, 0, 0, '*', ''),
        ('3333', '*', 1, -1, 0, 0, -1, 0, '*', '####'),
        ('2222', '*', 1, -1, -1, 0, 0, 0, '*', ''),
        ('3333', '*^', 1, 0, 0, 0, 0, 1, '*', ''),
        ('3333', '^', 2, -1, 0, 0, 0, 1, '', ''),
        ('3333', '12^', 2, -1, 0, 0, 0, 1, '12', ''),
        ('3333', 'AB', 2, -1, 0, 1, 0, 1, 'AB', ''),
        ('2242', 'X#9Z', 2, -1, 0, 0, 0, 0, 'X#9Z', ''),
        ('2242', 'X#AZ', 2, -1, 0, 0, -1, 0, 'X#AZ', 'XX$X'),
    ]

    def test_the_cases(self):
        driver = [
            '60100 FOR C=1 TO %d:READ I$,F$,IN%%,AM%%,MF%%,JP%%:F$(IN%%)=F$:IRC%%=0'
            % len(self.CASES),
            '60110 LOCATE 10,1:PRINT SPACE$(79);:V9%=10:H9%=5:GOSUB 1000',
            '60120 PRINT #1,STR$(IRC%)+"|"+STR$(JP%)+"|"+F$(IN%):' + ROW.format(row=10) + ':NEXT',
            '60130 CLOSE:END',
        ]
        rig = Rig(self, driver, [c[:6] for c in self.CASES])
        out = rig.out()
        for i, c in enumerate(self.CASES):
            with self.subTest(case=c[:6]):
                irc, jp, value = out[2 * i].split('|')
                self.assertEqual((int(irc), int(jp), value), c[6:9])
                self.assertEqual(out[2 * i + 1][4:].rstrip(), c[9])


class ScreenRoutinesTest(unittest.TestCase):

    def test_one_key_answers_are_upper_cased_and_not_echoed(self):
        driver = ['60100 FOR C=1 TO 4:LOCATE 3,10:GOSUB 1540:PRINT #1,STR$(ASC(ZZ$))+"|"+'
                  'STR$(CSRLIN)+"|"+STR$(POS(0)):NEXT:CLOSE:END']
        rig = Rig(self, driver)
        b = rig.basic
        for key in ('y', 'N', '{F2}', '~'):
            b.wait_for_input()
            self.assertTrue(tablegen.cursor_shown(b))
            b.send_keys(key)
        out = rig.out()
        self.assertEqual([l.split('|')[0].strip() for l in out], ['89', '78', '0', '94'])
        self.assertEqual(out[0].split('|')[1:], [' 3', ' 10'])
        self.assertEqual(b.row(3).strip(), '')
        self.assertFalse(tablegen.cursor_shown(b))

    def test_clear_to_end_of_line_keeps_the_cursor(self):
        driver = ['60100 LOCATE 4,1:PRINT STRING$(79,"X");:LOCATE 4,30:GOSUB 1520:'
                  'PRINT #1,STR$(CSRLIN)+"|"+STR$(POS(0))+"|"+STR$(V9%)+"|"+STR$(H9%):'
                  + ROW.format(row=4) + ':CLOSE:END']
        out = Rig(self, driver).out()
        self.assertEqual(out[0], ' 4| 30| 4| 30')
        self.assertEqual(out[1], 'X' * 29 + ' ' * 51)

    def test_status_line_heading_and_legend(self):
        legend = [' ^  ', ' NA ', ' *^ ', ' NA ', ' <  ', ' NA ', 'S*^ ', ' NA ', ' NA ', 'NA']
        driver = [
            '60100 FOR I=1 TO 10:READ FK$(I):NEXT:MS%=500:NU%=12:D0%=2:XX=31744:GOSUB 1560',
            '60110 M1%=M0%:NU%=14:GOSUB 1560:PRINT #1,STR$(M1%)+STR$(M0%)+STR$(N0%)+STR$(NL%)'
            '+STR$(PU%)+STR$(M9%):' + ROW.format(row=23) + ':' + ROW.format(row=25),
            '60120 ' + ROW.format(row=1) + ':PRINT #1,CHR$(SCREEN(1,35,1)):CLOSE:END',
        ]
        rig = Rig(self, driver, [legend])
        out = rig.out()
        b = rig.basic
        self.assertEqual(out[0], ' 12 12 12 488 2-1')  # M0% taken once per run
        self.assertEqual(out[1].rstrip(), ' Maximum: 0500.  # Used: 0012.  # Left: 0488.   2% Full.'
                                          '  31744 Bytes Free.')
        self.assertEqual(out[2],
                         ''.join(' F%d %s' % (i + 1, t) for i, t in enumerate(legend)) + ' ')
        # from the column the definition stage centred the heading at
        self.assertEqual(out[3].rstrip(), ' ' * (TABLE.facts['heading_column'] - 1) + 'STOCK TABLE')
        self.assertEqual(ord(out[4]), 14)  # the heading colour
        self.assertEqual([b.cell(23, c)[1] for c in (2, 18, 33, 48, 59)], [11, 14, 10, 15, 12])
        self.assertEqual([b.cell(25, c)[1] for c in (2, 5)], [15, 0x10 | 15])

    def test_default_fill_and_clearing_the_fields(self):
        driver = [
            '60100 FOR C=1 TO 4:READ AM%,MF%,JP%,AX$:HX$="0.00":IN%=3:F$(3)=AX$:LOCATE 6,1:'
            'PRINT "ABCDEFGHIJ";:LOCATE 6,4:GOSUB 1590:PRINT #1,AX$+"|"+F$(3):'
            + ROW.format(row=6) + ':NEXT',
            '60110 F$(1)="K":H$(1)="K":F$(2)="B":H$(2)="B":JP%=1:GOSUB 30800:'
            'PRINT #1,F$(1)+H$(1)+"|"+F$(2)+H$(2)+F$(3)+H$(3)+"|"+STR$(JP%):CLOSE:END',
        ]
        rig = Rig(self, driver, [(-1, 0, 0, ''), (-1, 0, 1, '7'), (-1, -1, 0, ''), (0, 0, 0, '')])
        out = rig.out()
        self.assertEqual(out[0:2], ['0.00|0.00', 'ABC0.00' + ' ' * 73])
        self.assertEqual(out[2:4], ['0.00|0.00', 'ABC0.00' + ' ' * 73])
        self.assertEqual(out[4:6], ['|', 'ABCDEFGHIJ' + ' ' * 70])
        self.assertEqual(out[6:8], ['|', 'ABCDEFGHIJ' + ' ' * 70])
        self.assertEqual(out[8], 'KK|| 0')


if __name__ == '__main__':
    unittest.main()
