// The other tests prove safety by not crashing, which means nothing unless the fences work.
#include "tests/support/common.h"
#include "tests/support/fenced_image.h"

namespace zarnet::test {
namespace {

void touch(const fenced_image& image, int i, int j, int k) {
  forbid_core_dump();
  *static_cast<volatile std::uint8_t*>(&image.at(i, j, k));
}

TEST(fence, faults_one_step_beyond_every_face) {
  const fenced_image left({5, 3, 2}, fence::left), right({5, 3, 2}, fence::right);
  EXPECT_DEATH(touch(left, -1, 1, 1), "");
  EXPECT_DEATH(touch(right, 5, 1, 0), "");
  EXPECT_DEATH(touch(right, 0, -1, 1), "");
  EXPECT_DEATH(touch(right, 0, 3, 0), "");
  EXPECT_DEATH(touch(right, 0, 0, -1), "");
  EXPECT_DEATH(touch(right, 0, 0, 2), "");
}

}  // namespace
}  // namespace zarnet::test
