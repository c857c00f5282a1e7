/*
 * Drives many short HTTP exchanges from a single thread through epoll. SendReports fills the
 * allowed number of connections, then sends, receives and closes as the sockets become ready, and
 * each finished exchange starts the next while reports remain. The map from descriptor to Exchange
 * holds the state of every open connection, and the loop ends when it is empty or the server falls
 * silent.
 */
#include "report_load.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kSourceAddresses = 60'000;

struct Exchange {
  Clock::time_point started;
  std::string request;
  std::size_t sent = 0;
  std::string reply;
};

// Escapes every byte, letters and digits too: "8" is 0x38 and becomes %38. The unsigned type keeps
// the shift within the table for bytes above 127.
std::string Escape(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

// The game's request, line for line.
std::string ReportRequest(int installation, std::uint16_t port) {
  const std::string body = "defen=" + Escape(std::to_string(8000 + installation % 500)) +
                           "&jiqima=" + Escape("BENCH" + std::to_string(installation)) + "&xh=" + Escape("bench") +
                           "&zhucehao=";
  return "GET /majiang/ggg.asp HTTP/1.1\r\nAccept: */*\r\nAccept-Language: zh-cn\r\n"
         "Content-Type: application/x-www-form-urlencoded\r\nAccept-Encoding: gzip, deflate\r\n"
         "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1)\r\nHost: 127.0.0.1:" +
         std::to_string(port) + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: Keep-Alive\r\nCookie: ASPSESSIONIDQSRTBDCA=KMBPNDFBLGOCHEAHKJPLMOAD\r\n\r\n" + body;
}

// A reply is whole once its header has ended and the body has the stated length. Without a
// Content-Length in the header, the blank line alone completes it. The 4 skips that blank line and
// the 16 the field's name, colon and space.
bool ReplyComplete(const std::string& reply) {
  const auto end = reply.find("\r\n\r\n");
  if (end == std::string::npos) return false;
  const auto at = reply.find("Content-Length: ");
  if (at == std::string::npos || at > end) return true;
  return reply.size() - (end + 4) >= std::stoul(reply.substr(at + 16));
}

int Open(std::uint16_t port, int n) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  const int source = n % kSourceAddresses;
  // Spreads 60,000 sources over the last two bytes: n = 1234 gives 4 and 235. The third byte stays
  // at 239 or below, and the last runs from 1 to 250, avoiding 0 and 255.
  from.sin_addr.s_addr = htonl((127u << 24) | (1u << 16) | static_cast<unsigned>(source / 250) << 8 | (1 + source % 250));
  bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The socket does not block, so this returns before the connection stands. EPOLLOUT later tells
  // that it is ready, and a refusal arrives as an error event that counts as a failure.
  connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
  return fd;
}
}  // namespace

// Takes a copy because nth_element reorders it, placing just the wanted value without a full sort.
// The index is rounded down: 200 values at 0.99 give 197.01, so index 197. No values give 0.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
  return values[at];
}

LoadResult SendReports(std::uint16_t port, int reports, int inFlight, int firstInstallation) {
  LoadResult result;
  const int poller = epoll_create1(0);
  std::unordered_map<int, Exchange> open;
  int started = 0;
  const auto start = [&] {
    const int n = firstInstallation + started++;
    const int fd = Open(port, n);
    open[fd] = {Clock::now(), ReportRequest(n, port), 0, {}};
    epoll_event e{EPOLLOUT | EPOLLIN, {.fd = fd}};
    epoll_ctl(poller, EPOLL_CTL_ADD, fd, &e);
  };
  const auto finish = [&](int fd, bool answered) {
    if (answered) {
      ++result.answered;
      result.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - open[fd].started).count());
    } else {
      ++result.failed;
    }
    close(fd);
    // Erased before the next start, because the new socket may get the number just closed and its
    // fresh entry would be erased instead.
    open.erase(fd);
    if (started < reports) start();
  };
  const auto begin = Clock::now();
  while (started < std::min(inFlight, reports)) start();
  epoll_event events[256];
  while (!open.empty()) {
    // Ten seconds without any event end the run, and the connections still open are then counted
    // as failed.
    const int count = epoll_wait(poller, events, 256, 10'000);
    if (count <= 0) break;
    for (int i = 0; i < count; ++i) {
      const int fd = events[i].data.fd;
      Exchange& x = open[fd];
      if ((events[i].events & EPOLLOUT) && x.sent < x.request.size()) {
        const ssize_t n = send(fd, x.request.data() + x.sent, x.request.size() - x.sent, MSG_NOSIGNAL);
        if (n > 0) x.sent += static_cast<std::size_t>(n);
        if (x.sent == x.request.size()) {
          // Once the request is out, only input is watched; an idle socket is nearly always
          // writable and would keep waking the loop.
          epoll_event e{EPOLLIN, {.fd = fd}};
          epoll_ctl(poller, EPOLL_CTL_MOD, fd, &e);
        }
      }
      char buffer[4096];
      // The -1 stands for nothing to read, distinct from 0, which means the server closed the
      // connection before the reply was whole.
      const ssize_t n = (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) ? recv(fd, buffer, sizeof buffer, 0) : -1;
      if (n > 0) x.reply.append(buffer, static_cast<std::size_t>(n));
      if (n > 0 && ReplyComplete(x.reply)) {
        // finish erases the entry x refers to, so x must not be used after this call.
        finish(fd, x.reply.starts_with("HTTP/1.1 200"));
      } else if (n == 0 || (events[i].events & (EPOLLHUP | EPOLLERR))) {
        finish(fd, false);
      }
    }
  }
  for (const auto& entry : open) close(entry.first);
  result.failed += static_cast<int>(open.size());
  close(poller);
  result.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  return result;
}
