/*
 * Checks that a manual-reset event holds its signal until it is reset, whatever its initial state,
 * and that one Set releases several waiting threads.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/manual_reset_event.h"

namespace {

TEST(ThreadingManualResetEvent, StaysSignalledUntilReset)
{
    for (const bool initiallySet : { false, true }) {
        ManualResetEvent event(initiallySet);
        EXPECT_EQ(event.IsSet(), initiallySet);
        EXPECT_EQ(event.Wait(0), initiallySet);
        event.Set();
        EXPECT_TRUE(event.IsSet());
        EXPECT_TRUE(event.Wait(0));
        EXPECT_TRUE(event.Wait(0)); // a wait does not consume the signal
        event.Reset();
        EXPECT_FALSE(event.IsSet());
        EXPECT_FALSE(event.Wait(0));
        EXPECT_FALSE(event.Wait(1));
    }
}

TEST(ThreadingManualResetEvent, SetWakesEveryWaiter)
{
    ManualResetEvent event;
    std::vector<std::thread> waiters;
    std::vector<char> woke(3, 0);
    // Each thread writes its own char element, so the writes need no lock; vector<bool> would pack
    // the flags into shared bytes.
    for (std::size_t i = 0; i < woke.size(); ++i)
        waiters.emplace_back([&, i] { woke[i] = event.Wait(-1); });
    // A thread that reaches Wait after this call still returns, as the signal stays set.
    event.Set();
    for (std::thread &t : waiters)
        t.join();
    EXPECT_EQ(woke, (std::vector<char> { 1, 1, 1 }));
    EXPECT_TRUE(event.IsSet());
}

} // namespace
