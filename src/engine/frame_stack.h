#pragma once
#include <cstddef>
#include <memory>

struct TablePlay;

// The frames of a hand's steps, which begin and end strictly nested: a stack in one block, taken
// once for the life of the table, so stepping a hand allocates nothing.
class FrameStack {
 public:
  void* push(std::size_t size);
  // The top frame only, of the size it was pushed with.
  void pop(void* frame, std::size_t size);

 private:
  static constexpr std::size_t kBytes = 8192;

  std::unique_ptr<std::byte[]> bytes_;
  std::size_t top_ = 0;
};

void* AllocateFrame(TablePlay& play, std::size_t size);
void FreeFrame(void* frame, std::size_t size);
