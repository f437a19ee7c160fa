#include "platform/console.h"

#include "platform/keys.h"

namespace gt {

std::string Console::take(bool wait) {
  if (!expanding_.empty()) {
    std::string k(1, expanding_.front());
    expanding_.erase(0, 1);
    return k;
  }
  std::string k = next_key(wait);
  int scan = key::scan_of(k);
  if (scan >= key::kF1 && scan <= key::kF10) {
    const std::string& text = soft_keys_[scan - key::kF1];
    if (!text.empty()) {
      expanding_ = text.substr(1);
      return std::string(1, text.front());
    }
  }
  return k;
}

std::string Console::inkey() { return take(false); }

std::string Console::wait_key() { return take(true); }

void Console::flush_keys() {
  expanding_.clear();
  discard_typeahead();
}

void Console::set_soft_key(int n, std::string text) {
  if (n >= 1 && n <= 10) soft_keys_[n - 1] = std::move(text);
}

void Console::tone(int, double) {}

// What is left of a 64 K data segment once a stage's own tables are in it.
int Console::free_kb() const { return 41; }

}  // namespace gt
