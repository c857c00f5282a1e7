/*
 * Judges addresses by their text alone, without looking up a host. IsWebAddress strips the scheme,
 * refuses blanks, control characters and backslashes anywhere, then passes the part before the
 * path to IsAuthority, which splits host from port and checks both.
 */
#include "online/web_address.h"

#include <algorithm>
#include <cctype>

namespace {
// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

bool IsUnsafeByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b <= 0x20 || b == 0x7F || c == '\\';
}

bool IsHostChar(char c) {
  const auto b = static_cast<unsigned char>(c);
  return std::isalnum(b) || c == '-' || c == '.' || b >= 0x80;  // non-ASCII: an international name
}

// host, host:port, [v6] or [v6]:port; a port is 1 to 5 digits.
bool IsAuthority(std::string_view authority) {
  std::string_view host = authority;
  std::string_view port;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    if (!IsIPv6Address(authority.substr(1, close - 1))) return false;
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return false;
    // The bracketed address has passed its own check, and its colons would fail IsHostChar, so a
    // plain name goes through the host test below.
    host = "v6";
    port = after.empty() ? after : after.substr(1);
    if (!after.empty() && port.empty()) return false;
  } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    if (port.empty()) return false;
  }
  // An empty port passes here, meaning none was given; a colon with nothing after it was refused
  // above.
  const bool portOk =
      port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
  return !host.empty() && portOk && std::all_of(host.begin(), host.end(), IsHostChar) &&
         host.find_first_not_of('.') != std::string_view::npos;
}
}  // namespace

bool IsIPv6Address(std::string_view host) {
  const auto isV6Char = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; };
  return host.find(':') != std::string_view::npos && std::all_of(host.begin(), host.end(), isV6Char);
}

bool IsWebAddress(std::string_view text) {
  std::string_view rest;
  if (StartsWithNoCase(text, "http://")) {
    rest = text.substr(7);
  } else if (StartsWithNoCase(text, "https://")) {
    rest = text.substr(8);
  } else {
    return false;
  }
  if (std::any_of(text.begin(), text.end(), IsUnsafeByte)) return false;
  // With no delimiter the whole rest is the authority. An @ ends up in it and fails there, which
  // keeps user info out.
  return IsAuthority(rest.substr(0, rest.find_first_of("/?#")));
}
