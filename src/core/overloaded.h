#pragma once

// The visitor of a std::variant made of one lambda for each of its kinds.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;
