#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

struct ServerUse {
  std::function<double()> cpuSeconds;
  std::function<long()> writeCalls;
};

// What tables of four bots played on a server, over the measured window only.
struct TablePlayResult {
  int tablesPlaying = 0;
  long hands = 0;  // settled, over all tables
  double seconds = 0;
  // The discard round trip of every bot: from its answer naming the tile to the server's word
  // that the tile lies on the table, which the server sends without a pause between.
  std::vector<double> roundTripsMs;
  double serverCpuSeconds = 0;
  long serverWrites = 0;
  double botsCpuSeconds = 0;  // this process's, over all its load threads
  int loadThreads = 0;
};

// Opens `tables` tables at `speed` on the server at `port`, every seat a client of this process
// answering at once by the classic rule, lets them play through `warmUp`, then measures `window`;
// `server` tells the server's CPU seconds and write calls so far. The tables are shared out among one thread
// for each of `cpus`, each pinned to its CPU with an event loop of its own.
TablePlayResult PlayTables(std::uint16_t port, int tables, int speed, std::chrono::milliseconds warmUp,
                           std::chrono::milliseconds window, const ServerUse& server,
                           const std::vector<int>& cpus);

// Opens `tables` tables on the server at `port`, each with its creator alone, not started, and
// calls `measure` while they are all open. False when not all of them opened within a minute.
bool HoldIdleTables(std::uint16_t port, int tables, const std::function<void()>& measure);
