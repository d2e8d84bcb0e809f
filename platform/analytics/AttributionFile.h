#pragma once

#include "platform/analytics/AttributionBackEnd.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

// The attribution stand-in: each start is a line of analytics/attribution.jsonl with the
// configuration it was given.
class AttributionFile : public AttributionBackEnd {
public:
    static constexpr const char* k_FileName = "attribution.jsonl";

    AttributionFile();

    void Start(const AttributionConfig& config) override;

private:
    JsonLinesFile m_File;
};

}  // namespace platform
