// The score report over a real loopback connection: a tiny server in a thread of the test and
// a host whose socket is a plain POSIX one. Every wait is bounded, so a silent or broken
// server cannot hang the test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "game/game.h"
#include "game/announcement.h"
#include "game/ticker.h"
#include "support/scripted_random.h"

namespace {
using Clock = std::chrono::steady_clock;
// A ceiling for waits that should succeed, in milliseconds. They end as soon as their condition
// holds, so a passing run does not spend the five seconds; only a failing one does.
constexpr int kPatienceMs = 5000;

// Only the socket is real; the rest of the platform does nothing.
class SocketHost final : public Host {
 public:
  ~SocketHost() override { socketClose(); }
  void attach(Game& game) { game_ = &game; }
  void playSound(std::string_view) override {}
  void openUrl(const std::string&) override {}
  void minimizeWindow() override {}
  bool isMinimized() const override { return false; }
  void startWindowMove() override {}

  // Resets the descriptor and the connected flag together, so the next connection starts again by
  // waiting for its handshake. A second call does nothing: with fd_ at -1 no number is closed
  // twice, which matters because the server thread opens descriptors in the same process and could
  // have been given the freed number.
  void socketClose() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    connected_ = false;
  }
  // Only starts the connection; PumpOnce learns later whether it succeeded. The host must be a
  // dotted IPv4 address, since inet_pton looks up no names, and an earlier socket must be closed
  // first, because fd_ is overwritten here.
  void socketConnect(const std::string& host, int port) override {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    // A non-blocking connect normally reports EINPROGRESS, which means the handshake is under way.
    // Any other error is final, and the closed socket is the only sign of it.
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
      socketClose();
    }
  }
  // Sends everything before returning, although the socket is non-blocking: a partial send drops
  // the bytes already taken, and EAGAIN goes back to the poll. MSG_NOSIGNAL turns a write to a
  // closed peer into an error instead of a SIGPIPE that would end the test program.
  void socketSend(std::string_view bytes) override {
    while (!bytes.empty() && fd_ >= 0) {
      pollfd p{fd_, POLLOUT, 0};
      if (::poll(&p, 1, kPatienceMs) <= 0) return socketClose();
      const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n < 0 && errno != EAGAIN) return socketClose();
      if (n > 0) bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  bool open() const { return fd_ >= 0; }
  // Hands socket events to the game until done() holds or waitMs pass; returns done().
  bool PumpUntil(const std::function<bool()>& done, int waitMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    while (!done() && fd_ >= 0 && Clock::now() < deadline) PumpOnce(20);
    // Asked once more because the last PumpOnce may have met the condition and closed the socket
    // in the same step, which also ends the loop.
    return done();
  }

 private:
  void PumpOnce(int timeoutMs) {
    // A pending connect reports its end, good or bad, as writability. Once connected, only
    // incoming data matters; an idle socket is nearly always writable, so polling for that would
    // return at once each time.
    pollfd p{fd_, static_cast<short>(connected_ ? POLLIN : POLLOUT), 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return;
    if (!connected_) {
      int error = 0;
      socklen_t length = sizeof error;
      ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
      if (error != 0) return socketClose();
      // Set before the game is told, so that if the game closes the socket inside the call, the
      // cleared flag is not overwritten afterwards.
      connected_ = true;
      return OnReportConnected(*game_);
    }
    char buffer[4096];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    // Zero means the server closed its side, a negative result an error such as a reset. Both end
    // the connection without a word to the game.
    if (n <= 0) return socketClose();
    // The view points into the local buffer and is valid only during this call. It may hold just a
    // part of the reply, as TCP keeps no message borders.
    OnReportReplyArrived(*game_, std::string_view(buffer, static_cast<std::size_t>(n)));
  }

  // Not owned. Game takes the host in its constructor, so the pointer can only be filled in
  // afterwards, through attach(), and must be set before any event is pumped.
  Game* game_ = nullptr;
  int fd_ = -1;
  bool connected_ = false;
};

enum class Behaviour { Answer, Silent, Reset };

// Accepts one connection, reads one request, then answers, stays silent or resets.
class TinyServer {
 public:
  // The port stays zero in the address, so the system picks a free one and getsockname reads it
  // back. Listening begins before the constructor returns, so a client can connect even if the
  // thread has not reached accept yet.
  explicit TinyServer(Behaviour behaviour) : behaviour_(behaviour) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 1);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started in the body, not in the initialiser list: stop_, mutex_ and request_ are declared
    // after thread_ and would not exist yet when Serve() used them.
    thread_ = std::thread([this] { Serve(); });
  }
  // The flag comes first, or join() could wait for ever on a silent connection. The listener is
  // closed last because the thread may still be polling it.
  ~TinyServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  int port() const { return port_; }
  std::string request() const {
    std::lock_guard lock(mutex_);
    return request_;
  }

 private:
  // Polls in slices of 20 ms so that stop_ is noticed soon. False means the test is ending, not
  // that a time limit passed.
  bool WaitReadable(int fd) {
    while (!stop_) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }
  static bool Complete(const std::string& request) {
    const auto headersEnd = request.find("\r\n\r\n");
    if (headersEnd == std::string::npos) return false;
    const auto at = request.find("Content-Length: ");
    // 16 is the length of "Content-Length: ", and stoul stops at the carriage return. With the
    // blank line found at 100 and a length of 21, the request is complete at 100 + 4 + 21 = 125
    // bytes.
    const std::size_t body = at == std::string::npos ? 0 : std::stoul(request.substr(at + 16));
    return request.size() >= headersEnd + 4 + body;
  }
  void Serve() {
    if (!WaitReadable(listener_)) return;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    std::string received;
    char buffer[4096];
    while (!Complete(received) && WaitReadable(client)) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      received.append(buffer, static_cast<std::size_t>(n));
    }
    {
      // Stored before any reply goes out, so a test that has seen the answer also finds the whole
      // request.
      std::lock_guard lock(mutex_);
      request_ = received;
    }
    if (behaviour_ == Behaviour::Reset) {
      // Lingering switched on with a time of zero makes close() send a reset instead of the usual
      // orderly end.
      const linger abort{1, 0};
      ::setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    } else if (behaviour_ == Behaviour::Answer) {
      static constexpr std::string_view kReply = "HTTP/1.1 200 OK\r\nContent-Length: 21\r\n\r\nxxggbeginHelloggendyy";
      ::send(client, kReply.data(), kReply.size(), MSG_NOSIGNAL);
    }
    // Keep the connection until the client closes it or the test ends.
    while (behaviour_ != Behaviour::Reset && WaitReadable(client) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
    }
    ::close(client);
  }

  Behaviour behaviour_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_ = false;
  mutable std::mutex mutex_;
  std::string request_;
};

class LoopbackReport : public ::testing::Test {
 protected:
  void Start(int port) {
    Settings settings;
    settings.serverHost = "127.0.0.1";
    settings.serverPort = port;
    game = std::make_unique<Game>(random, host, settings);
    host.attach(*game);
    SetBuiltInNotice(*game);
    game->table.Totals[0] = 8000;
    game->InstallId = "0123456789ABCDEF";
    game->form.memberNumberBox.Caption = "A1";
    OnReportTick(*game);
  }
  const std::string& Ticker() const { return game->form.tickerLabel.Caption; }

  // The game uses both random and host, so they are declared before it and destroyed after it.
  ScriptedRandom random;
  SocketHost host;
  std::unique_ptr<Game> game;
};

TEST_F(LoopbackReport, ServerGetsTheReportAndItsAnswerReachesTheTicker) {
  TinyServer server(Behaviour::Answer);
  Start(server.port());
  ASSERT_TRUE(host.PumpUntil([&] { return Ticker() == "Hello"; }, kPatienceMs));
  const std::string request = server.request();
  EXPECT_TRUE(request.starts_with("GET /majiang/ggg.asp HTTP/1.1\r\nAccept: */*\r\n")) << request;
  EXPECT_NE(request.find("\r\nHost: 127.0.0.1:" + std::to_string(server.port()) + "\r\n"), std::string::npos);
  const std::string body = request.substr(request.find("\r\n\r\n") + 4);
  // Every byte of a value is written as % and two hex digits, even plain letters and digits: the
  // total 8000 becomes %38%30%30%30 and the member number A1 becomes %41%31.
  EXPECT_EQ(body,
            "defen=%38%30%30%30&jiqima=%30%31%32%33%34%35%36%37%38%39%41%42%43%44%45%46"
            "&xh=%CE%B4%CA%E4%C8%EB%BB%F2%C0%CF%B0%E6%B1%BE&zhucehao=%41%31");
  EXPECT_NE(request.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
  EXPECT_EQ(game->form.pageCountdownTimer.Interval, 1000);
}

TEST_F(LoopbackReport, SilentServerLeavesTheTickerAndTheNextTickMovesOn) {
  TinyServer server(Behaviour::Silent);
  Start(server.port());
  EXPECT_FALSE(host.PumpUntil([&] { return Ticker() != game->settings.noticeText; }, 300));
  EXPECT_FALSE(server.request().empty());  // the report did go out
  OnReportTick(*game);                     // closes the waiting connection and tries again
  EXPECT_EQ(Ticker(), game->settings.noticeText);
}

TEST_F(LoopbackReport, ResetConnectionLeavesTheTicker) {
  TinyServer server(Behaviour::Reset);
  Start(server.port());
  EXPECT_TRUE(host.PumpUntil([&] { return !host.open(); }, kPatienceMs));
  EXPECT_EQ(Ticker(), game->settings.noticeText);
}

TEST_F(LoopbackReport, RefusedConnectionIsDroppedSilently) {
  // Borrowing the port of a server that has already been destroyed gives a number that was free a
  // moment ago, so the connection is refused instead of left waiting.
  int port = 0;
  { TinyServer closed(Behaviour::Reset); port = closed.port(); }  // nothing listens there any more
  Start(port);
  EXPECT_TRUE(host.PumpUntil([&] { return !host.open(); }, kPatienceMs));
  EXPECT_EQ(Ticker(), game->settings.noticeText);
  EXPECT_EQ(game->form.pageCountdownTimer.Interval, 0);  // no connection, no countdown
}
}  // namespace
