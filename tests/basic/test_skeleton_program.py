"""The generated N.BAS as a whole program in PC-BASIC: start-up, the
pointer-file load and the creation dialogue, the drive question, the main
menu, the buffer-full offer, the record printout and the printer
configuration, the error handler and the exit path with its end screen,
and the hand-over to the sort program (the Large-model N-S.BAS that
GT-PASS1 writes).  The second pass's lines are stood in for by a few lines
of each test's own: the field tables (30400) and the mode (2370).

Run: /usr/bin/python3 -m unittest -v test_skeleton_program   (in tests/basic)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pcbharness import BasicRunner  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table, key_entry, pointer_file  # noqa: E402

TABLE = Table([('CODE', 'XXXX'), ('NAME', 'XXXXXXXX'), ('QTY', '###')], large=True, clear=12)
DEVICES = Table([('CODE', 'XXXX'), ('NAME', 'XXXXXXXX'), ('QTY', '###')], devices=True,
                packed=False, skip=1)
RELATIONAL = Table([('CODE', 'XXXX'), ('NAME', 'XXXXXXXX'), ('QTY', '###')], relational=True)
_gen = {}


def generated(table):
    if id(table) not in _gen:
        _gen[id(table)] = tablegen.generate(table)
    return _gen[id(table)]


def field_tables(table):
    """Line 30400 as the second pass would have it, in one line."""
    starts = ''.join('%4d' % s for s in table.starts())
    widths = ''.join('%4d' % w for w in table.widths)
    return ('30400 FOR Q%=1 TO MX%:FE%(Q%)=VAL(MID$("{}",Q%*4-3,4)):FL%(Q%)=VAL(MID$("{}",'
            'Q%*4-3,4)):NEXT:FOR Q%=1 TO 10:KEY Q%,"":FK$(Q%)=" NA ":NEXT:FK$(10)="NA":RETURN'
            .format(starts, widths))


# A stand-in for the field entry of an addition: reads a key at row 5 with
# the line input and adds the row as the addition line does; an empty key
# goes back to the menu.
ADD_MODE = [
    '2370 LOCATE 5,2:PRINT "Key";:IN%=1:GOSUB 30:IF AX$="" THEN 2240',
    '2380 KY$=LEFT$(AX$+SPACE$(KB%),KB%):F$(2)=LEFT$("N-"+AX$+SPACE$(8),8):F$(3)="  1":'
    'RP%=M0%+TB%+1:S%=RP%:LRN%=RP%:T$=MID$(STR$(RP%),2):GOSUB 31000:TB%=TB%+1:T5%=T5%+1:'
    'K$(TB%)=KY$:NU%=S%:MU%=-1:GOTO 2280',
]
# A stand-in for printing the found record in Print/Scan mode.
PRINT_MODE = ['2370 H$(1)="AB12":H$(2)="WIDGET  ":H$(3)=" 42":GOSUB 30000:GOTO 2240']


class Rig(object):
    """N.BAS on A: (the current drive), its table on B:."""

    def __init__(self, test, table=TABLE, mode=('2370 GOTO 2240',), pointers=None):
        self.test, self.table = test, table
        self.basic = BasicRunner()
        test.addCleanup(self.basic.close)
        self.gen = generated(table)
        self.basic.write_program('A', 'STOCK.BAS', tablegen.program(
            self.gen.lines, [field_tables(table)], list(mode)))
        if pointers is not None:
            self.basic.write_file('B', 'STOCK.PNT', pointers)

    def start(self, drive_answer='{Return}'):
        """Runs to the menu through the title and the drive question."""
        b = self.basic
        b.run('A:STOCK.BAS')
        b.wait_for_text("Press 'Return' -")
        b.send_keys('{Return}')
        b.wait_for_text('Enter Drive')
        b.send_keys(drive_answer + '{Return}')
        b.wait_for_text('Is This Information Correct ?')
        b.send_keys('y')
        return b

    def menu(self):
        self.basic.wait_for_text('(F)ix or (Q)uit ?', row=21)
        self.basic.wait_for_input()
        return self.basic

    def end_screen(self, status='0000', line='00000'):
        b = self.basic
        b.wait_for_text('(E)xit -')
        b.wait_for_input()
        self.test.assertEqual(b.row(7)[27:48], '( Conditional Abort )')
        self.test.assertEqual(
            b.row(11).rstrip(),
            '     Program: STOCK.BAS Terminated. Status: %s At Line Number: %s.' % (status, line))
        self.test.assertEqual(
            b.row(14).rstrip(),
            '     Enter Desired Option ... (R)e-Run, (P)roceed or (E)xit -')
        return b

    def leave(self):
        self.basic.send_keys('e')
        self.test.assertEqual(self.basic.wait_end().status, 'end')
        self.test.assertTrue(tablegen.cursor_shown(self.basic))

    def files(self, drive):
        return sorted(os.listdir(self.basic.path(drive)))


class StartUpTest(unittest.TestCase):

    def test_a_new_table_is_created_and_the_program_restarts_without_questions(self):
        rig = Rig(self)
        b = rig.basic
        b.run('A:STOCK.BAS')
        b.wait_for_text("Press 'Return' -")
        self.assertEqual(b.row(3).rstrip(),
                         '  Program Name: STOCK.BAS ... Data-File Name: STOCK.DAT')
        self.assertEqual(b.row(4).rstrip(), '  Record Length: 15 Characters.')
        self.assertEqual([b.cell(r, 3)[1] for r in (3, 4, 6)], [15, 11, 14])
        b.send_keys('x')
        b.wait_for_text('Enter Drive')
        self.assertEqual(b.row(9).rstrip(), '  Enter Drive [For Table Data] (Default: B:) -')
        for wrong in ('F', 'B;', 'BB:', '1'):
            b.send_keys(wrong + '{Return}')
            b.wait_for_input()
            self.assertIsNone(b.find_text('Correct'), wrong)
        b.send_keys('c{Return}')
        b.wait_for_text('Is This Information Correct ?')
        self.assertEqual(b.row(9).rstrip(), '  Enter Drive [For Table Data] (Default: B:) -C:')
        b.send_keys('x')  # neither Y nor N: asked again
        b.wait_for_input()
        b.send_keys('n')
        b.wait_for_text('(Default: C:) -', row=9)
        b.send_keys('{Return}')
        b.wait_for_text('Is This Information Correct ?')
        b.send_keys('y')
        b.wait_for_text('Do You Wish to Create it ?')
        self.assertEqual(
            b.row(14).rstrip(),
            '  The Data-File STOCK.DAT Does Not Exist, Do You Wish to Create it ?')
        b.send_keys('x')
        b.wait_for_input()
        b.send_keys('y')
        b.wait_for_text("Press 'M' For Maximum -")
        for wrong in ('0', '9501', '40000', '1E39', 'ABC'):
            b.send_keys(wrong + '{Return}')
            b.wait_for_input()
            self.assertEqual(b.row(16).rstrip(),
                             "  Enter Number of Record(s) or Press 'M' For Maximum -")
        b.send_keys('250{Return}')
        b.wait_for_text("Press 'Return' to Continue -")
        self.assertEqual(b.row(18).rstrip(), '  The Data-File Will Contain 250 Record(s).')
        self.assertEqual(b.row(20).rstrip(),
                         "  Data-File: STOCK.DAT Created, Press 'Return' to Continue -")
        b.send_keys('{Return}')
        rig.menu()
        self.assertEqual(b.row(1).rstrip(),
                         ' ' * (rig.table.facts['heading_column'] - 1) + 'STOCK TABLE')
        self.assertEqual(b.row(23).rstrip()[:57],
                         ' Maximum: 0250.  # Used: 0000.  # Left: 0250.   0% Full. ')
        # the restart took the drive C: back from the screen
        self.assertEqual(b.read_file('C', 'STOCK.PNT'), pointer_file(250, 0))
        b.send_keys('q')
        rig.end_screen()
        rig.leave()
        self.assertEqual(b.read_file('A', 'STOCK.CFG'), b'C:')
        self.assertEqual(rig.files('C'), ['STOCK.DAT', 'STOCK.KEY', 'STOCK.PNT'])
        self.assertEqual(rig.files('B'), [])

    def test_m_gives_the_generated_maximum(self):
        rig = Rig(self)
        b = rig.start()
        b.wait_for_text('Create it ?')
        b.send_keys('y')
        b.wait_for_text("Press 'M' For Maximum -")
        b.send_keys('m{Return}')
        b.wait_for_text('Will Contain 9500 Record(s).')
        b.send_keys('{Return}')
        rig.menu()
        self.assertEqual(b.read_file('B', 'STOCK.PNT'), pointer_file(9500, 0))

    def test_declining_the_creation_leaves_nothing(self):
        rig = Rig(self)
        b = rig.start()
        b.wait_for_text('Create it ?')
        b.send_keys('n')
        rig.end_screen()
        rig.leave()
        self.assertEqual(rig.files('B'), [])
        self.assertEqual(rig.files('A'), ['STOCK.BAS'])  # no configuration file either

    def test_an_empty_configuration_file_gives_the_development_drive(self):
        rig = Rig(self)
        rig.basic.write_file('A', 'STOCK.CFG', '')
        b = rig.start()
        b.wait_for_text('Create it ?')
        self.assertEqual(rig.files('B'), ['STOCK.PNT'])

    def test_an_existing_table_opens_with_its_counters_and_saved_drive(self):
        rig = Rig(self, pointers=pointer_file(500, 12, 3, 2, (15, 4)))
        rig.basic.write_file('A', 'STOCK.CFG', 'C:')
        rig.basic.write_file('C', 'STOCK.PNT', pointer_file(500, 12, 3, 2))
        b = rig.basic
        b.run('A:STOCK.BAS')
        b.wait_for_text("Press 'Return' -")
        b.send_keys('{Return}')
        b.wait_for_text('(Default: C:) -')
        b.send_keys('{Return}')
        b.wait_for_text('Correct ?')
        b.send_keys('y')
        rig.menu()
        self.assertEqual(b.row(23).rstrip()[:57],
                         ' Maximum: 0500.  # Used: 0010.  # Left: 0490.   2% Full. ')
        self.assertEqual(b.row(25).rstrip(),
                         ' F1  NA  F2  NA  F3  NA  F4  NA  F5  NA  F6  NA  F7  NA  F8  NA  F9  NA '
                         ' F10 NA')
        self.assertEqual(b.row(21).rstrip(),
                         ' Enter Desired Option ... (A)dd, (S)earch, (P)rint, (F)ix or (Q)uit ?')


class MenuTest(unittest.TestCase):

    def test_other_keys_beep_and_fix_offers_the_sort_or_continue(self):
        rig = Rig(self, pointers=pointer_file(500, 0))
        b = rig.start()
        rig.menu()
        b.send_keys('x')
        rig.menu()
        b.send_keys('{Esc}')
        rig.menu()
        b.send_keys('f')
        b.wait_for_text('(S)ort or (C)ontinue ?', row=21)
        b.send_keys('x')
        b.wait_for_input()
        b.send_keys('c')
        rig.menu()
        # F marked the table changed: leaving saves the counters and sorts
        b.send_keys('q')
        b.wait_for_text("Press 'P' to Proceed -")
        self.assertEqual(b.read_file('B', 'STOCK.PNT'), pointer_file(500, 0, 0, 0, (15, 4)))

    def test_fix_then_sort_saves_the_counters_and_hands_over(self):
        rig = Rig(self, pointers=pointer_file(500, 7, 2, 1))
        rig.basic.write_file('A', 'STOCK.CFG', 'C:')
        rig.basic.write_file('C', 'STOCK.PNT', pointer_file(500, 7, 2, 1))
        b = rig.start('B')
        rig.menu()
        b.send_keys('f')
        b.wait_for_text('(S)ort or (C)ontinue ?', row=21)
        b.send_keys('s')
        b.wait_for_text("Press 'P' to Proceed -")
        self.assertEqual(b.read_file('B', 'STOCK.PNT'), pointer_file(500, 7, 2, 1, (15, 4)))
        self.assertEqual(b.read_file('A', 'STOCK.CFG'), b'C:')  # the sort choice skips it
        self.assertEqual(b.row(1)[:6], '  [B:]')

    def test_with_relational_searching_print_and_search_go_to_the_search_choice(self):
        # 28000 stands in for the second pass's search choice
        rig = Rig(self, table=RELATIONAL, pointers=pointer_file(500, 0),
                  mode=['2370 GOTO 2240',
                        '28000 LOCATE 21,2:PRINT "CHOICE ";MT$;SC%;SE%;:SE%=-1:'
                        'WHILE INKEY$="":WEND:GOTO 2240'])
        b = rig.start()
        for key, shown in (('p', 'CHOICE Print/Scan-1  0'), ('s', 'CHOICE Search 0  0')):
            rig.menu()
            b.send_keys(key)
            b.wait_for_text(shown, row=21)
            b.send_keys(' ')

    def test_a_full_table_offers_the_sort(self):
        rig = Rig(self, pointers=pointer_file(3, 3))
        b = rig.start()
        rig.menu()
        b.send_keys('a')
        b.wait_for_text('(S)ort or (C)ontinue ?', row=21)
        self.assertEqual(
            b.row(23).rstrip(),
            ' Internal Buffer/Disk File Full ... # Used: 0003, # Add: 0000, # Deleted: 0000.')
        b.send_keys('c')
        rig.menu()


class ExitPathTest(unittest.TestCase):

    def test_the_end_screen_choices(self):
        rig = Rig(self, pointers=pointer_file(500, 0))
        rig.basic.write_program('A', 'HELLO.BAS', ['10 PRINT "HELLO RAN"'])
        b = rig.start()
        rig.menu()
        b.send_keys('q')
        rig.end_screen()
        b.send_keys('x')
        rig.end_screen()
        b.send_keys('r')
        b.wait_for_text("Press 'Return' -")  # started again from its title
        b.send_keys('{Return}')
        b.wait_for_text('Enter Drive')
        b.send_keys('{Return}')
        b.wait_for_text('Correct ?')
        b.send_keys('y')
        rig.menu()
        b.send_keys('q')
        rig.end_screen()
        b.send_keys('p')
        self.assertEqual(b.wait_end().status, 'end')
        b.wait_for_text('HELLO RAN')

    def test_proceed_without_hello_ends_with_the_cursor_shown(self):
        rig = Rig(self, pointers=pointer_file(500, 0))
        b = rig.start()
        rig.menu()
        b.send_keys('q')
        rig.end_screen()
        b.send_keys('p')
        self.assertEqual(b.wait_end().status, 'end')
        self.assertTrue(tablegen.cursor_shown(b))
        self.assertEqual(''.join(b.rows()).strip(), '')

    def test_a_run_time_error_saves_the_drive_and_shows_its_number_and_line(self):
        rig = Rig(self, mode=['2370 ERROR 13'], pointers=pointer_file(500, 0))
        rig.basic.write_file('A', 'STOCK.CFG', 'C:')
        rig.basic.write_file('C', 'STOCK.PNT', pointer_file(500, 0))
        b = rig.start('B')
        rig.menu()
        b.send_keys('s')
        rig.end_screen('0013', '02370')
        rig.leave()
        self.assertEqual(b.read_file('A', 'STOCK.CFG'), b'B:')

    def test_a_disk_error_saves_the_counters_but_not_the_drive(self):
        mode = ['2370 IF MU% THEN ERROR 71 ELSE MU%=-1:GOTO 2240']
        pointers = pointer_file(500, 0)
        rig = Rig(self, mode=mode, pointers=pointers)
        rig.basic.write_file('A', 'STOCK.CFG', 'C:')
        rig.basic.write_file('C', 'STOCK.PNT', pointers)
        b = rig.start('B')
        rig.menu()
        b.send_keys('a')  # the first time marks the table changed
        rig.menu()
        b.send_keys('a')
        rig.end_screen('0071', '02370')
        self.assertEqual(b.row(16).strip(), '')  # the counters were saved
        rig.leave()
        self.assertEqual(b.read_file('A', 'STOCK.CFG'), b'C:')
        self.assertEqual(b.read_file('B', 'STOCK.PNT'), pointer_file(500, 0, 0, 0, (15, 4)))

    def test_a_second_error_on_the_way_out_keeps_the_first_on_the_end_screen(self):
        # the configuration file cannot be written (a directory has taken
        # its name) on the way out after the first run-time error
        rig = Rig(self, mode=['2370 ERROR 13'], pointers=pointer_file(500, 0))
        b = rig.start()
        rig.menu()
        os.mkdir(b.path('A', 'STOCK.CFG'))  # the configuration cannot be written
        b.send_keys('s')
        rig.end_screen('0013', '02370')
        rig.leave()

    def test_an_unwritable_pointer_file_ends_on_the_end_screen(self):
        rig = Rig(self, pointers=pointer_file(500, 0))
        b = rig.start()
        rig.menu()
        os.remove(b.path('B', 'STOCK.PNT'))
        os.mkdir(b.path('B', 'STOCK.PNT'))
        b.send_keys('f')
        b.wait_for_text('(S)ort or (C)ontinue ?')
        b.send_keys('s')
        rig.end_screen('0053', '32030')
        self.assertEqual(b.row(16).strip(),
                         '** Counters Not Saved (Status: 0053), Rows Added Are Lost **')
        rig.leave()

    def test_quitting_after_changes_saves_the_counters_and_shows_why_the_drive_was_not(self):
        rig = Rig(self, mode=ADD_MODE, pointers=pointer_file(500, 0))
        b = rig.start()
        rig.menu()
        b.send_keys('a')
        b.wait_for_text('Key', row=5)
        b.send_keys('KK{Return}')
        b.wait_for_text('Key', row=5)
        b.send_keys('{Return}')
        rig.menu()
        os.mkdir(b.path('A', 'STOCK.CFG'))  # the configuration cannot be written
        b.send_keys('q')
        # the error ends the run where the user sees it, not in the sort
        rig.end_screen('0053', '32010')
        self.assertEqual(b.row(16).strip(), '')
        self.assertEqual(b.read_file('B', 'STOCK.PNT'), pointer_file(500, 1, 1, 0, (15, 4)))


class SortHandOverTest(unittest.TestCase):

    def test_additions_go_through_the_sort_and_back(self):
        rig = Rig(self, mode=ADD_MODE, pointers=pointer_file(500, 0))
        b = rig.start()
        rig.menu()
        b.send_keys('a')
        for key in ('MM', 'BB', 'ZZ', 'AA'):
            b.wait_for_text('Key', row=5)
            b.send_keys(key + '{Return}')
        b.wait_for_text('Key', row=5)
        b.send_keys('{Return}')
        rig.menu()
        self.assertEqual(b.row(23)[:45], ' Maximum: 0500.  # Used: 0004.  # Left: 0496.')
        b.send_keys('q')
        b.wait_for_text("Press 'P' to Proceed -")
        self.assertEqual(b.row(9).rstrip(),
                         '           Make Sure The Table Program Disk That Contains This')
        self.assertEqual(b.row(11).rstrip(),
                         "           Program is Available For Use, Press 'P' to Proceed -")
        self.assertEqual(b.read_file('A', 'STOCK.CFG'), b'B:')
        self.assertEqual(b.read_file('B', 'STOCK.PNT'), pointer_file(500, 4, 4, 0, (15, 4)))
        b.send_keys('x')
        b.wait_for_input()
        b.send_keys('p')
        # no sort program yet: reported, then the disk is asked for again
        b.wait_for_text('** Sort Not Found **', row=18)
        self.assertNotIn('STOCK.SYS', rig.files('A'))
        b.wait_for_text("Press 'P' to Proceed -")
        b.wait_for_input()
        self.assertIsNone(b.find_text('Sort Not Found'))
        b.write_program('A', 'STOCK-S.BAS', rig.gen.sort)
        b.send_keys('p')
        b.wait_for_text('(E)xit -', timeout=30)
        self.assertEqual(b.row(11).strip(),
                         'Program: STOCK-S.BAS Terminated. Status: 0000 At Line Number: 00000.')
        self.assertEqual(b.read_file('A', 'STOCK.SYS'), b'B:\r\n\x1a')
        self.assertEqual(b.read_file('B', 'STOCK.KEY'),
                         b''.join(key_entry(p, k, 4) for p, k in
                                  ((4, 'AA'), (2, 'BB'), (1, 'MM'), (3, 'ZZ'))))
        self.assertEqual(b.read_file('B', 'STOCK.DAT'),
                         b''.join(('N-' + k).ljust(8).encode() + b'  1' for k in
                                  ('MM', 'BB', 'ZZ', 'AA')))  # untouched: nothing deleted
        self.assertEqual(b.read_file('B', 'STOCK.PNT'), pointer_file(500, 4, 0, 0, (15, 4)))
        b.send_keys('r')  # back to the data-entry program
        b.wait_for_text("Press 'Return' -")

    def test_a_hand_over_file_that_cannot_be_written_is_reported_and_asked_again(self):
        rig = Rig(self, pointers=pointer_file(500, 0))
        b = rig.start()
        rig.menu()
        os.mkdir(b.path('A', 'STOCK.SYS'))  # neither written nor deleted
        b.send_keys('f')
        b.wait_for_text('(S)ort or (C)ontinue ?', row=21)
        b.send_keys('s')
        b.wait_for_text("Press 'P' to Proceed -")
        b.send_keys('p')
        b.wait_for_text('** Sort Not Found **', row=18)
        b.wait_for_text("Press 'P' to Proceed -")
        b.wait_for_input()
        self.assertTrue(b.running)
        os.rmdir(b.path('A', 'STOCK.SYS'))
        b.write_program('A', 'STOCK-S.BAS', rig.gen.sort)
        b.send_keys('p')
        b.wait_for_text('(E)xit -', timeout=30)
        self.assertEqual(b.read_file('B', 'STOCK.PNT'), pointer_file(500, 0, 0, 0, (15, 4)))


class PrinterTest(unittest.TestCase):

    def test_printing_twice_opens_the_printer_once_with_the_clear_code(self):
        rig = Rig(self, mode=PRINT_MODE, pointers=pointer_file(500, 1))
        b = rig.start()
        for _ in range(2):
            rig.menu()
            b.send_keys('p')
        rig.menu()
        b.send_keys('q')
        rig.end_screen()
        rig.leave()
        record = b'CODE:AB12 NAME:WIDGET   QTY: 42  \r\n'
        self.assertEqual(b.printer_output(), b'\x0c' + record + record)

    def test_configuration_of_the_printer_output(self):
        rig = Rig(self, table=DEVICES, mode=PRINT_MODE, pointers=pointer_file(500, 1))
        b = rig.start()
        rig.menu()
        b.send_keys('x')  # a printable key other than the choices beeps
        rig.menu()
        b.send_keys('{Esc}')
        b.wait_for_text('(C)onfigure or (Q)uit ?', row=21)
        b.send_keys('q')
        rig.menu()
        b.send_keys(' ')
        b.wait_for_text('(C)onfigure or (Q)uit ?', row=21)
        b.send_keys('c')
        b.wait_for_text('[30 Char. Max] -', row=21)
        b.send_keys('B:' + 'X' * 29 + '{Return}')
        b.wait_for_input()
        self.assertIsNone(b.find_text('Is This Correct'))
        b.send_keys('b:out.prn{Return}')
        b.wait_for_text('Printer Output File is: B:OUT.PRN ... Is This Correct ?', row=21)
        b.send_keys('x')
        b.wait_for_input()
        b.send_keys('y')
        b.wait_for_text("'>' For None] -", row=21)
        for wrong in ('ABCDEFGHIJKLMNOP', 'A1', '`'):
            b.send_keys(wrong + '{Return}')
            b.wait_for_input()
            self.assertIsNone(b.find_text('File Control Code(s):'), wrong)
        b.send_keys('[o{Return}')
        b.wait_for_text('File Control Code(s): ^[^O ... Is This Correct ?', row=21)
        b.send_keys('y')
        rig.menu()
        b.send_keys('p')
        rig.menu()
        b.send_keys('{Return}')  # configure again: no codes, output kept
        b.wait_for_text('(C)onfigure or (Q)uit ?', row=21)
        b.send_keys('c')
        b.wait_for_text('[30 Char. Max] -', row=21)
        b.send_keys('{Return}')
        b.wait_for_text('Printer Output File is: B:OUT.PRN ... Is This Correct ?', row=21)
        b.send_keys('y')
        b.wait_for_text("'>' For None] -", row=21)
        b.send_keys('>{Return}')
        b.wait_for_text('File Control Code(s): <None> ... Is This Correct ?', row=21)
        b.send_keys('y')
        rig.menu()
        b.send_keys('p')
        rig.menu()
        b.send_keys('q')
        rig.end_screen()
        rig.leave()
        # one field per line with the skip line; reopened after the change
        record = b'CODE:AB12\r\nNAME:WIDGET  \r\nQTY: 42\r\n \r\n'
        self.assertEqual(b.read_file('B', 'OUT.PRN'), record + b'\x1a')
        self.assertEqual(b.printer_output(), b'')


def packed_printout(table, values):
    """What the packed print routine prints: items of label, ":", value and
    a blank; a line break before an item that would bring the running
    total of label + width + 2 to W - 1, never on an empty line; a line end
    after the record and, with skip line, a line with a blank."""
    out, used = '', 0
    for (label, image), v in zip(table.fields, values):
        size = len(label) + len(image) + 2
        if used > 0 and not table.width - 1 > used + size:
            out += ' \r\n'
            used = 0
        out += label + ':' + v + ' '
        used += size
    return (out + ' \r\n' + (' \r\n' if table.skip else '')).encode('cp437')


class PrintRoutineTest(unittest.TestCase):
    """GOSUB 30000 by a driver: the packed layouts, up to 18 fields that
    each fill a printed line of 40 (their breaks sharing item lines)."""

    TABLES = [
        Table([('KEY', 'XXXXXXXXXXXXX')]
              + [('FIELD NUMBER %d' % i, 'X' * 30) for i in range(2, 19)],
              width=40, skip=1),
        Table([('K', 'XXXX')] + [('F%d' % i, 'X' * 9) for i in range(2, 19)], width=40),
        # items too long for any printed line of 40 (kept below the printer
        # device's own width of 80, where the interpreter would wrap)
        Table([('KEY', 'XXXX')] + [('LONG LABEL %d' % i, 'X' * 36) for i in range(2, 5)],
              width=40, skip=1),
    ]

    def test_packed_layouts(self):
        for table in self.TABLES:
            with self.subTest(fields=len(table.fields), width=table.width):
                gen = tablegen.generate(table)
                self.assertLessEqual(max(n for n in gen.order if n < 30300), 30290)
                lines = dict(gen.lines)
                lines[20] = gen.lines[20].replace('GOTO 2000', 'GOTO 60000')
                values = [('%d' % f * 80)[:w] for f, w in enumerate(table.widths, 1)]
                driver = ['60000 XS$(3)="LPT1:":XC$(3)="":FO%=0:RESTORE 61000:'
                          'FOR I=1 TO MX%:READ H$(I):NEXT:GOSUB 30000:CLOSE:END']
                data = ['%d DATA "%s"' % (61000 + i, v) for i, v in enumerate(values)]
                with BasicRunner() as b:
                    b.write_program('A', 'T.BAS', tablegen.program(lines, driver, data))
                    b.run('A:T.BAS')
                    b.wait_end()
                    self.assertEqual(b.printer_output(), packed_printout(table, values))


if __name__ == '__main__':
    unittest.main()
