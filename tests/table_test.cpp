// Which function stands in which slot, judged by the names in the library's symbol table.
#include <dlfcn.h>

#include <csignal>
#include <cstdio>
#include <map>

#include "tests/support/common.h"

namespace zarnet::test {
namespace {

// Compares every slot of both function tables with the name it ought to carry. The expected names
// are built from the stems, with 256 sampler modes for each read block and one slot for anything
// else. The actual names come from running nm on the loaded library and looking up each slot's
// address. A final test calls the stub behind an unserved sampler and expects it to die.
ZARNET_SUITE(tables);

// Every name that each function of the library has.
std::multimap<std::uintptr_t, std::string> read_symbols(untyped_function any_function) {
  // dladdr gives the library's path and load address. nm lists offsets, so the load address is
  // added to each to match the pointers in the table.
  Dl_info library;
  dladdr(reinterpret_cast<void*>(any_function), &library);
  const std::string command = ZARNET_NM " --defined-only '" + std::string(library.dli_fname) + "'";
  std::multimap<std::uintptr_t, std::string> symbols;
  FILE* listing = popen(command.c_str(), "r");
  for (char line[1024]; std::fgets(line, sizeof line, listing);) {
    std::uintptr_t offset = 0;
    std::string type, name;
    std::istringstream(line) >> std::hex >> offset >> type >> name;
    symbols.emplace(reinterpret_cast<std::uintptr_t>(library.dli_fbase) + offset, name);
  }
  pclose(listing);
  return symbols;
}

std::string names_of(untyped_function function) {
  // Read once, on the first call, so later functions have to come from the same library.
  static const auto symbols = read_symbols(function);
  const auto [first, last] = symbols.equal_range(reinterpret_cast<std::uintptr_t>(function));
  std::string names;
  // An address with two symbols yields both names run together, and one with none yields an empty
  // string. Neither equals an expected name.
  for (auto symbol = first; symbol != last; ++symbol) names += symbol->second;
  return names;
}

// The tables' contents in order. A stem that begins with "read" is a block.
constexpr const char* plain_stems =
    "read4_2d_ff read4_3d_ff write4_2d_fi read_array_2d_ff write_array_2d_fi read8_2d_ff "
    "write8_2d_fi";
constexpr const char* transposed_stems =
    "read_1d_ff read_2d_fi read_2d_ff read4_2d_ff read_3d_fi read_3d_ff read4_3d_ff read_1d_arr_ff "
    "read_2d_arr_fi read_2d_arr_ff write_2d_fi write4_2d_fi write_3d_fi read_array_2d_ff "
    "write_array_2d_fi read_2d_ii read_2d_if read_3d_ii read_3d_if read_2d_arr_ii read_2d_arr_if "
    "write_2d_ii write_3d_ii read_2d_ui read_2d_uf read_3d_ui read_3d_uf read_2d_arr_ui "
    "read_2d_arr_uf write_2d_ui write_3d_ui convert_pixel read8_2d_ff write8_2d_fi "
    "write8_array_2d_fi";

const std::string address_words[] = {"clamp_none", "clamp", "clamp_edge", "clamp_repeat",
                                     "clamp_mirrored_repeat"};

// Empty if the block serves the sampler.
std::string broken_rule(const std::string& stem, unsigned bits) {
  // The first rule broken names the stub, so the order of these checks matters. Bits 6 and 7 are
  // judged first, then 4 and 5, then the address in the low three.
  if (bits >= 192) return "unknown_mip_mode";
  if (bits >= 128) return "anisotropic_mip_filtering_is_not_a_feature_of_OpenCL_1_0";
  if (bits >= 64) return "linear_mip_filtering_is_not_a_feature_of_OpenCL_1_0";
  if (bits >= 48) return "unknown_filter_mode";
  if (bits >= 32) return "anisotropic_filtering_is_not_a_feature_of_OpenCL_1_0";
  if (address_of(bits) > mirror) return "unknown_address_mode";

  const bool wraps = address_of(bits) >= repeat;
  const std::string& address = address_words[address_of(bits)];
  // The last letter of a stem tells the coordinates: i for integer, f for float.
  if (stem.ends_with('i')) {
    if (wraps) return "integer_coords_may_not_use_" + address;
    if (bits & normalized) return "integer_coords_may_not_use_normalized_coords";
    return bits & linear ? "integer_coords_must_use_nearest_filter_mode" : "";
  }
  // Mode 20 is linear, mirrored and unnormalized, which breaks two rules. These two blocks name
  // the one about normalized coordinates, while read_2d_if names the filter.
  const bool odd_slot = bits == 20 && (stem == "read_3d_if" || stem == "read_2d_arr_if");
  if (!stem.ends_with("ff") && bits & linear && !odd_slot) {
    return "read_imagei_and_read_imageu_must_use_nearest_filter_mode";
  }
  return wraps && !(bits & normalized) ? address + "_must_use_normalized_coords" : "";
}

std::string name_in_block(std::string stem, unsigned bits, const std::string& suffix) {
  const std::string rule = broken_rule(stem, bits);
  if (!rule.empty()) return "__illegal_sampler_mode__" + rule;
  // The 1D blocks hold the 2D function, except under linear filtering with clamp (17, or 25 when
  // normalized). Position 5 is the digit in "read_1d".
  if (stem.starts_with("read_1d") && bits != 17 && bits != 25) stem[5] = '2';
  // Float coordinates add two words: read_2d_ff in mode 25 becomes
  // __read_2d_ff_normalized_linear_clamp plus the suffix.
  if (stem.ends_with('f')) {
    stem += bits & normalized ? "_normalized" : "_unnormalized";
    stem += bits & linear ? "_linear" : "_nearest";
  }
  return "__" + stem + "_" + address_words[address_of(bits)] + suffix;
}

std::vector<std::string> expected_names(const char* stems, const std::string& suffix) {
  std::vector<std::string> names;
  std::istringstream words(stems);
  for (std::string stem; words >> stem;) {
    if (stem.starts_with("read")) {
      for (unsigned bits = 0; bits < 256; ++bits) {
        names.push_back(name_in_block(stem, bits, suffix));
      }
    } else {
      names.push_back("__" +
                      stem.append(stem == "convert_pixel" ? "" : "_clamp_none").append(suffix));
    }
  }
  return names;
}

TEST_P(tables, every_slot_holds_its_function_under_exactly_its_name) {
  const std::string suffix = std::string("_zarnet_") + host::name_of(GetParam());
  const auto check = [&](colour_layout layout, const std::vector<std::string>& names,
                         size_t count) {
    // A failed ASSERT leaves just the lambda, so the transposed table is still checked after a
    // mismatch in the plain one. Comparing the sizes first keeps names[index] in range.
    ASSERT_EQ(names.size(), count);
    for (size_t index = 0; index < count; ++index) {
      ASSERT_EQ(names_of(device.table(layout)[index]), names[index]) << "slot " << index;
    }
  };
  // Four read blocks of 256 and three single slots make 1027; 24 blocks and eleven single slots
  // make 6155.
  check(colour_layout::plain, expected_names(plain_stems, suffix), 1027);
  check(colour_layout::transposed, expected_names(transposed_stems, "_transposed" + suffix), 6155);
}

TEST_P(tables, an_unserved_sampler_traps) {
  // Repeat without normalized coordinates is a mode that read_2d_ff does not serve.
  const untyped_function stub = device.untyped(transposed::read_2d_ff_block[sampler(repeat)]);
  // The statement runs in a child process, so the core dump limit does not touch the test program
  // itself.
  EXPECT_EXIT((forbid_core_dump(), stub()), testing::KilledBySignal(SIGILL), "");
}

}  // namespace
}  // namespace zarnet::test
