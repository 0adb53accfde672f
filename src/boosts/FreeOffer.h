#pragma once
// The free double-speed boost and the free time travel come back after a long wait. Each keeps the
// moment it is due again as UTC text in the "U" pattern under its key. The comparison is in UTC,
// so a change of time zone does not move it.
#include <string>

namespace boosts {

class FreeOffer {
public:
    // True when the UTC clock is past the moment stored under `key`. A stored text that cannot be
    // read counts as due (and is logged): a broken date must not lock the player out for good.
    static bool IsDue(const char* key);
    // Stores UTC now plus FREE_POWER_TIME_DURATION_SECONDS under `key`.
    static void Renew(const char* key);
};

}  // namespace boosts
