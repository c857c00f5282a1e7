// Score reports per second that majiang-server answers on one core, through real sockets on
// loopback, with the latency of each report: `scripts/bench.sh --server`. The server is the
// real program, started here and pinned to one CPU; the load comes from this process.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "report_load.h"

namespace {
constexpr int kReports = 20'000;
constexpr int kWarmUp = 2'000;
constexpr int kServerCpu = 1;

// The program, started with the database address; its port, read from its first line.
struct ServerProcess {
  explicit ServerProcess(const std::string& database) {
    int out[2];
    if (pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
      cpu_set_t cpus;
      CPU_ZERO(&cpus);
      CPU_SET(kServerCpu, &cpus);
      sched_setaffinity(0, sizeof cpus, &cpus);
      dup2(out[1], STDOUT_FILENO);
      execl(MAJIANG_SERVER_PROGRAM, "majiang-server", "--listen", "127.0.0.1:0", "--db", database.c_str(), nullptr);
      _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[256] = {};
    if (fgets(line, sizeof line, lines) != nullptr) {
      const std::string text(line);
      port = static_cast<std::uint16_t>(std::atoi(text.substr(text.rfind(':') + 1).c_str()));
    }
    fclose(lines);
  }
  // User and system time the server has used so far.
  double cpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 15 && stat >> field; ++i) {
      if (i == 14 || i == 15) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  ~ServerProcess() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  pid_t pid = -1;
  std::uint16_t port = 0;
};

void MeasureReports(benchmark::State& state, const std::string& database) {
  ServerProcess server(database);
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

std::filesystem::path TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "majiang-bench.XXXXXX").string();
  return mkdtemp(pattern.data());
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
