// One set of stubs serves all six tables.
#include "frame/stubs.h"

#define ZARNET_DEFINE_STUB(reason) \
  void zarnet::stub::reason() { __builtin_trap(); }
ZARNET_FOR_EACH_STUB(ZARNET_DEFINE_STUB)
