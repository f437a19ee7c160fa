"""Every line GT-PASS1 writes loads into PC-BASIC as it stands: the work
file's lines (and the Large-model N-S.BAS) are loaded and saved again as
text by the interpreter, which must give back each line unchanged, for
tables covering the generator's variants.

Run: /usr/bin/python3 -m unittest -v test_skeleton_load   (in tests/basic)
"""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pcbasic  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table  # noqa: E402

KEY_DATA = [('NAME', 'X' * 20), ('PRICE', '####.##')]
VARIANTS = {
    'string key, heading, packed': Table([('CODE', 'AAAA')] + KEY_DATA),
    'numeric K': Table([('PART', '######')] + KEY_DATA, heading=''),
    'numeric K%': Table([('PART', '####')] + KEY_DATA, relational=True),
    'numeric K#': Table([('PART', '#########')] + KEY_DATA, devices=True, unit=3, clear=27),
    'Large, monochrome': Table([('PART', '###')] + KEY_DATA, large=True, mono=True, border=4),
    'one per line, skip': Table([('CODE', 'XX')] + KEY_DATA, packed=False, skip=1, width=40),
    'two fields': Table([('K', 'A'), ('V', '#')], large=True),
    'twelve fields': Table([('CODE', 'XXX')] + [('F%d' % i, '##') for i in range(2, 13)]),
    'eighteen wide fields, width 40': Table(
        [('KEY', 'A' * 13)] + [('FIELD NUMBER %d' % i, 'X' * 76) for i in range(2, 19)],
        width=40, relational=True, devices=True, large=True),
}


def round_trip(lines):
    """The lines as PC-BASIC saves them after loading them."""
    folder = tempfile.mkdtemp(prefix='pass1load-')
    try:
        with open(os.path.join(folder, 'P.BAS'), 'wb') as f:
            f.write(''.join(l + '\r\n' for l in lines).encode('cp437'))
        with pcbasic.Session(devices={'A': folder, 'Z': None}, current_device='A',
                             peek_values={}, input_streams=None, output_streams=None) as s:
            s.execute(b'LOAD "A:P.BAS"')
            s.execute(b'SAVE "A:Q.BAS",A')
        with open(os.path.join(folder, 'Q.BAS'), 'rb') as f:
            saved = f.read().decode('cp437')
        return saved.rstrip('\x1a').split('\r\n')[:-1]
    finally:
        shutil.rmtree(folder, ignore_errors=True)


class LoadTest(unittest.TestCase):

    def test_every_line_loads_unchanged(self):
        for name, table in VARIANTS.items():
            with self.subTest(table=name):
                gen = tablegen.generate(table)
                skeleton = tablegen.program(gen.lines)
                self.assertEqual(round_trip(skeleton), skeleton)
                self.assertEqual(len(gen.order), len(set(gen.order)))
                self.assertEqual(gen.sort is not None, table.large)
                if table.large:
                    self.assertEqual(round_trip(gen.sort), gen.sort)


if __name__ == '__main__':
    unittest.main()
