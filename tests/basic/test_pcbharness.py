"""Tests of the PC-BASIC harness, with small programs written here.

Run: /usr/bin/python3 -m unittest -v test_pcbharness   (in tests/basic)
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pcbharness import (  # noqa: E402
    BasicRunner, BasicTimeout, BasicProgramError, parse_keys, key_event)

# disables the function-key macros so INKEY$ returns CHR$(0)+scan code
NO_MACROS = '5 KEY OFF:FOR I=1 TO 10:KEY I,"":NEXT'


class KeyStringTest(unittest.TestCase):

    def test_parse(self):
        cases = [
            ('AB', ['A', 'B']),
            ('X{Tab}{return}', ['X', 'Tab', 'return']),
            ('{{}}', ['{', '}']),
            ('{Ctrl+End}{F10}', ['Ctrl+End', 'F10']),
            ('', []),
        ]
        for keys, expected in cases:
            with self.subTest(keys=keys):
                self.assertEqual(parse_keys(keys), expected)

    def test_bad_key_strings(self):
        for keys in ('{Nope}', 'A{Tab', 'A}B', '{F11}'):
            with self.subTest(keys=keys):
                with self.assertRaises(ValueError):
                    parse_keys(keys)

    def test_shifted_characters_carry_shift(self):
        # Shift state is visible to programs through PEEK(&H417)
        self.assertEqual(key_event('a')[2], [])
        self.assertNotEqual(key_event('A')[2], [])
        self.assertNotEqual(key_event('"')[2], [])
        self.assertEqual(key_event('A')[1], key_event('a')[1])


class DataEntryTest(unittest.TestCase):
    """Prompt, INKEY$, LINE INPUT with editing, INPUT$, sequential file on B:."""

    PROGRAM = [
        NO_MACROS,
        '10 CLS',
        '20 PRINT "CODE?";',
        '30 K$=INKEY$:IF K$="" THEN 30',
        '40 PRINT K$',
        '50 LINE INPUT "NAME: ";N$',
        '60 PRINT "OK? ";:A$=INPUT$(1):PRINT A$',
        '70 OPEN "B:OUT.DAT" FOR OUTPUT AS #1',
        '80 PRINT #1,K$;",";N$',
        '90 PRINT #1,A$',
        '100 CLOSE #1',
        '110 PRINT "SAVED"',
        '120 END',
    ]

    def test_keys_reach_program_and_file(self):
        with BasicRunner() as basic:
            basic.write_program('A', 'ENTRY.BAS', self.PROGRAM)
            basic.run('A:ENTRY.BAS')
            self.assertEqual(basic.wait_for_text('CODE?'), (1, 1))
            basic.send_keys('x')
            basic.wait_for_text('NAME: ')
            basic.send_keys('SMITX{Backspace}H, J.{Return}')
            basic.wait_for_text('OK? ')
            basic.send_keys('Y')
            basic.wait_for_text('SAVED')
            outcome = basic.wait_end()
            self.assertEqual(outcome.status, 'end')
            self.assertEqual(basic.row(2).rstrip(), 'NAME: SMITH, J.')
            self.assertEqual(basic.row(3).rstrip(), 'OK? Y')
            # PC-BASIC closes sequential files with a Ctrl+Z, as GW-BASIC does
            self.assertEqual(basic.read_file('B', 'OUT.DAT'), b'x,SMITH, J.\r\nY\r\n\x1a')

    def test_drives_and_current_drive(self):
        program = [
            '10 OPEN "C:IN.TXT" FOR INPUT AS #1:LINE INPUT #1,L$:CLOSE #1',
            '20 OPEN "D:D.TXT" FOR OUTPUT AS #1:PRINT #1,"D";L$:CLOSE #1',
            '30 OPEN "E:E.TXT" FOR OUTPUT AS #1:PRINT #1,"E";L$:CLOSE #1',
            '40 OPEN "HERE.TXT" FOR OUTPUT AS #1:PRINT #1,"A";L$:CLOSE #1',
        ]
        with BasicRunner() as basic:
            basic.write_program('A', 'DRV.BAS', program)
            basic.write_file('C', 'IN.TXT', b'FROM C\r\n\x1a')
            basic.run('A:DRV.BAS')
            basic.wait_end()
            for drive, name in (('D', 'D.TXT'), ('E', 'E.TXT'), ('A', 'HERE.TXT')):
                with self.subTest(drive=drive):
                    self.assertEqual(basic.read_file(drive, name),
                                     drive.encode() + b'FROM C\r\n\x1a')


class ExtendedKeyTest(unittest.TestCase):
    """Named keys arrive with the codes a PC keyboard gives."""

    # key -> (first byte, second byte or None)
    KEYS = [
        ('Return', 13, None), ('Esc', 27, None), ('Backspace', 8, None), ('Tab', 9, None),
        ('Up', 0, 72), ('Down', 0, 80), ('Left', 0, 75), ('Right', 0, 77),
        ('Home', 0, 71), ('End', 0, 79), ('PgUp', 0, 73), ('PgDn', 0, 81),
        ('Ins', 0, 82), ('Del', 0, 83), ('F1', 0, 59), ('F10', 0, 68),
        ('Shift+Tab', 0, 15), ('Ctrl+End', 0, 117), ('Ctrl+PgDn', 0, 118),
        ('Shift+F1', 0, 84), ('Ctrl+Y', 25, None), ('Alt+X', 0, 45),
    ]

    PROGRAM = [
        NO_MACROS,
        '10 CLS:PRINT "READY"',
        '20 K$=INKEY$:IF K$="" THEN 20',
        '30 IF K$="q" THEN END',
        '40 B=-1:IF LEN(K$)=2 THEN B=ASC(MID$(K$,2))',
        '50 PRINT "K";LEN(K$);ASC(K$);B',
        '60 GOTO 20',
    ]

    def test_inkey_codes(self):
        with BasicRunner() as basic:
            basic.write_program('A', 'KEYS.BAS', self.PROGRAM)
            basic.run('A:KEYS.BAS')
            basic.wait_for_text('READY')
            basic.send_keys(''.join('{%s}' % k for k, _, _ in self.KEYS) + 'q')
            basic.wait_end()
            rows = basic.rows()[1:1 + len(self.KEYS)]
            for (key, first, second), row in zip(self.KEYS, rows):
                with self.subTest(key=key):
                    length = 1 if second is None else 2
                    expected = ['K', str(length), str(first), str(-1 if second is None else second)]
                    self.assertEqual(row.split(), expected)

    def test_modifiers_do_not_stick(self):
        # Shift/Ctrl/Alt are let go after each key: the BIOS shift flags
        # at &H417 are clear again when the program looks at them
        program = [
            NO_MACROS,
            '10 CLS:PRINT "READY":DEF SEG=0',
            '20 K$=INKEY$:IF K$="" THEN 20',
            '30 PRINT "K";ASC(RIGHT$(K$,1));PEEK(&H417) AND 15',
            '40 IF K$<>"q" THEN 20',
        ]
        with BasicRunner() as basic:
            basic.write_program('A', 'MODS.BAS', program)
            basic.run('A:MODS.BAS')
            basic.wait_for_text('READY')
            basic.send_keys('A{Ctrl+B}{Alt+X}{Shift+F1}q')
            basic.wait_end()
            self.assertEqual([r.split() for r in basic.rows()[1:6]], [
                ['K', '65', '0'], ['K', '2', '0'], ['K', '45', '0'],
                ['K', '84', '0'], ['K', '113', '0']])

    def test_function_key_macros_expand_unless_cleared(self):
        # without KEY n,"" a function key types its macro, as in GW-BASIC
        program = [
            '10 CLS:PRINT "READY"',
            '20 LINE INPUT L$:PRINT "[";L$;"]"',
        ]
        with BasicRunner() as basic:
            basic.write_program('A', 'MACRO.BAS', program)
            basic.run('A:MACRO.BAS')
            basic.wait_for_text('READY')
            basic.send_keys('{F1}X{Return}')
            basic.wait_end()
            self.assertIsNotNone(basic.find_text('[LIST X]'))

    def test_input_dollar_loses_scan_code(self):
        # INPUT$(1) gives CHR$(0) alone for an extended key; the scan code
        # is lost, so generated programs read extended keys with INKEY$
        program = [
            NO_MACROS,
            '10 CLS:PRINT "READY"',
            '20 A$=INPUT$(1):PRINT "A";LEN(A$);ASC(A$)',
            '30 B$=INPUT$(1):PRINT "B";LEN(B$);ASC(B$)',
        ]
        with BasicRunner() as basic:
            basic.write_program('A', 'INP.BAS', program)
            basic.run('A:INP.BAS')
            basic.wait_for_text('READY')
            basic.send_keys('{Up}z')
            basic.wait_end()
            self.assertEqual(basic.row(2).split(), ['A', '1', '0'])
            self.assertEqual(basic.row(3).split(), ['B', '1', '122'])


class TypeAheadTest(unittest.TestCase):
    """Keys are fed only when the program waits, so a flush cannot eat them."""

    # each read: some work, flush the type-ahead, then read one key
    READS = {
        'INPUT$': '40 K$=INPUT$(1)',
        'INKEY$': '40 K$=INKEY$:IF K$="" THEN 40',
    }

    def program(self, read):
        return [
            NO_MACROS,
            '10 CLS:PRINT "READY":S$=""',
            '20 FOR N=1 TO 3:FOR I=1 TO 300:NEXT I',
            '30 WHILE INKEY$<>"":WEND',
            self.READS[read],
            '50 S$=S$+K$:NEXT N',
            '60 PRINT "GOT ";S$',
        ]

    def test_flush_does_not_eat_keys(self):
        for read in self.READS:
            with self.subTest(read=read), BasicRunner() as basic:
                basic.write_program('A', 'FLUSH.BAS', self.program(read))
                basic.run('A:FLUSH.BAS')
                basic.wait_for_text('READY')
                basic.send_keys('ABC')
                basic.wait_for_text('GOT ')
                self.assertEqual(basic.row(2).rstrip(), 'GOT ABC')

    def test_type_ahead_is_flushed(self):
        # control case: keys sent without waiting are thrown away by the flush
        for read in self.READS:
            with self.subTest(read=read), BasicRunner() as basic:
                basic.write_program('A', 'FLUSH.BAS', self.program(read))
                basic.run('A:FLUSH.BAS')
                basic.wait_for_text('READY')
                basic.send_keys('ABC', wait=False)
                basic.send_keys('XYZ')
                basic.wait_for_text('GOT ')
                self.assertEqual(basic.row(2).rstrip(), 'GOT XYZ')


class ScreenTest(unittest.TestCase):

    def test_characters_attributes_cursor(self):
        program = [
            '10 KEY OFF:CLS',
            '20 LOCATE 3,5:PRINT CHR$(201);CHR$(205);CHR$(187);',
            '30 COLOR 0,7:PRINT "REV";:COLOR 15,1:PRINT "HI";:COLOR 7,0',
            '40 LOCATE 10,20:PRINT "DONE";',
            '50 A$=INPUT$(1)',
        ]
        with BasicRunner() as basic:
            basic.write_program('A', 'SCR.BAS', program)
            basic.run('A:SCR.BAS')
            basic.wait_for_text('DONE')
            basic.wait_for_input()
            self.assertEqual(basic.row(3)[4:12], '╔═╗REVHI')
            self.assertEqual(basic.row_bytes(3)[4:7], b'\xc9\xcd\xbb')
            self.assertEqual(basic.attrs(3)[4:12], [7, 7, 7, 0x70, 0x70, 0x70, 0x1f, 0x1f])
            self.assertEqual(basic.cell(3, 8), ('R', 0x70))
            self.assertEqual(basic.cursor(), (10, 24))
            self.assertEqual(basic.find_text('DONE'), (10, 20))
            self.assertIsNone(basic.find_text('DONE', row=9))
            self.assertEqual(len(basic.rows()), 25)
            self.assertTrue(all(len(r) == 80 for r in basic.rows()))
            basic.send_keys(' ')
            basic.wait_end()


class TimeoutTest(unittest.TestCase):
    """A wait that runs out fails with the screen, and ends the session."""

    BUSY = ['10 CLS:PRINT "WORKING HARD"', '20 GOTO 20']

    def test_timeouts_dump_screen_and_stop(self):
        waits = {
            'text': lambda b: b.wait_for_text('NEVER', timeout=0.5),
            'keys': lambda b: b.send_keys('A', timeout=0.5),
            'end': lambda b: b.wait_end(timeout=0.5),
        }
        for name, wait in waits.items():
            with self.subTest(wait=name), BasicRunner() as basic:
                basic.write_program('A', 'BUSY.BAS', self.BUSY)
                basic.run('A:BUSY.BAS')
                basic.wait_for_text('WORKING')
                start = time.monotonic()
                with self.assertRaises(BasicTimeout) as caught:
                    wait(basic)
                self.assertLess(time.monotonic() - start, 3)
                message = str(caught.exception)
                self.assertIn(' 1 |WORKING HARD', message)
                self.assertIn('25 |', message)
                self.assertIn('busy', message)
                # the interpreter thread was told to quit and has stopped
                self.assertEqual(basic.outcome.status, 'quit')
                self.assertFalse(basic.running)


class EndingTest(unittest.TestCase):

    def test_chain_with_run(self):
        with BasicRunner() as basic:
            basic.write_program('A', 'ONE.BAS', [
                '10 CLS:PRINT "ONE";:OPEN "B:X.TXT" FOR OUTPUT AS #1:PRINT #1,"1":CLOSE',
                '20 RUN "B:TWO.BAS"',
            ])
            basic.write_program('B', 'TWO.BAS', [
                '10 PRINT " TWO":PRINT "KEY?"',
                '20 K$=INPUT$(1):PRINT K$',
                '30 SYSTEM',
            ])
            basic.run('A:ONE.BAS')
            basic.wait_for_text('KEY?')
            basic.send_keys('k')
            outcome = basic.wait_end()
            self.assertEqual(outcome.status, 'system')
            self.assertEqual([r.rstrip() for r in basic.rows()[:3]], ['ONE TWO', 'KEY?', 'k'])

    def test_stop_reasons(self):
        cases = [
            # program lines, status, error code, line
            (['10 PRINT "A"', '20 END', '30 PRINT "NOT HERE"'], 'end', None, None),
            (['10 PRINT "A"'], 'end', None, None),
            (['10 SYSTEM'], 'system', None, None),
            (['10 X=1', '20 ERROR 61'], 'error', 61, 20),
            (['10 GOTO 100'], 'error', 8, 10),
            (['10 RUN "B:MISSING.BAS"'], 'error', 53, 10),
            (['10 ON ERROR GOTO 100', '20 ERROR 61', '30 END', '100 RESUME NEXT'],
             'end', None, None),
            (['10 STOP'], 'break', None, 10),
        ]
        for lines, status, code, line in cases:
            with self.subTest(program=lines), BasicRunner() as basic:
                basic.write_program('A', 'P.BAS', lines)
                basic.run('A:P.BAS')
                outcome = basic.wait_end(expect=None)
                self.assertEqual((outcome.status, outcome.code, outcome.line),
                                 (status, code, line))
                self.assertNotIn('NOT HERE', '\n'.join(basic.rows()))

    def test_error_fails_waits_at_once(self):
        with BasicRunner() as basic:
            basic.write_program('A', 'BAD.BAS', ['10 PRINT "START"', '20 PRINT 1;', '30 X=SQR(-1)'])
            basic.run('A:BAD.BAS')
            start = time.monotonic()
            with self.assertRaises(BasicProgramError) as caught:
                basic.wait_for_text('NEVER', timeout=10)
            self.assertLess(time.monotonic() - start, 3)
            self.assertIn('Illegal function call in 30', str(caught.exception))
            self.assertIn(' 1 |START', str(caught.exception))
            with self.assertRaises(BasicProgramError):
                basic.wait_end()


class FilesAndPrinterTest(unittest.TestCase):

    def test_printer_output(self):
        program = [
            '10 LPRINT "TOTAL";TAB(10);12.5',
            '20 OPEN "LPT1:" FOR OUTPUT AS #1:PRINT #1,"PAGE";CHR$(12);:CLOSE #1',
            '30 OPEN "LPT2:" FOR OUTPUT AS #2:PRINT #2,"SECOND":CLOSE #2',
        ]
        with BasicRunner(printers=('LPT1', 'LPT2')) as basic:
            basic.write_program('A', 'PRT.BAS', program)
            basic.run('A:PRT.BAS')
            basic.wait_end()
            self.assertEqual(basic.printer_output(), b'TOTAL     12.5 \r\nPAGE\x0c')
            self.assertEqual(basic.printer_output('LPT2:'), b'SECOND\r\n')

    def test_unattached_lpt2_crashes_interpreter(self):
        with BasicRunner() as basic:
            basic.write_program('A', 'PRT.BAS', [
                '10 OPEN "LPT2:" FOR OUTPUT AS #1',
                '20 OPEN "B:KEEP.TXT" FOR OUTPUT AS #2:PRINT #2,"KEPT"',
                '30 PRINT #1,"X":CLOSE'])
            basic.run('A:PRT.BAS')
            outcome = basic.wait_end(expect=('crash',))
            self.assertIn('AttributeError', outcome.message)
            # files still open at the crash are closed and complete
            self.assertEqual(basic.read_file('B', 'KEEP.TXT'), b'KEPT\r\n\x1a')

    def test_record_length_limit(self):
        # 1368-byte records need the raised limit (/S:); strings stop at 255,
        # so the record is fielded in pieces
        program = [
            '10 OPEN "B:R.DAT" AS #1 LEN=1368',
            '20 FIELD #1,228 AS A$,228 AS B$,228 AS C$,228 AS D$,228 AS E$,228 AS F$',
            '30 LSET A$="FIRST":LSET F$="LAST":PUT #1,2',
            '40 LSET A$="":GET #1,2:PRINT LEFT$(A$,5);LEFT$(F$,4):CLOSE',
        ]
        for reclen, status in ((1400, 'end'), (1368, 'end'), (1367, 'error')):
            with self.subTest(max_reclen=reclen), BasicRunner(max_reclen=reclen) as basic:
                basic.write_program('A', 'REC.BAS', program)
                basic.run('A:REC.BAS')
                outcome = basic.wait_end(expect=None)
                self.assertEqual(outcome.status, status, outcome.message)
                if status == 'end':
                    data = basic.read_file('B', 'R.DAT')
                    self.assertEqual(len(data), 2 * 1368)
                    self.assertEqual(data[1368:1373], b'FIRST')
                    self.assertEqual(data[1368 + 5 * 228:1368 + 5 * 228 + 4], b'LAST')
                    self.assertIn('FIRSTLAST', basic.row(1))


if __name__ == '__main__':
    unittest.main()
