"""The whole suite on a real terminal (tmux): the STOCK table from GT-INIT to
the end of GT-LIST with real keys, then the program it generated run in
PC-BASIC's text interface in the same terminal (through gt-run), where a row is added,
found again, and the table sorted on the way out.

Run:  chain_test.py --bin-dir build/bin [ChainTest.test_<name>]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from define_test import plain_options, start_new_table  # noqa: E402
from tmux_harness import SuiteTest, run_suite_tests  # noqa: E402


class ChainTest(SuiteTest):
    programs = ("gt-init", "gt-boot", "gt-pass0", "gt-pass1", "gt-pass2", "gt-list", "gt-run")

    def line(self, label, text):
        self.term.wait_for("[L=?]")
        self.answer([label, "Enter"], "[L=%s]" % label)
        self.term.type(text)
        self.term.send("Enter")
        row = "123456789ABCDEFGHI".index(label) + 1
        self.term.wait_until(lambda s: s.split("\n")[row].startswith(label + text), text)

    def define_stock(self):
        t = self.term
        t.wait_for("{B0.040} Do You Wish to Proceed With This System ?")
        self.answer(["y"], "Please Enter Today's Date (MM/DD/YY) -")
        self.answer(["Enter"], "Please Enter Current Time (HH:MM:SS) -")
        self.answer(["Enter"], "Was Everything Entered Correctly ?")
        t.send("y")
        start_new_table(self, "STOCK TABLE")
        self.line("1", "PART NUMBER >######")
        self.line("2", "DESCRIPTION ?XXXXXXXXXXXXXXXXXXXX")
        self.line("3", "PRICE ?####.##")
        t.wait_for("[L=?]")
        self.answer(["p", "Enter"], "{B1.090} Enter Table Program Name (6 Char Max) -")
        plain_options(self, "STOCK")

    def test_from_the_start_to_a_working_program(self):
        t = self.term
        t.run("cd %s; %s/gt-init; echo exit=$?" % (self.work, self.bin))
        self.define_stock()
        self.assertEqual(t.wait_exit(timeout=60), 0)
        files = sorted(os.listdir(self.work))
        for name in ("STOCK.BAS", "STOCK-S.BAS", "STOCK.TPM", "STOCK.TSC"):
            self.assertIn(name, files)
        for gone in ("SUPER.EXM", "TB-VAR.TRN"):
            self.assertNotIn(gone, files)
        program = self.file("STOCK.BAS").decode("cp437").split("\r\n")
        self.assertTrue(program[0].startswith('1 REM "STOCK.BAS"'), program[0])
        self.assertIn("2370 ", "\n".join(program))

        t.run("clear; %s/gt-run stock; echo exit=$?" % self.bin)
        self.basic_new_data_file()
        self.basic_add_row(((2, "1250"), (3, "WIDGET"), (4, "12.5")))
        t.wait_for("12.50")
        # the key field of the next row: an empty key goes back to the menu
        self.basic_answer(["Enter"], "(F)ix or (Q)uit ?")
        self.basic_answer(["s"], "Search Mode Selected")
        self.basic_entry(2, "1250")
        # Return on the other fields: no search values there
        self.basic_answer(["Enter"], "PRICE ?")
        screen = self.basic_answer(["Enter"], "(M)odify, (D)elete or (Q)uit ?")
        self.assertIn("WIDGET", screen)
        self.assertIn("12.50", screen)
        self.basic_answer(["s"], "(F)ix or (Q)uit ?")
        self.basic_answer(["q"], "Press 'P' to Proceed -")
        self.basic_answer(["p"], "(E)xit -", timeout=20)
        self.assertIn("Status: 0000 At Line Number: 00000.", t.screen())
        t.send("e")
        self.assertEqual(t.wait_exit(timeout=10), 0)
        self.assertEqual(self.file("STOCK.KEY"), b"    11250  ")
        self.assertEqual(self.file("STOCK.DAT"), b"WIDGET".ljust(20) + b"12.50  ")
        self.assertEqual(self.file("STOCK.PNT")[:16], b"5000   1   0   0")


if __name__ == "__main__":
    run_suite_tests()
