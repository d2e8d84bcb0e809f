/*
 * Keeps one program-wide choice of app-events service, where a null pointer selects the file
 * object.
 */
#include "platform/analytics/AppEventsBackEnd.h"

#include "platform/analytics/AppEventsFile.h"

namespace platform {
namespace {

// Returns the pointer by reference so that SetCurrent can assign through it.
AppEventsBackEnd*& Installed() {
    static AppEventsBackEnd* installed = nullptr;
    return installed;
}

}  // namespace

AppEventsBackEnd& AppEventsBackEnd::Current() {
    static AppEventsFile standIn;
    return Installed() ? *Installed() : standIn;
}

void AppEventsBackEnd::SetCurrent(AppEventsBackEnd* backEnd) { Installed() = backEnd; }

}  // namespace platform
