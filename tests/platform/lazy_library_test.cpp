// Libraries loaded on first use: a function found by name, and a library
// that is not there found as missing, with the reason.
#include <gtest/gtest.h>

#include "platform/lazy_library.h"

namespace {

TEST(LazyLibrary, FindsFunctionsAndSaysWhyALibraryIsMissing) {
  platform::LazyLibrary maths("libm.so.6");
  double (*cosine)(double) = maths.Find<double(double)>("cos");
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(maths.Find<void()>("no_such_function_here"), nullptr);
  EXPECT_EQ(maths.LoadError(), "");

  platform::LazyLibrary missing("libvarlo-no-such-library.so.1");
  EXPECT_EQ(missing.Find<void()>("anything"), nullptr);
  EXPECT_NE(missing.LoadError().find("libvarlo-no-such-library.so.1"), std::string::npos) << missing.LoadError();
}

}  // namespace
