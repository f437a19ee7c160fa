"""Running what the suite made, on a real terminal (tmux): gt-run starts a
generated program in PC-BASIC's text interface with the suite's drives and
gives the shell back when it ends; `make run`'s start of the suite ends
quietly with one closing line, whether the suite ended well or not.

Run:  run_test.py --bin-dir build/bin [RunTest.test_<name>]
"""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import SuiteTest, run_suite_tests  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
STOCK = ["--name", "STOCK", "--heading", "STOCK TABLE",
         "--line", "14:PART NUMBER >######", "--line", "14:DESCRIPTION ?XXXXXXXXXXXXXXXXXXXX",
         "--line", "14:PRICE ?####.##"]


class RunTest(SuiteTest):
    programs = ("gt-run", "gt-init", "gt-boot")

    def generate_stock(self, folder):
        """The STOCK programs, made by the suite's own chain in `folder`."""
        tool = os.path.join(SuiteTest.bin_dir, "gt-generate-headless")
        subprocess.run([tool, folder, "--stop-after", "list"] + STOCK, check=True,
                       capture_output=True)

    def shell_is_back(self, status):
        t = self.term
        self.assertEqual(t.wait_exit(timeout=15), status)
        t.wait_until(lambda s: s.rstrip().endswith("$"), "the shell prompt")
        self.assertFalse(t.alternate_on())

    def test_the_launcher_runs_a_program_on_the_mapped_drives(self):
        t = self.term
        # B:, the development and data drive, is a folder of its own whose
        # name holds a comma; D: is not there.
        tables = os.path.join(self.work, "my,tables")
        os.mkdir(tables)
        self.generate_stock(tables)
        with open(os.path.join(self.work, "DRIVES.CFG"), "w") as f:
            f.write("B: my,tables\nD: gone\n")
        t.run("cd %s; %s/gt-run stock; echo exit=$?" % (self.work, self.bin))
        t.wait_for("  Program Name: STOCK.BAS", timeout=15)
        self.basic_new_data_file()
        self.basic_add_row(((2, "7"), (3, "BOLT"), (4, "0.5")))
        t.wait_for("0.50")
        self.basic_answer(["Enter"], "(F)ix or (Q)uit ?")
        self.basic_answer(["q"], "Press 'P' to Proceed -")
        self.basic_answer(["p"], "(E)xit -", timeout=20)
        t.send("e")
        self.shell_is_back(0)
        self.assertEqual(self.file("my,tables/STOCK.KEY"), b"    17     ")
        self.assertEqual(self.file("my,tables/STOCK.DAT"), b"BOLT".ljust(20) + b"0.50   ")
        self.assertNotIn("STOCK.DAT", os.listdir(self.work))
        self.assertFalse(os.path.exists(os.path.join(self.work, "gone")))

    def test_a_missing_program_or_interpreter_is_one_line(self):
        t = self.term
        t.run("cd %s; clear; %s/gt-run stock; echo exit=$?" % (self.work, self.bin))
        self.assertEqual(t.wait_exit(), 1)
        self.assertEqual(t.rows()[0], "gt-run: there is no STOCK.BAS on drives A: to E:")
        self.generate_stock(self.work)
        t.run("clear; PATH=/nowhere %s/gt-run stock; echo exit=$?" % self.bin)
        self.assertEqual(t.wait_exit(), 1)
        self.assertEqual(t.rows()[0],
                         "gt-run: pcbasic cannot be started (Debian package python3-pcbasic)")
        self.assertEqual(t.rows()[1], "exit=1")

    def start_suite(self):
        self.term.run("cd %s; clear; make -f %s/Makefile start BIN=%s WORK=%s; echo exit=$?"
                      % (self.term.dir, REPO, self.bin, self.work))

    def closing_line(self):
        return "Your files are in %s; run a generated program N there with: %s/gt-run N" % (
            self.work, self.bin)

    def assert_quiet_end(self):
        self.shell_is_back(0)
        screen = self.term.screen()
        self.assertIn(self.closing_line(), screen.replace("\n", ""))
        self.assertNotIn("make:", screen)
        self.assertNotIn("Error 1", screen)

    def test_the_suite_started_by_make_ends_quietly(self):
        t = self.term
        self.start_suite()
        self.answer([], "{B0.040} Do You Wish to Proceed With This System ?")
        t.send("n")
        self.assert_quiet_end()

    def test_a_fatal_end_of_the_suite_is_no_build_failure(self):
        # Without the first pass beside them, the banner ends on its fatal
        # message (status 1).
        t = self.term
        self.start_suite()
        self.answer([], "{B0.040} Do You Wish to Proceed With This System ?")
        self.answer(["y"], "Please Enter Today's Date (MM/DD/YY) -")
        self.answer(["Enter"], "Please Enter Current Time (HH:MM:SS) -")
        self.answer(["Enter"], "Was Everything Entered Correctly ?")
        t.send("y")
        t.wait_for("Fatal System Error .. Unable to Load")
        self.assert_quiet_end()
        self.assertIn("Fatal System Error .. Unable to Load", t.screen())


if __name__ == "__main__":
    if shutil.which("make") is None:
        sys.exit("make is needed")
    run_suite_tests()
