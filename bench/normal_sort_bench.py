"""The Normal-model sort on a full table, timed in PC-BASIC against the I/O
floor: a plain BASIC loop in the same interpreter that GETs and PUTs every
key entry once.

The table (a six-digit numeric key, 5000 rows) is built with the generated
N.BAS's record routines: 4800 rows in key order, sorted, then 200 rows added
out of order and 200 deleted in one run of the data-entry program.  Prints
both times and their ratio; fails when the ratio is above --limit.

Run: /usr/bin/python3 bench/normal_sort_bench.py [--limit 3]
(GT_GENERATE_HEADLESS names build/bin/gt-generate-headless)
"""

import argparse
import os
import random
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests',
                                'basic'))

from pcbharness import BasicRunner  # noqa: E402
import sortrig  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table  # noqa: E402

TABLE = Table([('PART', '######'), ('NAME', 'XXXX')])
ORDERED = 4800
CHANGED = 200


class _Case(unittest.TestCase):
    """Only for the rig's clean-up calls."""

    def runTest(self):
        pass


def build_table(case):
    rig = sortrig.TableRig(case, TABLE)
    # the ordered part in one loop of additions through 31000/31010
    bulk = tablegen.program(rig.driver_lines, [
        '60030 FOR N=1 TO %d:KY$=MID$(STR$(N*2),2):F$(2)="R"+KY$:TB%%=TB%%+1:RP%%=M0%%+TB%%:'
        'LRN%%=RP%%:T$=MID$(STR$(RP%%),2):GOSUB 31000:NEXT:NU%%=M0%%+TB%%:T5%%=T5%%+TB%%:'
        'MU%%=-1:GOTO 60050' % ORDERED, '62000 DATA "X"'])
    with BasicRunner(drives=rig.drives) as basic:
        basic.write_program('A', 'T.BAS', bulk)
        basic.run('A:T.BAS')
        basic.wait_end(timeout=600)
    rig.sort()
    rnd = random.Random(5000)
    odd = [2 * rnd.randint(0, ORDERED) + 1 for _ in range(CHANGED)]
    doomed = rnd.sample(range(1, ORDERED + 1), CHANGED)
    rig.change(ops=[('A', k, ['N%d' % i]) for i, k in enumerate(odd)] +
               [('D', e) for e in doomed])
    assert rig.counters()[1:] == (ORDERED + CHANGED, CHANGED, CHANGED), rig.counters()
    return rig


def time_sort(rig):
    with BasicRunner(drives=rig.drives) as basic:
        start = time.monotonic()
        basic.run('A:%s-S.BAS' % TABLE.name)
        basic.wait_for_text('(E)xit -', timeout=600)
        elapsed = time.monotonic() - start
        status = basic.row(11).strip()
        basic.send_keys('e')
        basic.wait_end()
    assert 'Status: 0000' in status, status
    assert rig.counters() == (5000, ORDERED, 0, 0), rig.counters()
    return elapsed


def time_floor(rig):
    w = TABLE.key_width
    loop = ['10 OPEN "B:%s.KEY" AS #1 LEN=%d:FIELD #1,5 AS PTR$,%d AS K0$' % (TABLE.name, w + 5, w),
            '20 FOR R=1 TO %d:GET #1,R:PUT #1,R:NEXT:CLOSE:END' % (ORDERED + CHANGED)]
    with BasicRunner(drives=rig.drives) as basic:
        basic.write_program('A', 'FLOOR.BAS', loop)
        start = time.monotonic()
        basic.run('A:FLOOR.BAS')
        basic.wait_end(timeout=600)
        return time.monotonic() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--limit', type=float, default=3.0)
    args = parser.parse_args()
    case = _Case()
    try:
        rig = build_table(case)
        floor = time_floor(rig)
        sort = time_sort(rig)
    finally:
        case.doCleanups()
    ratio = sort / floor
    print('normal sort: %.2f s, I/O floor (GET+PUT of %d entries): %.2f s, ratio %.2f' %
          (sort, ORDERED + CHANGED, floor, ratio))
    return 0 if ratio <= args.limit else 1


if __name__ == '__main__':
    sys.exit(main())
