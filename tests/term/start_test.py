"""GT-INIT and GT-BOOT on a real terminal (tmux): from the start to the banner.

Run:  start_test.py --bin-dir build/bin [StartTest.test_<name>]
The two programs are copied into a folder of their own, so the banner's next
program is missing there and the banner ends on its fatal message, which stays
on the screen for the test to read.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import SuiteTest, run_suite_tests  # noqa: E402


class StartTest(SuiteTest):
    programs = ("gt-init", "gt-boot")

    def start(self, before=""):
        self.term.run("cd %s; stty -g > ../before; %s%s/gt-init; echo exit=$?; stty -g > ../after"
                      % (self.work, before, self.bin))

    def go_to_banner(self):
        t = self.term
        t.wait_for("{B0.040} Do You Wish to Proceed With This System ?")
        self.answer(["y"], "Please Enter Today's Date (MM/DD/YY) -")
        self.answer(["Enter"], "Please Enter Current Time (HH:MM:SS) -")
        self.answer(["Enter"], "Was Everything Entered Correctly ?")
        self.term.send("y")
        screen = t.wait_for("Fatal System Error .. Unable to Load")
        self.assertIn("Loading Table Data Entry", screen)
        self.assertIn("[Disk B]", screen)
        self.assertEqual(t.wait_exit(), 1)
        self.assertEqual(t.settings("before"), t.settings("after"), "stty settings differ")
        self.assertFalse(t.alternate_on())

    def test_from_the_start_to_the_banner(self):
        t = self.term
        self.start()
        screen = t.wait_for("You Have Entered The Table Data-Entry System of Vardellion.")
        self.assertIn("Vardellion (TM)", screen)
        frame = t.styled_rows()[0][0]
        self.assertEqual(frame.ch, "\u2554")
        self.assertEqual(frame.fg, "94")  # light blue frame
        self.go_to_banner()
        self.assertEqual(self.file("MONITOR.SYS"), b" 0 , 0 \r\n")

    def test_esc_while_loading_opens_the_set_up_dialogue(self):
        t = self.term
        # The key is typed while the program loads: the shell is still
        # sleeping, so the Esc waits in the terminal's input for gt-init.
        self.start(before="sleep 1; ")
        time.sleep(0.3)
        t.send("Escape")
        t.wait_for("{B0.010} Do You Wish to Force Monochrome Mode (Y/N) ?")
        self.answer(["y"], "{B0.020} Do You Wish to Set An Alternate Screen Segment ?")
        self.answer(["y"], "{B0.030} Enter Alternate Screen Segment (Hex) -")
        t.type("&hb800")
        t.wait_for("-&HB800")
        self.answer(["Enter"], "Alternate Screen Segment is: &HB800 ... Decimal: 47104")
        self.answer(["y"], "You Have Entered The Table Data-Entry System of Vardellion.")
        self.assertEqual(self.file("MONITOR.SYS"), b"-1 , 47104 \r\n")
        self.assertEqual(t.styled_rows()[0][0].fg, "92")  # monochrome: light green
        self.go_to_banner()


if __name__ == "__main__":
    run_suite_tests()
