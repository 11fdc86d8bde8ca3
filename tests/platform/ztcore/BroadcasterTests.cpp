/*
 * Checks that a broadcast withstands listeners that come, go or destroy the broadcaster while it
 * runs. Each Recorder adds its letter to a shared string and then runs a one-time action, and
 * broadcast() returns the letters heard and clears them.
 */
#include "ztcore/base/Broadcaster.h"

#include <functional>
#include <gtest/gtest.h>

using namespace ZtCore;

namespace {

class Broadcasting : public testing::Test {
protected:
    struct Recorder : Listener {
        bool notify(Message&) override
        {
            *heard += name;
            // Emptying the action first keeps a nested broadcast from running it again. The local
            // copy also keeps the function alive when it destroys this very recorder, so no member
            // may be touched after the call.
            if (const auto once = std::exchange(action, {}))
                once();
            return false;
        }

        char name;
        std::string* heard;
        std::function<void()> action;
    };

    std::unique_ptr<Recorder> listen(char name)
    {
        auto recorder = std::make_unique<Recorder>();
        recorder->name = name;
        recorder->heard = &mHeard;
        mBroadcaster->addListener(*recorder);
        return recorder;
    }

    std::string broadcast()
    {
        mBroadcaster->broadcast(1);
        return std::exchange(mHeard, {});
    }

    std::unique_ptr<Broadcaster> mBroadcaster = std::make_unique<Broadcaster>();
    std::string mHeard;
};

} // namespace

TEST_F(Broadcasting, ListenersMayComeAndGoDuringABroadcast)
{
    auto a = listen('a'), b = listen('b'), c = listen('c');
    mBroadcaster->addListener(*c);
    std::unique_ptr<Recorder> d;
    a->action = [&] {
        a.reset();
        b.reset();
        d = listen('d');
    };
    // The second registration of c has no effect, b is gone before its turn, and d has to wait for
    // the next broadcast.
    EXPECT_EQ(broadcast(), "ac");
    EXPECT_EQ(broadcast(), "cd");
}

TEST_F(Broadcasting, TheBroadcasterMayGoDuringNestedBroadcasts)
{
    const auto a = listen('a'), b = listen('b'), c = listen('c');
    a->action = [&] { mBroadcaster->broadcast(2); };
    b->action = [&] { mBroadcaster.reset(); };
    // The outer broadcast reaches a, whose nested one reaches a and b. Then the broadcaster is
    // gone, and neither round goes on to c.
    EXPECT_EQ(broadcast(), "aab");
}
