#pragma once
// The few failure kinds the game throws where a call "fails with" an error. The engine catches
// every exception at the edges of game code, logs one line and goes on with the frame.
#include <stdexcept>
#include <string>

namespace engine {

class GameException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // The short type name used in log lines and in the reference vectors ("FormatException").
    virtual const char* TypeName() const noexcept = 0;
};

#define GEARLOFT_EXCEPTION(Name)                                             \
    class Name : public GameException {                                      \
    public:                                                                  \
        explicit Name(const std::string& message) : GameException(message) {} \
        const char* TypeName() const noexcept override { return #Name; }     \
    };

GEARLOFT_EXCEPTION(OverflowException)
GEARLOFT_EXCEPTION(FormatException)
GEARLOFT_EXCEPTION(ArgumentException)
GEARLOFT_EXCEPTION(ArgumentNullException)
GEARLOFT_EXCEPTION(KeyNotFoundException)
GEARLOFT_EXCEPTION(DivideByZeroException)
GEARLOFT_EXCEPTION(InvalidOperationException)

#undef GEARLOFT_EXCEPTION

}  // namespace engine
