/*
 * Runs the slide show on the terminal and returns its exit status.
 */
#include "demo/gt_show.h"
#include "platform/terminal/terminal_main.h"

int main() { return gt::terminal_main(gt::run_gt_show); }
