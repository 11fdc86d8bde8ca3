#include "objectmodel/support/InvokeCallback.h"
#include "objectmodel/support/PropertyNames.h"
#include "objectmodel/support/Texts.h"
#include "objectmodel/support/Validators.h"
#include "quorvel/PropertyIDs.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Quorvel;

TEST(Validators, GiveTheCodeOfTheFault)
{
    const Array values{2, "2", 2.5, -1, 3e9, INFINITY, NAN};
    const std::pair<void (*)(const Variant&), std::vector<int>> rows[] = {
        {[](const Variant& value) { toFiniteNumber(value); }, {0, 0, 0, 0, 0, 19, 19}},
        {[](const Variant& value) { toNumber(value, true); }, {0, 47, 0, 41, 0, 19, 19}},
        {[](const Variant& value) { toNumberInRange(value, -1, 2); }, {0, 47, 41, 0, 41, 19, 19}},
        {[](const Variant& value) { toInteger(value); }, {0, 47, 41, 0, 41, 19, 41}},
        {[](const Variant& value) { toIntegerInRange(value, 0, 2); }, {0, 47, 41, 41, 41, 19, 41}},
        {[](const Variant& value) { toUnsignedInteger(value); }, {0, 47, 41, 41, 0, 19, 41}},
    };
    for (const auto& row : rows) {
        std::vector<int> codes;
        for (const Variant& value : values)
            codes.push_back(guarded(nullptr, [&] { row.first(value); }));
        EXPECT_EQ(codes, row.second);
    }
}

TEST(Texts, FindAndRemoveMnemonics)
{
    const std::tuple<const char*, const char*, const char*> rows[] = {{"&Save", "S", "Save"},
        {"a && &b &c", "b", "a & b c"}, {"&&&x", "x", "&x"}, {"Open (&O)", "O", "Open (O)"},
        {"a&&b&", "", "a&b"}};
    for (const auto& [text, mnemonic, shown] : rows) {
        EXPECT_EQ(getMnemonic(text).encode(), mnemonic);
        EXPECT_EQ(removeMnemonicMarkers(text).encode(), shown);
    }
}

TEST(Texts, Split)
{
    const std::pair<const char*, const char*> rows[] = {{"dialog", "dialog|"}, {"dialog{a} ", "dialog|{a}"},
        {"palette\n {a}", "palette|{a}"}, {"{a}", "{a}|"}};
    for (const auto& [specification, parts] : rows) {
        const auto [type, rest] = splitTypeSpec(specification);
        EXPECT_EQ((type + "|" + rest).encode(), parts);
    }

    String text = "Arial-Bold:12";
    EXPECT_EQ(splitAtAnyOf(text, ":-").encode(), "Arial");
    EXPECT_EQ(splitAtAnyOf(text, "/").encode(), "-Bold:12");
    EXPECT_EQ(text.encode(), "-Bold:12");

    EXPECT_TRUE(commaListContains("a,bc", "bc"));
    EXPECT_FALSE(commaListContains("a,bc", "b"));
    EXPECT_FALSE(commaListContains("a,bc", "a,bc"));
}

TEST(PropertyNames, AreFoundByID)
{
    EXPECT_EQ(getPropertyConstantName(kQvProperty_Bounds).encode(), "kQvProperty_Bounds");
    EXPECT_TRUE(getPropertyConstantName(0).isEmpty());
}

TEST(InvokeCallback, FailsWithoutAHostFunction)
{
    setInvokeScriptObjMethod(nullptr, nullptr);
    Variant result;
    Error error;
    EXPECT_EQ(invokeScriptObjMethod({}, "layout", {}, result, &error), kQvError_CannotInvoke);
    EXPECT_TRUE(error.getFullText().endsWith("layout"));
}
