/*
 * Turns the simulated curves of several play patterns into one SVG text with two stacked panels,
 * balance above and production below, over a shared log time axis. PacingSvg first walks the
 * curves to fix the scales, since no point can be placed before the ranges are known, then appends
 * axes, lines, marks and legend to one string in drawing order, later elements covering earlier
 * ones. Positions come from Scale::X and Scale::Y, and the same ranges are written into data
 * attributes, so the drawing and the figures read back from it agree.
 */
#include "PacingPlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace balance {
namespace {

constexpr double kWidth = 960, kHeight = 820;
constexpr double kLeft = 100, kRight = 920;
constexpr double kFirstSecond = 60;  // the time axis starts at the first minute
constexpr const char* kColors[] = {"#f5a623", "#2ec4b6", "#e5484d", "#5ec8f2", "#5ccb5f", "#b07cf0"};

// The quantity is both the data-quantity attribute and the key by which Value picks the field of a
// sample. logMin and logMax are whole powers of ten that PacingSvg fills in before anything is
// drawn.
struct Panel {
    const char* quantity;
    const char* title;
    double top, bottom;
    double logMin = 0, logMax = 1;
};

std::string Escaped(const std::string& text) {
    // Works through the input a character at a time, so the ampersand of an entity just written is
    // not escaped a second time.
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

double Value(const Sample& s, const Panel& panel) {
    // Made a std::string so that the text is compared and not two pointers; a quantity other than
    // "balance" reads the production.
    return std::string(panel.quantity) == "balance" ? s.balance : s.paidPerSecond;
}

// log10 of a value, with everything below one cell drawn on the line of one cell.
double LogOf(double value) {
    // The clamp also keeps log10 away from zero, where it would give minus infinity and an
    // unusable coordinate: 0 gives 0, 1000 gives 3.
    return std::log10(std::max(1.0, value));
}

struct Scale {
    // The starting logTimeMax lies below logTimeMin (1 against about 1.78), so X gives usable
    // positions only after PacingSvg has set it from the last sample.
    double logTimeMin = std::log10(kFirstSecond), logTimeMax = 1;
    double X(double seconds) const {
        const double t = std::log10(std::max(kFirstSecond, seconds));
        // With an axis from 60 to 6000 seconds, 600 lies one decade into two, so it lands halfway:
        // 100 + 0.5 * 820 = 510.
        return kLeft + (t - logTimeMin) / (logTimeMax - logTimeMin) * (kRight - kLeft);
    }
    static double Y(double value, const Panel& panel) {
        // SVG y grows downwards, so larger values are taken off the bottom: in a panel from 90 to
        // 360 spanning 1 to 1000, the value 10 lies at 360 - 270 / 3 = 270.
        return panel.bottom - (LogOf(value) - panel.logMin) / (panel.logMax - panel.logMin) * (panel.bottom - panel.top);
    }
};

// The curve's value at `seconds` as the line draws it: between two points, straight on the log scales.
double ValueAt(const std::vector<Sample>& curve, double seconds, const Panel& panel) {
    if (curve.empty()) return 0;
    if (seconds <= curve.front().wall) return Value(curve.front(), panel);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const Sample& a = curve[i - 1];
        const Sample& b = curve[i];
        // The first point at or after `seconds` closes the segment, which relies on the curve
        // being in order of time.
        if (seconds > b.wall) continue;
        const double ta = std::log10(std::max(kFirstSecond, a.wall)), tb = std::log10(std::max(kFirstSecond, b.wall));
        // Two points at the same clamped time leave no width to divide by; the later one's value
        // is taken then.
        const double f = tb > ta ? (std::log10(std::max(kFirstSecond, seconds)) - ta) / (tb - ta) : 1.0;
        // From 10 at 60 s to 1000 at 6000 s, the moment 600 s has f = 0.5 and gives 10^2 = 100.
        // Averaging the plain values would put the mark off the drawn line.
        return std::pow(10.0, LogOf(Value(a, panel)) + f * (LogOf(Value(b, panel)) - LogOf(Value(a, panel))));
    }
    return Value(curve.back(), panel);
}

std::string TimeLabel(double seconds) {
    // A limit belongs to the larger unit, and {:g} drops needless zeros: 21600 s reads "6 h", 7
    // days "1 wk", 91 days "13 wk".
    if (seconds < 3600) return fmt::format("{:g} min", seconds / 60);
    if (seconds < 86400) return fmt::format("{:g} h", seconds / 3600);
    if (seconds < 7 * 86400) return fmt::format("{:g} d", seconds / 86400);
    if (seconds < 365 * 86400) return fmt::format("{:g} wk", seconds / (7 * 86400));
    return fmt::format("{:g} yr", seconds / (365 * 86400));
}

void Axes(std::string& svg, const Panel& panel, const Scale& scale) {
    // The group stays open on return; PacingSvg closes it after the lines, so that they lie inside
    // the panel whose scales they are read with.
    svg += fmt::format(
        "<g class=\"panel\" data-quantity=\"{}\" data-log-min=\"{}\" data-log-max=\"{}\" data-left=\"{}\" "
        "data-right=\"{}\" data-top=\"{}\" data-bottom=\"{}\">\n",
        panel.quantity, panel.logMin, panel.logMax, kLeft, kRight, panel.top, panel.bottom);
    svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#1e2a3d\"/>\n", kLeft, panel.top,
                       kRight - kLeft, panel.bottom - panel.top);
    svg += fmt::format("<text x=\"{}\" y=\"{}\" class=\"title\">{}</text>\n", kLeft, panel.top - 12, panel.title);
    const int decades = static_cast<int>(panel.logMax - panel.logMin);
    // Whole-number division thins out tall panels: 15 decades still get a grid line each, 20
    // decades one line in two, which makes 11.
    const int every = std::max(1, decades / 8);
    for (int e = static_cast<int>(panel.logMin); e <= static_cast<int>(panel.logMax); e += every) {
        const double y = Scale::Y(std::pow(10.0, e), panel);
        svg += fmt::format("<line x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\" class=\"grid\"/>\n", kLeft, y, kRight, y);
        svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\" class=\"tick\" text-anchor=\"end\">1e{}</text>\n", kLeft - 8,
                           y + 4, e);
    }
    for (double t : {60.0, 600.0, 3600.0, 6 * 3600.0, 86400.0, 7 * 86400.0, 28 * 86400.0, 91 * 86400.0,
                     365 * 86400.0}) {
        // The times ascend, so the first one past the axis ends the loop. The small tolerance
        // keeps a mark right at the end from being lost to rounding.
        if (std::log10(t) > scale.logTimeMax + 1e-9) break;
        const double x = scale.X(t);
        svg += fmt::format("<line x1=\"{:.1f}\" y1=\"{}\" x2=\"{:.1f}\" y2=\"{}\" class=\"grid\"/>\n", x, panel.top, x,
                           panel.bottom);
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" class=\"tick\" text-anchor=\"middle\">{}</text>\n", x,
                           panel.bottom + 18, TimeLabel(t));
    }
}

void Line(std::string& svg, const PlotPattern& pattern, const char* color, const Panel& panel, const Scale& scale) {
    // The results are borrowed through a plain pointer: they must not be null and must live until
    // the SVG is built.
    const Results& r = *pattern.results;
    svg += fmt::format("<polyline class=\"line\" data-pattern=\"{}\" stroke=\"{}\" points=\"", Escaped(pattern.name),
                       color);
    for (const Sample& s : r.curve) {
        // X would clamp earlier points to the left edge and draw them as a vertical stroke there.
        if (s.wall < kFirstSecond) continue;
        svg += fmt::format("{:.2f},{:.2f} ", scale.X(s.wall), Scale::Y(Value(s, panel), panel));
    }
    svg += "\"/>\n";
    // Every part completed (dots) and vehicle completed (rings) of every run, on the line.
    for (const RunReport& run : r.runs) {
        // The marks take their height from the curve through ValueAt, so a dot sits on the line
        // even when its moment falls between two samples.
        for (const PartEvents& part : run.parts) {
            if (!part.completed.happened() || part.completed.wall < kFirstSecond) continue;
            svg += fmt::format("<circle class=\"part\" cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"2\" fill=\"{}\"/>\n",
                               scale.X(part.completed.wall),
                               Scale::Y(ValueAt(r.curve, part.completed.wall, panel), panel), color);
        }
        for (const Moment& done : run.vehicleCompleted) {
            if (!done.happened() || done.wall < kFirstSecond) continue;
            svg += fmt::format(
                "<circle class=\"vehicle\" cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"6\" fill=\"none\" stroke=\"{}\" "
                "stroke-width=\"2.5\"/>\n",
                scale.X(done.wall), Scale::Y(ValueAt(r.curve, done.wall, panel), panel), color);
        }
    }
    // A prestige ends every run but the last.
    for (std::size_t i = 0; i + 1 < r.runs.size(); ++i) {
        const double x = scale.X(r.runs[i].ended.wall);
        svg += fmt::format(
            "<line class=\"prestige\" x1=\"{:.1f}\" y1=\"{}\" x2=\"{:.1f}\" y2=\"{}\" stroke=\"{}\" "
            "stroke-dasharray=\"4 4\"/>\n",
            x, panel.top, x, panel.bottom, color);
    }
}

}  // namespace

std::string PacingSvg(const std::vector<PlotPattern>& patterns) {
    Scale scale;
    // An axis of at least an hour keeps X from dividing by zero when the curves end within the
    // first minute or are empty.
    double lastSecond = 3600;
    Panel panels[] = {{"balance", "Balance (cells, log scale)", 90, 360},
                      {"production", "Production (cells per second, log scale)", 440, 690}};
    for (Panel& panel : panels) {
        double low = std::numeric_limits<double>::infinity(), high = 0;
        for (const PlotPattern& p : patterns)
            for (const Sample& s : p.results->curve) {
                lastSecond = std::max(lastSecond, s.wall);
                if (s.wall < kFirstSecond) continue;
                low = std::min(low, LogOf(Value(s, panel)));
                high = std::max(high, LogOf(Value(s, panel)));
            }
        // Still infinite when no curve has a point from the first minute on; the panel then shows
        // 1 to 10.
        if (!std::isfinite(low)) low = 0;
        panel.logMin = std::floor(low);
        // The range is widened to whole decades, and to one at least, or a flat curve would make Y
        // divide by zero: 2.3 to 5.1 becomes 2 to 6, a constant 3 becomes 3 to 4.
        panel.logMax = std::max(panel.logMin + 1, std::ceil(high));
    }
    scale.logTimeMax = std::log10(lastSecond);

    // Doubled braces in the style rules are how fmt writes a single brace; {0} and {1} appear
    // twice so that the size and the viewBox stay equal.
    std::string svg = fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "data-log-time-min=\"{2}\" data-log-time-max=\"{3}\">\n"
        "<style>text{{font-family:sans-serif;fill:#f4f7fa}} .title{{font-size:16px}} .tick{{font-size:12px;"
        "fill:#9fb0c3}} .grid{{stroke:#3c5070;stroke-width:1}} .line{{fill:none;stroke-width:2.5}}</style>\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"#131c2b\"/>\n"
        "<text x=\"{4}\" y=\"40\" font-size=\"22\">Gearloft pacing</text>\n",
        kWidth, kHeight, scale.logTimeMin, scale.logTimeMax, kLeft);
    for (const Panel& panel : panels) {
        // The axes come first because their background rectangle would otherwise cover the lines.
        Axes(svg, panel, scale);
        // The first pattern on top: later ones often share its start (the same sessions, then a prestige).
        for (std::size_t i = patterns.size(); i-- > 0;)
            Line(svg, patterns[i], kColors[i % std::size(kColors)], panel, scale);
        svg += "</g>\n";
    }
    // The legend: one entry a pattern, then the marks.
    constexpr double legendTop = 735;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        // The same index and remainder as for the lines, so the legend matches them; a seventh
        // pattern gets the first colour again.
        const char* color = kColors[i % std::size(kColors)];
        const double y = legendTop + 20.0 * static_cast<double>(i);
        svg += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"{}\" stroke-width=\"3\"/>\n",
                           kLeft, y - 4, kLeft + 24, y - 4, color);
        svg += fmt::format("<text x=\"{}\" y=\"{}\" class=\"tick\">{}</text>\n", kLeft + 30, y,
                           Escaped(patterns[i].name));
    }
    svg += fmt::format(
        "<text x=\"{}\" y=\"{}\" class=\"tick\">dot: part complete, ring: vehicle complete, dashed line: "
        "prestige</text>\n",
        kLeft, legendTop + 20.0 * static_cast<double>(patterns.size()));
    svg += "</svg>\n";
    return svg;
}

}  // namespace balance
