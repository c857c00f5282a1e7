/*
 * Runs the server as a child process pinned to a CPU and reads its use of time, memory and threads
 * from /proc. The constructor blocks until the server prints its first line, which gives the port,
 * and a port of 0 tells callers that it did not start. The destructor stops the child and waits
 * for it.
 */
#include "server_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
void PinTo(int cpu) {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  CPU_SET(cpu, &cpus);
  sched_setaffinity(0, sizeof cpus, &cpus);
}

// The number after `key` in /proc/PID/`file`, or 0.
double ProcField(pid_t pid, const char* file, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/" + file);
  for (std::string line; std::getline(status, line);) {
    // Only a line beginning with the key counts. atof skips the blanks and stops at the unit, so
    // "VmRSS: 2048 kB" gives 2048, which residentMegabytes turns into 2.
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + key.size());
  }
  return 0;
}

// MAJIANG_BENCH_SERVER names another build of the server to measure, an older one say.
const char* ServerProgram() {
  const char* other = std::getenv("MAJIANG_BENCH_SERVER");
  return other != nullptr && *other != '\0' ? other : MAJIANG_SERVER_PROGRAM;
}
}  // namespace

void PinThreadTo(int cpu) { PinTo(cpu); }

int ServerCpu() {
  const char* set = std::getenv("MAJIANG_BENCH_SERVER_CPU");
  return set != nullptr && *set != '\0' ? std::atoi(set) : 1;
}

std::vector<int> LoadCpus() {
  const char* set = std::getenv("MAJIANG_BENCH_LOAD_CPUS");
  std::stringstream list(set != nullptr && *set != '\0' ? set : "2,3,4,5");
  std::vector<int> cpus;
  for (std::string cpu; std::getline(list, cpu, ',');) {
    // With the default list and the server on CPU 3, this leaves 2, 4 and 5. The fallback below
    // keeps the result from being empty, so callers may take its front.
    if (!cpu.empty() && std::atoi(cpu.c_str()) != ServerCpu()) cpus.push_back(std::atoi(cpu.c_str()));
  }
  if (cpus.empty()) cpus.push_back(ServerCpu() == 0 ? 1 : 0);
  return cpus;
}

PinnedToCpu::PinnedToCpu(int cpu) {
  sched_getaffinity(0, sizeof before_, &before_);
  PinTo(cpu);
}

PinnedToCpu::~PinnedToCpu() { sched_setaffinity(0, sizeof before_, &before_); }

ServerProcess::ServerProcess(const std::vector<std::string>& arguments, int cpu) {
  std::vector<std::string> words{"majiang-server", "--listen", "127.0.0.1:0"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into words, which must stay unchanged until execv has used them.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return;
  pid = fork();
  if (pid == 0) {
    // Pinned before execv because the affinity survives it and passes on to the threads the server
    // starts. _exit below leaves the parent's buffered output and exit handlers, copied by fork,
    // alone.
    PinTo(cpu);
    dup2(out[1], STDOUT_FILENO);
    execv(ServerProgram(), argv.data());
    _exit(127);
  }
  // With this end still open here, fgets would wait forever for a child that died without
  // printing.
  close(out[1]);
  FILE* lines = fdopen(out[0], "r");
  char line[256] = {};
  if (fgets(line, sizeof line, lines) != nullptr) {
    const std::string text(line);
    port = static_cast<std::uint16_t>(std::atoi(text.substr(text.rfind(':') + 1).c_str()));
  }
  fclose(lines);
}

double ServerProcess::cpuSeconds() const {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  double ticks = 0;
  // Fields 14 and 15 are user and system time in clock ticks; at 100 ticks a second, 250 of them
  // make 2.5 seconds. Counting by blanks relies on the program's name, field 2, having none.
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long ServerProcess::writeCalls() const { return static_cast<long>(ProcField(pid, "io", "syscw:")); }

int ServerProcess::threads() const { return static_cast<int>(ProcField(pid, "status", "Threads:")); }

double ServerProcess::residentMegabytes() const { return ProcField(pid, "status", "VmRSS:") / 1024; }

ServerProcess::~ServerProcess() {
  // Needed because kill with -1 or 0 would signal a whole range of processes instead of one child.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // Waiting reaps the child and lets callers delete its database folder only after it has ended.
  waitpid(pid, nullptr, 0);
}

std::filesystem::path TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "majiang-bench.XXXXXX").string();
  return mkdtemp(pattern.data());
}
