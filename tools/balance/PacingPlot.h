#pragma once
// The pacing as a picture: balance and production per second over time, both on log scales (time
// too, so that the first minutes and the late weeks both show), one line per play pattern, with
// every part completion (a dot), every vehicle completion (a ring) and every prestige (a dashed
// line) of that pattern marked.
//
// The picture carries its scales, so that a reader can take the figures back out of it: the <svg>
// has data-log-time-min and data-log-time-max (log10 of seconds), each panel (<g class="panel">)
// its data-quantity ("balance" or "production"), data-log-min, data-log-max (log10 of cells) and
// its plot rectangle (data-left, data-right, data-top, data-bottom); each line is a
// <polyline class="line" data-pattern="..."> of the curve's points.
#include <string>
#include <vector>

#include "Simulation.h"

namespace balance {

struct PlotPattern {
    std::string name;        // what the legend says ("two 30-minute sessions a day")
    const Results* results;  // simulated with curvePointsPerDecade > 0
};

std::string PacingSvg(const std::vector<PlotPattern>& patterns);

}  // namespace balance
