"""The record routines of the generated N.BAS, run in PC-BASIC: writing a
key entry and a data record (31000, 31010), reading a data record into H$
(30300), the field window X0$ (30360) at every field start up to byte 1216
of a 1292-byte data record, and marking an entry deleted (31600).  The
files they leave are compared byte for byte.

Run: /usr/bin/python3 -m unittest -v test_skeleton_records   (in tests/basic)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pcbharness import BasicRunner  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table  # noqa: E402

# 17 fields of 76 after the key: the widest table there is
WIDEST = Table([('KEY', 'XXXX')] + [('F%d' % f, 'X' * 76) for f in range(2, 19)])
# a field that starts exactly 255 bytes into the data record
AT_255 = Table([('KEY', 'XXXX'), ('A', 'X' * 76), ('B', 'X' * 76), ('C', 'X' * 76),
                ('D', 'X' * 27), ('E', 'X' * 10), ('G', 'X' * 3)])


def value(table, f):
    """A value of field f exactly its width long, different in each field."""
    w = table.widths[f - 1]
    return ('%c%d-' % (64 + f, f) * w)[:w]


class RecordRig(object):
    def __init__(self, test, table, driver):
        self.basic = BasicRunner()
        test.addCleanup(self.basic.close)
        gen = tablegen.generate(table)
        lines = dict(gen.lines)
        lines[20] = gen.lines[20].replace('GOTO 2000', 'GOTO 60000')
        starts = ''.join('%4d' % s for s in table.starts())
        widths = ''.join('%4d' % w for w in table.widths)
        setup = [
            '60000 KB%={}:FB%={}:MQ%=10000'.format(table.key_width, table.data_width),
            '60010 OPEN "B:T.KEY" AS #2 LEN={}:FIELD #2,5 AS PTR$,{} AS K0$'.format(
                table.key_width + 5, table.key_width),
            '60020 OPEN "B:T.DAT" AS #3 LEN={}:OPEN "A:OUT.TXT" FOR OUTPUT AS #1'.format(
                table.data_width),
            '60030 FOR I=1 TO MX%:FE%(I)=VAL(MID$("{}",I*4-3,4)):FL%(I)=VAL(MID$("{}",I*4-3,4))'
            ':NEXT'.format(starts, widths),
        ]
        values = ['%d DATA "%s"' % (61000 + f, value(table, f))
                  for f in range(2, len(table.fields) + 1)]
        self.basic.write_program('A', 'T.BAS', tablegen.program(lines, setup, driver, values))
        self.basic.run('A:T.BAS')

    def out(self):
        self.basic.wait_end()
        text = self.basic.read_file('A', 'OUT.TXT').decode('cp437')
        return [l for l in text.split('\r\n') if l and l != '\x1a']


# Writes record 2 from F$(2..n), reads it back with 30300 and writes each
# H$, then each field through the window.
ROUND_TRIP = [
    '60100 RESTORE 61002:FOR I=2 TO MX%:READ F$(I):NEXT:FF%=7:SB%=99:LRN%=2:GOSUB 31010',
    '60110 PRINT #1,STR$(FF%)+STR$(SB%):FOR I=2 TO MX%:F$(I)="":NEXT:RG%=2:GOSUB 30300',
    '60120 FOR I=2 TO MX%:PRINT #1,H$(I):NEXT',
    '60130 FOR I=2 TO MX%:FF%=I:SB%=FE%(I)-KB%:GOSUB 30360:GET #3,2:PRINT #1,X0$:NEXT',
    '60140 CLOSE:END',
]


class RecordTest(unittest.TestCase):

    def round_trip(self, table):
        rig = RecordRig(self, table, ROUND_TRIP)
        out = rig.out()
        n = len(table.fields)
        values = [value(table, f) for f in range(2, n + 1)]
        self.assertEqual(out[0], ' 7 99')  # the search's FF% and SB% are kept
        self.assertEqual(out[1:n], values)  # H$(2) to H$(n)
        self.assertEqual(out[n:], values)  # the window on each field
        data = rig.basic.read_file('B', 'T.DAT')
        self.assertEqual(data[table.data_width:], ''.join(values).encode('ascii'))
        self.assertEqual(len(data), 2 * table.data_width)

    def test_the_widest_record_reaches_every_field_past_255_510_765_and_1020(self):
        starts = [s - 4 for s in WIDEST.starts()[1:]]
        self.assertEqual(max(starts), 1216)
        self.assertTrue(all(any(t < s <= t + 255 for s in starts)
                            for t in (0, 255, 510, 765, 1020)))
        self.round_trip(WIDEST)

    def test_a_field_exactly_255_bytes_in(self):
        self.assertIn(255 + 4, AT_255.starts())
        self.round_trip(AT_255)

    def test_key_entry_and_mark_deleted(self):
        table = Table([('KEY', 'XXXXXX'), ('NAME', 'XXXX')])
        rig = RecordRig(self, table, [
            '60100 T$="7":KY$="AB":RP%=7:F$(2)="WXYZ":LRN%=7:GOSUB 31000',
            '60110 T$="12":KY$="ABCDEFGH":RP%=1:F$(2)="ONE ":LRN%=1:GOSUB 31000',
            '60120 D0%=4:MU%=0:D7%=0:GET #2,7:RP%=7:GOSUB 31600',
            '60130 PRINT #1,STR$(D0%)+STR$(MU%)+STR$(D7%):CLOSE:END',
        ])
        self.assertEqual(rig.out(), [' 5-1-1'])
        index = rig.basic.read_file('B', 'T.KEY')
        self.assertEqual(index[:11], b'   12ABCDEF')
        self.assertEqual(index[66:], b'10007AB    ')
        data = rig.basic.read_file('B', 'T.DAT')
        self.assertEqual((data[:4], data[24:]), (b'ONE ', b'WXYZ'))


if __name__ == '__main__':
    unittest.main()
