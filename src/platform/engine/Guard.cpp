/*
 * Turns a caught exception into a single error log line, rethrowing it locally so that the catch
 * clauses can sort it by type.
 */
#include "platform/engine/Guard.h"

#include <string>

#include "platform/engine/Exceptions.h"

namespace engine {

void LogGuardedException(std::string_view where, std::exception_ptr error) {
    std::string line = "Exception in " + std::string(where) + ": ";
    try {
        std::rethrow_exception(error);
    } catch (const GameException& e) {
        line += std::string(e.TypeName()) + ": " + e.what();
    } catch (const std::exception& e) {
        line += e.what();
    } catch (...) {
        // A thrown value such as an int carries no message.
        line += "unknown exception";
    }
    Debug::LogError(line);
}

}  // namespace engine
