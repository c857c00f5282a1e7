/*
 * Turns the command line into one run of the program and its exit status. main parses the
 * arguments; help, version, self-play, advice and the bot finish without a window, while a normal
 * run first settles its data folder and then goes to RunWindow. There the host, settings, game and
 * window are built one from another, the connections are made, and the event loop runs until
 * something ends it. In the code here status 2 marks bad input and 1 something that could not be
 * opened, entered or written.
 */
#include <QApplication>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "game/advice.h"
#include "game/game.h"
#include "core/random.h"
#include "game/startup.h"
#include "advice/hint.h"
#include "advice/waits.h"
#include "console/selfplay_console.h"
#include "console/command_line.h"
#include "shell/file_places.h"
#include "storage/settings_file.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "shell/window_language.h"
#include "game/chrome.h"
#include "view/hand_view.h"
#include "game/language_switch.h"
#include "netplay/table_bot.h"
#include "shell/friends/friends_loader.h"
#include "shell/friends_seat.h"

namespace {
// Written beside its final name and renamed over it, so a failed save leaves no half file.
bool SaveScreenshot(QWidget& window, const QString& file) {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&out, "png");
  // grab() paints the widget into a pixmap of its own, so windows lying over it do not show.
  // Cancelling drops the partial image and keeps any earlier file of that name.
  if (!writer.write(window.grab().toImage())) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

// Files named on the command line are meant from the folder it was typed in, even when the game
// then works in the user's data folder.
void AnchorPathsHere(CommandLine& options) {
  // absolute() resolves against the current folder: shots/a.png typed in /tmp becomes
  // /tmp/shots/a.png. An empty dataDir stays empty, because DataFolderOf takes that to mean none
  // was given.
  if (!options.dataDir.empty()) options.dataDir = std::filesystem::absolute(options.dataDir).string();
  if (options.screenshot) options.screenshot = std::filesystem::absolute(*options.screenshot).string();
}

// A folder given by option wins; otherwise DataFolder derives one from where the executable lies.
// applicationDirPath needs the application object, so call this only after that exists.
QString DataFolderOf(const CommandLine& options) {
  if (!options.dataDir.empty()) return QDir(QString::fromStdString(options.dataDir)).absolutePath();
  const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
  return QString::fromStdString(DataFolder(program).string());
}

// --waits and --hint: one line on standard output, or a message and status 2 for a bad hand.
int PrintAdvice(const CommandLine& options) {
  std::string line;
  std::string error;
  // Without a seed the hint uses 0 and not the clock, so repeating the command passes the same
  // seed again.
  const bool ok = options.action == CommandLine::Action::Waits
                      ? WaitsLine(options.adviceHand, line, error)
                      : HintLine(options.adviceHand, options.seed.value_or(0), line, error);
  if (!ok) {
    std::cerr << "majiang: " << (options.action == CommandLine::Action::Waits ? "--waits" : "--hint") << ": " << error
              << '\n';
    return 2;
  }
  std::cout << line << '\n';
  return 0;
}

// --bot: no window, only the event loop its connection needs; the seat's socket is the friends'
// table plugin's.
int RunBot(int argc, char** argv, const CommandLine& options) {
  QCoreApplication app(argc, argv);
  FriendsTableFactory* plugin = FriendsTablePlugin();
  if (plugin == nullptr) return 1;
  const CommandLine::Bot& b = options.bot;
  BotOptions bot;
  // The options are copied field by field into the plugin's own type, so a new bot option reaches
  // the plugin only when it is copied here too.
  bot.host = QString::fromStdString(b.server.host);
  bot.port = static_cast<quint16>(b.server.port);
  bot.code = QString::fromStdString(b.code);
  bot.hands = b.hands;
  bot.strong = b.strong;
  bot.waitSeconds = b.waitSeconds;
  bot.speed = b.speed;
  bot.answerSeconds = b.answerSeconds;
  bot.name = QString::fromStdString(b.name);
  return plugin->runBot(bot, std::cout, std::cerr);
}

using Clock = std::chrono::steady_clock;

// The order of the locals matters twice: each constructor takes objects built above it, and
// destruction runs in reverse, so the window goes before the game and the game before the host and
// the random source.
int RunWindow(int argc, char** argv, const CommandLine& options, Clock::time_point started) {
  QApplication app(argc, argv);
  const QString dataDir = DataFolderOf(options);
  QtHost host(dataDir);
  Pcg32Random random(options.seed.value_or(ClockSeed()));
  Settings settings;
  settings.dataDir = dataDir.toStdString();
  // The data folder must be set before the file's path is built from it. The command line is
  // applied last, so whatever it sets replaces the value from the file.
  LoadSettingsFile(settings.dataDir + "/majiang.conf", settings);
  ApplyCommandLine(options, settings);
  auto game = std::make_unique<Game>(random, host, settings);
  MainWindow window(*game, dataDir);
  host.attach(*game, &window);

  OnWindowLoad(*game);
  ChooseStartLanguage(*game, options.language, DesktopLanguage());
  if (options.showHand) {
    game->table.Hand[0] = *options.showHand;
    RedrawOwnHand(game->form, game->table);
    RefreshAdvice(*game);
  }
  if (options.tab) ChooseTab(*game, *options.tab);

  if (std::getenv("MAJIANG_REPORT_STARTUP") != nullptr) {
    QObject::connect(&window, &MainWindow::firstFramePainted, &app, [started] {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
      // std::clock counts processor time for the whole process, unlike the elapsed time above.
      // Multiplying first keeps the milliseconds: 250,000 ticks at 1,000,000 a second give 250,
      // where dividing first would give 0.
      const auto cpuMs = std::clock() * 1000L / CLOCKS_PER_SEC;
      std::cerr << "first frame painted after " << ms << " ms (" << cpuMs << " ms of processor time)\n";
    });
  }
  if (options.screenshot) {
    const QString file = QString::fromStdString(*options.screenshot);
    // The file name is captured by value because it ends with this block, while the window
    // outlives the event loop. The status given to exit() is what app.exec() returns below.
    QObject::connect(&window, &MainWindow::firstFramePainted, &app, [&window, file] {
      if (!SaveScreenshot(window, file)) {
        std::cerr << "majiang: cannot write " << file.toStdString() << '\n';
        QCoreApplication::exit(1);
        return;
      }
      QCoreApplication::exit(0);
    });
  }
  // Shown only after the connections above are made, so the first paint cannot slip past them.
  window.showBeforeControls();
  window.syncFromForm();
  return app.exec();
}
}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point started = Clock::now();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  CommandLine options = ParseCommandLine(args);
  switch (options.action) {
    case CommandLine::Action::Help:
      std::cout << UsageText();
      return 0;
    case CommandLine::Action::Version:
      std::cout << "majiang " << MAJIANG_VERSION << '\n';
      return 0;
    case CommandLine::Action::Error:
      std::cerr << "majiang: " << options.error << "\n" << UsageText();
      return 2;
    case CommandLine::Action::SelfPlay:
      return RunSelfPlayAtConsole(options.selfPlayHands, options.seed.value_or(ClockSeed()), options.seatPlay, std::cout,
                                  std::cerr);
    case CommandLine::Action::Waits:
    case CommandLine::Action::Hint:
      return PrintAdvice(options);
    case CommandLine::Action::Bot:
      return RunBot(argc, argv, options);
    case CommandLine::Action::Run:
      break;
  }
  // Checked while the current folder is still the one the path was typed in, and before any window
  // exists, so a bad folder ends as a message on the terminal.
  if (!options.dataDir.empty()) {
    if (const std::string problem = DataFolderProblem(options.dataDir); !problem.empty()) {
      std::cerr << "majiang: --data: " << problem << '\n';
      return 2;
    }
  }
  if (options.inUserDataFolder) {
    // The paths are anchored before the folder is entered; afterwards a relative path would
    // resolve inside the user's data folder.
    AnchorPathsHere(options);
    if (!EnterFolder(UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), std::cerr)) return 1;
  }
  return RunWindow(argc, argv, options, started);
}
