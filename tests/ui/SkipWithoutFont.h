// Text tests skip (rather than fail) on a machine without any sans font installed.
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/FontFace.h"

#define SKIP_WITHOUT_FONT()                      \
  if (!eng::FindUiFontFace()) {                  \
    GTEST_SKIP() << "no sans font is installed"; \
  }                                              \
  static_assert(true)
