#pragma once
// What the browser's fetch answered, read the way the desktop client reads an HTTP answer: kept
// apart from the fetch itself (no browser calls here), so native tests check it too.
#include <cstddef>
#include <string>

#include "platform/sdk/RemoteConfig.h"

namespace platform::web {

// The document's members on HTTP 200; else a failure naming why (the status, a body over
// `maxBodyBytes`, a document that is no JSON object of strings).
FetchResponse InterpretFetchAnswer(int httpStatus, const std::string& body, std::size_t maxBodyBytes);
// Why a fetch failed: status 0 is no answer at all (offline, timed out, or refused by the
// browser's cross-origin rules), anything else the server's own status.
FetchResponse FetchFailure(int httpStatus);

}  // namespace platform::web
