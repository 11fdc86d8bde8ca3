#include "objectmodel/values/Bounds.h"
#include "objectmodel/values/Dimension.h"

#include <climits>
#include <gtest/gtest.h>

using namespace Quorvel;

TEST(Bounds, HoldsTheExtentUntilItsStartIsSet)
{
    Bounds bounds;
    EXPECT_TRUE(bounds.read("width").isUndefined());
    bounds.putByName("width", 100);
    EXPECT_TRUE(bounds.read("left").isUndefined());
    EXPECT_TRUE(bounds.read("right") == 100);
    bounds.putByName("left", 10);
    EXPECT_TRUE(bounds.read("right") == 110);
    EXPECT_TRUE(bounds.read("width") == 100);
    EXPECT_FALSE(bounds.isDefined());
}

TEST(Bounds, RoundsNativeRectanglesAndTruncatesThoseOfScripts)
{
    const Rect rect{2.5, 2.4, -2.7, 1e30};
    EXPECT_EQ(Bounds(rect).getRect(), (Rect{3, 2, -2, INT_MAX}));
    EXPECT_EQ(Bounds(Variant(rect)).getRect(), (Rect{2, 2, -2, INT_MAX}));
    EXPECT_EQ(Bounds(INT_MIN, INT_MAX, INT_MAX, INT_MIN).getSize(), (Size{INT_MAX, INT_MIN}));
}

TEST(Dimension, IsEqualOnlyWithTheSameNumbersAndObjectID)
{
    const auto size = makeRef<Dimension>(1, 2);
    EXPECT_TRUE(Variant(size) == makeRef<Dimension>(1, 2));
    EXPECT_FALSE(Variant(size) == makeRef<Dimension>(1, 3));
    EXPECT_FALSE(Variant(size) == makeRef<Bounds>(1, 2, 0, 0));
    size->setObjectID(1);
    EXPECT_FALSE(Variant(size) == makeRef<Dimension>(1, 2));
}
