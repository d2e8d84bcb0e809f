#include "platform/ads/AdCallQueue.h"

#include <algorithm>
#include <cstddef>

namespace platform {

void AdCallQueue::Schedule(double i_DueTime, std::function<void()> i_Call) {
    m_Entries.push_back({i_DueTime, m_NextSequence++, std::move(i_Call)});
}

void AdCallQueue::RunDue(double i_Now) {
    // Runs every frame: most of the time nothing is due.
    const auto isDue = [i_Now](const Entry& entry) { return entry.Due <= i_Now; };
    if (std::none_of(m_Entries.begin(), m_Entries.end(), isDue)) return;
    // A call that runs the queue again finds its own list to fill.
    std::vector<Entry> due;
    due.swap(m_Due);
    std::size_t kept = 0;
    for (Entry& entry : m_Entries) {
        if (isDue(entry)) {
            due.push_back(std::move(entry));
        } else {
            if (&m_Entries[kept] != &entry) m_Entries[kept] = std::move(entry);
            ++kept;
        }
    }
    m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(kept), m_Entries.end());
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.Due != b.Due ? a.Due < b.Due : a.Sequence < b.Sequence;
    });
    for (Entry& entry : due) entry.Call();
    due.clear();
    if (m_Due.capacity() < due.capacity()) m_Due.swap(due);
}

}  // namespace platform
