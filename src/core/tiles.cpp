#include "core/tiles.h"

#include <cassert>
#include <cstring>

TileImagePathTable MakeTileImagePaths() {
  TileImagePathTable paths{};
  for (std::string_view code : kTileKinds) {
    paths[static_cast<std::size_t>(TileValue(code[0], code[1]))] = TilePicture(code, "1").str();
  }
  return paths;
}

// Written in place, a character at a time: every revealed and melded tile makes one of these.
TilePictureName TilePicture(std::string_view code, std::string_view set) {
  assert(set.size() + 10 <= TilePictureName::capacity());
  TilePictureName name = "bmp/";
  if (code.size() < 2) return name;
  set = set.substr(0, TilePictureName::capacity() - 10);
  name.set_size(set.size() + 10);
  char* out = name.buffer() + 4;
  *out++ = SuitLetter(code.front());
  for (char c : set) *out++ = c;
  *out++ = code.back();
  std::memcpy(out, ".bmp", 4);
  return name;
}
