#pragma once
// Reads what a script's `print NAME` lines left in a program's output ("NAME\tTEXT" a line).
#include <exception>
#include <string>
#include <vector>

namespace testsupport {

// The numbers printed for `name`, in order, with their thousands separators taken out; a text that
// is not a whole number (a suffix such as "1.2k", or no text) gives -1 in its place.
inline std::vector<long> PrintedNumbers(const std::string& output, const std::string& name) {
    std::vector<long> numbers;
    const std::string marker = name + "\t";
    for (size_t at = output.find(marker); at != std::string::npos; at = output.find(marker, at + 1)) {
        if (at > 0 && output[at - 1] != '\n') continue;  // part of a longer name
        std::string digits;
        for (size_t i = at + marker.size(); i < output.size() && output[i] != '\n'; ++i)
            if (output[i] != ',') digits += output[i];
        long value = -1;
        try {
            size_t used = 0;
            value = std::stol(digits, &used);
            if (used != digits.size()) value = -1;
        } catch (const std::exception&) {
        }
        numbers.push_back(value);
    }
    return numbers;
}

// The first number printed for `name`; -1 when none.
inline long PrintedNumber(const std::string& output, const std::string& name) {
    std::vector<long> numbers = PrintedNumbers(output, name);
    return numbers.empty() ? -1 : numbers.front();
}

}  // namespace testsupport
