"""The generated STOCK.BAS keeps every row through what can go wrong
around it: keys added after the last sort while the sort never ran, a disk
error or a full or write-protected table disk during an addition and on
the way out.  The tables come from the generated programs' own routines
(sortrig.TableRig); the faults are injected into the interpreter's disk.

Run: /usr/bin/python3 -m unittest -v test_program_safety   (in tests/basic)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from programrig import STOCK, DUPLICATE, ProgramRig, exit_pointers  # noqa: E402
import sortrig  # noqa: E402

NOT_SAVED = '** Counters Not Saved (Status: %s), Rows Added Are Lost **'


def table_files(test, sorted_keys, pending_keys):
    """STOCK's files after sorted_keys were added and sorted, then
    pending_keys added without a sort; each row's description is D + key."""
    rig = sortrig.TableRig(test, STOCK)
    rig.change(additions=[(k, ['D' + k, '1.00']) for k in sorted_keys])
    rig.sort()
    if pending_keys:
        rig.change(additions=[(k, ['D' + k, '1.00']) for k in pending_keys])
    return rig.files()


def keys_of(rig):
    """The keys of the entries in use, in index order, and the counters."""
    pnt = rig.read('.PNT')
    ms, nu, t5, d0 = (int(pnt[i:i + 4].strip() or 0) for i in range(0, 16, 4))
    data, width = rig.read('.KEY'), STOCK.key_width + 5
    keys = [data[e * width + 5:(e + 1) * width].decode('cp437').strip() for e in range(nu)]
    return keys, (nu, t5, d0)


def sort_from_menu(rig):
    """F and S at the menu: the hand-over and the sort to its end screen."""
    b = rig.menu()
    b.send_keys('f')
    b.wait_for_text('(S)ort or (C)ontinue ?', row=21)
    b.send_keys('s')
    b.wait_for_text("Press 'P' to Proceed -", row=11)
    b.send_keys('p')
    rig.end_screen(program='STOCK-S.BAS')
    rig.leave()


class UnsortedAdditionsTest(unittest.TestCase):

    def test_keys_added_since_the_last_sort_are_found_and_refused_again(self):
        # 10 to 50 sorted, 15 and 60 added after: the sort never ran
        files = table_files(self, ['10', '20', '30', '40', '50'], ['15', '60'])
        rig = ProgramRig(self, files=files)
        b = rig.open()
        for key in ('50', '15', '60', '10', '40'):
            with self.subTest(key=key):
                rig.search(key, '', '')
                rig.final_menu()
                self.assertEqual(rig.field(3, 14, 20), ('D' + key).ljust(20))
                b.send_keys('s')
        rig.mode('a', 'Add')
        for key, new in (('50', '55'), ('15', '35')):
            rig.type(key, 'AGAIN', '2')
            b.wait_for_text(DUPLICATE, row=21)
            rig.at_key()
            rig.type(new, '', '')  # a new key, the values kept
            rig.at_key('Add')
        rig.type('')
        rig.quit_and_sort()
        rig.leave()
        keys, counters = keys_of(rig)
        self.assertEqual(keys, ['10', '15', '20', '30', '35', '40', '50', '55', '60'])
        self.assertEqual(counters, (9, 0, 0))


class DiskFaultTest(unittest.TestCase):

    def test_a_write_protected_table_disk_on_the_way_out_is_reported(self):
        files = table_files(self, ['10', '20'], [])
        rig = ProgramRig(self, files=files)
        b = rig.open()
        rig.add(('30', 'D30', '1'))
        b.inject_fault('B', 70)
        b.send_keys('q')
        rig.end_screen('0070', '32040')
        self.assertEqual(b.row(16).strip(), NOT_SAVED % '0070')
        rig.leave()
        self.assertEqual(rig.read('.PNT'), files['STOCK.PNT'])

    def test_a_disk_error_during_an_addition_keeps_the_rows_added_before(self):
        # the drive is not ready once, for the second row's key entry
        files = table_files(self, ['10', '20'], [])
        rig = ProgramRig(self, files=files)
        b = rig.open()
        rig.add(('30', 'D30', '1'))
        b.inject_fault('B', 71, times=1)
        rig.mode('a', 'Add')
        rig.type('40', 'D40', '1')
        rig.end_screen('0071', '31000')
        self.assertEqual(b.row(16).strip(), '')
        rig.leave()
        self.assertEqual(rig.read('.PNT'), exit_pointers(STOCK, STOCK.max_rows, 3, 1, 0))

    def test_a_full_disk_during_an_addition_ends_on_its_error_and_the_rows_stay(self):
        files = table_files(self, ['10', '20'], ['5'])
        rig = ProgramRig(self, files=files)
        b = rig.open()
        rig.add(('30', 'D30', '1'))
        b.inject_fault('B', 61, growing_only=True)
        rig.mode('a', 'Add')
        rig.type('40', 'D40', '1')
        # not the sort's end screen with 0000: the error and its line
        rig.end_screen('0061', '31000')
        self.assertEqual(b.row(16).strip(), '')
        self.assertEqual(rig.read('.PNT'), exit_pointers(STOCK, STOCK.max_rows, 4, 2, 0))
        b.clear_faults()
        b.send_keys('r')
        rig.start(started=True)
        rig.search('5', '', '')
        rig.final_menu()
        self.assertEqual(rig.field(3, 14, 20), 'D5'.ljust(20))
        b.send_keys('s')
        sort_from_menu(rig)
        keys, counters = keys_of(rig)
        self.assertEqual(keys, ['5', '10', '20', '30'])
        self.assertEqual(counters, (4, 0, 0))


if __name__ == '__main__':
    unittest.main()
