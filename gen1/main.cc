/*
 * Hands the first generation pass to the terminal runner, whose result becomes the exit status.
 */
#include "gen1/gt_pass1.h"
#include "platform/terminal/terminal_main.h"

int main() { return gt::terminal_main(gt::run_gt_pass1); }
