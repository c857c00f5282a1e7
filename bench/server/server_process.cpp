#include "server_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {
void PinTo(int cpu) {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  CPU_SET(cpu, &cpus);
  sched_setaffinity(0, sizeof cpus, &cpus);
}
}  // namespace

PinnedToCpu::PinnedToCpu(int cpu) {
  sched_getaffinity(0, sizeof before_, &before_);
  PinTo(cpu);
}

PinnedToCpu::~PinnedToCpu() { sched_setaffinity(0, sizeof before_, &before_); }

ServerProcess::ServerProcess(const std::vector<std::string>& arguments, int cpu) {
  std::vector<std::string> words{"majiang-server", "--listen", "127.0.0.1:0"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return;
  pid = fork();
  if (pid == 0) {
    PinTo(cpu);
    dup2(out[1], STDOUT_FILENO);
    execv(MAJIANG_SERVER_PROGRAM, argv.data());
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

double ServerProcess::cpuSeconds() const {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  double ticks = 0;
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

ServerProcess::~ServerProcess() {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

std::filesystem::path TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "majiang-bench.XXXXXX").string();
  return mkdtemp(pattern.data());
}
