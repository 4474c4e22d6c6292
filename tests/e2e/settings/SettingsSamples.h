#pragma once

#include "Platform/Foundation/UserDefaults.h"

#include <string>
#include <vector>

namespace tolvo {

// One value of every kind, with the edges each kind has to keep, written by one process and
// read back by another.
struct SettingsSample {
    std::string key;
    DefaultsValue value;
};

std::vector<SettingsSample> settingsSamples();

// True when the stored value is the sample's, kind included (doubles compared bit for bit
// unless both are NaN).
bool sameStoredValue(const DefaultsValue& stored, const DefaultsValue& sample);

} // namespace tolvo
