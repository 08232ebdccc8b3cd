// instruction_probe NAME: runs one instruction of an extension, and says whether the processor
// trapped on it. A model of an old processor proves a build's instruction set only if it traps on
// the first extension that the build may not use.
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

void trapped(int) {
  static constexpr char message[] = "trapped\n";
  (void)!write(STDOUT_FILENO, message, sizeof message - 1);
  _exit(0);
}

void run(const char* extension) {
  if (std::strcmp(extension, "sse3") == 0) asm volatile("haddps %%xmm0, %%xmm0" ::: "xmm0");
  if (std::strcmp(extension, "sse4.2") == 0) asm volatile("pcmpgtq %%xmm0, %%xmm0" ::: "xmm0");
  if (std::strcmp(extension, "avx2") == 0) asm volatile("vpaddd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::signal(SIGILL, trapped);
  run(argv[1]);
  std::puts("ran");
  return 1;
}
