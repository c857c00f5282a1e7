#pragma once
#include <string_view>

class Game;

// Meld pictures of seat PF; the caller has recorded the meld before the call.
void PengPaiV(Game& g, int PF);
void GangPaiV(Game& g, int PF);
void GangPaiMoV(Game& g, int PF, std::string_view PFZi);
void GangPaiMoV1(Game& g, int PF, std::string_view PFZi);
