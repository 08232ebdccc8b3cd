// rotate FILE: turns a generated image by 30 degrees, a row at a time, and writes it as a PGM file.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

#include "host/host.h"

namespace {

using namespace zarnet;
using texels = std::vector<std::uint8_t>;

// The turned square spans 360 * (cos 30 + sin 30), about 492 pixels, so it fits in 512. The target
// side must also stay a multiple of four, because runs are written in whole groups.
constexpr int source_side = 360, target_side = 512;
constexpr float angle = std::numbers::pi_v<float> / 6;

// A chequerboard, with rings in the middle.
texels test_image() {
  texels image;
  for (int y = -source_side / 2; y < source_side / 2; ++y) {
    for (int x = -source_side / 2; x < source_side / 2; ++x) {
      const double radius = std::hypot(x, y);
      // Adding source_side keeps both dividends positive. Otherwise -1 / 30 and 0 / 30 would both
      // give 0, and the squares that meet at the axes would merge.
      const bool light = ((x + source_side) / 30 + (y + source_side) / 30) % 2 == 0;
      image.push_back(std::uint8_t(radius < 110 ? 150 + 100 * std::cos(radius / 3)
                                   : light      ? 230
                                                : 90));
    }
  }
  return image;
}

void rotate(const host::device& device, const image_descriptor& source,
            const image_descriptor& target) {
  constexpr sampler_mode sampler = {.address = address_mode::clamp, .filter = filter_mode::linear};
  const auto read_run = device[plain::read_array_2d_ff_block[sampler]];
  const auto write_run = device[plain::write_array_2d_fi];

  // Where one pixel to the right, and one down, in the target lead in the source.
  const f32x4 right = {std::cos(angle), std::sin(angle)},
              down = {-std::sin(angle), std::cos(angle)};
  // Makes the middle of the target, 255.5 steps along each axis from its first pixel, land on the
  // source's middle at (180, 180). The first pixel lands near (86.5, -169), outside the source,
  // and reads as the border.
  const f32x4 first_pixel = source.size / 2 - (right + down) * (target_side - 1.f) / 2;

  f32x4 row[target_side];
  for (int y = 0; y < target_side; ++y) {
    // Each row's origin is computed afresh from y, so rounding errors do not build up down the
    // image.
    read_run(&source, 0, target_side, row, first_pixel + down * float(y), right);
    write_run(&target, 0, y, target_side, row);
  }
}

// The header takes its size from target_side, so the image must hold exactly that many texels
// squared, without padding.
bool write_pgm(const char* path, const texels& image) {
  std::ofstream file(path, std::ios::binary);
  file << "P5\n" << target_side << ' ' << target_side << "\n255\n";
  file.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
  // Closing flushes the buffer, so a write that fails only at this point still shows in good().
  file.close();
  return file.good();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: rotate FILE\n", stderr);
    return 2;
  }
  const host::build build = host::best_build();
  texels source = test_image(), target(std::size_t{target_side} * target_side);
  rotate(host::device(build), host::describe(source.data(), {source_side, source_side}),
         host::describe(target.data(), {target_side, target_side}));
  if (!write_pgm(argv[1], target)) {
    std::perror(argv[1]);
    return 1;
  }
  std::printf("table: __FunctionTable_%s\nimage: %s\n", host::name_of(build), argv[1]);
}
