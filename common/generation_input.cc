/*
 * Collects the input of a generation pass, each read made through the stage's attempt() with its
 * own failure location. The order is fixed: the driver table names the drive that holds the table
 * variables, and the display values must be set before the cursor stop line is copied.
 */
#include "common/generation_input.h"

#include "common/display_config.h"
#include "platform/basic_error.h"

namespace gt {

void check_generable(const TableVars& t) {
  if (t.key_type != 0) return;
  const std::string& image = t.fields[0].image;
  if (image.find_first_of("AX") != std::string::npos) throw BasicError(err::kIllegalFunctionCall);
  const std::string array = key_kind(t).array;
  std::size_t digits = image.size();
  // A six-character image passes for array K, which holds 7 digits, and fails for K%, which holds
  // 4.
  std::size_t exact = array == "K%" ? 4 : array == "K" ? 7 : 16;  // digits held exactly
  if (digits > exact) throw BasicError(err::kIllegalFunctionCall);
}

GenerationInput read_generation_input(Stage& stage, const InputLocations& at) {
  Drives& drives = stage.platform.drives;
  stage.set_display(stage.attempt(at.monitor, [&] { return read_monitor(drives); }));
  const DriverTable driver =
      stage.attempt(at.driver_table, [&] { return parse_driver_table(drives.read(kDriverFile)); });
  GenerationInput input;
  input.table = stage.attempt(at.table_vars, [&] {
    TableVars t = parse_table_vars(drives.read(tb_var_file(driver.drive)));
    check_generable(t);
    return t;
  });
  input.print = driver.print;
  input.drive = driver.drive;
  input.cursor_stop = stage.display.cursor_stop;
  return input;
}

}  // namespace gt
