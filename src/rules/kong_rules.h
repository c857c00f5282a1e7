#pragma once

struct Table;

// Whether the seat can declare a concealed or added kong on its own turn: it holds a tile too
// many, and four of a kind or the tile of one of its pongs.
bool CanDeclareOwnKong(const Table& t, int seat);
