"""gt-table check and export on a full Large-model table, timed against cat
reading the same three files.

The table (a six-digit numeric key, rows of 1000 bytes, 9500 rows) is built
with the generated N.BAS's record routines in one run of additions in key
order, then sorted by the generated N-S.BAS.  Each command runs a number of
times; the best time of each is compared with the best time of
`cat N.KEY N.DAT N.PNT`.  Prints the times and ratios; fails when the table
does not check clean, the export misses a row, or a ratio is above --limit.

Run: /usr/bin/python3 bench/table_bench.py [--limit 3] [--runs 15]
(GT_TABLE names build/bin/gt-table, GT_GENERATE_HEADLESS the generator)
"""

import argparse
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests',
                                'basic'))

from pcbharness import BasicRunner  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table  # noqa: E402
import test_table_tool  # noqa: E402

ROWS = 9500
# 6 + 13 * 76 + 6 = 1000 bytes a row
TABLE = Table([('PART', '######')] + [('F%d' % f, 'X' * 76) for f in range(2, 15)] +
              [('QTY', '######')], large=True)


class _Case(unittest.TestCase):
    """Only for the rig's clean-up calls."""

    def runTest(self):
        pass


def build_table(case):
    assert TABLE.record_width == 1000
    rig = test_table_tool.make_rig(case, TABLE)
    bulk = tablegen.program(rig.driver_lines, [
        '60030 FOR I=2 TO 14:F$(I)=STRING$(76,"T"):NEXT',
        '60031 FOR N=1 TO %d:KY$=MID$(STR$(N),2):F$(15)=KY$:TB%%=TB%%+1:RP%%=M0%%+TB%%:'
        'LRN%%=RP%%:T$=KY$:GOSUB 31000:NEXT:NU%%=M0%%+TB%%:T5%%=T5%%+TB%%:MU%%=-1:'
        'GOTO 60050' % ROWS,
        '62000 DATA "X"'])
    with BasicRunner(drives=rig.drives) as basic:
        basic.write_program('A', 'T.BAS', bulk)
        basic.run('A:T.BAS')
        basic.wait_end(timeout=900)
    rig.sort()
    assert rig.counters() == (ROWS, ROWS, 0, 0), rig.counters()
    return rig


def best(command, cwd, runs):
    """The best wall time of `runs` runs of command, output discarded."""
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, check=False)
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--limit', type=float, default=3.0)
    parser.add_argument('--runs', type=int, default=15)
    args = parser.parse_args()
    case = _Case()
    try:
        rig = build_table(case)
        status, out, err = test_table_tool.tool(rig, 'check', TABLE.name)
        assert (status, out, err) == (0, '', ''), (status, out[:500], err)
        status, out, err = test_table_tool.tool(rig, 'export', TABLE.name)
        rows = out.split('\r\n')
        assert status == 0 and len(rows) == ROWS + 2 and rows[1].startswith('1,T'), rows[:2]
        files = [rig.path('B', TABLE.name + ext) for ext in ('.KEY', '.DAT', '.PNT')]
        cwd = rig.drives['A']
        cat = best(['cat'] + files, cwd, args.runs)
        tool = test_table_tool.GT_TABLE
        check = best([tool, 'check', TABLE.name], cwd, args.runs)
        export = best([tool, 'export', TABLE.name], cwd, args.runs)
    finally:
        case.doCleanups()
    print('%d rows of 1000 bytes: cat %.2f ms, check %.2f ms (ratio %.2f), '
          'export %.2f ms (ratio %.2f)' % (ROWS, cat * 1e3, check * 1e3, check / cat,
                                           export * 1e3, export / cat))
    return 0 if max(check, export) / cat <= args.limit else 1


if __name__ == '__main__':
    sys.exit(main())
