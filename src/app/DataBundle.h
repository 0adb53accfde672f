#pragma once
// Data handed to a screen when it is shown or hidden.
#include <any>
#include <string>
#include <unordered_map>

namespace UIScreenManager {

struct DataBundle {
    std::unordered_map<std::string, std::any> hashtable;
};

}  // namespace UIScreenManager
