#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lists a record's field names in order, by walking its Visit.
class FieldNameCollector {
public:
    template <class T>
    static std::vector<std::string> Of(T& record) {
        FieldNameCollector collector;
        record.Visit(collector);
        return std::move(collector.m_Names);
    }

    template <class T>
    void operator()(std::string_view name, T&) {
        m_Names.emplace_back(name);
    }

private:
    std::vector<std::string> m_Names;
};

}  // namespace engine
