"""The generated STOCK.BAS (PART NUMBER >######, DESCRIPTION ?X*20,
PRICE ?####.##) and STOCK-S.BAS driven by keys in PC-BASIC: creating the
table, adding, searching, printing, modifying, deleting and leaving.

Files are compared once the program has closed them (at the sort
hand-over or the end screen): until then PC-BASIC may hold writes back.

Run: /usr/bin/python3 -m unittest -v test_program_stock   (in tests/basic)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from programrig import (STOCK, DUPLICATE, ProgramRig, record, key_index,  # noqa: E402
                        exit_pointers, sorted_table)
from tablegen import pointer_file  # noqa: E402

ROWS = [('42', 'BOLT', '5.00'), ('1250', 'WIDGET', '12.50'), ('3000', 'WIDGET LARGE', '20.00')]
KEYS = [(1, '42'), (2, '1250'), (3, '3000')]


def rec(desc, price):
    return record(STOCK, (desc, price))


def printed(key, desc, price):
    """One row as the packed printout of STOCK prints it (all on one line)."""
    return ('PART NUMBER:%-6s DESCRIPTION:%-20s PRICE:%-7s  \r\n'
            % (key, desc, price)).encode('ascii')


def hand_over(rig):
    """Q at the menu after changes: waits for the sort hand-over, by which
    time the files are closed and the pointers saved."""
    rig.menu()
    rig.basic.send_keys('q')
    rig.basic.wait_for_text("Press 'P' to Proceed -", row=11)
    rig.basic.wait_for_input()


class AddTest(unittest.TestCase):

    def test_create_then_add_with_back_jump_and_soft_keys(self):
        rig = ProgramRig(self)
        b = rig.start()
        b.wait_for_text('Do You Wish to Create it ?', row=14)
        b.send_keys('y')
        b.wait_for_text("Press 'M' For Maximum -", row=16)
        for wrong in ('0', '5001', 'X'):
            before = rig.beeps
            b.send_keys(wrong + '{Return}')
            b.wait_for_input()
            self.assertEqual(rig.beeps, before + 1, wrong)
            self.assertIsNone(b.find_text('Will Contain'), wrong)
        b.send_keys('300{Return}')
        b.wait_for_text('The Data-File Will Contain 300 Record(s).', row=18)
        b.send_keys('{Return}')
        rig.menu()
        self.assertEqual(b.row(23)[:45], ' Maximum: 0300.  # Used: 0000.  # Left: 0300.')
        self.assertEqual(b.row(2).rstrip(), '')  # the screen is shown in a mode only
        rig.mode('a', 'Add')
        self.assertEqual(b.row(2).rstrip(), 'PART NUMBER >______')
        self.assertEqual(b.row(3).rstrip(), '')  # each field is shown when reached
        rig.type('1250')
        b.wait_for_input()
        self.assertEqual(b.row(3).rstrip(), 'DESCRIPTION ?____________________')
        rig.type('WIDGET')
        b.wait_for_input()
        self.assertEqual(b.row(4).rstrip(), 'PRICE ?____.__')
        # "<" typed on the price goes back to the description
        rig.type('<')
        b.wait_for_input()
        self.assertEqual(b.cursor(), (3, 14))
        rig.type('GADGET', '7')
        rig.at_key('Add')
        self.assertEqual(b.row(23)[:45], ' Maximum: 0300.  # Used: 0001.  # Left: 0299.')
        # "^" on the description passes over the price, which gets 0.00
        rig.type('77', '^')
        rig.at_key('Add')
        # the soft keys: F5 is "<", F1 is "^"
        b.send_keys('9{Return}NUT{Return}{F5}')
        b.wait_for_input()
        self.assertEqual(b.cursor(), (3, 14))
        b.send_keys('WASHER{F1}')
        rig.at_key('Add')
        # "^" at the end of a value keeps the value and jumps
        rig.type('5', 'SCREW^')
        rig.at_key('Add')
        rig.type('')  # an empty key ends the mode
        hand_over(rig)
        self.assertEqual(rig.read('.KEY'), key_index(
            STOCK, [(1, '1250'), (2, '77'), (3, '9'), (4, '5')]))
        self.assertEqual(rig.read('.DAT'), rec('GADGET', '7.00') + rec('', '0.00')
                         + rec('WASHER', '0.00') + rec('SCREW', '0.00'))
        self.assertEqual(rig.read('.PNT'), exit_pointers(STOCK, 300, 4, 4, 0))
        self.assertEqual(b.read_file('A', 'STOCK.CFG'), b'B:')

    def test_refused_values_beep_ask_again_and_change_nothing(self):
        rig = ProgramRig(self, files=sorted_table(STOCK, ROWS))
        b = rig.open()
        rig.mode('a', 'Add')
        # key field: 7 digits, a letter, a decimal point, a sign after a digit
        for wrong in ('1234567', '12A', '1.5', '1-2'):
            with self.subTest(key=wrong):
                before = rig.beeps
                rig.type(wrong)
                rig.at_key()
                self.assertEqual(rig.beeps, before + 1)
        rig.type('500', 'PIN')
        for wrong in ('12A', '12345.6', '1.2.3', '12.345', '-1-'):
            with self.subTest(price=wrong):
                before = rig.beeps
                rig.type(wrong)
                b.wait_for_input()
                self.assertEqual(rig.beeps, before + 1)
                self.assertEqual(b.cursor(), (4, 8))
                self.assertTrue(b.row(4).startswith('PRICE ?____.__'))
        rig.type('-1.5')
        rig.at_key('Add')
        rig.type('')
        hand_over(rig)
        self.assertEqual(rig.read('.KEY'), key_index(STOCK, KEYS + [(4, '500')]))
        self.assertEqual(rig.read('.DAT'), b''.join(rec(*r[1:]) for r in ROWS)
                         + rec('PIN', '-1.50'))
        self.assertEqual(rig.read('.PNT'), exit_pointers(STOCK, 500, 4, 1, 0))


class DuplicateKeyTest(unittest.TestCase):

    def test_duplicate_key_is_refused_and_offered_again_with_the_values_kept(self):
        rig = ProgramRig(self, files=sorted_table(STOCK, ROWS))
        b = rig.open()
        rig.mode('a', 'Add')
        rig.type('1250', 'SPROCKET', '3')
        b.wait_for_text(DUPLICATE, row=21)
        rig.at_key()
        self.assertEqual(b.row(21).rstrip(), ' ' + DUPLICATE)
        self.assertEqual(rig.field(2, 14, 6), '1250  ')  # the refused key, for editing
        # cursor-right copies the refused key; the last digit is typed anew
        b.send_keys('{Right}{Right}{Right}9{Return}{Return}{Return}')
        rig.at_key('Add')
        rig.type('')
        hand_over(rig)
        self.assertEqual(rig.read('.KEY'), key_index(STOCK, KEYS + [(4, '1259')]))
        self.assertEqual(rig.read('.DAT'), b''.join(rec(*r[1:]) for r in ROWS)
                         + rec('SPROCKET', '3.00'))
        self.assertEqual(rig.read('.PNT'), exit_pointers(STOCK, 500, 4, 1, 0))

    def test_a_key_added_in_this_run_is_a_duplicate_too(self):
        rig = ProgramRig(self, files=sorted_table(STOCK, ROWS))
        b = rig.open()
        rig.mode('a', 'Add')
        rig.type('77', 'FIRST', '1')
        rig.at_key('Add')
        rig.type('077', 'SECOND', '2')  # the same number
        b.wait_for_text(DUPLICATE, row=21)
        rig.at_key()
        rig.type('78', '', '')  # Return keeps the values of the refused attempt
        rig.at_key('Add')
        rig.type('')
        hand_over(rig)
        self.assertEqual(rig.read('.KEY'), key_index(STOCK, KEYS + [(4, '77'), (5, '78')]))
        self.assertEqual(rig.read('.DAT')[-2 * 27:], rec('FIRST', '1.00') + rec('SECOND', '2.00'))

    def test_an_esc_typed_ahead_does_not_let_a_duplicate_through(self):
        rig = ProgramRig(self, files=sorted_table(STOCK, ROWS))
        b = rig.open()
        rig.mode('a', 'Add')
        rig.type('1250', 'SPROCKET')
        b.wait_for_input()
        b.send_keys('3{Return}{Esc}', wait=False)
        # the Esc may bring the program back to the menu, but never adds
        rig.menu()
        self.assertEqual(b.row(23)[:25], ' Maximum: 0500.  # Used: 0003.'[:25])
        b.send_keys('q')
        rig.end_screen()  # nothing changed: no sort
        rig.leave()
        files = sorted_table(STOCK, ROWS)
        for suffix in ('.KEY', '.DAT', '.PNT'):
            self.assertEqual(rig.read(suffix), files['STOCK' + suffix], suffix)


class SearchTest(unittest.TestCase):

    def test_exact_key_search(self):
        rig = ProgramRig(self, files=sorted_table(STOCK, ROWS))
        b = rig.open()
        for key, found in (('1250', ROWS[1]), ('42', ROWS[0]), ('3000', ROWS[2]),
                           ('0042', ROWS[0]), ('999', None), ('1', None), ('9999', None)):
            with self.subTest(key=key):
                rig.search(key, '', '')
                if found is None:
                    rig.menu()
                    continue
                rig.final_menu()
                self.assertEqual(rig.field(2, 14, 6), found[0].ljust(6))
                self.assertEqual(rig.field(3, 14, 20), found[1].ljust(20))
                self.assertEqual(rig.field(4, 8, 7), found[2].ljust(7))
                b.send_keys('x')  # not a choice: beeps and asks again
                rig.final_menu()
                b.send_keys('s')
        # F1 right after the key: the other fields are passed over
        rig.mode('s', 'Search')
        b.send_keys('1250{F1}')
        rig.final_menu()
        self.assertEqual(rig.field(3, 14, 6), 'WIDGET')
        b.send_keys('s')
        rig.quit_unchanged()

    def test_key_scan_and_field_search_with_continuation_and_print(self):
        rig = ProgramRig(self, files=sorted_table(STOCK, ROWS))
        b = rig.open()
        # F3 on the key: every row in key order
        rig.mode('s', 'Search')
        b.send_keys('{F3}')
        seen = []
        for _ in ROWS:
            rig.continue_prompt()
            seen.append(rig.field(2, 14, 6).strip())
            if seen[-1] == '1250':
                b.send_keys('p')  # prints, and asks again
                rig.continue_prompt()
                self.assertEqual(rig.field(2, 14, 6).strip(), '1250')
            b.send_keys('c')
        rig.menu()
        self.assertEqual(seen, ['42', '1250', '3000'])
        # a value in the description: rows whose description starts with it
        rig.search('*', 'WID', '')
        rig.continue_prompt()
        self.assertEqual(rig.field(3, 14, 20), 'WIDGET'.ljust(20))
        b.send_keys('c')
        rig.continue_prompt()
        self.assertEqual(rig.field(3, 14, 20), 'WIDGET LARGE'.ljust(20))
        b.send_keys('c')
        rig.menu()
        # ~ : the description contains it; S stops at the final menu
        rig.search('*', '~LARGE', '')
        rig.continue_prompt()
        self.assertEqual(rig.field(2, 14, 6), '3000  ')
        b.send_keys('s')
        rig.final_menu()
        b.send_keys('s')
        # two values: both must match
        rig.search('*', 'WID', '20')
        rig.continue_prompt()
        self.assertEqual(rig.field(2, 14, 6), '3000  ')
        b.send_keys('c')
        rig.menu()
        rig.search('*', 'NOTHING', '')
        rig.menu()
        rig.quit_unchanged()
        self.assertEqual(b.printer_output(), printed('1250', 'WIDGET', '12.50'))

    def test_print_scan_mode_prints_the_rows_found(self):
        rig = ProgramRig(self, files=sorted_table(STOCK, ROWS))
        b = rig.open()
        rig.search('*', '', '', mode=('p', 'Print/Scan'))
        rig.menu()
        rig.search('3000', '', '', mode=('p', 'Print/Scan'))
        rig.menu()
        rig.search('*', '~BOL', '', mode=('p', 'Print/Scan'))
        rig.menu()
        rig.quit_unchanged()
        self.assertEqual(b.printer_output(),
                         b''.join(printed(*r) for r in ROWS) + printed(*ROWS[2])
                         + printed(*ROWS[0]))


class ModifyDeleteTest(unittest.TestCase):

    def test_modify_keeps_the_key_and_rewrites_only_its_record(self):
        files = sorted_table(STOCK, ROWS)
        rig = ProgramRig(self, files=files)
        b = rig.open()
        rig.search('1250', '', '')
        rig.final_menu()
        b.send_keys('m')
        b.wait_for_input()
        self.assertEqual(b.cursor(), (3, 14))  # the key is passed over
        rig.type('', '')  # Return everywhere keeps every value
        rig.menu()
        rig.search('42', '', '')
        rig.final_menu()
        b.send_keys('m')
        rig.type('HEX BOLT', '')
        rig.menu()
        rig.search('3000', '', '')
        rig.final_menu()
        b.send_keys('m')
        rig.type('', '21.5')
        rig.menu()
        rig.search('42', '', '')
        rig.final_menu()
        self.assertEqual(rig.field(3, 14, 20), 'HEX BOLT'.ljust(20))
        b.send_keys('s')
        rig.quit_unchanged()  # a modification calls for no sort
        self.assertEqual(rig.read('.DAT'), rec('HEX BOLT', '5.00') + rec('WIDGET', '12.50')
                         + rec('WIDGET LARGE', '21.50'))
        self.assertEqual(rig.read('.KEY'), files['STOCK.KEY'])
        self.assertEqual(rig.read('.PNT'), files['STOCK.PNT'])

    def test_delete_marks_the_entry_and_hides_the_row(self):
        rig = ProgramRig(self, files=sorted_table(STOCK, ROWS))
        b = rig.open()
        rig.search('1250', '', '')
        rig.final_menu()
        b.send_keys('d')
        rig.menu()
        self.assertEqual(b.row(23)[:45], ' Maximum: 0500.  # Used: 0002.  # Left: 0498.')
        rig.search('1250', '', '')
        rig.menu()  # not found
        rig.search('*', '', '', mode=('p', 'Print/Scan'))
        rig.menu()
        # the deleted key may be added again in the same run
        rig.add(('1250', 'NEW WIDGET', '13'))
        rig.search('1250', '', '')
        rig.final_menu()
        self.assertEqual(rig.field(3, 14, 20), 'NEW WIDGET'.ljust(20))
        b.send_keys('s')
        hand_over(rig)
        self.assertEqual(rig.read('.KEY'), key_index(
            STOCK, [(1, '42'), (10002, '1250'), (3, '3000'), (4, '1250')]))
        self.assertEqual(rig.read('.DAT'), b''.join(rec(*r[1:]) for r in ROWS)
                         + rec('NEW WIDGET', '13.00'))
        self.assertEqual(rig.read('.PNT'), exit_pointers(STOCK, 500, 4, 1, 1))
        self.assertEqual(b.printer_output(), printed(*ROWS[0]) + printed(*ROWS[2]))


class QuitTest(unittest.TestCase):

    def test_quit_with_changes_sorts_and_r_runs_the_table_again(self):
        rig = ProgramRig(self, timeout=20)
        self.assertTrue(rig.gen.sort, 'no STOCK-S.BAS generated for the Normal model')
        b = rig.start()
        rig.create('M')
        rig.add(('3000', 'WIDGET LARGE', '20'), ('42', 'BOLT', '5'), ('1250', 'WIDGET', '12.5'))
        rig.quit_and_sort()
        self.assertEqual(b.read_file('A', 'STOCK.SYS'), b'B:\r\n\x1a')
        self.assertEqual(rig.read('.PNT')[:16], pointer_file(5000, 3))
        keys = rig.read('.KEY')
        self.assertEqual([keys[i + 5:i + 11] for i in range(0, len(keys), 11)],
                         [b'42    ', b'1250  ', b'3000  '])
        b.send_keys('r')
        rig.open(started=True)
        rig.search('*', '', '', mode=('p', 'Print/Scan'))
        rig.quit_unchanged()
        self.assertEqual(b.printer_output(), printed('42', 'BOLT', '5.00')
                         + printed('1250', 'WIDGET', '12.50')
                         + printed('3000', 'WIDGET LARGE', '20.00'))

    def test_quit_without_changes_shows_the_end_screen_and_sorts_nothing(self):
        files = sorted_table(STOCK, ROWS)
        rig = ProgramRig(self, files=files)
        rig.open()
        rig.search('42', '', '')
        rig.final_menu()
        rig.basic.send_keys('q')  # Q at the final menu leaves too
        rig.end_screen()
        rig.leave()
        for suffix in ('.KEY', '.DAT', '.PNT'):
            self.assertEqual(rig.read(suffix), files['STOCK' + suffix], suffix)
        self.assertNotIn('STOCK.SYS', os.listdir(rig.basic.path('A')))


if __name__ == '__main__':
    unittest.main()
