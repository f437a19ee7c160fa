// gt-pass0: the table definition stage on the terminal.
#include "define/gt_pass0.h"
#include "platform/terminal/terminal_main.h"

int main() { return gt::terminal_main(gt::run_gt_pass0); }
