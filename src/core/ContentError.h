#pragma once
// A shipped content file is malformed. Content ships with the game, so this is a build fault: the
// message names the file and the entry, and start-up stops with it.
#include <stdexcept>
#include <string>

namespace core {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace core
