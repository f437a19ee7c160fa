"""The complete N.BAS of both generation passes in PC-BASIC: for tables of
every key kind, with and without heading, relational searching and a
second FIELD line, the program loads, creates its table and reaches the
main menu; one row added and the program left leave the key entry and
the data record on disk.  For the STOCK table an added row is found by
its key, modified and deleted; an Esc waiting during the duplicate-key
check of an addition does not let the duplicate in.

Run: /usr/bin/python3 -m unittest -v test_program_load   (in tests/basic)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from programrig import FINAL_MENU as FOUND, MENU, ProgramRig  # noqa: E402
from tablegen import Table, key_entry, pointer_file  # noqa: E402

STOCK = Table([('PART NUMBER', '######'), ('DESCRIPTION', 'X' * 20), ('PRICE', '####.##')])

# (what, table, answer to the number of records, key typed, key stored)
TABLES = [
    ('text key', Table([('CODE', 'XXXX'), ('NAME', 'AAAAAAAA'), ('QTY', '###')]),
     '40', 'ab12', 'ab12'),
    ('integer key, no heading', Table([('NO', '####'), ('NAME', 'XXXXXX')], heading=''),
     'M', '0042', '42'),
    ('single key', STOCK, '60', '007', '7'),
    ('double key', Table([('NO', '########'), ('RATE', '##.##')]), '30', '12345678',
     '12345678'),
    ('large model, relational', Table([('NO', '####'), ('NAME', 'XXXXXX')], large=True,
                                      relational=True), '25', '9', '9'),
    ('two FIELD lines', Table([('K', 'XXX')] + [('F%d' % f, 'XX') for f in range(2, 16)]),
     '20', 'K1', 'K1'),
]


def value(image, f):
    """A value that fills a field of this image."""
    if '.' in image:
        return '1.5'
    if '#' in image:
        return str(f)
    return ('V' + chr(64 + f) * len(image))[:len(image)]


def stored(image, typed):
    """The value as the data record holds it."""
    if '.' in image:
        decimals = len(image) - image.index('.') - 1
        typed = '%.*f' % (decimals, float(typed))
    return typed.ljust(len(image))[:len(image)]


class LoadTest(unittest.TestCase):

    def test_each_table_starts_adds_a_row_and_leaves_it_on_disk(self):
        for what, table, records, key, key_text in TABLES:
            with self.subTest(what):
                rig = ProgramRig(self, table, timeout=20)
                rig.start()
                b = rig.create(records)
                self.assertEqual(b.row(21).strip(), 'Enter Desired Option ... ' + MENU)
                b.send_keys('a')
                b.wait_for_text('Add Mode Selected')
                b.wait_for_input()
                images = [image for _, image in table.fields]
                rig.type(key, *[value(img, f) for f, img in enumerate(images[1:], 2)])
                rig.at_key('Add')
                rig.type('')  # an empty key ends the mode
                rig.menu()
                b.send_keys('q')
                b.wait_for_text("Press 'P' to Proceed -")
                keys, data = (rig.read('.KEY'), rig.read('.DAT'))
                self.assertEqual(keys, key_entry(1, key_text, table.key_width))
                self.assertEqual(data.decode('cp437'), ''.join(
                    stored(img, value(img, f)) for f, img in enumerate(images[1:], 2)))
                self.assertEqual(b.read_file('B', 'STOCK.PNT')[:16],
                                 pointer_file(int(records) if records != 'M' else
                                              table.max_rows, 1, 1))
                b.close()


def stock_files(rows):
    """STOCK's pointer, key and data files holding `rows` (key, description,
    price), sorted as the sort program leaves them."""
    keys = b''.join(key_entry(n, k, 6) for n, (k, _, _) in enumerate(rows, 1))
    data = b''.join((d.ljust(20) + p.ljust(7)).encode('cp437') for _, d, p in rows)
    return {'STOCK.PNT': pointer_file(50, len(rows), len(rows)), 'STOCK.KEY': keys,
            'STOCK.DAT': data}


class MaintenanceTest(unittest.TestCase):

    def test_a_row_is_added_found_by_key_modified_and_deleted(self):
        rig = ProgramRig(self, STOCK, stock_files([('5', 'BOLT', '0.25')]), timeout=20)
        b = rig.open()
        b.send_keys('a')
        b.wait_for_input()
        rig.type('007', 'WIDGET', '12.5')
        rig.at_key('Add')
        self.assertEqual(b.row(2).rstrip(), 'PART NUMBER >______')  # the next row
        b.send_keys('{Return}')
        rig.menu()
        b.send_keys('s')
        b.wait_for_input()
        b.send_keys('7{Return}{F1}')
        b.wait_for_text(FOUND, row=21)
        self.assertEqual([b.row(r).rstrip() for r in (2, 3, 4)],
                         ['PART NUMBER >7', 'DESCRIPTION ?WIDGET', 'PRICE ?12.50'])
        b.wait_for_input()
        b.send_keys('m')
        b.wait_for_input()  # the key is passed over: the description is asked
        b.send_keys('GADGET{Return}')
        b.wait_for_input()
        b.send_keys('{Return}')  # the price is kept
        rig.menu()
        b.send_keys('s')
        b.wait_for_input()
        b.send_keys('5{Return}{F1}')  # the sorted row, found by bisection
        b.wait_for_text(FOUND, row=21)
        self.assertEqual(b.row(3).rstrip(), 'DESCRIPTION ?BOLT')
        b.wait_for_input()
        b.send_keys('d')
        rig.menu()
        b.send_keys('s')
        b.wait_for_input()
        b.send_keys('5{Return}{F1}')
        rig.menu()  # deleted: not found
        b.send_keys('q')
        b.wait_for_text("Press 'P' to Proceed -")
        keys, data = (rig.read('.KEY'), rig.read('.DAT'))
        self.assertEqual(keys, key_entry(10001, '5', 6) + key_entry(2, '7', 6))
        self.assertEqual(data, b'BOLT                0.25   GADGET              12.50  ')
        self.assertEqual(b.read_file('B', 'STOCK.PNT')[:16], pointer_file(50, 2, 2, 1))

    def test_an_esc_waiting_during_the_duplicate_check_does_not_add_the_duplicate(self):
        rig = ProgramRig(self, STOCK, stock_files([('5', 'BOLT', '0.25')]), timeout=20)
        b = rig.open()
        b.send_keys('a')
        b.wait_for_input()
        b.send_keys('5{Return}NUT{Return}')
        b.wait_for_input()
        b.send_keys('1{Return}{Esc}', wait=False)
        rig.menu()  # the Esc, seen by the key field of the re-entry
        b.send_keys('q')
        b.wait_for_text('(E)xit -')  # nothing changed: no sort
        keys, _ = (rig.read('.KEY'), rig.read('.DAT'))
        self.assertEqual(keys, key_entry(1, '5', 6))
