#pragma once

#include "engine/assets/AssetReport.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace CopperleafSDK::Extentions {

// A dictionary that an asset stores as two parallel lists, keyData and valueData. Entries
// enumerate in the order their keys were first added.
template <class TKey, class TValue>
class SerializedDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    SerializedDictionary() = default;

    // The value of the key, added with its default value when absent.
    TValue& operator[](const TKey& i_Key) {
        const auto found = m_Index.find(i_Key);
        if (found != m_Index.end()) return m_Entries[found->second].second;
        m_Index.emplace(i_Key, m_Entries.size());
        m_Entries.emplace_back(i_Key, TValue{});
        return m_Entries.back().second;
    }

    TValue* Find(const TKey& i_Key) {
        const auto found = m_Index.find(i_Key);
        return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
    }
    const TValue* Find(const TKey& i_Key) const {
        const auto found = m_Index.find(i_Key);
        return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
    }
    bool ContainsKey(const TKey& i_Key) const { return m_Index.count(i_Key) > 0; }
    bool TryGetValue(const TKey& i_Key, TValue& o_Value) const {
        const TValue* value = Find(i_Key);
        if (value) o_Value = *value;
        return value != nullptr;
    }

    bool Remove(const TKey& i_Key) {
        const auto found = m_Index.find(i_Key);
        if (found == m_Index.end()) return false;
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(found->second));
        m_Index.clear();
        for (std::size_t i = 0; i < m_Entries.size(); ++i) m_Index.emplace(m_Entries[i].first, i);
        return true;
    }

    void Clear() {
        m_Entries.clear();
        m_Index.clear();
    }

    std::size_t Count() const { return m_Entries.size(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    // Before storing: the two lists become the entries, in enumeration order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const Entry& entry : m_Entries) {
            keyData.push_back(entry.first);
            valueData.push_back(entry.second);
        }
    }

    // After loading: the entries become the two lists, a repeated key keeping its later value.
    // Lists of different lengths cannot be paired up safely, so the dictionary is then refused:
    // it stays empty and the error names `i_Source`, the asset and field the lists came from.
    bool OnAfterDeserialize(std::string_view i_Source) {
        Clear();
        if (keyData.size() != valueData.size()) {
            engine::AssetReport::Error("{}: {} keys but {} values; the dictionary is refused and left empty",
                                       i_Source, keyData.size(), valueData.size());
            return false;
        }
        for (std::size_t i = 0; i < keyData.size(); ++i) (*this)[keyData[i]] = valueData[i];
        return true;
    }

    template <class V>
    void Visit(V& v) {
        v("keyData", keyData);
        v("valueData", valueData);
    }

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<TKey, std::size_t> m_Index;
};

}  // namespace CopperleafSDK::Extentions
