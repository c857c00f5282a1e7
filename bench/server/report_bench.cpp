// Score reports per second that majiang-server answers on one core, through real sockets on
// loopback, with the latency of each report: `scripts/bench.sh --server`. The server is the
// real program, started here and pinned to one CPU; the load comes from this process.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "report_load.h"
#include "server_process.h"

namespace {
constexpr int kReports = 20'000;
constexpr int kWarmUp = 2'000;
constexpr int kServerCpu = 1;

void MeasureReports(benchmark::State& state, const std::string& database) {
  const ServerProcess server({"--db", database}, kServerCpu);
  if (server.port == 0) {
    state.SkipWithError("majiang-server did not start");
    return;
  }
  const int inFlight = static_cast<int>(state.range(0));
  SendReports(server.port, kWarmUp, inFlight, 0);
  LoadResult result;
  const double cpuBefore = server.cpuSeconds();
  for (auto _ : state) result = SendReports(server.port, kReports, inFlight, kWarmUp);
  // Below 1 the server waited: on the disk, the database or a machine busy with other work.
  state.counters["server_cpu_share"] = (server.cpuSeconds() - cpuBefore) / result.seconds;
  if (result.failed > 0) state.SkipWithError((std::to_string(result.failed) + " reports failed").c_str());
  state.counters["reports_per_s"] = result.answered / result.seconds;
  state.counters["p50_ms"] = Percentile(result.latenciesMs, 0.50);
  state.counters["p99_ms"] = Percentile(result.latenciesMs, 0.99);
}

void BM_ReportsSqlite(benchmark::State& state) {
  const auto folder = TemporaryFolder();
  MeasureReports(state, "sqlite:" + (folder / "bench.db").string());
  std::filesystem::remove_all(folder);
}

// A cluster of its own, with the durability settings PostgreSQL ships with.
void BM_ReportsPostgres(benchmark::State& state) {
  const auto pointer = TemporaryFolder();
  const std::string script = MAJIANG_POSTGRES_CLUSTER_SCRIPT;
  if (std::system((script + " start " + pointer.string()).c_str()) != 0) {
    state.SkipWithError("the PostgreSQL cluster did not start");
  } else {
    std::string url;
    std::ifstream(pointer / "url") >> url;
    MeasureReports(state, url);
  }
  std::system((script + " stop " + pointer.string()).c_str());
  std::filesystem::remove_all(pointer);
}

// The argument: reports in flight at once, each on its connection.
BENCHMARK(BM_ReportsSqlite)->Arg(16)->Arg(64)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportsPostgres)->Arg(16)->Arg(64)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}  // namespace
