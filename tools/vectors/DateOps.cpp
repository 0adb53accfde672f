// The time-span and date ops of the reference vectors. Each op reads its input columns by position
// (extra columns are not looked at) and answers with the output columns as text.
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "Ops.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/TimeSpan.h"

namespace vectors {
namespace {

// A malformed vector file is the checker's problem, not an expected game error: std::invalid_argument
// keeps it apart from the engine's exception types.
const std::string& Input(const Columns& inputs, std::size_t index) {
    if (index >= inputs.size())
        throw std::invalid_argument("missing input column " + std::to_string(index + 1));
    return inputs[index];
}

double ReadDouble(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') throw std::invalid_argument("not a DOUBLE column: '" + text + "'");
    return value;
}

float ReadFloat(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0') throw std::invalid_argument("not a FLOAT column: '" + text + "'");
    return value;
}


Columns SpanColumns(const platform::TimeSpan& span) {
    return {span.ToString("hh\\:mm\\:ss"), std::to_string(span.Ticks())};
}

Columns MomentColumns(const platform::DateTime& moment) {
    return {moment.ToIso(), std::string(platform::KindName(moment.Kind()))};
}

platform::DateTime ReadMoment(const Columns& inputs) {
    return platform::DateTime::FromIso(Input(inputs, 0), platform::KindFromName(Input(inputs, 1)));
}

// Writes the moment with `format`, reads the text back with `readBack`: text, ISO, kind.
template <class ReadBack>
Columns RoundTrip(const Columns& inputs, std::string_view format, ReadBack readBack) {
    const std::string text = ReadMoment(inputs).ToString(format);
    Columns out{text};
    for (auto& column : MomentColumns(readBack(text))) out.push_back(std::move(column));
    return out;
}

}  // namespace

void RegisterDateOps(OpTable& table) {
    table["ts_s"] = [](const Columns& in) {
        return SpanColumns(platform::TimeSpan::FromSeconds(ReadDouble(Input(in, 0))));
    };
    table["ts_f"] = [](const Columns& in) {
        return SpanColumns(platform::TimeSpan::FromSeconds(static_cast<double>(ReadFloat(Input(in, 0)))));
    };
    table["dt_fmt"] = [](const Columns& in) {
        return RoundTrip(in, "MM/dd/yyyy HH:mm:ss", [](const std::string& text) {
            return platform::DateTime::ParseExact(text, "MM/dd/yyyy HH:mm:ss");
        });
    };
    table["dt_U"] = [](const Columns& in) {
        return RoundTrip(in, "U", [](const std::string& text) { return platform::DateTime::Parse(text); });
    };
    table["dt_parse"] = [](const Columns& in) {
        return MomentColumns(platform::DateTime::Parse(UnescapeText(Input(in, 0))));
    };
}

}  // namespace vectors
