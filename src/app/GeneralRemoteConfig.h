#pragma once
// The production record under "earning_data".
#include "app/IRemoteConfigBaseClass.h"

class GeneralRemoteConfig : public IRemoteConfigBaseClass {
public:
    void Before(platform::ConfigValues& defaults) override;
    // Installs the fetched record into Constants.GAMEUPDATE_DATA; text that is not a valid record
    // leaves the shipped values in force.
    void After() override;
};
