#pragma once
#include <QtGlobal>

#include "server/store/store.h"
#include "server/tables/table_room.h"

// Keeps a finished hand of a player for their score page. Only an installation's id, which only
// the game and this server know, lets a result in; a member number, public in the page's
// address, is kept with it only when it is that installation's own.
void RecordTableHandResult(Store& store, const TableHandResult& result, qint64 nowMs);
