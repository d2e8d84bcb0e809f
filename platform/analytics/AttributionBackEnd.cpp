/*
 * Keeps one program-wide choice of attribution service, where a null pointer selects the file
 * object.
 */
#include "platform/analytics/AttributionBackEnd.h"

#include "platform/analytics/AttributionFile.h"

namespace platform {
namespace {

// Handing out the pointer by reference lets SetCurrent replace it.
AttributionBackEnd*& Installed() {
    static AttributionBackEnd* installed = nullptr;
    return installed;
}

}  // namespace

AttributionBackEnd& AttributionBackEnd::Current() {
    static AttributionFile standIn;
    return Installed() ? *Installed() : standIn;
}

void AttributionBackEnd::SetCurrent(AttributionBackEnd* backEnd) { Installed() = backEnd; }

}  // namespace platform
