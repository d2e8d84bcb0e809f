/*
 * Builds the whole report page as one HTML string with its style and SVG charts inside. The table
 * and the win rates are read from the summary, while the histograms, the money lines and the size
 * boxes are worked out from the level lines of the runs. Plan, runs and summary must therefore
 * belong together. A group is one sweep value, or all runs when nothing is swept, and its number
 * picks name and colour alike in each chart.
 */
#include "app/BalancePage.h"

#include "app/BalanceSummary.h"
#include "app/SvgChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace brawl {
namespace {

using nlohmann::ordered_json;

constexpr int kWide = 960;
constexpr int kTall = 330;

// Sorts pointers to the runs into one list per group. The pointers lead into the caller's vector,
// which must not change while the lists are in use.
std::vector<std::vector<const BalanceRun*>> ByGroup(const BalancePlan& plan, const std::vector<BalanceRun>& runs) {
    std::vector<std::vector<const BalanceRun*>> groups(static_cast<std::size_t>(plan.Groups()));
    // Without a sweep all runs go to group 0, since their own index is not a position in a list.
    for (const BalanceRun& run : runs) groups[static_cast<std::size_t>(plan.Sweeping() ? run.SweepIndex : 0)].push_back(&run);
    return groups;
}

// Takes a share from 0 to 1, so 0.625 becomes "62.5%". A rate that is not a number, such as null,
// shows as a dash, which keeps "nothing to count" apart from 0%.
std::string Percent(const ordered_json& i_Rate) {
    return i_Rate.is_number() ? fmt::format("{:.1f}%", i_Rate.get<double>() * 100.0) : "-";
}

void AddLegend(SvgChart& chart, const BalancePlan& plan) {
    // With a single group there is nothing to tell apart.
    if (!plan.Sweeping()) return;
    std::vector<std::string> names, colours;
    for (int g = 0; g < plan.Groups(); ++g) {
        names.push_back(plan.GroupName(g));
        colours.push_back(SvgChart::Colour(g));
    }
    chart.Legend(names, colours);
}

std::string NumbersTable(const BalancePlan& plan, const ordered_json& summary) {
    std::string html =
        "<table><tr><th></th><th>runs</th><th>levels</th><th>won</th><th>lost</th><th>timeouts</th><th>first pass won</th>"
        "<th>later won</th><th>level seconds: median (quartiles)</th><th>kills per won level</th><th>money per run</th>"
        "<th>speed-up</th></tr>";
    // The entries of "overall" carry no index here; their order must be that of the plan's groups,
    // or names and colours would land on the wrong rows.
    int group = 0;
    for (const ordered_json& entry : summary["overall"]) {
        // Falls back to the total money when the summary has no figure per run.
        const double moneyPerRun = entry.value("money_per_run", static_cast<double>(entry.value("money", 0)));
        const ordered_json& kills = entry["kills_per_won_level"];
        // The group name is escaped because it can contain sweep values typed on the command line,
        // and those may hold characters that mean something in HTML.
        html += fmt::format(
            R"(<tr><td><span class="key" style="background:{}"></span>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td>)"
            "<td>{}</td><td>{}</td><td>{:.1f} ({:.1f} - {:.1f})</td><td>{}</td><td>{:.0f}</td><td>{:.0f}x</td></tr>",
            SvgChart::Colour(group), SvgChart::Escape(plan.GroupName(group)), entry.value("runs", 0), entry.value("levels", 0),
            entry.value("won", 0), entry.value("lost", 0), entry.value("timeouts", 0), Percent(entry["first_pass_win_rate"]),
            Percent(entry["later_win_rate"]), entry.value("seconds_median", 0.0), entry.value("seconds_p25", 0.0),
            entry.value("seconds_p75", 0.0), kills.is_number() ? fmt::format("{:.2f}", kills.get<double>()) : "-", moneyPerRun,
            entry.value("speedup", 0.0));
        ++group;
    }
    return html + "</table>";
}

std::string WinRates(const BalancePlan& plan, const ordered_json& summary) {
    // The templates in the order the first sweep value met them, then any others.
    std::vector<std::string> names;
    for (const ordered_json& entry : summary["overall"]) {
        for (const ordered_json& t : entry["templates"]) {
            const std::string name = t.value("template", "");
            // Each name is kept once, at its first appearance, so the position in this list can
            // serve as the template's slot.
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    std::vector<std::string> slots;
    // The first-pass slots come first and the later ones follow in the same order, so a template's
    // two slots lie exactly n apart.
    for (const std::string& n : names) slots.push_back(n + " 1st");
    for (const std::string& n : names) slots.push_back(n + " later");
    // The percentages in this title and in the band labels are fixed text, while the bands are
    // drawn from the BalanceSummary constants; a change to one calls for a change to the other.
    SvgChart chart("Levels won, by level template and pass (green: the balanced band, 60-85% first pass, 35-70% later)", kWide, kTall);
    chart.SetY(0.0, 1.0, "levels won", true);
    chart.SetSlots(slots, "level template and pass (first pass through the templates, later passes)");
    const int n = static_cast<int>(names.size());
    // The first band spans slots 0 to n, the second n to 2n, matching the two halves of the slot
    // list.
    chart.Band(0, n, BalanceSummary::kFirstPassBand[0], BalanceSummary::kFirstPassBand[1], "balanced first pass: 60-85% won");
    chart.Band(n, 2 * n, BalanceSummary::kLaterBand[0], BalanceSummary::kLaterBand[1], "balanced later passes: 35-70% won");
    int group = 0;
    for (const ordered_json& entry : summary["overall"]) {
        for (const ordered_json& t : entry["templates"]) {
            // The search cannot miss, because the names were collected from these same entries.
            const int slot = static_cast<int>(std::find(names.begin(), names.end(), t.value("template", "")) - names.begin());
            for (int pass = 0; pass < 2; ++pass) {
                const char* prefix = pass == 0 ? "first_pass" : "later";
                const ordered_json& rate = t[std::string(prefix) + "_win_rate"];
                // A pass without a numeric rate gets no bar, so it is not mistaken for a pass in
                // which every level was lost.
                if (!rate.is_number()) continue;
                // With two templates, the second one (slot 1) in later passes (pass 1) lands in
                // slot 1 + 1*2 = 3.
                chart.Bar(slot + pass * n, group, plan.Groups(), rate.get<double>(), SvgChart::Colour(group),
                          fmt::format("{} {}: {} of {} won ({})", plan.GroupName(group), slots[static_cast<std::size_t>(slot + pass * n)],
                                      t.value(std::string(prefix) + "_won", 0), t.value(std::string(prefix) + "_levels", 0),
                                      Percent(rate)));
            }
        }
        ++group;
    }
    AddLegend(chart, plan);
    return chart.Render();
}

// Shares of each group's levels per whole-number bin of a field of the level lines.
std::string Histogram(const BalancePlan& plan, const std::vector<std::vector<const BalanceRun*>>& groups, const char* i_Field,
                      double i_BinWidth, const std::string& i_Title, const std::string& i_Axis, bool i_Ranges) {
    double largest = 0.0;
    for (const auto& members : groups) {
        for (const BalanceRun* run : members) {
            // The largest value over all groups sets the bins, so the groups share one axis. A
            // line without the field counts as 0.
            for (const ordered_json& line : run->Levels) largest = std::max(largest, line.value(i_Field, 0.0));
        }
    }
    // A largest value of 47 with bins of 10 gives floor(4.7) + 1 = 5 bins, the last being 40-50. A
    // value on an edge belongs to the upper bin: 50 would open a sixth. With no levels at all one
    // bin remains.
    const int bins = std::max(1, static_cast<int>(std::floor(largest / i_BinWidth)) + 1);
    std::vector<std::string> slots;
    for (int b = 0; b < bins; ++b) {
        slots.push_back(i_Ranges ? fmt::format("{:g}-{:g}", b * i_BinWidth, (b + 1) * i_BinWidth) : fmt::format("{:g}", b * i_BinWidth));
    }
    std::vector<std::vector<double>> shares(groups.size(), std::vector<double>(static_cast<std::size_t>(bins), 0.0));
    double highest = 0.0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        int count = 0;
        for (const BalanceRun* run : groups[g]) {
            for (const ordered_json& line : run->Levels) {
                // The bin is floored just as the bin count was, and the cap keeps the index inside
                // the row.
                const int bin = std::min(bins - 1, static_cast<int>(std::floor(line.value(i_Field, 0.0) / i_BinWidth)));
                shares[g][static_cast<std::size_t>(bin)] += 1.0;
                ++count;
            }
        }
        // Counts become shares of the group's own levels, so groups with different numbers of
        // levels can be compared. A group without levels stays at zero instead of dividing by
        // zero.
        for (double& share : shares[g]) {
            share = count > 0 ? share / count : 0.0;
            highest = std::max(highest, share);
        }
    }
    SvgChart chart(i_Title, kWide, kTall);
    // Rounds up to a tenth with at least 0.05 to spare, capped at 1: a highest share of 0.32 gives
    // an axis to 0.4, and 0.37 one to 0.5. With no data the axis still reaches 0.1.
    chart.SetY(0.0, std::min(1.0, std::ceil(highest * 10.0 + 0.5) / 10.0), "share of levels", true);
    chart.SetSlots(slots, i_Axis);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (int b = 0; b < bins; ++b) {
            const double share = shares[g][static_cast<std::size_t>(b)];
            if (share <= 0.0) continue;
            chart.Bar(b, static_cast<int>(g), static_cast<int>(groups.size()), share, SvgChart::Colour(static_cast<int>(g)),
                      fmt::format("{}: {} {}: {:.1f}% of levels", plan.GroupName(static_cast<int>(g)), i_Axis,
                                  slots[static_cast<std::size_t>(b)], share * 100.0));
        }
    }
    AddLegend(chart, plan);
    return chart.Render();
}

// Draws, for each group, the mean of the money its runs had earned in total after each level. Two
// runs with rewards 10, 20 and 30, 0 have totals 10, 30 and 30, 30, so the line passes through 20
// and then 30.
std::string MoneyOverLevels(const BalancePlan& plan, const std::vector<std::vector<const BalanceRun*>>& groups) {
    std::vector<std::vector<std::pair<double, double>>> lines(groups.size());
    // Starts at 1 so that the axis keeps a height when nothing was earned.
    double highest = 1.0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<double> sums;
        std::vector<int> counts;
        for (const BalanceRun* run : groups[g]) {
            double money = 0.0;
            for (std::size_t i = 0; i < run->Levels.size(); ++i) {
                money += run->Levels[i].value("reward", 0);
                // Levels are visited in order, so the lists are at most one entry short and a
                // single push is enough.
                if (sums.size() <= i) {
                    sums.push_back(0.0);
                    counts.push_back(0);
                }
                sums[i] += money;
                // Counted per level, so each mean divides by the runs that have that level, even
                // if their lengths differ.
                ++counts[i];
            }
        }
        // Each line starts at the origin: no levels played, no money earned.
        lines[g].push_back({0.0, 0.0});
        for (std::size_t i = 0; i < sums.size(); ++i) {
            lines[g].push_back({static_cast<double>(i + 1), sums[i] / counts[i]});
            highest = std::max(highest, sums[i] / counts[i]);
        }
    }
    SvgChart chart("Money earned over the levels (mean over the seeds)", kWide, kTall);
    chart.SetX(0.0, std::max(1, plan.Levels), "levels played");
    // Leaves five percent of room above the highest point.
    chart.SetY(0.0, highest * 1.05, "money", false);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int group = static_cast<int>(g);
        const double last = lines[g].empty() ? 0.0 : lines[g].back().second;
        // The origin is one of the points, so the number of levels is one less than their count.
        chart.Line(lines[g], SvgChart::Colour(group), fmt::format("{}: {:.0f} after {} levels", plan.GroupName(group), last, lines[g].size() - 1));
    }
    AddLegend(chart, plan);
    return chart.Render();
}

std::string SizeAtTheEnd(const BalancePlan& plan, const std::vector<std::vector<const BalanceRun*>>& groups) {
    // The order must match the two slot names set below, since the position here is used as the
    // slot. Levels with another result enter no box.
    const std::vector<std::string> results = {"won", "lost"};
    double largest = 0.0;
    for (const auto& members : groups) {
        for (const BalanceRun* run : members) {
            for (const ordered_json& line : run->Levels) largest = std::max(largest, line.value("player_size", 0.0));
        }
    }
    SvgChart chart("The player's size at the end of a level (10th, 25th, 50th, 75th, 90th percentiles)", kWide, kTall);
    // Rounds up to a tenth and stays between 0.1 and 1: a largest size of 0.43 gives an axis to
    // 0.5, and sizes of zero still leave an axis with some height.
    chart.SetY(0.0, std::clamp(std::ceil(largest * 10.0) / 10.0, 0.1, 1.0), "player size (0 to 1)", false);
    chart.SetSlots({"won levels", "lost levels"}, "how the level ended");
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t r = 0; r < results.size(); ++r) {
            std::vector<double> sizes;
            for (const BalanceRun* run : groups[g]) {
                for (const ordered_json& line : run->Levels) {
                    if (line.value("result", "") == results[r]) sizes.push_back(line.value("player_size", 0.0));
                }
            }
            // A group that won or lost no level has no percentiles to draw, so its box is left
            // out.
            if (sizes.empty()) continue;
            // Quantile is given the sizes in ascending order.
            std::sort(sizes.begin(), sizes.end());
            // From the lowest percentile to the highest; the label below relies on this, taking
            // q[2] as the median and q[1] and q[3] as the quartiles.
            const double q[5] = {BalanceSummary::Quantile(sizes, 0.1), BalanceSummary::Quantile(sizes, 0.25),
                                 BalanceSummary::Quantile(sizes, 0.5), BalanceSummary::Quantile(sizes, 0.75),
                                 BalanceSummary::Quantile(sizes, 0.9)};
            const int group = static_cast<int>(g);
            chart.Box(static_cast<int>(r), group, static_cast<int>(groups.size()), q, SvgChart::Colour(group),
                      fmt::format("{}, {} levels ({}): median {:.2f}, quartiles {:.2f} - {:.2f}", plan.GroupName(group), results[r],
                                  sizes.size(), q[2], q[1], q[3]));
        }
    }
    AddLegend(chart, plan);
    return chart.Render();
}

std::string Heading(const BalancePlan& plan, const ordered_json& summary) {
    const ordered_json& seeds = summary["seeds"];
    // Only the first and last seeds are named. Merged shards can leave a gap between them, which
    // shows in the count of seeds that follows.
    std::string seedText = seeds.empty() ? "none" : fmt::format("{} to {}", seeds.front().get<long long>(), seeds.back().get<long long>());
    std::string text = fmt::format("{} levels per run from a fresh save, the autopilot playing; seeds {} ({} seeds, {} runs)", plan.Levels,
                                   seedText, seeds.size(), summary["runs"].size());
    if (plan.Sweeping()) {
        std::string values;
        for (const std::string& v : plan.SweepValues) values += (values.empty() ? "" : ", ") + v;
        text += fmt::format("; sweeping {} over {}", plan.SweepField, values);
    }
    for (const std::string& s : plan.Settings) text += "; --set " + s;
    for (const std::string& f : plan.OverrideFiles) text += "; --overrides " + f;
    // The finished text is escaped once as a whole, because settings, sweep values and file names
    // come from the command line. Escaping a piece earlier would escape it twice.
    return SvgChart::Escape(text);
}

}  // namespace

std::string BalancePage::Make(const BalancePlan& plan, const std::vector<BalanceRun>& runs, const ordered_json& summary) {
    // Grouped once and shared by the charts that read level lines; the lists point into runs,
    // which outlives this call.
    const auto groups = ByGroup(plan, runs);
    std::string html = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>brawl balance report</title>
<style>
body { font-family: sans-serif; margin: 24px; color: #222; background: #f4f5f7; }
h1 { font-size: 22px; margin: 0 0 6px; } p { margin: 0 0 14px; color: #555; }
table { border-collapse: collapse; background: #fff; margin-bottom: 18px; font-size: 13px; }
th, td { border: 1px solid #ddd; padding: 4px 8px; text-align: right; } th { background: #eef0f4; }
td:first-child { text-align: left; } .key { display: inline-block; width: 10px; height: 10px; margin-right: 6px; }
svg { display: block; margin-bottom: 14px; border: 1px solid #ddd; }
</style></head><body>
<h1>Balance report</h1>
)";
    // Heading returns escaped text, so it can go straight into the markup.
    html += "<p>" + Heading(plan, summary) + "</p>\n";
    html += NumbersTable(plan, summary) + "\n";
    html += WinRates(plan, summary) + "\n";
    // Times are spread over a range, so bins of ten seconds are labelled "0-10", "10-20" and so
    // on. Kills are whole numbers, so each bin of the next chart is one count and is labelled with
    // it alone.
    html += Histogram(plan, groups, "seconds", 10.0, "How long a level lasts", "game seconds from the start to the end", true) + "\n";
    html += Histogram(plan, groups, "kills", 1.0, "Kills per level (bots the player knocked off)", "kills in the level", false) + "\n";
    html += MoneyOverLevels(plan, groups) + "\n";
    html += SizeAtTheEnd(plan, groups) + "\n";
    return html + "</body></html>\n";
}

}  // namespace brawl
