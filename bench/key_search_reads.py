"""Key-index reads of the generated exact-key search (GOSUB 100) per look-up,
on a sorted key index of 5,000 rows (and 4,999, the odd case), run in
PC-BASIC.  The generated lines are counted as they stand: every GET on the
key index (#2) in lines 100 to 210 is preceded by a counter.

Prints the most and the mean reads per look-up over keys that are there
and keys that are not, and fails when a look-up needs more than
ceil(log2 n) + 2 reads or a key is not found.

Run: /usr/bin/python3 bench/key_search_reads.py   (GT_GENERATE_HEADLESS
names build/bin/gt-generate-headless, as CTest sets it)
"""

import math
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, '..', 'tests', 'basic'))

from test_skeleton_search import SearchRig, data_lines  # noqa: E402
from tablegen import Table  # noqa: E402

TABLE = Table([('PART', '######'), ('NAME', 'XXXX')])


class Quiet(object):
    """Just enough of a TestCase for SearchRig."""

    def __init__(self):
        self.cleanups = []

    def addCleanup(self, f):
        self.cleanups.append(f)


def measure(n):
    keys = [str(10 * (i + 1)) for i in range(n)]
    rows = [(i + 1, k, 'N%d' % i) for i, k in enumerate(keys)]
    probes = keys[::max(1, n // 40)] + [keys[0], keys[-1]]
    probes += [str(int(k) + 5) for k in keys[::max(1, n // 20)]] + ["1", "999999"]
    owner = Quiet()
    rig = SearchRig(owner, TABLE, rows, n)
    for number in range(100, 220, 10):
        line = rig.lines[number]
        rig.lines[number] = line[:4] + line[4:].replace('GET #2,', 'QC%=QC%+1:GET #2,')
    driver = ['60100 RESTORE 61000:FOR C=1 TO {}:READ F$(1):QC%=0:GOSUB 100:'
              'PRINT #1,STR$(IM%)+"|"+STR$(QC%):NEXT:CLOSE:END'.format(len(probes))]
    try:
        rig.run(driver, probes)
        rig.basic.timeout = 120
        results = rig.results()
    finally:
        for f in owner.cleanups:
            f()
    present = len(probes) - len([p for p in probes if p not in set(keys)])
    found = [int(r[0]) for r in results]
    reads = [int(r[1]) for r in results]
    return present, found, reads


def main():
    ok = True
    for n in (5000, 4999):
        present, found, reads = measure(n)
        bound = math.ceil(math.log2(n)) + 2
        print('n=%d: %d look-ups, most %d reads, mean %.1f (bound %d)' % (
            n, len(reads), max(reads), sum(reads) / len(reads), bound))
        if found.count(-1) != present or max(reads) > bound:
            ok = False
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
