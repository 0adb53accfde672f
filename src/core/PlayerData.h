#pragma once
// What a part's validity test is given. Nothing yet: no part looks at the player.

namespace core {

struct PlayerData {};

}  // namespace core
