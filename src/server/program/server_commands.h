#pragma once
#include "server/program/server_command_line.h"

// Runs the command to its end (serving: until the process is stopped); the exit status.
int RunServerCommand(const ServerCommand& command);
