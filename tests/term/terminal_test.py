"""The terminal backend on a real terminal (tmux), through the probe programs.

Run one test:  terminal_test.py --bin-dir build/bin TerminalTest.test_<name>
Each test starts its own tmux server and takes a few seconds at most.
"""

import os
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Terminal, parse_bin_dir  # noqa: E402

BIN_DIR = None


def word_cells(rows, row, word):
    """The cells of `word` on 1-based `row`."""
    text = "".join(c.ch for c in rows[row - 1])
    at = text.index(word)
    return rows[row - 1][at:at + len(word)]


class TerminalTest(unittest.TestCase):
    def setUp(self):
        self.term = None

    def tearDown(self):
        if self.term:
            self.term.close()

    def start(self, env="", width=80, height=25, wait=True, before=""):
        """Starts term-probe from a shell that saves stty settings before and after."""
        self.term = self.term or Terminal(width, height)
        t = self.term
        t.run("cd %s; stty -g > before; %s%s %s/term-probe; echo exit=$?; stty -g > after"
              % (t.dir, before, env, BIN_DIR))
        if wait:
            t.wait_for("term-probe ")
        return t

    def assert_restored(self):
        t = self.term
        self.assertEqual(t.settings("before"), t.settings("after"), "stty settings differ")
        self.assertFalse(t.alternate_on(), "still on the alternate screen")
        self.assertTrue(t.cursor_visible(), "the cursor is still hidden")

    def test_keys_arrive_as_dos_codes(self):
        t = self.start()
        keys = [("Up", "0,72"), ("Down", "0,80"), ("Left", "0,75"), ("Right", "0,77"),
                ("Home", "0,71"), ("End", "0,79"), ("IC", "0,82"), ("DC", "0,83"),
                ("PPage", "0,73"), ("NPage", "0,81"), ("BSpace", "8"), ("C-h", "8"),
                ("Enter", "13"), ("C-j", "13"), ("Tab", "9"), ("a", "97"), ("S-Up", "0,72")]
        keys += [("F%d" % n, "0,%d" % (58 + n)) for n in range(1, 11)]
        raw = [(b"\x1b[1~", "0,71"), (b"\x1b[4~", "0,79"), (b"\x1bOH", "0,71"),
               (b"\x1bOF", "0,79"), (b"\x1b[H", "0,71"), (b"\x1b[F", "0,79"),
               (b"\x1b[11~", "0,59"), (b"\x1b[[E", "0,63"), (b"\x7f", "8"),
               (b"\x1b[99~", None), ("é".encode(), "130")]
        n = 0
        for name, code in keys:
            n += 1
            t.send(name)
            t.wait_for("key %d: %s\n" % (n, code))
        for data, code in raw:
            t.send_bytes(data)
            if code is None:  # dropped whole: the next key shows the count unchanged
                continue
            n += 1
            t.wait_for("key %d: %s\n" % (n, code))

    def test_a_lone_esc_is_resolved_quickly(self):
        t = self.start()
        began = time.monotonic()
        t.send("Escape")
        t.wait_for("key 1: 27\n")
        self.assertLess(time.monotonic() - began, 1.0)
        # Esc and a letter in one go is how the terminal sends Alt with it:
        # the PC's extended key, Alt-Z; Esc and a digit stay two keys.
        t.send("Escape", "z")
        t.wait_for("history: 27 0,44\n")
        t.send("M-a")
        t.wait_for("history: 27 0,44 0,30\n")
        t.send("Escape", "1")
        t.wait_for("history: 27 0,44 0,30 27 49\n")

    def test_keys_typed_before_the_start_are_kept(self):
        self.term = Terminal()
        self.start(before="sleep 0.8; ", wait=False)
        self.term.type("zy")
        self.term.wait_for("history: 122 121\n")

    def test_colours_in_sixteen_colours(self):
        t = self.start(env="TERM=tmux-256color")
        rows = t.styled_rows()
        red = word_cells(rows, 2, "RED")[0]
        self.assertEqual((red.fg, red.bg, red.bold), ("31", "40", False))
        yellow = word_cells(rows, 2, "YELLOW-ON-BLUE")[0]
        self.assertEqual((yellow.fg, yellow.bg, yellow.bold), ("93", "44", False))
        blink = word_cells(rows, 2, "BLINK")[0]
        self.assertEqual((blink.fg, blink.blink), ("91", True))
        rev = word_cells(rows, 2, "REVERSE")[0]
        self.assertEqual((rev.fg, rev.bg), ("30", "47"))
        box = word_cells(rows, 2, "╔═╗")
        self.assertEqual({c.fg for c in box}, {"92"})
        self.assertIn("glyphs: ☺☻♥ ░▒▓█ ⌂ ß", t.rows()[2])

    def test_colours_in_eight_colours(self):
        t = self.start(env="TERM=screen")
        rows = t.styled_rows()
        yellow = word_cells(rows, 2, "YELLOW-ON-BLUE")[0]
        self.assertEqual((yellow.fg, yellow.bg, yellow.bold), ("33", "44", True))
        red = word_cells(rows, 2, "RED")[0]
        self.assertEqual((red.fg, red.bold), ("31", False))

    def test_no_color_means_monochrome(self):
        for env in ("NO_COLOR=1", "TERM=vt100"):
            with self.subTest(env=env):
                t = self.start(env=env)
                t.wait_for("term-probe mono")
                rows = t.styled_rows()
                for row in rows[:3]:
                    for c in row:
                        self.assertEqual((c.fg, c.bg), (None, None), "a colour in %r" % c)
                self.assertTrue(word_cells(rows, 2, "REVERSE")[0].reverse)
                self.assertTrue(word_cells(rows, 2, "BLINK")[0].blink)
                t.send("q")
                self.assertEqual(t.wait_exit(), 0)
                t.run("clear")
                t.wait_until(lambda s: "exit=" not in s, "a cleared screen")

    def test_cursor_shapes(self):
        # DECSCUSR, and the Linux console's own sequence
        for env, block_shape, insert_shape in (("", b"\x1b[2 q", b"\x1b[4 q"),
                                               ("TERM=linux", b"\x1b[?6c", b"\x1b[?2c")):
            with self.subTest(env=env):
                t = Terminal()
                self.term = t
                t.start_log()
                self.start(env=env)
                self.assertFalse(t.cursor_visible())
                t.send("c")
                t.wait_until(lambda s: t.cursor_visible(), "a visible cursor")
                t.send("i")
                t.wait_for("key 2: 105\n")
                t.send("h")
                t.wait_until(lambda s: not t.cursor_visible(), "a hidden cursor")
                log = t.log()
                block, insert = log.find(block_shape), log.find(insert_shape)
                self.assertGreaterEqual(block, 0)
                self.assertGreater(insert, block)
                t.close()

    def test_hand_over_shows_no_visible_change(self):
        t = Terminal()
        self.term = t
        t.start_log()
        self.start()
        t.send("b")  # something on row 5 that the next program must keep
        t.wait_for("key 1: 98\n")
        before = t.rows()
        t.send("n", "k", "j")  # k and j typed while the next program starts
        snapshots = []
        end = time.monotonic() + 5
        while "term-probe2 ready" not in t.screen() and time.monotonic() < end:
            snapshots.append(t.rows())
            time.sleep(0.01)
        t.wait_for("term-probe2 ready")
        for snap in snapshots:
            self.assertEqual(snap[:4], before[:4], "the screen changed during the hand-over")
        self.assertTrue(t.alternate_on())
        t.wait_for("history: 107 106\n")  # the follower got the keys typed meanwhile
        rows = t.rows()
        self.assertEqual(rows[:4], before[:4])
        self.assertIn("launching", rows[21])
        log = t.log()
        after = log[log.find(b"launching"):log.find(b"term-probe2 ready")]
        for seq in (b"\x1b[2J", b"\x1b[?1049h", b"\x1b[H\x1b[2J"):
            self.assertNotIn(seq, after)
        self.assertLess(len(after), 80, "the follower sends only differences: %r" % after)
        t.send("q")
        self.assertEqual(t.wait_exit(), 0)
        self.assert_restored()
        self.assertIn("term-probe2 done", t.screen())

    def test_a_missing_program_is_error_53(self):
        t = self.start()
        before = t.rows()[:3]
        t.send("x")
        t.wait_for("error 53")
        self.assertEqual(t.rows()[:3], before)
        self.assertTrue(t.alternate_on())

    def test_final_screen_stays_in_the_normal_screen(self):
        t = self.start()
        t.send("q")
        self.assertEqual(t.wait_exit(), 0)
        self.assert_restored()
        rows = t.rows()
        first = rows.index("term-probe colour")
        self.assertEqual(rows[first:first + 11], [
            "term-probe colour", "RED YELLOW-ON-BLUE BLINK REVERSE ╔═╗", "glyphs: ☺☻♥ ░▒▓█ ⌂ ß",
            "", "key 1: 113", "", "", "term-probe done", "history: 113", "exit=0", "$"])

    def test_ctrl_c_restores_the_terminal(self):
        t = self.start()
        t.send("C-c")
        self.assertEqual(t.wait_exit(), 130)
        self.assert_restored()

    def test_signals_restore_the_terminal(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGSEGV):
            with self.subTest(signal=sig):
                t = self.start()
                os.kill(t.program_pid(), sig)
                if sig == signal.SIGINT:  # bash drops the rest of the line: ask it anew
                    t.wait_until(lambda s: not t.alternate_on(), "the normal screen")
                    t.run("echo exit=$?; stty -g > after")
                self.assertEqual(t.wait_exit(), 128 + sig)
                self.assert_restored()
                os.unlink(os.path.join(t.dir, "after"))
                t.run("clear")
                t.wait_until(lambda s: "exit=" not in s, "a cleared screen")

    def test_a_stop_from_outside_gives_the_terminal_back_until_fg(self):
        t = self.start()
        t.send("x")
        t.wait_for("key 1: 120\n")
        os.kill(t.program_pid(), signal.SIGTSTP)
        t.wait_until(lambda s: not t.alternate_on() and "Stopped" in s, "the stopped job")
        t.run("stty -g > stopped")
        self.assertEqual(t.settings("before"), t.settings("stopped"))
        t.run("clear; fg")
        t.wait_for("key 1: 120\n")  # repainted
        self.assertTrue(t.alternate_on())
        t.send("y")  # raw again: a key arrives without Return
        t.wait_for("history: 120 121\n")
        t.send("q")
        # bash dropped the rest of the stopped command line: ask it anew
        t.wait_until(lambda s: not t.alternate_on(), "the normal screen")
        t.run("echo exit=$?; stty -g > after")
        self.assertEqual(t.wait_exit(), 0)
        self.assert_restored()

    def test_an_escaping_basic_error_ends_with_status_1(self):
        t = self.start()
        t.send("e")
        self.assertEqual(t.wait_exit(), 1)
        self.assert_restored()
        self.assertIn("term-probe: BASIC error 61", t.screen())

    def test_outside_programs_get_the_shells_terminal(self):
        self.term = Terminal()
        bin_dir = os.path.join(self.term.dir, "bin")
        os.mkdir(bin_dir)
        hello = os.path.join(bin_dir, "hello")
        with open(hello, "w") as f:
            f.write("#!/bin/sh\nstty -g > during\necho hello from outside\n")
        os.chmod(hello, 0o755)
        t = self.start(env="PATH=%s:$PATH" % bin_dir)
        t.send("o")
        t.wait_for("hello from outside")
        self.assertEqual(t.wait_exit(), 0)
        self.assert_restored()
        self.assertEqual(t.settings("during"), t.settings("before"))

    def test_a_window_change_repaints_the_screen(self):
        t = self.start()
        t.send("a")
        before = t.wait_for("key 1: 97\n")
        t.resize(100, 30)
        t.send("b")
        t.wait_for("key 2: 98\n")
        rows = t.rows()
        self.assertEqual(len(rows), 30)
        self.assertEqual(rows[:4], before.split("\n")[:4])
        self.assertEqual(word_cells(t.styled_rows(), 2, "YELLOW-ON-BLUE")[0].bg, "44")

    def test_a_small_window_shows_a_notice_until_it_grows(self):
        t = self.start(width=60, height=20, wait=False)
        t.wait_for("Please make the terminal at least 80 columns by 25 rows")
        t.type("a")
        time.sleep(0.2)
        t.resize(80, 25)
        t.wait_for("term-probe colour")
        t.wait_for("history: 97\n")  # typed while the notice was up
        t.send("q")
        self.assertEqual(t.wait_exit(), 0)


if __name__ == "__main__":
    BIN_DIR, argv = parse_bin_dir()
    unittest.main(argv=argv)
