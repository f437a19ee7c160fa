// The programs' clock: the host clock plus the offset the user confirmed.
//
// The offset is read from GT-CLOCK.SYS once, at the first use, and written
// anew whenever the date or time is set, so the next program sees the same
// clock.  A missing or damaged file is an offset of 0.  Reading it is no
// step of the program's own, so it passes by the injected faults, which stay
// for the program's files.  Times are local wall-clock seconds counted like
// UTC, so calendar arithmetic needs no zone.
#include "platform/clock.h"

#include <ctime>
#include <fstream>
#include <string_view>
#include <utility>

#include "platform/basic_error.h"
#include "platform/drives.h"

namespace gt {

namespace {

constexpr std::int64_t kDay = 86400;

struct Date {
  int year;
  int month;
  int day;
};

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t days_from_civil(Date d) {
  std::int64_t y = d.year - (d.month <= 2);
  std::int64_t era = floor_div(y, 400);
  std::int64_t yoe = y - era * 400;
  std::int64_t doy = (153 * (d.month > 2 ? d.month - 3 : d.month + 9) + 2) / 5 + d.day - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date civil_from_days(std::int64_t z) {
  z += 719468;
  std::int64_t era = floor_div(z, 146097);
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

int days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string two(int n) {
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// Reads a number of `min`..`max` digits at `pos`; false when there is none.
bool take_number(std::string_view s, std::size_t& pos, std::size_t min, std::size_t max,
                 int& value) {
  std::size_t start = pos;
  value = 0;
  while (pos < s.size() && pos - start < max && s[pos] >= '0' && s[pos] <= '9') {
    value = value * 10 + (s[pos++] - '0');
  }
  std::size_t digits = pos - start;
  return digits >= min && (pos == s.size() || s[pos] < '0' || s[pos] > '9');
}

bool take_char(std::string_view s, std::size_t& pos, std::string_view allowed) {
  if (pos >= s.size() || allowed.find(s[pos]) == std::string_view::npos) return false;
  ++pos;
  return true;
}

// The offset in the clock file: an optional '-' and digits on the first line.
std::int64_t parse_offset(std::string_view text) {
  std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  bool negative = !line.empty() && line[0] == '-';
  if (negative) line.remove_prefix(1);
  if (line.empty() || line.size() > 12) return 0;
  std::int64_t value = 0;
  for (char c : line) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

}  // namespace

Clock::Clock(Drives& drives, std::function<std::int64_t()> host_now)
    : drives_(drives), host_now_(std::move(host_now)) {}

std::int64_t Clock::now() {
  if (!loaded_) {
    offset_ = 0;
    try {
      std::ifstream in(drives_.host_path(kClockFile), std::ios::binary);
      char text[64];
      in.read(text, sizeof text);
      offset_ = parse_offset(std::string_view(text, static_cast<std::size_t>(in.gcount())));
    } catch (const BasicError&) {
      // No readable drive: the host clock as it is.
    }
    loaded_ = true;
  }
  return host_now_() + offset_;
}

void Clock::store(std::int64_t offset) {
  drives_.write_anew(kClockFile, std::to_string(offset) + "\r\n");
  offset_ = offset;
  loaded_ = true;
}

std::string Clock::date() {
  Date d = civil_from_days(floor_div(now(), kDay));
  return two(d.month) + "-" + two(d.day) + "-" + std::to_string(d.year);
}

std::string Clock::time() {
  std::int64_t t = now();
  int secs = static_cast<int>(t - floor_div(t, kDay) * kDay);
  return two(secs / 3600) + ":" + two(secs / 60 % 60) + ":" + two(secs % 60);
}

void Clock::set_date(const std::string& entry) {
  std::size_t pos = 0;
  Date d{};
  bool ok = take_number(entry, pos, 1, 2, d.month) && take_char(entry, pos, "/-") &&
            take_number(entry, pos, 1, 2, d.day) && take_char(entry, pos, "/-");
  std::size_t year_start = pos;
  ok = ok && take_number(entry, pos, 2, 4, d.year) && pos == entry.size();
  std::size_t year_digits = pos - year_start;
  if (ok && year_digits == 2) d.year += d.year >= 80 ? 1900 : 2000;
  ok = ok && (year_digits == 2 || year_digits == 4) && d.year >= 1980 && d.year <= 2099 &&
       d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= days_in_month(d.year, d.month);
  if (!ok) throw BasicError(err::kIllegalFunctionCall);
  std::int64_t t = now();
  std::int64_t time_of_day = t - floor_div(t, kDay) * kDay;
  store(days_from_civil(d) * kDay + time_of_day - (t - offset_));
}

void Clock::set_time(const std::string& entry) {
  std::size_t pos = 0;
  int h = 0, m = 0, s = 0;
  bool ok = take_number(entry, pos, 1, 2, h);
  if (ok && take_char(entry, pos, ":")) {
    ok = take_number(entry, pos, 1, 2, m);
    if (ok && take_char(entry, pos, ":")) ok = take_number(entry, pos, 1, 2, s);
  }
  ok = ok && pos == entry.size() && h <= 23 && m <= 59 && s <= 59;
  if (!ok) throw BasicError(err::kIllegalFunctionCall);
  std::int64_t t = now();
  store(floor_div(t, kDay) * kDay + h * 3600 + m * 60 + s - (t - offset_));
}

std::int64_t host_local_seconds() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<std::int64_t>(t) + local.tm_gmtoff;
}

}  // namespace gt
