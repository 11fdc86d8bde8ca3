#include "qelui/events/Callback.h"

#include <gtest/gtest.h>
#include <string>

using namespace qelui;
using namespace qelui::ui;

namespace {

using Function = CallbackFunction<bool()>;

struct Client : CallbackOwner {
    Callback<bool()> called{*this};
};

/// A function that notes its name and answers.
struct Step {
    std::string& log;
    char name;
    bool answer = false;

    bool operator()() const
    {
        log += name;
        return answer;
    }
    /// As clients of nodes give it: a lambda that holds one pointer.
    Function Inside() const
    {
        return [this] { return (*this)(); };
    }
    Function OnHeap() const
    {
        return [step = *this, padding = std::string(32, ' ')] { return step(); };
    }
};

class CallbackTest : public testing::Test {
protected:
    std::string log;
    const boost::intrusive_ptr<Client> client = MakeRef<Client>();
    Callback<bool()>& called = client->called;
};

} // namespace

TEST_F(CallbackTest, OnlyAPointerThatCopiesAsBytesIsKeptInside)
{
    const Step step{log, 'a'};
    EXPECT_TRUE(step.Inside().IsInside());
    EXPECT_FALSE(step.OnHeap().IsInside());
    EXPECT_FALSE(Function([&step, this] { return step() && log.empty(); }).IsInside());
    EXPECT_FALSE(Function(boost::function<bool()>()));
}

TEST_F(CallbackTest, FunctionsRunInTheOrderAddedUntilOneAnswersTrue)
{
    const Step a{log, 'a'}, b{log, 'b'}, c{log, 'c', true}, d{log, 'd'};
    // The first function on the heap leaves no room inside for those that come after it.
    called.Add(a.OnHeap());
    called.Add(b.Inside());
    called.Add(c.Inside());
    called.Add(d.Inside());
    EXPECT_TRUE(called());
    called.Set(b.Inside());
    called.Add(a.OnHeap());
    called.Add(d.Inside());
    EXPECT_FALSE(called());
    EXPECT_EQ(log, "abcbad");
}

TEST_F(CallbackTest, CopiesOfAFunctionLiveApart)
{
    const Step a{log, 'a'}, b{log, 'b'};
    Function first = a.OnHeap();
    Function second = b.Inside();
    {
        const Function copy = first;
        first = second;
        second = std::move(first);
        called.Add(copy);
    }
    called.Add(second);
    called();
    EXPECT_EQ(log, "ab");
}

TEST_F(CallbackTest, AFunctionKeptInsideThatReplacesItselfEndsTheRun)
{
    const Step later{log, 'l'}, never{log, 'n'};
    const struct Replacing {
        Callback<bool()>& called;
        const Step& later;
        bool operator()() const
        {
            called.Set(later.Inside());
            called.Add(later.OnHeap());
            return false;
        }
    } replacing{called, later};
    called.Add([&replacing] { return replacing(); });
    called.Add(never.OnHeap());
    called();
    EXPECT_EQ(log, "");
    called();
    EXPECT_EQ(log, "ll");
}
