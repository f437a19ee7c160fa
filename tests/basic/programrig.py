"""The whole generated data-entry program N.BAS and its sort program N-S.BAS
run in PC-BASIC and driven by keys as a person uses them.

ProgramRig puts N.BAS and N-S.BAS on A: (the current drive, so RUN "N-S"
and RUN "N" find them) and keeps the table's files on B:, the generated
working drive.  A table may be prepared with rows already sorted
(sorted_table()), or created through the program's own dialogue.

The expected file contents are built from the record layouts: a key
entry is the 5-character pointer and the key text, a data record the
fields 2..n each filled to its width, the pointer file four (at exit six)
right-justified numbers.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pcbharness import BasicRunner  # noqa: E402
import tablegen  # noqa: E402
from tablegen import Table, key_entry, pointer_file  # noqa: E402

STOCK = Table([('PART NUMBER', '######'), ('DESCRIPTION', 'X' * 20), ('PRICE', '####.##')],
              heading='STOCK TABLE')

MENU = '(A)dd, (S)earch, (P)rint, (F)ix or (Q)uit ?'
FINAL_MENU = 'Enter Desired Option ... (S)top, (M)odify, (D)elete or (Q)uit ?'
CONTINUE = 'Enter Desired Option ... (S)top, (C)ontinue or (P)rint ?'
DUPLICATE = 'Error ... Duplicate Key, Please Re-Enter.'

_generated = {}


def generated(table):
    """The table's N.BAS and N-S.BAS, generated once per table."""
    if id(table) not in _generated:
        _generated[id(table)] = tablegen.generate(table, stop_after='list')
    return _generated[id(table)]


def record(table, values):
    """The data record of a row: values of fields 2..n, each filled with
    blanks to its field's width."""
    return b''.join(v.ljust(w)[:w].encode('cp437')
                    for v, w in zip(values, table.widths[1:]))


def key_index(table, entries):
    """Key index bytes from (pointer, key text) pairs."""
    return b''.join(key_entry(p, k, table.key_width) for p, k in entries)


def exit_pointers(table, ms, nu, t5=0, d0=0):
    """The pointer file as the program's exit writes it."""
    return pointer_file(ms, nu, t5, d0, (table.record_width, table.key_width))


def sorted_table(table, rows, ms=500):
    """Files on B: for a table whose rows [(key, value2, ...)] are sorted:
    entry e points to data record e."""
    name = table.name
    return {name + '.PNT': pointer_file(ms, len(rows)),
            name + '.KEY': key_index(table, [(i, r[0]) for i, r in enumerate(rows, 1)]),
            name + '.DAT': b''.join(record(table, r[1:]) for r in rows)}


class ProgramRig(object):
    """One run of a table's generated programs.  files: {name: bytes} put
    on B: before the start."""

    def __init__(self, test, table=STOCK, files=None, timeout=10.0):
        self.test, self.table = test, table
        self.name = table.name
        self.basic = BasicRunner(timeout=timeout)
        test.addCleanup(self.basic.close)
        self.gen = generated(table)
        test.assertTrue(self.gen.bas, 'no N.BAS generated')
        self.basic.write_program('A', self.name + '.BAS', self.gen.bas)
        if self.gen.sort:
            self.basic.write_program('A', self.name + '-S.BAS', self.gen.sort)
        for file_name, data in (files or {}).items():
            self.basic.write_file('B', file_name, data)
        # count the beeps: every refusal is answered with one
        self.beeps = 0
        sound = self.basic._impl.sound
        plain_beep = sound.beep

        def counting_beep():
            self.beeps += 1
            plain_beep()
        sound.beep = counting_beep
        self.key_row, self.key_col = self._key_field_place()

    def _key_field_place(self):
        """Screen row of the key field and its input column."""
        for i, (_, text) in enumerate(self.table.lines):
            if '>' in text:
                return i + 2, text.index('>') + 2 - (len(text) - len(text.lstrip()))
        raise AssertionError('no key field')

    # start-up

    def start(self, started=False):
        """Runs N.BAS through its title and the drive question (default B:);
        `started` when the program was started already (R at an end screen)."""
        b = self.basic
        if not started:
            b.run('A:%s.BAS' % self.name)
        b.wait_for_text("Press 'Return' -")
        b.send_keys('{Return}')
        b.wait_for_text('Enter Drive')
        b.send_keys('{Return}')
        b.wait_for_text('Is This Information Correct ?')
        b.send_keys('y')
        return b

    def create(self, count='M'):
        """Creates the table with count records ('M' for the maximum) and
        runs on to the menu."""
        b = self.basic
        b.wait_for_text('Do You Wish to Create it ?', row=14)
        b.send_keys('y')
        b.wait_for_text("Press 'M' For Maximum -", row=16)
        b.send_keys(count + '{Return}')
        b.wait_for_text("Created, Press 'Return' to Continue -", row=20)
        b.send_keys('{Return}')
        return self.menu()

    def open(self, started=False):
        """Starts on an existing table and runs to the menu."""
        self.start(started)
        return self.menu()

    # menu and modes

    def menu(self):
        self.basic.wait_for_text(MENU, row=21)
        self.basic.wait_for_input()
        return self.basic

    def mode(self, key, title):
        """Chooses a mode at the menu; waits for the key field's input."""
        self.menu()
        self.basic.send_keys(key)
        return self.at_key(title)

    def at_key(self, title=None):
        b = self.basic
        if title:
            b.wait_for_text(title + ' Mode Selected And Now in Progress.', row=21)
        b.wait_for_input()
        self.test.assertEqual(b.cursor(), (self.key_row, self.key_col))
        return b

    def type(self, *values):
        """Types each value followed by Return, each key when the program
        waits for it."""
        self.basic.send_keys(''.join(v + '{Return}' for v in values))

    def add(self, *rows):
        """From the menu: adds rows [(key, value2, ...)] and goes back to
        the menu with an empty key."""
        self.mode('a', 'Add')
        for row in rows:
            self.type(*row)
            self.at_key('Add')
        self.type('')
        return self.menu()

    def search(self, *values, mode=('s', 'Search')):
        """From the menu: enters search values (key first) in a mode."""
        self.mode(*mode)
        self.type(*values)
        return self.basic

    def final_menu(self):
        self.basic.wait_for_text(FINAL_MENU, row=21)
        self.basic.wait_for_input()
        return self.basic

    def continue_prompt(self):
        self.basic.wait_for_text(CONTINUE, row=21)
        self.basic.wait_for_input()
        return self.basic

    def field(self, row, col, width):
        """Text at a place on the screen."""
        return self.basic.row(row)[col - 1:col - 1 + width]

    # leaving

    def end_screen(self, status='0000', line='00000', program=None):
        b = self.basic
        b.wait_for_text('(E)xit -', timeout=30)
        b.wait_for_input()
        self.test.assertEqual(b.row(7)[27:48], '( Conditional Abort )')
        self.test.assertIn('Program: %s Terminated. Status: %s At Line Number: %s.'
                           % (program or self.name + '.BAS', status, line), b.row(11))
        return b

    def quit_unchanged(self):
        """Q at the menu of a run without changes: the end screen, then E."""
        self.menu()
        self.basic.send_keys('q')
        self.end_screen()
        self.leave()

    def quit_and_sort(self):
        """Q at the menu after changes: the hand-over, the sort program and
        its end screen."""
        b = self.basic
        self.menu()
        b.send_keys('q')
        b.wait_for_text("Press 'P' to Proceed -", row=11)
        b.send_keys('p')
        self.end_screen(program=self.name + '-S.BAS')
        return b

    def leave(self):
        self.basic.send_keys('e')
        self.test.assertEqual(self.basic.wait_end().status, 'end')

    def read(self, suffix):
        return self.basic.read_file('B', self.name + suffix)
