// Fills a table at compile time, so that the loader has nothing to do but relocate it.
#pragma once

#include <cstddef>

#include "frame/stubs.h"
#include "simd/build.h"

namespace zarnet::ZARNET_BUILD {

// A pointer of any of these shapes. A cast to one common type would not be a constant expression.
template <class Shape, class... Others>
union one_of {
  constexpr one_of() : pointer(nullptr) {}
  constexpr one_of(Shape* function) : pointer(function) {}
  template <class Other>
  constexpr one_of(Other* function) : others(function) {}

  Shape* pointer;
  one_of<Others...> others;
};

template <class Shape>
union one_of<Shape> {
  constexpr one_of(Shape* function) : pointer(function) {}

  Shape* pointer;
};

using any_function =
    one_of<void(), shape::read_ff, shape::read_fi, shape::read_if, shape::read_ii, shape::read4_2d,
           shape::read4_3d, shape::read8_2d, shape::read_array, shape::read_array_transposed,
           shape::write_fi, shape::write_ii, shape::write4, shape::write8, shape::write_array,
           shape::write_array_transposed, shape::write8_array, shape::convert_pixel>;
static_assert(sizeof(any_function) == sizeof(untyped_function));

template <class Shape>
struct served_sampler {
  sampler_mode sampler;
  Shape* function;
};

template <std::size_t SlotCount>
class function_table {
 public:
  template <class Shape>
  constexpr void put(slot<Shape> where, Shape* function) {
    slots_[where.index] = function;
  }

  template <class Shape, std::size_t Count>
  constexpr void put(block<Shape> where, const served_sampler<Shape> (&functions)[Count]) {
    for (const auto& [sampler, function] : functions) put(where[sampler], function);
  }

  template <class Shape, std::size_t Count>
  constexpr void put(block<Shape> where, const served_sampler<Shape> (&functions)[Count],
                     stub::rule stub_for) {
    for (unsigned bits = 0; bits < where.slot_count; ++bits) {
      slots_[where.base + bits] = stub_for(sampler_mode::from_bits(bits));
    }
    put(where, functions);
  }

 private:
  any_function slots_[SlotCount];
};

}  // namespace zarnet::ZARNET_BUILD
