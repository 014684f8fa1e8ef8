// Stored settings that count the writes of each key, for tests of what a level stores
// and how often.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/storage/settings_store.h"

namespace ft::testing {

class CountingSettings : public pf::MemorySettings {
public:
    void setInt(std::string_view key, int value) override {
        ++writes[std::string(key)];
        MemorySettings::setInt(key, value);
    }
    std::map<std::string, int> writes;
};

}  // namespace ft::testing
