// A manual-reset event: stays signalled until reset, wakes every waiter.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

class ManualResetEvent
{
public:
    explicit ManualResetEvent(bool initiallySet = false);
    ManualResetEvent(const ManualResetEvent &) = delete;
    ManualResetEvent &operator=(const ManualResetEvent &) = delete;

    void Set();
    void Reset();

    // Waits until the event is signalled or timeoutMs milliseconds have passed (a negative
    // timeout waits for ever). Returns true when the event is signalled.
    bool Wait(int timeoutMs);

    // A zero-timeout wait that takes no lock, cheap enough to poll in tight loops.
    bool IsSet() const { return m_bSet.load(std::memory_order_acquire); }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::atomic<bool> m_bSet;
};
