// Tables of four bots on one majiang-server through loopback WebSockets:
// `scripts/bench.sh --server --benchmark_filter=Tables`. The server is the real program pinned
// to one CPU; the bots are clients in this process, shared out among load threads, each pinned
// to a CPU of its own (see LoadCpus), answering each ask at once by the classic rule.
//
// BM_TablesAtSpeedZero/N: N tables playing without pauses; the server's CPU time for each
// settled hand (its user and system time over the window, by /proc, over the hands).
// BM_TablesAtGameSpeed/N: N tables at the desktop game's own pace (speed 12, 240 ms between
// moves). The latency is the discard round trip: from a bot sending the answer that names its
// discard to that bot receiving the server's `discarded` for it, which the table sends with no
// pause between. It holds the way in, the table's step and the way out, so it is an upper
// bound of how late any message reaches a seat. A core holds N tables while p99 stays under
// 50 ms; server_cpu_share and bots_cpu_share (of each load thread's CPU) say which side's
// cores ran out first.
// BM_IdleTables/N: N tables made, each with its creator alone and not started: the server's
// threads and resident memory then, and before any table.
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
constexpr double kLatencyBoundMs = 50;

// The clients' sockets and the timers need an application object; one serves every run.
void NeedApplication() {
  static int argc = 1;
  static char name[] = "majiang_server_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

// The server with room for every table the runs open, all from the one loopback address.
std::vector<std::string> ServerArguments(const std::filesystem::path& folder, int tables) {
  const std::string room = std::to_string(tables);
  return {"--db", "sqlite:" + (folder / "bench.db").string(), "--tables", room, "--tables-per-address", room};
}

void Report(benchmark::State& state, const TablePlayResult& result) {
  const double hands = static_cast<double>(result.hands);
  state.counters["server_cpu_ms_per_hand"] = hands > 0 ? 1000 * result.serverCpuSeconds / hands : 0;
  // Near 1, that side is what holds the tables back.
  // Each one a segment on loopback, most of the server's time.
  state.counters["server_writes_per_hand"] = hands > 0 ? static_cast<double>(result.serverWrites) / hands : 0;
  state.counters["server_cpu_share"] = result.serverCpuSeconds / result.seconds;
  state.counters["bots_cpu_share"] = result.botsCpuSeconds / result.seconds / result.loadThreads;
  state.counters["hands_per_s"] = hands / result.seconds;
  state.counters["p50_ms"] = Percentile(result.roundTripsMs, 0.50);
  state.counters["p99_ms"] = Percentile(result.roundTripsMs, 0.99);
  state.counters["p99_under_50ms"] = Percentile(result.roundTripsMs, 0.99) < kLatencyBoundMs ? 1 : 0;
  state.counters["round_trips"] = static_cast<double>(result.roundTripsMs.size());
}

void MeasureTables(benchmark::State& state, int speed, std::chrono::milliseconds warmUp, std::chrono::milliseconds window) {
  NeedApplication();
  const auto folder = TemporaryFolder();
  {
    const int tables = static_cast<int>(state.range(0));
    const ServerProcess server(ServerArguments(folder, tables), ServerCpu());
    TablePlayResult result;
    for (auto _ : state) {
      if (server.port == 0) break;
      result = PlayTables(server.port, tables, speed, warmUp, window, {[&server] { return server.cpuSeconds(); }, [&server] { return server.writeCalls(); }}, LoadCpus());
    }
    if (result.tablesPlaying < tables) {
      state.SkipWithError(("only " + std::to_string(result.tablesPlaying) + " tables started").c_str());
    } else {
      Report(state, result);
    }
  }
  std::filesystem::remove_all(folder);
}

void BM_TablesAtSpeedZero(benchmark::State& state) { MeasureTables(state, 0, 2s, 10s); }
void BM_TablesAtGameSpeed(benchmark::State& state) { MeasureTables(state, kDefaultSpeed, 15s, 20s); }

void BM_IdleTables(benchmark::State& state) {
  NeedApplication();
  const auto folder = TemporaryFolder();
  {
    const int tables = static_cast<int>(state.range(0));
    const ServerProcess server(ServerArguments(folder, tables), ServerCpu());
    const PinnedToCpu creators(LoadCpus().front());
    state.counters["threads_before"] = server.threads();
    state.counters["rss_mb_before"] = server.residentMegabytes();
    bool opened = false;
    for (auto _ : state) {
      if (server.port == 0) break;
      opened = HoldIdleTables(server.port, tables, [&] {
        state.counters["threads"] = server.threads();
        state.counters["rss_mb"] = server.residentMegabytes();
      });
    }
    if (!opened) state.SkipWithError("not every table opened");
  }
  std::filesystem::remove_all(folder);
}

// The argument: tables played at once.
BENCHMARK(BM_TablesAtSpeedZero)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesAtGameSpeed)->Arg(500)->Arg(1000)->Arg(2000)->Arg(2500)->Arg(3000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleTables)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}  // namespace
