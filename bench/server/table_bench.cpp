// Tables of four bots on one majiang-server through loopback WebSockets:
// `scripts/bench.sh --server --benchmark_filter=BM_Tables`. The server is the real program
// pinned to one CPU; every bot is a client in this process, pinned to the other CPU, answering
// each ask at once by the classic rule.
//
// BM_TablesAtSpeedZero/N: N tables playing without pauses; hands per second over all of them.
// BM_TablesAtGameSpeed/N: N tables at the desktop game's own pace (speed 12, 240 ms between
// moves). The latency is the discard round trip: from a bot sending the answer that names its
// discard to that bot receiving the server's `discarded` for it, which the table sends with no
// pause between. It holds the way in, the table thread's turn and the way out, so it is an
// upper bound of how late any message reaches a seat. A core holds N tables while p99 stays
// under 50 ms; server_cpu_share and bots_cpu_share say which side's core ran out first.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <filesystem>
#include <string>

#include "netplay/protocol.h"
#include "report_load.h"
#include "server_process.h"
#include "table_load.h"

namespace {
using namespace std::chrono_literals;
constexpr int kServerCpu = 1;
constexpr int kBotsCpu = 0;
constexpr double kLatencyBoundMs = 50;

// The clients' sockets and the timers need an application object; one serves every run.
void NeedApplication() {
  static int argc = 1;
  static char name[] = "majiang_server_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

void MeasureTables(benchmark::State& state, int speed, std::chrono::milliseconds warmUp, std::chrono::milliseconds window) {
  NeedApplication();
  const auto folder = TemporaryFolder();
  {
    const ServerProcess server({"--db", "sqlite:" + (folder / "bench.db").string()}, kServerCpu);
    const PinnedToCpu bots(kBotsCpu);
    const int tables = static_cast<int>(state.range(0));
    TablePlayResult result;
    for (auto _ : state) {
      if (server.port == 0) break;
      result = PlayTables(server.port, tables, speed, warmUp, window, [&server] { return server.cpuSeconds(); });
    }
    if (result.tablesPlaying < tables) {
      state.SkipWithError(("only " + std::to_string(result.tablesPlaying) + " tables started").c_str());
    } else {
      // Near 1, that side is what holds the tables back: the bots' share is of their one CPU.
      state.counters["server_cpu_share"] = result.serverCpuSeconds / result.seconds;
      state.counters["bots_cpu_share"] = result.botsCpuSeconds / result.seconds;
      state.counters["hands_per_s"] = static_cast<double>(result.hands) / result.seconds;
      state.counters["p50_ms"] = Percentile(result.roundTripsMs, 0.50);
      state.counters["p99_ms"] = Percentile(result.roundTripsMs, 0.99);
      state.counters["p99_under_50ms"] = Percentile(result.roundTripsMs, 0.99) < kLatencyBoundMs ? 1 : 0;
      state.counters["round_trips"] = static_cast<double>(result.roundTripsMs.size());
    }
  }
  std::filesystem::remove_all(folder);
}

void BM_TablesAtSpeedZero(benchmark::State& state) { MeasureTables(state, 0, 1s, 10s); }
void BM_TablesAtGameSpeed(benchmark::State& state) { MeasureTables(state, kDefaultSpeed, 15s, 20s); }

// The argument: tables played at once.
BENCHMARK(BM_TablesAtSpeedZero)->Arg(1)->Arg(2)->Arg(4)->Arg(16)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesAtGameSpeed)->Arg(100)->Arg(250)->Arg(500)->Arg(750)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}  // namespace
