#include "platform/ads/AdCallQueue.h"

#include <algorithm>

namespace platform {

void AdCallQueue::Schedule(double i_DueTime, std::function<void()> i_Call) {
    m_Entries.push_back({i_DueTime, m_NextSequence++, std::move(i_Call)});
}

void AdCallQueue::RunDue(double i_Now) {
    const auto notDue = std::stable_partition(m_Entries.begin(), m_Entries.end(),
                                              [&](const Entry& entry) { return entry.Due <= i_Now; });
    std::vector<Entry> due(std::make_move_iterator(m_Entries.begin()), std::make_move_iterator(notDue));
    m_Entries.erase(m_Entries.begin(), notDue);
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.Due != b.Due ? a.Due < b.Due : a.Sequence < b.Sequence;
    });
    for (Entry& entry : due) entry.Call();
}

}  // namespace platform
