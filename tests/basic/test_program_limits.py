"""The generated STOCK.BAS at its limits and under bad input: the deletion
limit and the addition limit offer the sort; nothing a user types stops the
program with an interpreter error or sends it to its error screen.

Run: /usr/bin/python3 -m unittest -v test_program_limits   (in tests/basic)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from programrig import (STOCK, MENU, ProgramRig, record, key_index,  # noqa: E402
                        exit_pointers, sorted_table)
from tablegen import Table, pointer_file  # noqa: E402

FULL = 'Internal Buffer/Disk File Full ... '
SORT_OR_CONTINUE = 'Enter Desired Option ... (S)ort or (C)ontinue ?'


def deleted_table(deleted, live):
    """A sorted STOCK table: keys 1.. of which the first `deleted` entries
    are marked deleted, then `live` rows; D0% = deleted."""
    n = deleted + live
    entries = [(i + 10000 if i <= deleted else i, str(i)) for i in range(1, n + 1)]
    return {'STOCK.PNT': pointer_file(500, n, 0, deleted),
            'STOCK.KEY': key_index(STOCK, entries),
            'STOCK.DAT': b''.join(record(STOCK, ('ROW %d' % i, '1.00')) for i in range(1, n + 1))}


class LimitTest(unittest.TestCase):

    def find_and_delete(self, rig, key):
        rig.search(key, '', '')
        rig.final_menu()
        rig.basic.send_keys('d')

    def test_deleting_up_to_the_limit_then_the_offer_of_the_sort(self):
        files = deleted_table(199, 3)
        rig = ProgramRig(self, files=files)
        b = rig.open()
        self.find_and_delete(rig, '200')  # the 200th deletion is still made
        rig.menu()
        self.find_and_delete(rig, '201')
        b.wait_for_text(SORT_OR_CONTINUE, row=21)
        self.assertEqual(b.row(23).strip(), FULL + '# Used: 0002, # Add: 0000, # Deleted: 0200.')
        b.send_keys('x')  # neither: beeps, asked again
        b.wait_for_input()
        b.send_keys('c')
        rig.menu()
        rig.search('201', '', '')  # not deleted
        rig.final_menu()
        b.send_keys('d')
        b.wait_for_text(SORT_OR_CONTINUE, row=21)
        b.send_keys('s')  # the table changed in this run: save and sort
        b.wait_for_text("Press 'P' to Proceed -", row=11)
        b.wait_for_input()
        entries = [(i + 10000 if i <= 200 else i, str(i)) for i in range(1, 203)]
        self.assertEqual(rig.read('.KEY'), key_index(STOCK, entries))
        self.assertEqual(rig.read('.PNT'), exit_pointers(STOCK, 500, 202, 0, 200))

    def test_a_pointer_file_at_the_deletion_limit_refuses_the_first_deletion(self):
        files = deleted_table(200, 2)
        rig = ProgramRig(self, files=files)
        b = rig.open()
        self.find_and_delete(rig, '202')
        b.wait_for_text(SORT_OR_CONTINUE, row=21)
        self.assertEqual(b.row(23).strip(), FULL + '# Used: 0002, # Add: 0000, # Deleted: 0200.')
        b.send_keys('c')
        rig.quit_unchanged()
        self.assertEqual(rig.read('.KEY'), files['STOCK.KEY'])

    def test_two_hundred_additions_since_the_sort_refuse_the_next(self):
        # one sorted row and the 200 added after it, the sort not yet run
        files = sorted_table(STOCK, [(str(i), 'ROW %d' % i, '1.00') for i in range(1, 202)])
        files['STOCK.PNT'] = pointer_file(500, 201, 200, 0)
        rig = ProgramRig(self, files=files)
        b = rig.open()
        b.send_keys('a')
        b.wait_for_text(SORT_OR_CONTINUE, row=21)
        self.assertEqual(b.row(23).strip(), FULL + '# Used: 0201, # Add: 0200, # Deleted: 0000.')
        b.send_keys('c')
        rig.quit_unchanged()


    def test_the_sort_chosen_at_the_offer_runs_though_nothing_changed_in_this_run(self):
        files = deleted_table(200, 2)
        rig = ProgramRig(self, files=files)
        b = rig.open()
        self.find_and_delete(rig, '202')
        b.wait_for_text(SORT_OR_CONTINUE, row=21)
        b.send_keys('s')
        b.wait_for_text("Press 'P' to Proceed -", row=11)
        b.wait_for_input()
        self.assertEqual(rig.read('.KEY'), files['STOCK.KEY'])
        self.assertEqual(rig.read('.PNT'), exit_pointers(STOCK, 500, 202, 0, 200))


class Alive(object):

    def alive(self, rig, what):
        b = rig.basic
        b.wait_for_input()
        self.assertTrue(b.running, what)
        self.assertIsNone(b.find_text('Terminated'), what)
        self.assertIsNone(b.find_text("Press 'P' to Proceed"), what)



class BadMenuKeyTest(Alive, unittest.TestCase):

    def test_keys_at_the_menu_only_beep(self):
        rig = ProgramRig(self, files=sorted_table(STOCK, [('42', 'BOLT', '5.00')]))
        b = rig.open()
        for key in ('{F1}', '{F2}', '{F3}', '{F5}', '{F10}', '{Up}', '{Down}', '{Left}',
                    '{Right}', '{Home}', '{PgDn}', '{Del}', '{Ctrl+A}', '{Alt+X}', '{Return}',
                    '{Esc}', '{Backspace}', '{Tab}', '1', '-', '.', '~', '^', '*', '<'):
            with self.subTest(key=key):
                before = rig.beeps
                b.send_keys(key)
                rig.menu()
                self.alive(rig, key)
                self.assertGreater(rig.beeps, before)
                self.assertEqual(b.row(21).strip(), 'Enter Desired Option ... ' + MENU)
        # F7 is the menu choice S followed by the scan of all rows
        b.send_keys('{F7}')
        rig.continue_prompt()
        self.assertEqual(rig.field(2, 14, 6), '42    ')
        b.send_keys('c')
        rig.quit_unchanged()



class BadValueTest(Alive, unittest.TestCase):

    def test_odd_values_in_every_field_are_refused_or_taken_without_an_error(self):
        rig = ProgramRig(self, files=sorted_table(STOCK, [('42', 'BOLT', '5.00')]))
        b = rig.open()
        rig.mode('a', 'Add')
        for key in ('99999999', '--5', '5-', '.', '1.5', '1E3', '&H10', '+5', ' ', '~1',
                    '12^3', '<<', '9' * 10):
            with self.subTest(key=key):
                rig.type(key)
                self.alive(rig, key)
                self.assertEqual(b.cursor()[0], 2)  # refused: the key again
        number = 100
        for price in ('-', '.', '-.', '.-', '1-', '--1', '1..2', '.5.', '1.999', '9' * 12,
                      'A' * 12, '-0', '1E3', ' 1', '1 ', '$1', '{F4}{F6}{Right}'):
            with self.subTest(price=price):
                number += 1
                # keys without a character only beep
                rig.type('{F2}{Up}{Left}{Ctrl+Z}' + str(number), 'X' * 25)  # cut to the width
                b.wait_for_input()
                rig.type(price)
                self.alive(rig, price)
                if b.cursor() == (4, 8):  # refused: a plain price then
                    rig.type('1')
                    self.alive(rig, price)
                self.assertEqual(b.cursor(), (2, 14), price)
        rig.type('')
        rig.menu()
        b.send_keys('q')
        b.wait_for_text("Press 'P' to Proceed -", row=11)
        self.assertIsNone(rig.basic.outcome)
        keys = rig.read('.KEY')
        data = rig.read('.DAT')
        self.assertEqual(len(keys) % 11, 0)
        self.assertEqual(len(data), len(keys) // 11 * 27)
        for i in range(11, len(keys), 11):
            self.assertEqual(data[i // 11 * 27:i // 11 * 27 + 20], b'X' * 20)



class BadSearchValueTest(Alive, unittest.TestCase):

    def test_odd_search_values_find_or_go_back_without_an_error(self):
        rig = ProgramRig(self, files=sorted_table(STOCK, [('42', 'BOLT', '5.00')]))
        b = rig.open()
        # in search use more is let through
        for values in (('-', '', ''), ('.', '', ''), ('~', '', ''), ('*', '~', '~'),
                       ('*', '', '-'), ('*', '', '.'), ('*', '', '1.2.3'), ('~-', '', ''),
                       ('99999999', '', ''), ('1E30', '', ''), ('*', 'X' * 25, '')):
            with self.subTest(search=values):
                rig.mode('s', 'Search')
                rig.type(*values)
                b.wait_for_input()
                for _ in range(8):  # through whatever it found, or refused values
                    if b.find_text(MENU, row=21):
                        break
                    b.send_keys('s' if b.find_text('(S)top', row=21) else '{Return}')
                    self.alive(rig, values)
                self.alive(rig, values)
        rig.quit_unchanged()


if __name__ == '__main__':
    unittest.main()
