#pragma once
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

// A short string held inline: hands, tile codes and wall slots are built and compared on every
// draw and claim, so they must never touch the heap.
template <std::size_t Capacity>
class InlineString {
 public:
  constexpr InlineString() = default;
  constexpr InlineString(std::string_view s) { assign(s); }  // NOLINT: used like a string
  constexpr InlineString(const char* s) : InlineString(std::string_view(s)) {}  // NOLINT
  InlineString(const std::string& s) : InlineString(std::string_view(s)) {}  // NOLINT

  constexpr void assign(std::string_view s) {
    size_ = 0;
    append(s);
  }
  // Text beyond the capacity is cut, as a fixed-width cell would cut it. A few characters at a
  // time: copied in place, cheaper than a call to copy them.
  constexpr void append(std::string_view s) {
    // The length read once: the characters written could otherwise be the length's own byte.
    const std::size_t size = size_;
    const std::size_t n = s.size() < Capacity - size ? s.size() : Capacity - size;
    if constexpr (Capacity == 2) {
      // A tile code: its one or two characters copied without a loop, on every draw and discard.
      if (n > 0) chars_[size] = s[0];
      if (n > 1) chars_[size + 1] = s[1];
    } else {
      for (std::size_t i = 0; i < n; ++i) chars_[size + i] = s[i];
    }
    size_ = static_cast<std::uint8_t>(size + n);
  }
  constexpr void push_back(char c) { append(std::string_view(&c, 1)); }
  constexpr void erase(std::size_t pos, std::size_t count) {
    if (pos >= size_) return;
    if (count > size_ - pos) count = size_ - pos;
    if (std::is_constant_evaluated()) {
      for (std::size_t i = pos; i + count < size_; ++i) chars_[i] = chars_[i + count];
    } else {
      std::memmove(chars_.data() + pos, chars_.data() + pos + count, size_ - pos - count);
    }
    size_ = static_cast<std::uint8_t>(size_ - count);
  }
  constexpr void clear() { size_ = 0; }
  // Raw access for routines that write the characters in place: set the length, then fill
  // every character up to it.
  constexpr char* buffer() { return chars_.data(); }
  constexpr void set_size(std::size_t n) {
    assert(n <= Capacity);
    size_ = static_cast<std::uint8_t>(n);
  }
  constexpr void resize(std::size_t n) {
    assert(n <= size_);
    size_ = static_cast<std::uint8_t>(n);
  }

  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  static constexpr std::size_t capacity() { return Capacity; }
  constexpr const char* data() const { return chars_.data(); }
  constexpr char operator[](std::size_t i) const { return chars_[i]; }
  constexpr char& operator[](std::size_t i) { return chars_[i]; }
  constexpr std::string_view view() const { return {chars_.data(), size_}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }

  friend constexpr bool operator==(const InlineString& a, const InlineString& b) {
    return a.view() == b.view();
  }
  friend constexpr bool operator==(const InlineString& a, std::string_view b) {
    return a.view() == b;
  }
  friend constexpr auto operator<=>(const InlineString& a, const InlineString& b) {
    return a.view() <=> b.view();
  }

 private:
  std::array<char, Capacity> chars_{};
  std::uint8_t size_ = 0;
};

// 14 tiles plus one appended discard; 32 keeps the type a round size.
using HandString = InlineString<32>;
using TileCode = InlineString<2>;
