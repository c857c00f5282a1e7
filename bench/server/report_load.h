#pragma once
#include <cstdint>
#include <vector>

// Score reports as the game sends them, each on a connection of its own, kept `inFlight` at a
// time against a server on loopback. Every report comes from its own installation and the
// loopback source addresses take turns, so no rate limit of the server holds a report back.
struct LoadResult {
  int answered = 0;
  int failed = 0;
  double seconds = 0;
  std::vector<double> latenciesMs;  // connect to last byte of the reply, one per answered report
};

LoadResult SendReports(std::uint16_t port, int reports, int inFlight, int firstInstallation);
double Percentile(std::vector<double> values, double fraction);
