/*
 * Variants are converted between numbers and text by the rules of JavaScript, and arrays are
 * pushed to cycles, great depth and extreme lengths. The conversions are driven by tables, while
 * the structural tests also watch that memory returns to its earlier level.
 */
#include "ztcore/objects/LiveArray.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

using namespace ZtCore;

TEST(Variant, WritesNumbersAsScriptsDo)
{
    // Decimal notation reaches from 1e-6 up to below 1e21; outside that range an exponent appears.
    const std::pair<double, const char*> rows[] = {{-0.0, "0"}, {100, "100"}, {-12.5, "-12.5"},
        {0.1 + 0.2, "0.30000000000000004"}, {1e-6, "0.000001"}, {1.5e-7, "1.5e-7"},
        {1e20, "100000000000000000000"}, {1e21, "1e+21"}, {-INFINITY, "-Infinity"}, {NAN, "NaN"}};
    for (const auto& [number, text] : rows)
        EXPECT_EQ(Variant(number).toString().encode(), text);
}

TEST(Variant, ReadsNumbersAsScriptsDo)
{
    const std::pair<Variant, double> rows[] = {{"", 0}, {" 12\n", 12}, {"-.5e1", -5}, {"0xfF", 255},
        {"1e999", INFINITY}, {"-Infinity", -INFINITY}, {nullptr, 0}, {true, 1}, {Array{7}, 7}};
    for (const auto& [value, number] : rows)
        EXPECT_EQ(value.getDouble(), number) << value.toString().encode();
    // The first entry is an empty Variant, which reads as NaN, whereas nullptr above reads as 0.
    for (const Variant& value : Array{{}, "12px", "1e", "inf", "0x", "-0x1", makeRef<LiveObject>()})
        EXPECT_TRUE(std::isnan(value.getDouble())) << value.toString().encode();

    EXPECT_EQ(Variant(1e30).getInteger(), INT_MAX);
    // 3e9 lies between INT_MAX, 2147483647, and UINT_MAX, 4294967295, so it is an integer only in
    // the unsigned sense.
    EXPECT_FALSE(Variant(3e9).isInteger());
    EXPECT_TRUE(Variant(3e9).isUInteger());
    EXPECT_FALSE(Variant(-1).isUInteger());
    EXPECT_EQ(Variant(NAN).validate(0, 1), kErrOutOfRange);
}

TEST(Variant, CanBeAssignedAValueThatItOwns)
{
    Variant value = Array{"inner", 2};
    // The new value lives in the array that the assignment releases, so it must be taken over
    // before the old content goes.
    value = (*value.getArray())[0];
    EXPECT_TRUE(value == "inner");
}

TEST(Variant, SurvivesCyclesAndGreatDepth)
{
    const auto cycle = makeRef<LiveArray>("List", Array{1});
    cycle->putByIndex(1, cycle);
    cycle->putByIndex(2, Array{cycle, 2});
    // The list inside itself writes nothing: the parts are "1", "" and ",2", joined by commas.
    EXPECT_EQ(cycle->toString().encode(), "1,,,2");
    // The list holds a reference to itself, so it would stay alive if the cycle weren't broken by
    // hand.
    cycle->clearReferences();

    const auto nest = [](int depth) {
        Variant value = 1;
        for (int level = 0; level < depth; ++level)
            value = Array{value};
        return value;
    };
    const std::size_t bytesBefore = Heap::getBytesInUse();
    EXPECT_TRUE(nest(20) == nest(20));
    EXPECT_FALSE(nest(20) == nest(21));
    // Comparing, writing and freeing 100,000 levels must not exhaust the stack; the text comes out
    // empty instead.
    EXPECT_FALSE(nest(100'000) == nest(100'001));
    EXPECT_TRUE(nest(100'000).toString().isEmpty());
    EXPECT_EQ(Heap::getBytesInUse(), bytesBefore);
}

TEST(Array, RefusesToGrowWithoutBound)
{
    Array array;
    EXPECT_EQ(array.set(UINT_MAX - 1, 1), kErrOutOfRange);
    EXPECT_EQ(array.setLength(UINT_MAX), kErrOutOfRange);
    // Two leading gaps and no more show that the refused calls left the array empty.
    EXPECT_EQ(array.set(2, 1), kErrOK);
    EXPECT_EQ(array.toString().encode(), ",,1");
}
