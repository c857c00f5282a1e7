/*
 * Starts the process: it parses the command line, answers help, version and parse errors itself,
 * and leaves the rest to RunServerCommand, whose result becomes the exit code.
 */
#include <QCoreApplication>
#include <cstdio>

#include "server/program/epoll_dispatcher.h"
#include "server/program/server_command_line.h"
#include "server/program/server_commands.h"

int main(int argc, char** argv) {
  // Must come before the application object, which otherwise creates a default dispatcher of its
  // own.
  QCoreApplication::setEventDispatcher(new EpollDispatcher);
  QCoreApplication app(argc, argv);
  const auto parsed = ParseServerCommand(QCoreApplication::arguments());
  if (const auto* message = std::get_if<QString>(&parsed)) {
    std::fprintf(stderr, "majiang-server: %s\n", qPrintable(*message));
    return 2;
  }
  const auto& command = std::get<ServerCommand>(parsed);
  if (command.action == ServerCommand::Action::Help) {
    std::fputs(qPrintable(ServerUsage()), stdout);
    return 0;
  }
  if (command.action == ServerCommand::Action::Version) {
    std::printf("majiang-server %s\n", MAJIANG_VERSION);
    return 0;
  }
  return RunServerCommand(command);
}
