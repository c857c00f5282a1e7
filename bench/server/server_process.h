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

// A new folder of its own under the system's temporary folder.
std::filesystem::path TemporaryFolder();
