#pragma once
// A provider of remote values: it adds its keys and defaults before the fetch and reads its keys
// after it.
#include "platform/sdk/RemoteConfig.h"

class IRemoteConfigBaseClass {
public:
    virtual ~IRemoteConfigBaseClass() = default;
    virtual void Before(platform::ConfigValues& defaults) = 0;
    virtual void After() = 0;
};
