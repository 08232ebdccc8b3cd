/*
 * Calls a function with registers and stack set by hand and records what it leaves behind. The
 * raw_call methods collect arguments in a machine_state, and run() hands that to the assembly
 * trampoline, which loads it, makes the call and writes the outcome back into the same state.
 */
#include "tests/support/raw_call.h"

#include <iterator>

// Fills the registers that the callee must keep with the state's address and compares them after
// the call; differences are ORed into saved_registers. The change in the stack pointer becomes
// popped. BP and BX must survive too, since the trampoline finds the state and its stack through
// them.
extern "C" void zarnet_trampoline(zarnet::untyped_function, zarnet::test::machine_state*);

// Both widths share one body. BP holds the state, BX the stack pointer at the call.
asm(R"(
  .intel_syntax noprefix
  .macro move_vectors state, use_avx, direction, registers:vararg
    cmp byte ptr [\state + \use_avx], 0
    .irp n, \registers
      je 1f
      .ifc \direction, in
        vmovups ymm\n, [\state + 32 * \n]
      .else
        vmovups [\state + 32 * \n], ymm\n
      .endif
      jmp 2f
    1:
      .ifc \direction, in
        movups xmm\n, [\state + 32 * \n]
      .else
        movups [\state + 32 * \n], xmm\n
      .endif
    2:
    .endr
  .endm

  .macro trampoline word, ax_, bx_, bp_, sp_, kept:vararg
    .set STACK, 256
    .set INTEGERS, STACK + 192
    .set USE_AVX, INTEGERS + 6 * \word
    .irp register, \bp_, \bx_, \kept
      push \register
    .endr
    .if \word == 8
      mov rax, rdi
      mov rbp, rsi
    .else
      mov eax, [esp + 20]
      mov ebp, [esp + 24]
    .endif
    mov \bx_, \sp_
    and \sp_, -32
    sub \sp_, 192 + 16
    mov [\sp_ + 192], \bx_
    mov \bx_, \sp_

    .irp offset, 0, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176
      movups xmm0, [\bp_ + STACK + \offset]
      movups [\sp_ + \offset], xmm0
    .endr
    move_vectors \bp_, USE_AVX, in, 0, 1, 2, 3, 4, 5, 6, 7
    .if \word == 8
      .set NEXT, INTEGERS
      .irp register, rdi, rsi, rdx, rcx, r8, r9
        mov \register, [rbp + NEXT]
        .set NEXT, NEXT + 8
      .endr
    .endif
    .irp register, \kept
      mov \register, \bp_
    .endr

    call \ax_

    mov [\bp_ + USE_AVX + \word], \ax_
    mov \ax_, \sp_
    sub \ax_, \bx_
    mov [\bp_ + USE_AVX + 2 * \word], \ax_
    .irp register, \kept
      xor \register, \bp_
      or [\bp_ + USE_AVX + 3 * \word], \register
    .endr
    move_vectors \bp_, USE_AVX, out, 0, 1, 2, 3

    mov \sp_, [\bx_ + 192]
    .if \word == 8
      .irp register, r15, r14, r13, r12, rbx, rbp
        pop \register
      .endr
    .else
      .irp register, edi, esi, ebx, ebp
        pop \register
      .endr
    .endif
    ret
  .endm

  .text
zarnet_trampoline:
)"
#ifdef __i386__
    "trampoline 4, eax, ebx, ebp, esp, esi, edi\n"
#else
    "trampoline 8, rax, rbx, rbp, rsp, r12, r13, r14, r15\n"
#endif
    ".att_syntax\n");

namespace zarnet::test {

raw_call::raw_call(bool use_avx) { state_.use_avx = use_avx; }

raw_call& raw_call::integer(std::uintptr_t value) {
  // In 32 bits every integer goes to the stack, otherwise those after the sixth. push() aligns to
  // the value's size, so a vector after one 4-byte integer lands at offset 16.
  if (is_32_bit || integers_used_ == std::size(state_.integers)) return push(value);
  state_.integers[integers_used_++] = value;
  return *this;
}

raw_call& raw_call::in_ymm(f32x4 low, f32x4 high) {
  // Without use_avx the trampoline moves just the low half. There is room for eight vectors.
  state_.vectors[vectors_used_][0] = low;
  state_.vectors[vectors_used_++][1] = high;
  return *this;
}

const machine_state& raw_call::run(untyped_function function) {
  // Results overwrite the first four vectors, so a second run would not start from the same
  // arguments. The returned reference lives as long as this object.
  zarnet_trampoline(function, &state_);
  return state_;
}

}  // namespace zarnet::test
