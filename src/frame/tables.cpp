// The two tables of one build. This file is compiled three times, and holds all of a build's code.
#include "frame/read_entry_points.h"
#include "frame/write_entry_points.h"

namespace zarnet::ZARNET_BUILD {
namespace {

// Builds the two constant tables of function pointers that one build exports, one for plain and
// one for transposed colours. A block of reads is put together with a stub rule: the rule first
// writes a stub or null to each slot of the block, then the served functions overwrite their own
// slots. Stores and the pixel conversion go into single slots without a rule. Everything is
// constexpr, so the finished tables are constant data.
constexpr auto build_plain_table() {
  using namespace plain;
  // A slot that no put reaches stays null, because the default constructor of one_of sets its
  // pointer to null.
  function_table<slot_count> table;
  // Rule and list must agree. The rule returns null for the samplers in ZARNET_ALL_SAMPLERS, so
  // dropping one from that list would leave a null slot, not a stub.
  table.put(read4_2d_ff_block, read4_2d_ff_plain, stub::for_float_coords);
  table.put(read4_3d_ff_block, read4_3d_ff_plain, stub::for_float_coords);
  table.put(read8_2d_ff_block, read8_2d_ff_plain, stub::for_float_coords);
  table.put(read_array_2d_ff_block, read_array_2d_ff_plain, stub::for_float_coords);

  // Shape is deduced from both the slot and the function, so a store whose signature differs from
  // its slot's shape does not compile.
  table.put(write4_2d_fi, ZARNET_NAME(write4_2d_fi_clamp_none));
  table.put(write8_2d_fi, ZARNET_NAME(write8_2d_fi_clamp_none));
  table.put(write_array_2d_fi, ZARNET_NAME(write_array_2d_fi_clamp_none));
  return table;
}

using transposed_table = function_table<transposed::slot_count>;

// Fills six blocks for each of the three kinds, then builds the two 1D blocks from the 2D arrays.
constexpr void put_pixel_reads(transposed_table& table) {
  using namespace transposed;
  table.put(read_2d_ff_block, read_2d_ff_transposed, stub::for_float_coords);
  table.put(read_2d_if_block, read_2d_if_transposed, stub::for_integer_colours);
  table.put(read_2d_uf_block, read_2d_uf_transposed, stub::for_integer_colours);
  // With integer coordinates the address mode is tested first, then normalization, then the
  // filter. Slot 27 is thus blamed on clamp_repeat, slot 24 on normalized coordinates and slot 16
  // on the linear filter.
  table.put(read_2d_fi_block, read_2d_fi_transposed, stub::for_integer_coords);
  table.put(read_2d_ii_block, read_2d_ii_transposed, stub::for_integer_coords);
  table.put(read_2d_ui_block, read_2d_ui_transposed, stub::for_integer_coords);

  table.put(read_3d_ff_block, read_3d_ff_transposed, stub::for_float_coords);
  // Here slot 20 gets the stub about mirrored repeat needing normalized coordinates. Slot 19,
  // linear with clamp_repeat, still gets the one about the nearest filter.
  table.put(read_3d_if_block, read_3d_if_transposed, stub::for_integer_colours_but_slot_20);
  table.put(read_3d_uf_block, read_3d_uf_transposed, stub::for_integer_colours);
  table.put(read_3d_fi_block, read_3d_fi_transposed, stub::for_integer_coords);
  table.put(read_3d_ii_block, read_3d_ii_transposed, stub::for_integer_coords);
  table.put(read_3d_ui_block, read_3d_ui_transposed, stub::for_integer_coords);

  table.put(read_2d_arr_ff_block, read_2d_arr_ff_transposed, stub::for_float_coords);
  table.put(read_2d_arr_if_block, read_2d_arr_if_transposed, stub::for_integer_colours_but_slot_20);
  table.put(read_2d_arr_uf_block, read_2d_arr_uf_transposed, stub::for_integer_colours);
  table.put(read_2d_arr_fi_block, read_2d_arr_fi_transposed, stub::for_integer_coords);
  table.put(read_2d_arr_ii_block, read_2d_arr_ii_transposed, stub::for_integer_coords);
  table.put(read_2d_arr_ui_block, read_2d_arr_ui_transposed, stub::for_integer_coords);

  // The 1D blocks are the 2D ones, with two slots replaced.
  table.put(read_1d_ff_block, read_2d_ff_transposed, stub::for_float_coords);
  // Replaces slots 17 and 25, linear with clamp. It must follow the put above and must not be
  // given a rule, which would refill the whole block and wipe out the 2D functions.
  table.put(read_1d_ff_block, read_1d_ff_transposed);
  table.put(read_1d_arr_ff_block, read_2d_arr_ff_transposed, stub::for_float_coords);
  table.put(read_1d_arr_ff_block, read_1d_arr_ff_transposed);
}

constexpr void put_stores(transposed_table& table) {
  using namespace transposed;
  table.put(write_2d_fi, ZARNET_NAME(write_2d_fi_clamp_none_transposed));
  table.put(write_2d_ii, ZARNET_NAME(write_2d_ii_clamp_none_transposed));
  table.put(write_2d_ui, ZARNET_NAME(write_2d_ui_clamp_none_transposed));
  table.put(write_3d_fi, ZARNET_NAME(write_3d_fi_clamp_none_transposed));
  table.put(write_3d_ii, ZARNET_NAME(write_3d_ii_clamp_none_transposed));
  table.put(write_3d_ui, ZARNET_NAME(write_3d_ui_clamp_none_transposed));
  table.put(write4_2d_fi, ZARNET_NAME(write4_2d_fi_clamp_none_transposed));
  table.put(write8_2d_fi, ZARNET_NAME(write8_2d_fi_clamp_none_transposed));
  table.put(write_array_2d_fi, ZARNET_NAME(write_array_2d_fi_clamp_none_transposed));
  table.put(write8_array_2d_fi, ZARNET_NAME(write8_array_2d_fi_clamp_none_transposed));
  // The qualifier names the slot, as opposed to the convert_pixel function that the entry point
  // calls.
  table.put(transposed::convert_pixel, ZARNET_NAME(convert_pixel_transposed));
}

constexpr auto build_transposed_table() {
  using namespace transposed;
  transposed_table table;
  table.put(read4_2d_ff_block, read4_2d_ff_transposed, stub::for_float_coords);
  table.put(read4_3d_ff_block, read4_3d_ff_transposed, stub::for_float_coords);
  table.put(read8_2d_ff_block, read8_2d_ff_transposed, stub::for_float_coords);
  table.put(read_array_2d_ff_block, read_array_2d_ff_transposed, stub::for_float_coords);
  put_pixel_reads(table);
  put_stores(table);
  return table;
}

}  // namespace

// The public header declares these symbols as arrays of untyped pointers. They get those names
// through labels, since their types differ here.
#define ZARNET_QUOTE(text) #text
// The extra macro level lets ZARNET_BUILD expand before # quotes it. Using # directly here would
// put the word ZARNET_BUILD itself into the symbol.
#define ZARNET_LABEL(prefix, build) asm(prefix ZARNET_QUOTE(build))

// A const at namespace scope is local to its file unless declared extern. With constinit, a table
// that cannot be built at compile time is an error instead of start-up code.
[[gnu::visibility("default")]] extern constinit const auto exported_plain_table
    ZARNET_LABEL("__FunctionTable_", ZARNET_BUILD) = build_plain_table();
[[gnu::visibility("default")]] extern constinit const auto exported_transposed_table
    ZARNET_LABEL("__FunctionTableTransposed_", ZARNET_BUILD) = build_transposed_table();

}  // namespace zarnet::ZARNET_BUILD
