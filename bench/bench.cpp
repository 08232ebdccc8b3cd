// Samples per second for each family of accesses, by build and layout. One iteration is one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "host/host.h"

namespace {

using namespace zarnet;

// Runs hold 480 samples, a multiple of both 4 and 8, because the lane loops and the row reads work
// in whole groups. The pitch leaves 64 spare bytes after each row of 1024 texels.
constexpr int side = 1024, pitch = 1088, run_length = 480, run_count = 480;

constexpr sampler_mode nearest_border = {.address = address_mode::clamp};
constexpr sampler_mode linear_border = {.address = address_mode::clamp,
                                        .filter = filter_mode::linear};
constexpr sampler_mode linear_edge = {.address = address_mode::clamp_edge,
                                      .filter = filter_mode::linear};
// The two repeat modes exist for normalized coordinates only; without that flag the sampler would
// select a stub that traps. Its slot within a block is 3 | 8 | 16 = 27.
constexpr sampler_mode linear_repeat = {.address = address_mode::clamp_repeat,
                                        .normalized_coords = true,
                                        .filter = filter_mode::linear};

// Run r starts at origin + r * down and advances by step.
struct warp {
  f32x4 origin, step, down;
};

constexpr warp centres = {{0.5f, 0.5f}, {1, 0}, {0, 1}};
// In a run, x goes from -2.25 to 476.75 here and from 476.25 down to -2.75 in flip, so both cross
// the left edge and exercise the address mode.
constexpr warp shift = {{-2.25f, 3.75f}, {1, 0}, {0, 1}};
constexpr warp flip = {{476.25f, 3.75f}, {-1, 0}, {0, 1}};
constexpr warp halve = {{1, 1}, {2, 0}, {0, 2}};
constexpr warp shear = {{0.75f, 0.75f}, {1, 1}, {0, 1}};
constexpr warp still = {{7.25f, 3.75f}, {0, 0}, {0, 1}};
constexpr warp zoom = {{0.365f, 1.365f}, {0.73f, 0}, {0, 0.73f}};
constexpr warp turn = {{300.3f, 10.2f}, {0.866f, 0.5f}, {-0.5f, 0.866f}};
// Normalized coordinates span 0 to 1, so the steps are divided by the side: 0.866 / 1024 advances
// 0.866 of a texel.
constexpr warp tiled_turn = {
    {0.8f, 0.7f}, {0.866f / side, 0.5f / side}, {-0.5f / side, 0.866f / side}};
// y and z reach at most about 29.9 and 26.7, inside the 32 rows and slices of the deep image,
// while x passes 1024 in the later runs and is clamped.
constexpr warp through = {{3.3f, 1.2f, 2.7f}, {1.7f, 0.03f, 0.02f}, {1, 0.03f, 0.03f}};

// A megabyte of noise, seen as a 2D and as a 3D image, and room for the colours of one run.
struct scene {
  scene() { std::ranges::generate(texels, std::minstd_rand()); }

  // Must be declared before the two descriptors, which take its data pointer as they are
  // initialized. Both views cover the same bytes: 1088 * 1024 equals 1088 * 32 * 32.
  std::vector<std::uint8_t> texels = std::vector<std::uint8_t>(std::size_t{side} * pitch);
  image_descriptor flat = host::describe(texels.data(), {side, side, 1, pitch});
  image_descriptor deep = host::describe(texels.data(), {side, 32, 32, pitch});

  alignas(64) f32x4 pixels[run_length] = {};
  // Views the pixels as four arrays of 480 floats, one after another. Channel 1 starts at byte
  // 1920, a multiple of 64, so each channel keeps the alignment that the row accesses need.
  float* channel(std::ptrdiff_t k) { return reinterpret_cast<float*>(pixels) + k * run_length; }
} world;

// Registers the benchmarks of one build and layout.
struct suite {
  host::build build;
  colour_layout layout;
  // Initialized from build, which therefore has to be declared above it.
  host::device device{build};

  bool is_plain() const { return layout == colour_layout::plain; }

  // The callable is copied into the registered lambda because it runs long after the suite is
  // gone. It must own what it uses or refer to globals such as world.
  void add(const std::string& family, const auto& do_run) const {
    const std::string name =
        family + "/" + host::name_of(build) + (is_plain() ? "/plain" : "/transposed");
    // NOLINTNEXTLINE(readability-redundant-string-cstr): before 1.8 it takes no std::string.
    benchmark::RegisterBenchmark(name.c_str(), [do_run](benchmark::State& state) {
      int run = 0;
      for ([[maybe_unused]] auto iteration : state) {
        do_run(run);
        // Wrapping at 480 keeps the run number a valid row for the stores, which check no bounds,
        // and holds the warps to the area they were chosen for.
        run = (run + 1) % run_count;
      }
      // The library multiplies this by the iterations and divides by the time: a million
      // iterations in two seconds show as 240 million samples per second.
      state.counters["samples"] = {run_length, benchmark::Counter::kIsIterationInvariantRate};
    });
  }

  void add_pixels(const std::string& name, slot<shape::read_ff> where,
                  const image_descriptor* image, warp points) const {
    // The function is looked up once, at registration, so the timed loop holds only calls and the
    // lambda needs no pointer to the suite.
    add("pixel/" + name, [=, read = device[where]](int run) {
      const f32x4 origin = points.origin + points.down * float(run);
      for (int k = 0; k < run_length; ++k) {
        world.pixels[k] = read(image, origin + points.step * float(k));
      }
    });
  }

  // The coordinates are made beforehand, so every iteration reads the same run.
  template <class Shape>
  void add_lanes(const std::string& name, host::lane_loop* loop, block<Shape> plain_block,
                 block<Shape> transposed_block, const image_descriptor* image, warp points) const {
    // Stays untyped because device deletes the typed lookup for these shapes; the loop casts it
    // itself. With linear_edge, bits 18, four lanes in 2D use plain slot 18 or transposed slot
    // 786.
    const untyped_function read =
        device.untyped((is_plain() ? plain_block : transposed_block)[linear_edge]);
    std::vector<float> axes[3];
    for (int axis = 0; axis < 3; ++axis) {
      for (int k = 0; k < run_length; ++k) {
        axes[axis].push_back(points.origin[axis] + points.step[axis] * float(k));
      }
    }
    // Captures the vectors by copy and takes their data pointers only inside the call. Pointers
    // taken outside would refer to the local vectors, which die when add_lanes returns.
    add("lanes/" + name, [=](int /*run*/) {
      loop(read, *image, {run_length, axes[0].data(), axes[1].data(), axes[2].data()},
           world.channel(0));
    });
  }

  void add_rows(const std::string& name, sampler_mode sampler, warp points) const {
    // Copies the suite through *this, since main calls this on a temporary and the lambda still
    // needs its layout and device when it runs.
    add("rows/" + name, [=, *this](int run) {
      const f32x4 origin = points.origin + points.down * float(run);
      if (is_plain()) {
        device[plain::read_array_2d_ff_block[sampler]](&world.flat, 0, run_length, world.pixels,
                                                       origin, points.step);
      } else {
        // Groups of four are stored whole. As 480 is divisible by four, the last group of a
        // channel ends exactly where the next channel begins.
        device[transposed::read_array_2d_ff_block[sampler]](
            &world.flat, 0, run_length, world.channel(0), world.channel(1), world.channel(2),
            world.channel(3), origin, points.step);
      }
    });
  }

  void add_pixel_families() const {
    add_pixels("nearest", transposed::read_2d_ff_block[nearest_border], &world.flat, turn);
    add_pixels("bilinear", transposed::read_2d_ff_block[linear_edge], &world.flat, turn);
    add_pixels("centres", transposed::read_2d_ff_block[linear_edge], &world.flat, centres);
    add_pixels("trilinear", transposed::read_3d_ff_block[linear_edge], &world.deep, through);
    add("store/pixel", [write = device[transposed::write_2d_fi]](int row) {
      for (int x = 0; x < run_length; ++x) write(&world.flat, world.pixels[x], i32x4{x, row});
    });
  }

  void add_lane_families() const {
    // Taken from the device so that the loops pass wide vectors the way this build's functions
    // expect them.
    const host::kernels& loops = device.kernels();
    add_lanes("four_along_a_row", loops.read4_2d, plain::read4_2d_ff_block,
              transposed::read4_2d_ff_block, &world.flat, shift);
    add_lanes("four_on_centres", loops.read4_2d, plain::read4_2d_ff_block,
              transposed::read4_2d_ff_block, &world.flat, centres);
    // Here y rises by 0.5 a lane, so the first four lanes, at 10.2 to 11.7, blend different pairs
    // of rows; the two families above keep a single y.
    add_lanes("four_across_rows", loops.read4_2d, plain::read4_2d_ff_block,
              transposed::read4_2d_ff_block, &world.flat, turn);
    add_lanes("eight_across_rows", loops.read8_2d, plain::read8_2d_ff_block,
              transposed::read8_2d_ff_block, &world.flat, turn);
    add_lanes("four_trilinear", loops.read4_3d, plain::read4_3d_ff_block,
              transposed::read4_3d_ff_block, &world.deep, through);
  }

  void add_row_families() const {
    add_rows("general_path", linear_repeat, tiled_turn);
    add_rows("nearest_border", nearest_border, shift);
    for (const sampler_mode sampler : {linear_edge, linear_border}) {
      const std::string mode = sampler.address == address_mode::clamp ? "border_" : "edge_";
      add_rows(mode + "forward", sampler, shift);
      add_rows(mode + "backward", sampler, flip);
      add_rows(mode + "step_two", sampler, halve);
      add_rows(mode + "diagonal", sampler, shear);
      add_rows(mode + "constant", sampler, still);
      // The y step is 0, so a run blends the same two rows throughout: run 0, at y = 1.365, uses
      // rows 0 and 1.
      add_rows(mode + "row_pair", sampler, zoom);
      add_rows(mode + "general_loop", sampler, turn);
    }
    add("store/row", [*this](int row) {
      if (is_plain()) {
        device[plain::write_array_2d_fi](&world.flat, 0, row, run_length, world.pixels);
      } else {
        device[transposed::write_array_2d_fi](&world.flat, 0, row, run_length, world.channel(0),
                                              world.channel(1), world.channel(2), world.channel(3));
      }
    });
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  for (const host::build build : host::all_builds) {
    // Has to come before registration: calling a build's functions on a processor without its
    // instructions would end the whole program.
    if (!host::runs_here(build)) continue;
    // Done once for each build and with this layout, since the single-pixel slots stand only in
    // the transposed tables.
    suite{build, colour_layout::transposed}.add_pixel_families();
    for (const colour_layout layout : {colour_layout::plain, colour_layout::transposed}) {
      suite{build, layout}.add_lane_families();
      suite{build, layout}.add_row_families();
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
