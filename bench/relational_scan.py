"""Time of the generated relational scan (GOSUB 750) over 5,000 rows on a
data field, against the I/O floor: a plain loop in the same interpreter
that GETs every key entry and its data record once.  Both run in one
PC-BASIC session on the same files; the scan is reached through the
generated input screen with its input entry fed from DATA, and the
condition matches no row, so every entry is examined.

Both are taken three times in turns and the best of each counts.  Prints
both times and their ratio; fails when the ratio is above 2, the aim, or
above the bound given with --limit (CTest gives 3: on a machine loaded by
the other tests the ratio reads higher, and the check is there to catch a
scan that has become several times slower, not to measure).

Run: /usr/bin/python3 bench/relational_scan.py [--limit L]
(GT_GENERATE_HEADLESS names build/bin/gt-generate-headless, as CTest sets it)
"""

import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, '..', 'tests', 'basic'))

from tablegen import Table  # noqa: E402
from test_relational_search import Rig  # noqa: E402

ROWS = 5000
LIMIT = 2.0
# each time is the best of this many, taken in turns
ROUNDS = 3
TABLE = Table([('PART', '######'), ('NAME', 'XXXXXXXX'), ('QTY', '####')], relational=True)


class Quiet(object):
    """Just enough of a TestCase for the rig."""

    def __init__(self):
        self.cleanups = []

    def addCleanup(self, f):
        self.cleanups.append(f)


def measure():
    rows = [(i, str(i), 'ITEM%-4d%-4d' % (i % 1000, i % 97)) for i in range(1, ROWS + 1)]
    owner = Quiet()
    rig = Rig(owner, TABLE, rows, {
        1560: '1560 RETURN',
        1800: '1800 READ AX$:X%=(AX$=AR$):RETURN',
        2240: '2240 TS=TIMER-T0:GOTO 60200',
        2370: '2370 PRINT #1,"found ";H$(1):CLOSE:END',
    })
    driver = [
        '60100 T0=TIMER:GOTO 25000',
        '60200 T0=TIMER:FOR R%=1 TO NU%:GET #2,R%:GET #3,VAL(PTR$):NEXT:TF=TIMER-T0',
        '60210 PRINT #1,STR$(TS)+"|"+STR$(TF):N=N+1:IF N<{} THEN RESTORE 61000:GOTO 60100'.format(
            ROUNDS),
        '60220 CLOSE:END',
    ]
    try:
        rig.basic.timeout = 600
        out = rig.run(driver, ['', '~NONE', ''])
    finally:
        for f in owner.cleanups:
            f()
    times = [[float(v) for v in line.split('|')] for line in out]
    return min(t[0] for t in times), min(t[1] for t in times)


def main():
    limit = float(sys.argv[sys.argv.index('--limit') + 1]) if '--limit' in sys.argv else LIMIT
    scan, floor = measure()
    ratio = scan / floor
    print('relational scan of %d rows on a data field: %.2f s; I/O floor %.2f s; ratio %.2f'
          % (ROWS, scan, floor, ratio))
    if ratio > limit:
        print('FAIL: ratio above %.1f' % limit)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
