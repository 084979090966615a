#include "platform/manual_reset_event.h"

#include <chrono>

ManualResetEvent::ManualResetEvent(bool initiallySet)
    : m_bSet(initiallySet)
{
}

void ManualResetEvent::Set()
{
    {
        std::lock_guard lock(m_mutex);
        m_bSet.store(true, std::memory_order_release);
    }
    m_cond.notify_all();
}

void ManualResetEvent::Reset()
{
    std::lock_guard lock(m_mutex);
    m_bSet.store(false, std::memory_order_release);
}

bool ManualResetEvent::Wait(int timeoutMs)
{
    if (IsSet())
        return true;
    std::unique_lock lock(m_mutex);
    const auto signalled = [this] { return m_bSet.load(std::memory_order_acquire); };
    if (timeoutMs < 0) {
        m_cond.wait(lock, signalled);
        return true;
    }
    return m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs), signalled);
}
