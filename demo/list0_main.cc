/*
 * Runs the listing on the terminal and returns its exit status.
 */
#include "demo/gt_list0.h"
#include "platform/terminal/terminal_main.h"

int main() { return gt::terminal_main(gt::run_gt_list0); }
