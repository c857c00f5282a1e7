#include "core/tiles.h"

QuadPatternTable MakeQuadPatterns() {
  QuadPatternTable patterns{};
  for (int k = 1; k <= kQuadPatternCount; ++k) {
    std::string_view code = kTileKinds[static_cast<std::size_t>(k - 1)];
    for (int copy = 0; copy < 4; ++copy) patterns[static_cast<std::size_t>(k)].append(code);
  }
  return patterns;
}

TileImagePathTable MakeTileImagePaths() {
  TileImagePathTable paths{};
  for (std::string_view code : kTileKinds) {
    paths[static_cast<std::size_t>(TileValue(code[0], code[1]))] = TilePicture(code, "1");
  }
  return paths;
}

// Written into a string of its final length: the views name a picture for every tile they show.
std::string TilePicture(std::string_view code, std::string_view set) {
  constexpr std::string_view kFolder = "bmp/";
  constexpr std::string_view kExtension = ".bmp";
  if (code.size() < 2) return std::string(kFolder);
  std::string name(kFolder.size() + 1 + set.size() + 1 + kExtension.size(), ' ');
  char* out = name.data();
  auto put = [&out](std::string_view part) {
    for (char c : part) *out++ = c;
  };
  put(kFolder);
  *out++ = SuitLetter(code.front());
  put(set);
  *out++ = code.back();
  put(kExtension);
  return name;
}
