#include "builtins/spares.h"

#include <gtest/gtest.h>

// Nothing else includes the header, so this also keeps it compiling.
TEST(Spares, HoldNothingAndAnswerZero)
{
    EXPECT_EQ(g_SpareArray1.GetCapacity(), 0);
    EXPECT_EQ(g_SpareArray6.GetCapacity(), 0);
    EXPECT_EQ(BuiltinStub8(1, 2) | BuiltinStub9(1, 2, 3) | BuiltinStub17(1) | BuiltinStub18(1), 0);
}
