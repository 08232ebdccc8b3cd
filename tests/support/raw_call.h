// A call set up register by register. A typed call cannot show a wrong convention, because it
// shares its mistakes with the library.
#pragma once

#include <cstring>

#include "zarnet/zarnet.h"

namespace zarnet::test {

inline constexpr bool is_32_bit = sizeof(void*) == 4;

// The trampoline in raw_call.cpp knows these offsets.
struct machine_state {
  f32x4 vectors[8][2];  // ymm0-7 by halves. The first four come back.
  std::byte stack[192];
  std::uintptr_t integers[6];
  std::uintptr_t use_avx;
  std::uintptr_t result;           // rax or eax
  std::uintptr_t popped;           // Bytes of stack that the callee removed.
  std::uintptr_t saved_registers;  // Not 0 if the callee lost one that it must keep.
};

// Arguments go where the call names them, in order. The stack is aligned to 16 bytes and not to 32.
class raw_call {
 public:
  explicit raw_call(bool use_avx);

  // In the next integer register, or on the stack where there is none.
  raw_call& integer(std::uintptr_t value);
  raw_call& integer(const void* pointer) {
    return integer(reinterpret_cast<std::uintptr_t>(pointer));
  }

  raw_call& in_xmm(f32x4 value) { return in_ymm(value, f32x4{-7, -7, -7, -7}); }
  raw_call& in_ymm(f32x4 low, f32x4 high);
  raw_call& on_stack(f32x4 value) { return push(value); }

  const machine_state& run(untyped_function function);

 private:
  template <class Value>
  raw_call& push(Value value) {
    stack_used_ = (stack_used_ + sizeof value - 1) / sizeof value * sizeof value;
    std::memcpy(state_.stack + stack_used_, &value, sizeof value);
    stack_used_ += sizeof value;
    return *this;
  }

  machine_state state_{};
  std::size_t integers_used_ = 0, vectors_used_ = 0, stack_used_ = 0;
};

}  // namespace zarnet::test
