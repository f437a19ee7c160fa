"""GT-PASS0 on a real terminal (tmux): a small table designed with real keys,
from the banner to the hand-over.

Run:  define_test.py --bin-dir build/bin [DefineTest.test_<name>]
gt-pass0 is copied into a folder of its own beside a stand-in gt-pass1 that
only notes that it was started, so the test ends at the hand-over.
"""

import os
import stat
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import SuiteTest, crlf, run_suite_tests  # noqa: E402


PASS1_STAND_IN = """#!/bin/sh
echo started > PASS1.STARTED
"""


def start_new_table(test, heading):
    """From GT-PASS0's banner to a new table with `heading`, on the default
    drive with the print parameters as they are: the designer waits for a
    line number then."""
    test.answer([], "Press 'P' to Proceed -")
    test.answer(["p"], "{B1.010} Are You Updating an Existing Table Screen ?")
    test.answer(["n"], "{B1.040} Define Application Development Drive (Default B:) -")
    test.answer(["Enter"], "Is This Information Correct ?")
    test.answer(["y"], "Press 'Return' When Ready or Press 'R' to Re-Enter -")
    test.answer(["Enter"], "{B1.050} Enter The Parameter Number")
    test.answer(["p"], "{B1.070} Enter Screen Heading (60 Characters Maximum)")
    test.answer(heading, heading, typed=True)
    test.term.send("Enter")


def plain_options(test, name):
    """At {B1.090}: the program `name`, then no listing, no devices, no
    relational searching, the Normal model and no statistics."""
    test.answer(name.lower(), "-" + name, typed=True)
    test.answer(["Enter"], "{B1.100}")
    test.answer(["n"], "{B1.110}")
    test.answer(["n"], "{B1.120}")
    test.answer(["n"], "{B1.150}")
    test.answer(["n"], "Was Everything Entered Correctly Up to This Point ?")
    test.answer(["y"], "{B1.160} Do You Require Program Generation Statistics ?")
    test.term.send("n")


class DefineTest(SuiteTest):
    programs = ("gt-pass0",)

    def setUp(self):
        super().setUp()
        pass1 = os.path.join(self.bin, "gt-pass1")
        with open(pass1, "w") as f:
            f.write(PASS1_STAND_IN)
        os.chmod(pass1, os.stat(pass1).st_mode | stat.S_IEXEC)
        with open(os.path.join(self.work, "MONITOR.SYS"), "wb") as f:
            f.write(b" 0 , 0 \r\n")

    def keys(self, keys):
        """Sends tmux key names, and texts marked by a leading '='."""
        for k in keys:
            if k.startswith("="):
                self.term.type(k[1:])
            else:
                self.term.send(k)

    def line_number_question(self):
        self.term.wait_until(lambda s: "Enter Line Number or Letter" in s
                             and "'<' For Heading." in s and "[L=?]" in s,
                             "the line-number question")

    def line(self, label, keys, then=None):
        """Picks a line at {B1.080}, edits it with `keys` and, when `then` is
        given, waits until the line shows it and the question is back."""
        self.line_number_question()
        self.keys(["=" + label, "Enter"])
        self.term.wait_for("[L=%s]" % label)
        self.keys(keys)
        if then:
            row = "123456789ABCDEFGHI".index(label) + 1
            self.term.wait_until(lambda s: s.split("\n")[row].startswith(label + then),
                                 "line %s: %s" % (label, then))
            self.line_number_question()

    def to_the_statistics(self):
        """A two-line table, from the start to the statistics question."""
        t = self.term
        t.run("cd %s; %s/gt-pass0; echo exit=$?" % (self.work, self.bin))
        start_new_table(self, "Parts")
        self.line("1", ["=KEY >####", "Enter"], "KEY >####")
        self.line("2", ["=NAME ?AAAA", "Enter"], "NAME ?AAAA")
        self.keys(["=P", "Enter"])
        self.answer([], "{B1.090} Enter Table Program Name (6 Char Max) -")
        self.answer("parts", "-PARTS", typed=True)
        self.answer(["Enter"], "{B1.100}")
        for question in ("{B1.110}", "{B1.120}", "{B1.150}",
                         "Was Everything Entered Correctly Up to This Point ?"):
            self.answer(["n"], question)
        self.answer(["y"], "{B1.160} Do You Require Program Generation Statistics ?")
        self.answer(["y"], "Press 'P' to Print or Press 'Return' to Display -")

    def test_a_key_holds_the_statistics_report_on_the_screen(self):
        t = self.term
        self.to_the_statistics()
        t.send("Enter")
        time.sleep(0.5)  # the report is on its way
        t.send("x")
        held = t.wait_for("\u2191")
        time.sleep(0.5)
        self.assertEqual(t.screen(), held, "the report went on while held")
        self.assertNotIn("Press Any Key to Proceed -", held)
        t.send("x")
        t.wait_for("Press Any Key to Proceed -", timeout=15)

    def test_a_printer_command_that_takes_nothing_does_not_hang(self):
        # The command never reads: what the pipe holds is written, and the
        # printer is closed after a few seconds' wait for it to end.
        t = self.term
        with open(os.path.join(self.work, "DRIVES.CFG"), "w") as f:
            f.write("LPT1: sleep 30\n")
        self.to_the_statistics()
        began = time.monotonic()
        t.send("p")
        t.wait_until(lambda s: "{B1.160}" in s and "Press 'P' to Print" not in s,
                     "the statistics question again", timeout=15)
        self.assertLess(time.monotonic() - began, 8)
        t.send("n")
        self.assertEqual(t.wait_exit(), 0)
        self.assertEqual(self.file("PASS1.STARTED"), b"started\n")

    def test_a_small_table_with_real_keys(self):
        t = self.term
        t.run("cd %s; %s/gt-pass0; echo exit=$?" % (self.work, self.bin))
        start_new_table(self, "Parts")

        # A key with a dot is refused: the blinking mark stands on the dot.
        self.line("1", ["=KEY >##.#", "Enter"])
        screen = t.wait_for("( Error: Illegal Key Type )")
        self.assertIn("Parsing [1]", screen)
        mark = t.styled_rows()[1][8]
        self.assertEqual(mark.ch, ".")
        self.assertTrue(mark.blink)
        # Home starts the entry again; the repeat count writes out the image.
        self.keys(["Home", "=KEY >#*4", "Enter"])
        t.wait_until(lambda s: s.split("\n")[1].startswith("1KEY >####"), "line 1 mended")

        # F1: the next lines in light blue.  F2 twice: border colour 2.
        self.line("2", ["F1", "=NAME ?aaaa", "F2", "F2", "Enter"], "NAME ?AAAA")
        # F5 copies the last line, F3 starts again, F4 takes the rest of it.
        self.line("3", ["F5", "F3", "=CITY", "F4", "Enter"], "CITY ?AAAA")
        self.line("4", ["=QTY ?###", "Enter"], "QTY ?###")
        # Right copies from the old line, Ins inserts, End ends it, Left and
        # Del take out the character left of the cursor.
        self.line("4", ["Right", "Right", "Right", "IC", "=X", "End", "Left", "DC", "Enter"],
                  "QTYX ?## ")
        rows = t.rows()
        self.assertTrue(rows[2].startswith("2NAME ?AAAA"), rows[2])
        self.assertTrue(rows[3].startswith("3CITY ?AAAA"), rows[3])
        self.assertEqual(t.styled_rows()[2][1].fg, "94")  # light blue text

        self.line_number_question()
        self.keys(["=P", "Enter"])
        self.answer([], "{B1.090} Enter Table Program Name (6 Char Max) -")
        plain_options(self, "PARTS")
        self.assertEqual(t.wait_exit(), 0)
        self.assertEqual(self.file("PASS1.STARTED"), b"started\n")
        self.assertIn('** Generating "PARTS" **', t.screen())

        self.assertEqual(self.file("DRIVER.TBL"), b" 1 , 1 , 80 , 0 , 0 , 0 \r\nB:\r\n")
        self.assertEqual(self.file("PARTS.TSC"), crlf(
            ["PARTS", "Parts", " 15 , 2 ",
             "1, 15 ", "KEY >####", "2, 9 ", "NAME ?AAAA", "3, 9 ", "CITY ?AAAA",
             "4, 9 ", "QTYX ?##"] + sum([["%s, 0 " % c, ""] for c in "56789ABCDEFGHI"], [])))
        vars_ = self.file("TB-VAR.TRN")
        self.assertTrue(vars_.startswith(crlf(["PARTS", " 4 ", " 0 ", " 14 ", " 15 ", "Parts"])),
                        vars_)
        self.assertTrue(vars_.endswith(crlf(
            [" 4 ", " 38 ", " 15 ,KEY,####", " 9 ,NAME,AAAA", " 9 ,CITY,AAAA", " 9 ,QTYX,##"])),
            vars_)


if __name__ == "__main__":
    run_suite_tests()
