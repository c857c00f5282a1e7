#pragma once
#include <sched.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The real majiang-server, started on a free loopback port with `arguments` and pinned to one
// CPU; its port is read from its first line. Stopped when this goes.
struct ServerProcess {
  ServerProcess(const std::vector<std::string>& arguments, int cpu);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // User and system time the server has used so far.
  double cpuSeconds() const;
  // The writes it has made so far, to its sockets for the most part.
  long writeCalls() const;
  // Its threads and resident memory now, as /proc says.
  int threads() const;
  double residentMegabytes() const;

  pid_t pid = -1;
  std::uint16_t port = 0;
};

// This process on one CPU while this lives, so that the load it makes does not share the
// server's.
class PinnedToCpu {
 public:
  explicit PinnedToCpu(int cpu);
  ~PinnedToCpu();
  PinnedToCpu(const PinnedToCpu&) = delete;
  PinnedToCpu& operator=(const PinnedToCpu&) = delete;

 private:
  cpu_set_t before_;
};

// The CPUs the server and its load run on: MAJIANG_BENCH_SERVER_CPU (1 unless set) and
// MAJIANG_BENCH_LOAD_CPUS, a comma list (2,3,4,5 unless set), so that a run can keep off the
// cores other work uses; the load's never include the server's.
int ServerCpu();
std::vector<int> LoadCpus();

// Pins the calling thread alone.
void PinThreadTo(int cpu);

// A new folder of its own under the system's temporary folder.
std::filesystem::path TemporaryFolder();
