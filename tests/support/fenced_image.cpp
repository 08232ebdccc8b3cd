/*
 * Reserves one inaccessible mapping and opens just the pages that hold image rows. The constructor
 * lays out the pitches, has the host describe the image inside the mapping, unlocks the rows and
 * then fills them through at(). The destructor unmaps the whole range at once.
 */
#include "tests/support/fenced_image.h"

#include <sys/mman.h>

#include <new>
#include <random>

namespace zarnet::test {

constexpr std::size_t page = 4096;

template <class Source>
void fenced_image::fill(Source next_byte) {
  for (int k = 0; k < extent(2); ++k) {
    for (int j = 0; j < extent(1); ++j) {
      for (int i = 0; i < extent(0); ++i) at(i, j, k) = std::uint8_t(next_byte());
    }
  }
}

fenced_image::fenced_image(host::geometry size, fence side) {
  const std::size_t row_room = (size.width + page - 1) / page * page;
  size.row_pitch = row_room + page;
  // One spare row per slice and two spare slices stay closed. For 21 x 2 x 1 the row pitch is
  // 8192, the slice pitch 24576 and the mapping 73728 bytes.
  size.slice_pitch = size.row_pitch * (size.height + 1);
  mapping_size_ = size.slice_pitch * (size.depth + 2);
  void* mapping = mmap(nullptr, mapping_size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  mapping_ = static_cast<std::uint8_t*>(mapping);

  // A right fence pushes the row to the end of its pages: width 21 starts at byte 4075.
  const std::size_t indent = side == fence::right ? row_room - size.width : 0;
  descriptor = host::describe(mapping_ + size.slice_pitch + indent, size, blocks);
  for (int k = 0; k < size.depth; ++k) {
    for (int j = 0; j < size.height; ++j) {
      // Taking the indent off again gives the page boundary that mprotect requires.
      mprotect(&at(0, j, k) - indent, row_room, PROT_READ | PROT_WRITE);
    }
  }
  fill([noise = std::minstd_rand()]() mutable { return 1 + noise() % 255; });
}

fenced_image::fenced_image(host::geometry size, std::initializer_list<std::uint8_t> bytes)
    : fenced_image(size) {
  std::size_t next = 0;
  fill([&] { return std::data(bytes)[next++ % bytes.size()]; });
}

fenced_image::~fenced_image() { munmap(mapping_, mapping_size_); }

std::uint8_t& fenced_image::at(int i, int j, int k) const {
  const std::uint64_t offset = i + j * descriptor.row_pitch + k * descriptor.slice_pitch;
  // NOLINTNEXTLINE(performance-no-int-to-ptr): in 32 bits, a pointer sum reaches only 2 GiB.
  return *reinterpret_cast<std::uint8_t*>(reinterpret_cast<std::uintptr_t>(descriptor.data) +
                                          offset);
}

std::list<fenced_image> fenced_images(std::initializer_list<host::geometry> sizes) {
  // A list builds its elements in place, which this type needs because it can be neither copied
  // nor moved.
  std::list<fenced_image> images;
  for (const host::geometry& size : sizes) {
    images.emplace_back(size, fence::left);
    images.emplace_back(size, fence::right);
  }
  return images;
}

}  // namespace zarnet::test
