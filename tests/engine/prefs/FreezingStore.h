#pragma once

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::test {

// A store whose process dies on cue. The running game reads and writes its live values; the
// committed values are what the next run would read: a write outside a group commits at once, a
// group at its outermost end. After FreezeAfter(n) the process is taken as killed right after
// its nth write from then on: nothing later (writes or the end of an open group) is committed.
class FreezingStore final : public PreferenceStore {
public:
    void FreezeAfter(int i_Writes) {
        m_WritesLeft = i_Writes;
        m_Frozen = i_Writes == 0;
    }
    bool Frozen() const { return m_Frozen; }
    // Writes seen while not frozen.
    int Writes() const { return m_Writes; }

    // What the next run reads.
    MemoryPreferenceStore Committed() const {
        MemoryPreferenceStore copy;
        for (const std::string& key : m_Committed.Keys()) copy.Set(key, *m_Committed.Find(key));
        return copy;
    }

    std::optional<PreferenceValue> Find(std::string_view key) const override { return m_Live.Find(key); }
    bool HasKey(std::string_view key) const override { return m_Live.HasKey(key); }
    std::vector<std::string> Keys() const override { return m_Live.Keys(); }
    bool DeleteKey(std::string_view key) override {
        m_Live.DeleteKey(key);
        Commit([key = std::string(key)](MemoryPreferenceStore& i_Store) { i_Store.DeleteKey(key); });
        return true;
    }
    bool DeleteAll() override {
        m_Live.DeleteAll();
        Commit([](MemoryPreferenceStore& i_Store) { i_Store.DeleteAll(); });
        return true;
    }
    // A frozen store saves nothing more, as a full disk would.
    bool SavesEverything() const override { return !m_Frozen; }
    void BeginGroup() override { ++m_Depth; }
    bool EndGroup() override {
        if (m_Depth == 0 || --m_Depth > 0) return true;
        if (!m_Frozen) {
            for (const auto& step : m_Staged) step(m_Committed);
        }
        m_Staged.clear();
        return true;
    }

protected:
    bool Write(std::string_view key, const PreferenceValue& value) override {
        m_Live.Set(key, value);
        Commit([key = std::string(key), value](MemoryPreferenceStore& i_Store) { i_Store.Set(key, value); });
        return true;
    }

private:
    void Commit(std::function<void(MemoryPreferenceStore&)> i_Step) {
        if (m_Frozen) return;
        ++m_Writes;
        if (m_Depth > 0) {
            m_Staged.push_back(std::move(i_Step));
        } else {
            i_Step(m_Committed);
        }
        if (m_WritesLeft > 0 && --m_WritesLeft == 0) m_Frozen = true;
    }

    MemoryPreferenceStore m_Live;
    MemoryPreferenceStore m_Committed;
    std::vector<std::function<void(MemoryPreferenceStore&)>> m_Staged;
    int m_Depth = 0;
    int m_Writes = 0;
    int m_WritesLeft = -1;
    bool m_Frozen = false;
};

}  // namespace engine::test
