/*
 * Runs nettle's init, update and digest in that order on a local context, so calls share nothing.
 */
#include "online/md5.h"

#include <nettle/md5.h>

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  std::array<std::uint8_t, 16> digest{};
  md5_digest(&context, digest.size(), digest.data());
  return digest;
}
