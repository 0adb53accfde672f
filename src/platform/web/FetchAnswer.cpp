/*
 * Turns a finished request's status and body into config values or a failure with a readable
 * reason, checking status, then size, then JSON, so an oversized body is never parsed.
 */
#include "platform/web/FetchAnswer.h"

#include <map>

#include "platform/engine/Exceptions.h"
#include "platform/json/JsonRecord.h"

namespace platform::web {

FetchResponse InterpretFetchAnswer(int httpStatus, const std::string& body, std::size_t maxBodyBytes) {
    if (httpStatus != 200) return FetchFailure(httpStatus);
    // The limit is inclusive: a body of exactly maxBodyBytes is still read, one byte more is
    // refused.
    if (body.size() > maxBodyBytes)
        return FetchResponse::Failure("the remote configuration document is too large (more than " +
                                      std::to_string(maxBodyBytes) + " bytes)");
    try {
        std::map<std::string, std::string> members = json::ReadStringMembers(body, "the remote configuration document");
        return FetchResponse::Success(ConfigValues(members.begin(), members.end()));
    } catch (const engine::FormatException& e) {
        // Only a FormatException becomes a failure answer; an exception of another type passes on
        // to the caller.
        return FetchResponse::Failure(std::string("the remote configuration document cannot be read: ") + e.what());
    }
}

FetchResponse FetchFailure(int httpStatus) {
    if (httpStatus == 0)
        return FetchResponse::Failure(
            "the request failed: no answer (offline, timed out, or refused by the browser's cross-origin rules)");
    return FetchResponse::Failure("the server answered HTTP " + std::to_string(httpStatus));
}

}  // namespace platform::web
