#include "engine/frame_stack.h"

#include <cassert>
#include <new>

#include "engine/table_play.h"

namespace {
// Each frame is preceded by the stack it came from, or none for a frame the stack had no room for.
constexpr std::size_t kHeader = alignof(std::max_align_t);

std::size_t Rounded(std::size_t size) { return (size + kHeader - 1) / kHeader * kHeader; }

void* AfterHeader(void* block, FrameStack* owner) {
  *static_cast<FrameStack**>(block) = owner;
  return static_cast<std::byte*>(block) + kHeader;
}
}  // namespace

void* FrameStack::push(std::size_t size) {
  const std::size_t need = kHeader + Rounded(size);
  if (!bytes_) bytes_ = std::make_unique<std::byte[]>(kBytes);
  // Deeper than any hand goes; still served, from the heap.
  if (top_ + need > kBytes) return AfterHeader(::operator new(need), nullptr);
  void* block = bytes_.get() + top_;
  top_ += need;
  return AfterHeader(block, this);
}

void FrameStack::pop(void* frame, [[maybe_unused]] std::size_t size) {
  std::byte* block = static_cast<std::byte*>(frame) - kHeader;
  // Any other frame would free the frames above it while they are still stopped in.
  assert(block + kHeader + Rounded(size) == bytes_.get() + top_);
  top_ = static_cast<std::size_t>(block - bytes_.get());
}

void* AllocateFrame(TablePlay& play, std::size_t size) { return play.run.frames.push(size); }

void FreeFrame(void* frame, std::size_t size) {
  void* block = static_cast<std::byte*>(frame) - kHeader;
  FrameStack* owner = *static_cast<FrameStack**>(block);
  if (owner == nullptr) {
    ::operator delete(block);
    return;
  }
  owner->pop(frame, size);
}
