"""The demonstration on a real terminal (tmux): GT-SHOW paged through from
the first page to the last, back once from page 1 and once from page 3,
then GT-LIST0 to its final screen.

Run:  demo_test.py --bin-dir build/bin [DemoTest.test_<name>]
The work folder holds the shipped PARTS.BAS.
"""

import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import SuiteTest, run_suite_tests  # noqa: E402

PARTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "demo", "PARTS.BAS")
PROMPT = " Press [Space] for next Page.. [F1] to go back a Page.. [Esc] to run again .."


class DemoTest(SuiteTest):
    programs = ("gt-show", "gt-list0")

    def at_prompt(self, text, timeout=20):
        """Waits for the page prompt on row 25 with `text` on the page."""
        self.term.wait_until(lambda screen: screen.split("\n")[24].rstrip() == PROMPT and text in screen,
                             "the page prompt with %r" % text, timeout=timeout)

    def records_page(self):
        t = self.term
        t.wait_for("Let's explore this simple (3 COMPONENTS) Application")
        t.send("Space")  # typed during the animation: dropped by the prompt
        t.wait_for("Slow?  No, this is how fast Vardellion Applications work", timeout=20)
        self.at_prompt("YTD Balance : 10.00")
        self.assertIn("Quantity on Hand : 98", t.screen())

    def test_through_the_show_into_the_converter(self):
        t = self.term
        shutil.copy(PARTS, os.path.join(self.work, "PARTS.BAS"))
        t.run("cd %s; stty -g > ../before; %s/gt-show; echo exit=$?; stty -g > ../after"
              % (self.work, self.bin))
        self.at_prompt("Vardellion System Intro/Disk B/Applications Disk [Rev 1.3]")
        self.assertEqual(self.file("MONITOR.SYS"), b" 0 , 0 \r\n")
        # Back on page 1 starts the show again, which writes MONITOR.SYS anew.
        os.remove(os.path.join(self.work, "MONITOR.SYS"))
        t.send("BSpace")
        t.wait_until(lambda _: os.path.exists(os.path.join(self.work, "MONITOR.SYS")),
                     "MONITOR.SYS written again")
        self.at_prompt("Inventory File")
        t.send("x")  # beeps only
        time.sleep(0.2)
        self.assertIn("Inventory File", t.screen())
        t.send("Space")
        self.records_page()
        t.send("Space")
        self.at_prompt("Time in Seconds")
        t.send("F1")  # back on page 3: page 2 with its animation again
        self.records_page()
        t.send("Space")
        self.at_prompt("Time in Seconds")
        t.send("Space")
        self.at_prompt("major consideration")
        t.send("Space")
        self.at_prompt("{A5.020} will you require Relational Searching ?")
        t.send("Space")
        self.at_prompt("End of Introductory Demo Text")
        t.send("Space")
        screen = t.wait_for("Press [Space] to continue ....", timeout=20)
        self.assertIn(":Program Generation Complete.", screen)
        self.assertIn(":Returning to System Level.", screen)
        t.send("x")
        time.sleep(0.2)
        self.assertIn("Press [Space] to continue ....", t.screen())
        t.send("Space")
        self.assertEqual(t.wait_exit(), 0)
        self.assertFalse(t.alternate_on())
        self.assertEqual(t.settings("before"), t.settings("after"), "stty settings differ")
        self.assertEqual(sorted(os.listdir(self.work)), ["MONITOR.SYS", "PARTS.BAS"])
        with open(PARTS, "rb") as f:
            self.assertEqual(self.file("PARTS.BAS"), f.read())


if __name__ == "__main__":
    run_suite_tests()
