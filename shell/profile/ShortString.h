#pragma once
// Text of at most 20 characters as the binary records store it: one length byte followed by 20
// character bytes (8-bit). The character bytes behind the length are kept as they are - a text
// that becomes shorter leaves the old characters behind it - so that a record read and written
// again keeps every byte. A length byte above 20 (a damaged file) is kept as well but read as 20.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

class ShortString {
 public:
  static constexpr std::size_t Capacity = 20;

  constexpr ShortString() = default;
  ShortString(std::string_view text) { Assign(text); }
  ShortString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  // Stores the first 20 characters of `text`.
  void Assign(std::string_view text) {
    const std::size_t length = std::min(text.size(), Capacity);
    text.copy(chars_, length);
    length_ = static_cast<uint8_t>(length);
  }
  // Length 0; the character bytes stay.
  void Clear() { length_ = 0; }

  std::size_t Length() const { return std::min<std::size_t>(length_, Capacity); }
  bool Empty() const { return Length() == 0; }
  std::string_view View() const { return {chars_, Length()}; }
  std::string Str() const { return std::string(View()); }
  operator std::string_view() const { return View(); }

  friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const ShortString& a, const ShortString& b) { return a.View() == b.View(); }

 private:
  uint8_t length_ = 0;
  char chars_[Capacity] = {};
};

static_assert(sizeof(ShortString) == 21 && alignof(ShortString) == 1);

}  // namespace shell
