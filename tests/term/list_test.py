"""GT-LIST on a real terminal (tmux): a whole conversion, and the restart by
name after a disk fault.

Run:  list_test.py --bin-dir build/bin [ListTest.test_<name>]
The work folder gets the hand-off files the second generation pass leaves:
DRIVER.TBL, MONITOR.SYS, B:TB-VAR.TRN (short form) and B:SUPER.EXM.
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import SuiteTest, crlf, run_suite_tests  # noqa: E402

LINES = ["%d REM generated line %d" % (n, n) for n in range(10, 610, 10)]  # 60 lines, 3 pages


class ListTest(SuiteTest):
    programs = ("gt-list",)

    def setUp(self):
        super().setUp()
        self.put("MONITOR.SYS", b" 0 , 0 \r\n")
        self.put("DRIVER.TBL", b" 1 , 1 , 80 , 0 , 0 , 0 \r\nB:\r\n")

    def put(self, name, data, folder=None):
        with open(os.path.join(folder or self.work, name), "wb") as f:
            f.write(data)

    def put_work_files(self, folder=None):
        shuffled = LINES[:]
        random.Random(5).shuffle(shuffled)
        self.put("TB-VAR.TRN", b" 1 \r\nSTOCK\r\n", folder)  # list flag 1: print the listing
        self.put("SUPER.EXM", crlf(shuffled), folder)

    def file(self, name, folder=None):
        with open(os.path.join(folder or self.work, name), "rb") as f:
            return f.read()

    def start(self):
        self.term.run("cd %s; stty -g > ../before; %s/gt-list; echo exit=$?; stty -g > ../after"
                      % (self.work, self.bin))

    def expect_finished(self, folder):
        t = self.term
        screen = t.wait_for(":Returning to System Level.", timeout=15)
        self.assertIn(":Program Generation Complete.", screen)
        self.assertEqual(t.wait_exit(), 0)
        self.assertFalse(t.alternate_on())
        self.assertEqual(t.settings("before"), t.settings("after"), "stty settings differ")
        self.assertEqual(self.file("STOCK.BAS", folder), crlf(LINES))
        self.assertFalse(os.path.exists(os.path.join(folder, "SUPER.EXM")))
        self.assertFalse(os.path.exists(os.path.join(folder, "TB-VAR.TRN")))
        listing = self.file("LPT1.PRN")
        self.assertTrue(listing.startswith(b" \r\n      " + b"*" * 62 + b"\r\n      *  Program: STOCK.BAS "))
        self.assertTrue(listing.endswith(b"*" * 62 + b"\r\n \r\n" + crlf(LINES)))

    def test_a_whole_conversion_with_its_listing(self):
        self.put_work_files()
        self.start()
        self.expect_finished(self.work)
        # The final screen stays in the shell's screen, above the next prompt.
        rows = self.term.rows()
        top = rows.index(":Program Generation Complete.")
        self.assertEqual(rows[top + 1:top + 4], ["", ":Returning to System Level.", "exit=0"])

    def test_a_disk_fault_starts_the_conversion_again_by_name(self):
        t = self.term
        # Drive B: on a folder that is not there yet: disk not ready.
        self.put("DRIVES.CFG", b"B: disk-b\n")
        self.start()
        screen = t.wait_for("( Conditional Abort )")
        self.assertIn("*** Error ... Module: GT-LIST [04TB:071:00110]", screen)
        self.assertIn("Make Sure Drive Door is Closed, Press 'Return' -", screen)
        disk_b = os.path.join(self.work, "disk-b")
        os.mkdir(disk_b)
        self.put_work_files(disk_b)
        t.send("Enter")
        self.expect_finished(disk_b)


if __name__ == "__main__":
    run_suite_tests()
