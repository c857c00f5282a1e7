#include "core/tiles.h"

#include <cassert>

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
    paths[static_cast<std::size_t>(TileValue(code[0], code[1]))] = TilePicture(code, "1").str();
  }
  return paths;
}

TilePictureName TilePicture(std::string_view code, std::string_view set) {
  assert(set.size() + 10 <= TilePictureName::capacity());
  TilePictureName name = "bmp/";
  if (code.size() < 2) return name;
  name.push_back(SuitLetter(code.front()));
  name.append(set);
  name.push_back(code.back());
  name.append(".bmp");
  return name;
}
