/*
 * Hands the loader banner to the terminal platform and exits with its status.
 */
#include "platform/terminal/terminal_main.h"
#include "start/gt_boot.h"

int main() { return gt::terminal_main(gt::run_gt_boot); }
