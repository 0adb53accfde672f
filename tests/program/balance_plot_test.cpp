// The balance simulator's picture: `gearloft-balance --plot FILE.svg` writes well-formed SVG whose
// lines, read back through the scales the picture carries, give the figures the simulator prints in
// its timeline; the completions it reports are marked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramRunner.h"

namespace fs = std::filesystem;

namespace {

using testsupport::FileText;
using testsupport::ProgramRun;
using testsupport::RunShell;
using testsupport::ShellQuoted;

// Well-formed XML for what an SVG file holds: one root, every tag closed in order, attributes quoted,
// no stray '<' or '&' in text or values. Returns what is wrong, or empty.
std::string XmlProblem(const std::string& xml) {
    // Walks the text once from tag to tag and keeps the names of the open elements on a stack: an
    // opening tag pushes its name, a closing tag must match the top, and the stack must be empty
    // at the end. The first problem found is returned.
    std::vector<std::string> open;
    std::size_t at = 0;
    int roots = 0;
    // An attribute needs white space before it and double quotes around its value; single quotes
    // are refused.
    const std::regex attribute(R"re(\s+([A-Za-z_:][-\w:.]*)="([^"<]*)")re");
    // Each & must start one of the five named entities or a decimal reference, so &#38; passes and
    // &#x26; does not.
    auto entitiesOk = [](const std::string& text) {
        for (std::size_t i = text.find('&'); i != std::string::npos; i = text.find('&', i + 1))
            if (!std::regex_search(text.substr(i), std::regex("^&(amp|lt|gt|quot|apos|#[0-9]+);"))) return false;
        return true;
    };
    while (at < xml.size()) {
        const std::size_t lt = xml.find('<', at);
        // The text between the last tag and the next one, or all that is left when there are no
        // more tags.
        const std::string text = xml.substr(at, lt == std::string::npos ? std::string::npos : lt - at);
        if (!entitiesOk(text)) return "a bare & in text";
        if (open.empty() && text.find_first_not_of(" \r\n\t") != std::string::npos) return "text outside the root";
        if (lt == std::string::npos) break;
        // The tag ends at the first '>', so one inside an attribute value has to be written as
        // &gt;.
        const std::size_t gt = xml.find('>', lt);
        if (gt == std::string::npos) return "a tag that does not end";
        const std::string tag = xml.substr(lt + 1, gt - lt - 1);
        at = gt + 1;
        if (tag.rfind("?xml", 0) == 0) {
            if (lt != 0) return "the declaration is not first";
            continue;
        }
        if (tag.rfind("!--", 0) == 0) continue;
        if (tag.empty()) return "an empty tag";
        if (tag[0] == '/') {
            // The whole rest of the tag is compared with the open name, so a closing tag with a
            // space before its '>' is refused.
            if (open.empty() || open.back() != tag.substr(1)) return "</" + tag.substr(1) + "> closes nothing open";
            open.pop_back();
            continue;
        }
        // The closing slash is cut off before the attributes are read, or it would be left over
        // and reported as malformed.
        const bool selfClosing = tag.back() == '/';
        const std::string body = selfClosing ? tag.substr(0, tag.size() - 1) : tag;
        std::smatch name;
        if (!std::regex_search(body, name, std::regex(R"(^[A-Za-z_][-\w:.]*)"))) return "a tag without a name";
        std::string rest = body.substr(name.length());
        std::map<std::string, int> seen;
        std::smatch a;
        // The search could skip ahead to a later attribute; asking for position 0 makes the
        // attributes follow one another without gaps. In a="1" b=2 the first is taken and b=2
        // stays in rest, which is reported below.
        while (std::regex_search(rest, a, attribute) && a.position() == 0) {
            if (++seen[a[1]] > 1) return "attribute " + a[1].str() + " twice";
            if (!entitiesOk(a[2])) return "a bare & in an attribute";
            rest = a.suffix();
        }
        if (rest.find_first_not_of(" \n\t") != std::string::npos) return "a malformed attribute in <" + tag + ">";
        // An element met while nothing is open is a root, self-closing or not, so <a/><b/> counts
        // as two.
        if (open.empty() && ++roots > 1) return "two roots";
        if (!selfClosing) open.push_back(name.str());
    }
    return open.empty() ? "" : "<" + open.back() + "> is never closed";
}

// Takes the first match in the text given, so for an attribute of one tag only that tag may be
// passed. The name can also match the end of a longer one, so it must not be the tail of another
// attribute's name. Without a match the result is NaN, which fails the comparisons made with it.
double Attribute(const std::string& tag, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(tag, m, std::regex(name + "=\"([-0-9.e]+)\""))) return NAN;
    return std::stod(m[1]);
}

// "1,234" "15.56k" "1.22M" ... as a number.
double CellsOf(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    const std::pair<const char*, double> suffixes[] = {{"SX", 1e21}, {"QU", 1e18}, {"Q", 1e15}, {"T", 1e12},
                                                       {"B", 1e9},   {"M", 1e6},   {"k", 1e3}};
    // The suffix is compared with the end of the text, so QU and Q cannot be confused whatever
    // their order. "15.56k" gives 15.56 * 1000 = 15560, while "1,234" has lost its comma, matches
    // no suffix and is read as it stands.
    for (const auto& [suffix, factor] : suffixes)
        if (text.size() > std::strlen(suffix) && text.compare(text.size() - std::strlen(suffix), std::string::npos, suffix) == 0)
            return std::stod(text.substr(0, text.size() - std::strlen(suffix))) * factor;
    return std::stod(text);
}

// One printed row of the timeline. The balance is a plain number, but log10Paid is already a
// logarithm, printed with few decimals, which sets how closely it can be compared.
struct Row {
    double seconds;
    double balance;
    double log10Paid;
};

// The timeline the simulator prints ("  01:30:00  01:30:00  8.79M  36.7k  4.6  1  0  2.00x").
std::vector<Row> Timeline(const std::string& output) {
    std::vector<Row> rows;
    // Headings and other lines do not match and are skipped. The row above gives 1 * 3600 + 30 *
    // 60 = 5400 seconds, a balance of 8.79 million and a logarithm of 4.6; the second time and the
    // fifth column are matched but not kept.
    const std::regex row(R"(^  (\d\d):(\d\d):(\d\d)\s+\S+\s+(\S+)\s+(\S+)\s+([0-9.]+)\s+\d+\s+\d+\s+[0-9.]+x$)");
    // Reading starts at the heading; if the output has none, substr throws and the test fails
    // there.
    std::istringstream in(output.substr(output.find("Timeline:")));
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        rows.push_back({std::stod(m[1]) * 3600 + std::stod(m[2]) * 60 + std::stod(m[3]), CellsOf(m[4]), std::stod(m[6])});
    }
    return rows;
}

// The scales one panel of the picture carries, with its edges in picture coordinates. SVG's y
// grows downwards, so bottom belongs to logMin and top to logMax.
struct Panel {
    std::string quantity;
    double logMin, logMax, left, right, top, bottom;
    std::vector<std::pair<double, double>> points;  // of the pattern's line
};

TEST(BalancePlot, IsWellFormedSvgThatFollowsTheSimulatorsFigures) {
    const fs::path picture = fs::temp_directory_path() / ("gearloft-pacing-" + std::to_string(::getpid()) + ".svg");
    const ProgramRun run = RunShell(ShellQuoted(std::string(GEARLOFT_TOOLS_DIR) + "/gearloft-balance") +
                                    " --hours 3 --part-table none --plot " + ShellQuoted(picture.string()));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Pacing picture written to " + picture.string()), std::string::npos) << run.output;
    const std::string svg = FileText(picture);
    // The text is in memory by now, so the file can go before a failed check leaves the test.
    fs::remove(picture);
    // XmlProblem finds nothing wrong with an empty text, so that has to be ruled out separately.
    ASSERT_FALSE(svg.empty());
    EXPECT_EQ(XmlProblem(svg), "");
    EXPECT_EQ(XmlProblem("<svg><g></svg>"), "</svg> closes nothing open") << "the checker itself";
    EXPECT_NE(XmlProblem("<svg a=\"1\" a=\"2\"/>"), "");

    const double timeMin = Attribute(svg, "data-log-time-min"), timeMax = Attribute(svg, "data-log-time-max");
    ASSERT_TRUE(std::isfinite(timeMin) && std::isfinite(timeMax)) << svg.substr(0, 400);
    // The time axis ends at the length of the run: log10 of 10800 seconds is about 4.033.
    EXPECT_NEAR(timeMax, std::log10(3 * 3600.0), 1e-6);

    std::vector<Panel> panels;
    const std::regex tag("<(g class=\"panel\"[^>]*|polyline class=\"line\"[^>]*)>");
    // Matches come in document order, so a line belongs to the panel opened last before it; a line
    // ahead of the first panel fails the check below.
    for (std::sregex_iterator it(svg.begin(), svg.end(), tag), end; it != end; ++it) {
        const std::string t = (*it)[1];
        if (t.rfind("g ", 0) == 0) {
            std::smatch q;
            std::regex_search(t, q, std::regex("data-quantity=\"(\\w+)\""));
            panels.push_back({q[1], Attribute(t, "data-log-min"), Attribute(t, "data-log-max"), Attribute(t, "data-left"),
                              Attribute(t, "data-right"), Attribute(t, "data-top"), Attribute(t, "data-bottom"), {}});
            continue;
        }
        ASSERT_FALSE(panels.empty());
        EXPECT_NE(t.find("data-pattern=\"continuous play\""), std::string::npos) << t.substr(0, 120);
        std::smatch p;
        ASSERT_TRUE(std::regex_search(t, p, std::regex("points=\"([^\"]*)\"")));
        std::istringstream points(p[1]);
        for (std::string pair; points >> pair;) {
            const std::size_t comma = pair.find(',');
            panels.back().points.emplace_back(std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1)));
        }
    }
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0].quantity, "balance");
    EXPECT_EQ(panels[1].quantity, "production");

    const std::vector<Row> rows = Timeline(run.output);
    ASSERT_GE(rows.size(), 8u) << run.output;
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.quantity);
        ASSERT_GT(panel.points.size(), 40u) << "a curve, not only the timeline's rows";
        // Equal x values are allowed, but the curve may not run back in time.
        for (std::size_t i = 1; i < panel.points.size(); ++i) ASSERT_GE(panel.points[i].first, panel.points[i - 1].first);
        for (const Row& row : rows) {
            // Puts the row's time on the logarithmic axis: at 10800 seconds the fraction is 1 and
            // x is the right edge. The time must be above zero for the logarithm to exist.
            const double x = panel.left + (std::log10(row.seconds) - timeMin) / (timeMax - timeMin) * (panel.right - panel.left);
            // The margin of 0.011 leaves room for coordinates rounded to hundredths.
            const auto vertex = std::find_if(panel.points.begin(), panel.points.end(),
                                             [x](const auto& point) { return std::fabs(point.first - x) < 0.011; });
            ASSERT_NE(vertex, panel.points.end()) << "no point of the line at " << row.seconds << " s";
            // Reverses the vertical scale: a point on the bottom edge gives logMin, one on the top
            // edge logMax, and one halfway the middle of the two.
            const double logValue = panel.logMin + (panel.bottom - vertex->second) / (panel.bottom - panel.top) *
                                                       (panel.logMax - panel.logMin);
            // A balance below 1 is raised to 1, since the logarithm of 0 is minus infinity.
            // Production gets a wider margin because one printed decimal can be off by 0.05 from
            // rounding alone.
            if (panel.quantity == "balance")
                EXPECT_NEAR(logValue, std::log10(std::max(1.0, row.balance)), 0.01) << row.seconds << " s";
            else
                EXPECT_NEAR(logValue, row.log10Paid, 0.051) << row.seconds << " s";
        }
    }
    // Three hours of continuous play complete the sedan and dozens of parts; both are marked in both panels.
    const auto count = [&svg](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    // Each completion is drawn once in each of the two panels, so the count must be even, and 40
    // part marks mean at least 20 parts.
    EXPECT_EQ(count("class=\"vehicle\"") % 2, 0u);
    EXPECT_GE(count("class=\"vehicle\""), 2u);
    EXPECT_GE(count("class=\"part\""), 40u);
    EXPECT_EQ(count("class=\"prestige\""), 0u) << "no prestige in this pattern";
}

TEST(BalancePlot, MarksEachPrestige) {
    const fs::path picture = fs::temp_directory_path() / ("gearloft-prestige-" + std::to_string(::getpid()) + ".svg");
    // Two sessions of 30 minutes make one hour of play a day, so three days give three hours,
    // enough for a prestige after each hour; the limit of 2 stops it there.
    const ProgramRun run = RunShell(ShellQuoted(std::string(GEARLOFT_TOOLS_DIR) + "/gearloft-balance") +
                                    " --days 3 --sessions 2x30 --prestige hours:1 --prestiges 2 --part-table none --plot " +
                                    ShellQuoted(picture.string()));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string svg = FileText(picture);
    fs::remove(picture);
    EXPECT_EQ(XmlProblem(svg), "");
    std::size_t prestiges = 0;
    for (std::size_t at = svg.find("class=\"prestige\""); at != std::string::npos; at = svg.find("class=\"prestige\"", at + 1))
        ++prestiges;
    EXPECT_EQ(prestiges, 2u * 2u) << "two prestiges, a line in each panel";
    EXPECT_NE(svg.find("data-pattern=\"2 sessions a day of 30 minutes, prestige after 1 h of play\""), std::string::npos);
}

}  // namespace
