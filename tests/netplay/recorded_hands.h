#pragma once
#include <QByteArray>
#include <cstdint>
#include <functional>

struct Table;

// Seeded hands played by the engine with four computer seats, every message the server would
// send each seat handed to `seen` together with the table it was made from.
using SeenMessage = std::function<void(const Table& t, int seat, const QByteArray& message)>;
void PlayRecordedHands(std::uint64_t seed, int hands, const SeenMessage& seen);
