#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// Each target feeds one input to one piece of the program and checks what must hold for any
// input. The libFuzzer executables and the corpus replay in the unit tests call the same
// functions, so a kept input replays exactly the checks that found it.
int FuzzScoreFile(const std::uint8_t* data, std::size_t size);
int FuzzSettingsFile(const std::uint8_t* data, std::size_t size);
int FuzzTickerReply(const std::uint8_t* data, std::size_t size);
int FuzzPercentEncoding(const std::uint8_t* data, std::size_t size);
int FuzzCommandLine(const std::uint8_t* data, std::size_t size);
int FuzzWinTest(const std::uint8_t* data, std::size_t size);
// These link Qt and the server or the table protocol: their own test binaries replay them.
int FuzzServerHttpRequest(const std::uint8_t* data, std::size_t size);
int FuzzServerFormFields(const std::uint8_t* data, std::size_t size);
int FuzzNetplayClientMessage(const std::uint8_t* data, std::size_t size);
int FuzzNetplayTableMirror(const std::uint8_t* data, std::size_t size);

// Reports a broken check. The fuzzer aborts on it, so the input is saved as a crash; the replay
// test records it as a test failure.
void FuzzCheck(bool holds, std::string_view what, std::string_view detail = {});
