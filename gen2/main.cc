/*
 * Runs the second pass on the terminal platform and returns its result.
 */
#include "gen2/gt_pass2.h"
#include "platform/terminal/terminal_main.h"

int main() { return gt::terminal_main(gt::run_gt_pass2); }
