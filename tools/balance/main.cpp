// gearloft-balance: plays the game's economy with a bot at accelerated time and prints when each
// part and vehicle is reached, and how the balance and production grow. `--pacing` runs the
// designer's reference scenarios and checks them against the pacing targets. `--plot FILE.svg`
// also draws what it prints: balance and production over time, one line per play pattern.
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <functional>
#include <string>
#include <vector>

#include "PacingPlot.h"
#include "Simulation.h"
#include "core/CurrancyConvertor.h"
#include "core/ElementType.h"

namespace {

using balance::FormatDuration;
using balance::FormatMoment;
using balance::Moment;
using balance::Options;
using balance::PrestigePolicy;
using balance::Results;

// Indexed by vehicle number, from 0 to core::kVehicleCount - 1, in PrintVehicles and RunPacing.
// The array takes its size from this list, so nothing here ties it to the count: a vehicle added
// to the game needs a name at the same position. RunPacing also relies on 0 being the sedan and 1
// the sports car.
constexpr const char* kVehicleNames[] = {"sedan",          "sports car", "motorcycle",
                                         "autonomous car", "helicopter", "yacht"};

// The defaults quoted here are plain text and are not read from Options, so a changed default has
// to be changed here as well.
void PrintHelp() {
    std::puts(
        "usage: gearloft-balance [options]\n"
        "  --hours H                 simulated wall-clock hours (default 4)\n"
        "  --days D                  the same in days\n"
        "  --active                  continuous play for the whole time (default)\n"
        "  --sessions NxM            N sessions a day of M minutes, offline in between (e.g. 2x30)\n"
        "  --jitter F                sessions vary their start and length by up to this share (default 0.2)\n"
        "  --seed N                  random stream of the session jitter (default 1)\n"
        "  --multiplier 1|10|100|auto  the cell-add multiplier the bot keeps (default 10, a new record's)\n"
        "  --taps N                  purchases the bot makes per second at most (default 5)\n"
        "  --spark-taps N            spark-plug taps per second (default 0)\n"
        "  --diamonds-per-day N      diamonds earned besides the starting ones (default 0)\n"
        "  --offline-video           collect offline earnings with the video multiplier\n"
        "  --unlock-early            unlock the next vehicle as soon as affordable, not once the open ones\n"
        "                            are complete\n"
        "  --save-minutes M          unlocking early: save once the next vehicle is M minutes of production\n"
        "                            away (default 10)\n"
        "  --prestige POLICY         never | hours:H (of play per run) | value:V | vehicles:K (default "
        "never)\n"
        "  --prestiges N             at most N prestiges (default 20)\n"
        "  --stop-at-last-prestige   end once the run after the last allowed prestige has built every "
        "vehicle\n"
        "  --parts FILE              try another parts file instead of the shipped one\n"
        "  --assets DIR              the assets folder\n"
        "  --part-table first|all|none  which runs list every part (default first)\n"
        "  --pacing                  run the reference scenarios and check the pacing targets\n"
        "  --plot FILE.svg           draw balance and production over time (log scales) into FILE, one line\n"
        "                            per play pattern (with --pacing: the three scenarios), part and vehicle\n"
        "                            completions and prestiges marked\n"
        "Times are wall-clock time since the first start; \"played\" is the active time within it.");
}

// Keeps what the simulation takes (options) apart from what only this front end reads: the part
// table choice, the pacing switch and the picture's file name.
struct Cli {
    Options options;
    // One of first, all or none; ParseArguments refuses anything else, so PrintResults can treat
    // whatever is not first or all as none. The pacing report does not use it.
    std::string partTable = "first";
    bool pacing = false;
    // Empty means that no picture was asked for.
    std::string plotFile;
};

// Reaches the simulation only when --plot is given; otherwise curvePointsPerDecade keeps the value
// that Options starts with.
constexpr int kPlotPointsPerDecade = 24;

// Writes the picture of `patterns` to the file named by --plot; throws when it cannot.
void WritePlot(const Cli& cli, const std::vector<balance::PlotPattern>& patterns) {
    // Lets both callers call this unconditionally, with or without --plot.
    if (cli.plotFile.empty()) return;
    // Binary mode keeps the line ends as PacingSvg made them on every platform, and trunc replaces
    // an older picture.
    std::ofstream out(cli.plotFile, std::ios::binary | std::ios::trunc);
    out << balance::PacingSvg(patterns);
    // Closing before the test matters: buffered text may reach the disk only now, so a full disk
    // shows up as a failed stream here. A file that could not be opened is caught by the same
    // test, since writing to a failed stream leaves it failed.
    out.close();
    if (!out) throw std::runtime_error("cannot write the picture to " + cli.plotFile);
    std::puts(("\nPacing picture written to " + cli.plotFile).c_str());
}

// Returns a finite number of at least 0. The option's name is passed in only for the error
// message, which main prints before it ends with status 2.
double ParseNumber(const std::string& text, const std::string& option) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        // std::stod throws for text such as "abc" and for a number beyond double's range such as
        // "1e999". Resetting the count makes it differ from the text's length, so both end in the
        // one message below, which names the option.
        used = 0;
    }
    // The whole text has to be used up: "4h" gives 4 with one of two characters read and is
    // refused. The isfinite test is needed because std::stod accepts "nan" and "inf".
    if (used != text.size() || !std::isfinite(value) || value < 0)
        throw std::invalid_argument(fmt::format("{} needs a number, not \"{}\"", option, text));
    return value;
}

// Splits KIND:NUMBER at the first colon. "vehicles:6" has its colon at 8, which gives the kind
// "vehicles" and the value 6. The number always lands in prestigeValue, whose unit therefore
// depends on the policy: hours of play, a prestige value or a count of vehicles.
void ParsePrestige(const std::string& text, Options& options) {
    if (text == "never") {
        options.prestigePolicy = PrestigePolicy::Never;
        return;
    }
    const std::size_t colon = text.find(':');
    // Without a colon, find returns npos and this takes the whole text; the next test then throws
    // before kind is used.
    const std::string kind = text.substr(0, colon);
    if (colon == std::string::npos)
        throw std::invalid_argument("--prestige needs never, hours:H, value:V or vehicles:K");
    // Stored before the kind is known to be valid. An unknown kind throws below, and the
    // half-filled options are dropped with the exception.
    options.prestigeValue = ParseNumber(text.substr(colon + 1), "--prestige");
    if (kind == "hours") {
        options.prestigePolicy = PrestigePolicy::AfterActiveHours;
    } else if (kind == "value") {
        options.prestigePolicy = PrestigePolicy::AtValue;
    } else if (kind == "vehicles") {
        options.prestigePolicy = PrestigePolicy::AfterVehicles;
    } else {
        throw std::invalid_argument("--prestige needs never, hours:H, value:V or vehicles:K");
    }
}

// Reads the arguments from left to right into one Cli, so when two options set the same field the
// later one wins: --sessions 2x30 --active ends as continuous play. Each problem is thrown as
// std::invalid_argument, which main turns into status 2.
Cli ParseArguments(int argc, char** argv) {
    Cli cli;
    // The folder fixed at build time; --assets replaces it.
    cli.options.assets = GEARLOFT_ASSETS_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Fetches the argument after the current option. It advances the loop's own i, so the
        // value is not read again as an option; calling it twice in one branch would swallow two
        // arguments.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            // Ends the program at once, so arguments after --help are not looked at, while a bad
            // one before it has already thrown.
            std::exit(0);
        } else if (arg == "--hours") {
            cli.options.hours = ParseNumber(value(), arg);
        } else if (arg == "--days") {
            // Stored as hours, in the same field as --hours: 2 days become 48.
            cli.options.hours = ParseNumber(value(), arg) * 24.0;
        } else if (arg == "--active") {
            // Zero sessions a day stands for continuous play; Describe and PatternName test for
            // it.
            cli.options.sessionsPerDay = 0;
        } else if (arg == "--sessions") {
            const std::string pattern = value();
            const std::size_t x = pattern.find('x');
            if (x == std::string::npos) throw std::invalid_argument("--sessions needs NxM, for example 2x30");
            // The cast drops a fraction, so "2.5x30" means 2 sessions of 30 minutes.
            cli.options.sessionsPerDay = static_cast<int>(ParseNumber(pattern.substr(0, x), arg));
            cli.options.sessionMinutes = ParseNumber(pattern.substr(x + 1), arg);
            // A day has 1440 minutes: 47x30 fills 1410 and passes, while 48x30 fills all 1440 and
            // is refused. Zero sessions is refused too, because that value means continuous play,
            // which is asked for with --active.
            if (cli.options.sessionsPerDay < 1 ||
                cli.options.sessionMinutes * cli.options.sessionsPerDay >= 1440)
                throw std::invalid_argument("--sessions: the sessions must leave time offline each day");
        } else if (arg == "--jitter") {
            // A larger share is lowered to 0.9 without a message instead of being refused.
            cli.options.jitter = std::min(0.9, ParseNumber(value(), arg));
        } else if (arg == "--seed") {
            cli.options.seed = static_cast<uint32_t>(ParseNumber(value(), arg));
        } else if (arg == "--multiplier") {
            const std::string text = value();
            // Auto is stored as 0, which Describe prints as "chosen per tap".
            cli.options.multiplier = text == "auto" ? 0 : static_cast<int>(ParseNumber(text, arg));
            if (cli.options.multiplier != 0 && cli.options.multiplier != 1 && cli.options.multiplier != 10 &&
                cli.options.multiplier != 100)
                throw std::invalid_argument("--multiplier is 1, 10, 100 or auto");
        } else if (arg == "--taps") {
            // At least one purchase a second: 0 and 0.5 both become 1. The spark-plug taps below
            // have no such floor, since 0 is their normal way of saying none.
            cli.options.tapsPerSecond = std::max(1, static_cast<int>(ParseNumber(value(), arg)));
        } else if (arg == "--spark-taps") {
            cli.options.sparkTapsPerSecond = static_cast<int>(ParseNumber(value(), arg));
        } else if (arg == "--diamonds-per-day") {
            cli.options.diamondsPerDay = ParseNumber(value(), arg);
        } else if (arg == "--offline-video") {
            cli.options.offlineWithVideo = true;
        } else if (arg == "--unlock-early") {
            cli.options.unlockEarly = true;
        } else if (arg == "--save-minutes") {
            cli.options.saveMinutes = ParseNumber(value(), arg);
        } else if (arg == "--prestige") {
            ParsePrestige(value(), cli.options);
        } else if (arg == "--prestiges") {
            cli.options.maxPrestiges = static_cast<int>(ParseNumber(value(), arg));
        } else if (arg == "--stop-at-last-prestige") {
            cli.options.stopAtLastPrestige = true;
        } else if (arg == "--parts") {
            cli.options.partsFile = value();
        } else if (arg == "--assets") {
            cli.options.assets = value();
        } else if (arg == "--part-table") {
            cli.partTable = value();
            if (cli.partTable != "first" && cli.partTable != "all" && cli.partTable != "none")
                throw std::invalid_argument("--part-table is first, all or none");
        } else if (arg == "--pacing") {
            // Only sets a flag, so the options that follow still count; RunPacing copies them into
            // its scenarios and then overrides the ones that it fixes.
            cli.pacing = true;
        } else if (arg == "--plot") {
            cli.plotFile = value();
            // Set in the options as well as in plotFile, because the curve has to be recorded
            // while the simulation runs. The pacing scenarios copy these options and so get the
            // same density.
            cli.options.curvePointsPerDecade = kPlotPointsPerDecade;
        } else {
            throw std::invalid_argument("unknown option " + arg + " (see --help)");
        }
    }
    return cli;
}

// The play pattern in a few words, for the picture's legend.
std::string PatternName(const Options& o) {
    // Shorter than Describe: it leaves out jitter, seed and buying settings, and says nothing of
    // prestige when the policy is Never. An example is "2 sessions a day of 30 minutes, prestige
    // after 6 vehicles".
    std::string name = o.sessionsPerDay > 0
                           ? fmt::format("{} sessions a day of {:g} minutes", o.sessionsPerDay, o.sessionMinutes)
                           : std::string("continuous play");
    // There is no default branch, so a new policy would go unnamed here and print as empty text in
    // Describe. Extend both, together with ParsePrestige.
    switch (o.prestigePolicy) {
        case PrestigePolicy::Never: break;
        case PrestigePolicy::AfterActiveHours: name += fmt::format(", prestige after {:g} h of play", o.prestigeValue); break;
        case PrestigePolicy::AtValue: name += fmt::format(", prestige at {:g}", o.prestigeValue); break;
        case PrestigePolicy::AfterVehicles: name += fmt::format(", prestige after {:g} vehicles", o.prestigeValue); break;
    }
    return name;
}

// Spells out the settings of a run so that a printed report can be repeated. The session jitter
// and seed appear only with sessions, and the saving time only with --unlock-early.
std::string Describe(const Options& o) {
    std::string play = o.sessionsPerDay > 0
                           ? fmt::format("{} sessions a day of {:g} minutes (jitter {:g}, seed {})",
                                         o.sessionsPerDay, o.sessionMinutes, o.jitter, o.seed)
                           : std::string("continuous play");
    std::string multiplier =
        o.multiplier > 0 ? fmt::format("x{}", o.multiplier) : std::string("chosen per tap");
    std::string prestige;
    switch (o.prestigePolicy) {
        case PrestigePolicy::Never:
            prestige = "never";
            break;
        case PrestigePolicy::AfterActiveHours:
            prestige = fmt::format("after {:g} h of play per run", o.prestigeValue);
            break;
        case PrestigePolicy::AtValue:
            prestige = fmt::format("at a prestige value of {:g}", o.prestigeValue);
            break;
        case PrestigePolicy::AfterVehicles:
            prestige = fmt::format("after {:g} vehicles are complete", o.prestigeValue);
            break;
    }
    // The arguments fill the ten places strictly in order, so a change to the sentence needs the
    // same change in the list. FormatDuration takes seconds, hence the hours times 3600.
    return fmt::format(
        "{} of {}; multiplier {}; {} purchases and {} spark-plug taps a second; {:g} diamonds a day; "
        "offline collected {}; next vehicle unlocked {}; prestige {} (at most {})",
        FormatDuration(o.hours * 3600.0), play, multiplier, o.tapsPerSecond, o.sparkTapsPerSecond,
        o.diamondsPerDay, o.offlineWithVideo ? "with the video multiplier" : "plainly",
        o.unlockEarly ? fmt::format("as soon as affordable (saving {:g} min ahead)", o.saveMinutes)
                      : std::string("once the open ones are complete"),
        prestige, o.maxPrestiges);
}

// Fixed text that is not derived from the simulation: when the bot's buying rules change, this has
// to be edited by hand. Both the plain report and the pacing report print it ahead of their
// figures.
void PrintAssumptions() {
    std::puts(
        "The bot: each second of play it first unlocks the next vehicle in order, once every part of the "
        "open\n"
        "vehicles is full (or, with --unlock-early, as soon as it can), paying the diamond price when it "
        "holds\n"
        "it (motorcycle on) and the cell price otherwise; then it buys the affordable cell or one-time "
        "upgrade\n"
        "with the most production per cell spent, and the repeatable upgrades that help its play (offline "
        "share\n"
        "and time with offline gaps, spark plug with spark taps) once they cost at most a quarter of the\n"
        "balance. It buys nothing while it saves for the next vehicle. It watches no videos and uses no "
        "boosts,\n"
        "spins or store packs; diamonds come from the new record and --diamonds-per-day only, and buy "
        "vehicle\n"
        "unlocks only.");
}

// One row per vehicle in the order of kVehicleNames. The heading and the rows use the same widths,
// 16 and 34, and have to be changed together; a longer text is not cut but pushes the later
// columns to the right.
void PrintVehicles(const balance::RunReport& run) {
    std::puts(fmt::format("  {:<16} {:<34} {}", "vehicle", "unlocked", "complete").c_str());
    for (int v = 0; v < core::kVehicleCount; ++v) {
        std::puts(fmt::format("  {:<16} {:<34} {}", kVehicleNames[v], FormatMoment(run.vehicleUnlocked[v]),
                              FormatMoment(run.vehicleCompleted[v]))
                      .c_str());
    }
}

// Lists the parts in the order of the run's report, with the same heading and row widths as each
// other.
void PrintParts(const balance::RunReport& run) {
    std::puts(fmt::format("  {:<30} {:<34} {}", "part", "can take cells", "complete").c_str());
    for (const balance::PartEvents& part : run.parts) {
        std::puts(fmt::format("  {:<30} {:<34} {}", core::ToString(part.type), FormatMoment(part.available),
                              FormatMoment(part.completed))
                      .c_str());
    }
}

// Prints one row per sample, with wall-clock time and played time side by side, since the two
// drift apart as soon as there are offline gaps.
void PrintTimeline(const Results& results) {
    std::puts("Timeline:");
    std::puts(fmt::format("  {:<14} {:<14} {:>10} {:>10} {:>12} {:>9} {:>9} {:>7}", "time", "played",
                          "balance", "paid/s", "log10 paid/s", "vehicles", "prestige", "factor")
                  .c_str());
    // Each sample is compared with the one before it, not with the last row printed. With played
    // times of 1800, 1800, 1800 and 1900 seconds in mid-list, the first and the last of these are
    // printed. The very first and very last samples are printed in any case, so the table shows
    // where the simulation ended.
    for (std::size_t i = 0; i < results.samples.size(); ++i) {
        const balance::Sample& s = results.samples[i];
        // A row inside an absence repeats the last one: leave it out.
        if (i > 0 && i + 1 < results.samples.size() && s.active == results.samples[i - 1].active) continue;
        // The logarithm of zero is minus infinity, so a sample without production shows 0.0, the
        // same as a production of 1 a second. A production of 1,000,000 shows 6.0.
        const double magnitude = s.paidPerSecond > 0 ? std::log10(s.paidPerSecond) : 0.0;
        // The factor column is twice the previous prestige value: 0.5 prints as 1.00x. The
        // scenario C table converts it in the same way. The number is 6 wide plus the x, which
        // matches the heading's 7.
        std::puts(fmt::format("  {:<14} {:<14} {:>10} {:>10} {:>12.1f} {:>9} {:>9} {:>6.2f}x",
                              FormatDuration(s.wall), FormatDuration(s.active), s.balanceText, s.paidText,
                              magnitude, s.vehiclesComplete, s.prestiges, s.previousPrestigeValue * 2.0f)
                      .c_str());
    }
}

// The report of an ordinary run: the first tap, then each run with its tables, then the timeline
// and the closing figures over all runs.
void PrintResults(const Cli& cli, const Results& results) {
    // A cost equal to the starting cells counts as not affordable, the same rule that the first
    // pacing check applies.
    std::puts(fmt::format("First tap: ten TIRES cells cost {} of the {} starting cells ({})",
                          results.firstTapCost.ToString(), results.startingCells.ToString(),
                          results.firstTapCost >= results.startingCells ? "NOT affordable" : "affordable")
                  .c_str());
    for (const balance::RunReport& run : results.runs) {
        std::puts(
            fmt::format(
                "\nRun {} from {} to {}: permanent multiplier {:.2f}, prestige value reached {:.2f}, "
                "largest balance {}",
                run.index + 1, FormatMoment(run.started), FormatMoment(run.ended), run.previousPrestigeValue,
                run.prestigeValueAtEnd,
                MyCurrancy::CurrancyConvertor::ToCurrencyFormat(core::Decimal::FromDouble(run.maxBalance)))
                .c_str());
        PrintVehicles(run);
        // With "first" only the run with index 0 lists its parts; the headings show index + 1, so
        // that is the one printed as Run 1.
        if (cli.partTable == "all" || (cli.partTable == "first" && run.index == 0)) PrintParts(run);
    }
    std::puts("");
    PrintTimeline(results);
    // These totals cover the whole simulation, unlike the largest balance in each run's heading,
    // which belongs to that run.
    std::puts(
        fmt::format("\nLargest balance: {:.3g} cells; offline returns paid: {} ({:.3g} cells in all); at the "
                    "end the offline share is {:.3g}, the offline cap {} and {} diamonds are left",
                    results.maxBalance, results.offlineReturns, results.offlineCellsPaid,
                    results.finalOfflineShare, FormatDuration(results.finalOfflineCap), results.finalDiamonds)
            .c_str());
    // The count and the kept lines are separate fields, so the list may be shorter than the number
    // printed; hence "among them".
    if (results.logLineCount > 0) {
        std::puts(fmt::format("The game code logged {} lines, among them:", results.logLineCount).c_str());
        for (const std::string& line : results.logLines) std::puts(("  " + line).c_str());
    }
}

// --- the reference scenarios ---

struct Check {
    // RunPacing fills the three fields by position with brace lists, so their order must stay
    // target, figure, met.
    std::string target;
    std::string figure;
    // A single false turns the exit status of --pacing into 3.
    bool met;
};

void PrintCheck(const Check& check) {
    std::puts(
        fmt::format("  [{}] {:<62} {}", check.met ? "ok" : "MISSED", check.target, check.figure).c_str());
}

// Searches the run's list from the front and returns a reference into it, so the report must
// outlive the result. RunPacing copies the moment out of it straight away.
const balance::PartEvents& PartOf(const balance::RunReport& run, core::ElementType type) {
    for (const auto& part : run.parts)
        if (part.type == type) return part;
    // A missing part means that the report and the element types disagree, not that the user typed
    // something wrong; main ends with status 1 for it.
    throw std::logic_error("part missing from the report");
}

// Runs three scenarios one after another, then checks the targets, writes the picture and prints
// the tables. Length, sessions and prestige are fixed here, while the other options, such as taps,
// multiplier or a parts file, apply to all three, so a changed parts file can be tested against
// the targets. Returns 0 when every target is met and 3 otherwise.
int RunPacing(const Cli& cli) {
    Options active = cli.options;
    active.hours = 4.0;
    active.sessionsPerDay = 0;
    active.prestigePolicy = PrestigePolicy::Never;
    std::puts(("Scenario A: " + Describe(active)).c_str());
    const Results a = balance::Simulation(active).Run();

    Options sessions = cli.options;
    // 28 days are longer than the three weeks allowed for the last vehicle, so one that comes
    // somewhat late is still reported with its time.
    sessions.hours = 28 * 24.0;
    sessions.sessionsPerDay = 2;
    sessions.sessionMinutes = 30.0;
    sessions.prestigePolicy = PrestigePolicy::Never;
    std::puts(("Scenario B: " + Describe(sessions)).c_str());
    const Results b = balance::Simulation(sessions).Run();

    // Starts from scenario B, so a change to its sessions carries over to C.
    Options prestiges = sessions;
    // Room for 28 days per run: 20 runs that end in a prestige plus the one after the last, 13440
    // + 672 = 14112 hours or 588 days. It is an upper limit, since stopAtLastPrestige asks for an
    // earlier end.
    prestiges.hours = 20 * 28 * 24.0 + 28 * 24.0;
    prestiges.prestigePolicy = PrestigePolicy::AfterVehicles;
    // Six is the number of names in kVehicleNames, so a prestige waits for the full set; it has to
    // follow if the number of vehicles changes.
    prestiges.prestigeValue = 6;
    prestiges.maxPrestiges = 20;
    prestiges.stopAtLastPrestige = true;
    std::puts(
        ("Scenario C: " + Describe(prestiges) + ", ending when the run after the last prestige is built")
            .c_str());
    const Results c = balance::Simulation(prestiges).Run();
    std::puts("");
    PrintAssumptions();

    const balance::RunReport& runA = a.runs.front();
    const Moment tires = PartOf(runA, core::ElementType::TIRES).completed;
    const Moment sedan = runA.vehicleCompleted[0];
    // The moment of unlocking, not of completion: the target is about reaching the price.
    const Moment sports = runA.vehicleUnlocked[1];
    // These checks use played seconds. happened() is tested first so that a moment never reached
    // counts as missed whatever time it holds. "About" is given some room: 90 seconds for 1 minute
    // and 2.25 hours, 8100 seconds, for 2 hours, while the sedan's 1800 to 5400 seconds are
    // exactly 30 to 90 minutes.
    std::vector<Check> checks = {
        {"first tap (10 tyre cells) affordable from the starting cells",
         fmt::format("{} of {}", a.firstTapCost.ToString(), a.startingCells.ToString()),
         !(a.firstTapCost >= a.startingCells)},
        {"first part full within about 1 minute of play", FormatMoment(tires),
         tires.happened() && tires.active <= 90.0},
        {"sedan complete in 30 to 90 minutes of play", FormatMoment(sedan),
         sedan.happened() && sedan.active >= 1800.0 && sedan.active <= 5400.0},
        {"sports car's 15,000,000 reached within about 2 hours of play", FormatMoment(sports),
         sports.happened() && sports.active <= 2.25 * 3600.0},
    };
    const balance::RunReport& runB = b.runs.front();
    // The wall-clock time at which the last vehicle was complete, or -1 once one of them is
    // missing.
    double allDone = 0.0;
    for (int v = 0; v < core::kVehicleCount; ++v) {
        const Moment done = runB.vehicleCompleted[v];
        checks.push_back({fmt::format("two 30-minute sessions a day: {} complete", kVehicleNames[v]),
                          FormatMoment(done), done.happened()});
        // The -1 sticks: with vehicles done after 5 and 9 days the value is 9 days, a missing one
        // makes it -1, and a later one done after 10 days leaves it at -1 because allDone >= 0.0
        // no longer holds.
        allDone = done.happened() && allDone >= 0.0 ? std::max(allDone, done.wall) : -1.0;
    }
    // Wall-clock time here, not played time. Too fast is missed as well: 6 days fail just as 22
    // days do, and so does the -1 of an incomplete set.
    checks.push_back({"every vehicle complete within one to three weeks", FormatDuration(allDone),
                      allDone >= 7 * 86400.0 && allDone <= 21 * 86400.0});
    // Each prestige starts another run, so 21 runs mean 20 prestiges.
    const int prestigesDone = static_cast<int>(c.runs.size()) - 1;
    // Both conditions are needed: a simulation that got through only a few prestiges could stay
    // below 1e27 without having shown anything about the later ones.
    checks.push_back({fmt::format("balances below 1e27 through {} prestiges", prestigesDone),
                      fmt::format("largest {:.3g}", c.maxBalance),
                      c.maxBalance < 1e27 && prestigesDone >= 20});

    std::puts("\nPacing targets:");
    for (const Check& check : checks) PrintCheck(check);

    // The patterns hold pointers to a, b and c, which live until this function returns. The
    // targets are already printed by now; if the file cannot be written, the exception skips the
    // tables below and main returns 1.
    WritePlot(cli, {{"A: continuous play", &a}, {"B: two 30-minute sessions a day", &b},
                    {"C: two sessions a day, prestige after every full build", &c}});
    std::puts("\nScenario A (continuous play):");
    PrintVehicles(runA);
    PrintTimeline(a);
    std::puts("\nScenario B (two 30-minute sessions a day):");
    PrintVehicles(runB);
    PrintTimeline(b);
    std::puts("\nScenario C (prestige after every full build):");
    std::puts(fmt::format("  {:<5} {:<34} {:<34} {:>11} {:>10}", "run", "started", "all six complete",
                          "multiplier", "largest")
                  .c_str());
    for (const balance::RunReport& run : c.runs) {
        // The completion column shows index 5, the last name in kVehicleNames.
        std::puts(fmt::format("  {:<5} {:<34} {:<34} {:>10.2f}x {:>10.3g}", run.index + 1,
                              FormatMoment(run.started), FormatMoment(run.vehicleCompleted[5]),
                              run.previousPrestigeValue * 2.0f, run.maxBalance)
                      .c_str());
    }
    // Goes through pointers so that the results are not copied; a scenario without log lines
    // prints nothing.
    for (const Results* r : {&a, &b, &c}) {
        if (r->logLineCount == 0) continue;
        std::puts(fmt::format("The game code logged {} lines, among them:", r->logLineCount).c_str());
        for (const std::string& line : r->logLines) std::puts(("  " + line).c_str());
    }
    // Worked out after everything is printed, so a missed target still leaves the full report to
    // look into.
    bool allMet = true;
    for (const Check& check : checks) allMet = allMet && check.met;
    return allMet ? 0 : 3;
}

}  // namespace

// The exit status tells a calling script what happened: 0 for success, 2 for std::invalid_argument
// such as a bad option, 1 for other exceptions and 3 from RunPacing for a missed target.
int main(int argc, char** argv) {
    try {
        // Parsing comes before any output, so a wrong option prints only its error message.
        const Cli cli = ParseArguments(argc, argv);
        if (cli.pacing) return RunPacing(cli);
        std::puts(("gearloft-balance: " + Describe(cli.options)).c_str());
        PrintAssumptions();
        std::puts("");
        const Results results = balance::Simulation(cli.options).Run();
        PrintResults(cli, results);
        WritePlot(cli, {{PatternName(cli.options), &results}});
        return 0;
    } catch (const std::invalid_argument& error) {
        // This handler has to stand before the one for std::exception, its base class, which would
        // otherwise take these errors too and return 1.
        std::fprintf(stderr, "gearloft-balance: %s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gearloft-balance: %s\n", error.what());
        return 1;
    }
}
