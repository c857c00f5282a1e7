#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/frame_stack.h"

struct TablePlay;

// What every step of a hand keeps to be resumed: its own handle, and the step that awaits it.
struct StepFrame {
  std::coroutine_handle<> self;
  StepFrame* caller = nullptr;
};

// One step of a hand that may stop in the middle (a paced pause, a question a person answers):
// a coroutine whose first parameter is the hand's TablePlay, from whose frame stack its frame is
// taken, so play allocates nothing. It starts when awaited and runs straight through unless it
// stops; a stopped step is resumed by the hand's runner, innermost first, and hands on to its
// caller when it ends, so no stack grows with the length of a hand.
template <typename T = void>
class [[nodiscard]] Step {
 public:
  struct Promise;
  using promise_type = Promise;
  using Handle = std::coroutine_handle<Promise>;

  struct ResultHolder {
    T value{};
    template <typename V>
    void return_value(V&& v) { value = std::forward<V>(v); }
  };
  struct NoResult {
    void return_void() {}
  };

  struct Promise : StepFrame, std::conditional_t<std::is_void_v<T>, NoResult, ResultHolder> {
    template <typename... Args>
    static void* operator new(std::size_t size, TablePlay& play, Args&&...) { return AllocateFrame(play, size); }
    static void operator delete(void* frame, std::size_t size) { FreeFrame(frame, size); }

    Step get_return_object() {
      Handle h = Handle::from_promise(*this);
      self = h;
      return Step(h);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { std::terminate(); }
  };

  Step(Step&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Step& operator=(Step&&) = delete;
  ~Step() {
    if (h_) h_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  template <typename CallerPromise>
  bool await_suspend(std::coroutine_handle<CallerPromise> caller) {
    h_.promise().caller = &caller.promise();
    h_.resume();
    // Ended at once: the caller goes straight on. Stopped inside: the caller waits with it.
    return !h_.done();
  }
  T await_resume() {
    if constexpr (!std::is_void_v<T>) return std::move(h_.promise().value);
  }

  // For the runner, which starts the outermost step itself.
  StepFrame& frame() { return h_.promise(); }

 private:
  explicit Step(Handle h) : h_(h) {}
  Handle h_;
};
