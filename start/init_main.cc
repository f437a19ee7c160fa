/*
 * Hands the entry program to the terminal platform and exits with its status.
 */
#include "platform/terminal/terminal_main.h"
#include "start/gt_init.h"

int main() { return gt::terminal_main(gt::run_gt_init); }
