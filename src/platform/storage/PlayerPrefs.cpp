/*
 * Holds the installed store as a bare pointer, which must stay valid until replaced; the fallback
 * store is created on first use.
 */
#include "platform/storage/PlayerPrefs.h"

namespace platform {
namespace {

IKeyValueStore* g_installed = nullptr;

MemoryKeyValueStore& FallbackStore() {
    static MemoryKeyValueStore store;
    return store;
}

}  // namespace

void PlayerPrefs::Install(IKeyValueStore* store) {
    g_installed = store;
}

IKeyValueStore& PlayerPrefs::Installed() {
    return g_installed ? *g_installed : FallbackStore();
}

}  // namespace platform
