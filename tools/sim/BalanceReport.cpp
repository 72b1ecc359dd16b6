/*
 * Turns the day records of simulated careers into careers.csv, levels.csv and a summary. Each add
 * writes its row at once and also files the figures under the day's level, and finish reduces
 * those to spreads. The running count of days is not keyed by career, so one career's days must
 * all be added, and endCareer called, before the next career begins.
 */
#include "tools/sim/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sim {

namespace {

// The value at fraction q of the sorted values, between neighbours.
double quantile(const std::vector<double>& sorted, double q) {
    // The values must not be empty, or size() - 1 would wrap round. With 10, 20, 30, 40, 50 and q
    // 0.1, at is 0.4, so the result lies 0.4 of the way from 10 to 20: 14.
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    // Keeps the upper neighbour inside the vector for a single value or for q = 1.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

}  // namespace

Spread spreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    return {quantile(values, 0.1), quantile(values, 0.5), quantile(values, 0.9)};
}

BalanceReport::BalanceReport(const std::filesystem::path& folder)
    : folder_(folder), days_(folder / "careers.csv") {
    if (!days_) throw std::runtime_error("cannot write " + (folder / "careers.csv").string());
    days_ << "career,day,level,served,lost,sales,tips,costs,customer_bonus,goal_bonus,total,"
             "goal_met,experience,level_after,xp_after,cash_after,coins_after,drinks\n";
}

void BalanceReport::add(int career, const DayRecord& d) {
    days_ << career << ',' << d.day << ',' << d.level << ',' << d.served << ',' << d.lost << ','
          << d.sales << ',' << d.tips << ',' << d.costs << ',' << d.customerBonus << ','
          << d.goalBonus << ',' << d.total << ',' << (d.goalMet ? 1 : 0) << ',' << d.experience
          << ',' << d.levelAfter << ',' << d.xpAfter << ',' << d.cashAfter << ',' << d.coinsAfter
          << ',' << d.drinks << '\n';
    LevelFigures& level = levels_[d.level];
    // A career's first day at a level creates its count at zero, so careers that never played
    // there do not pull the level's spread down.
    level.daysByCareer[career] += 1;
    level.cash.push_back(d.total);
    level.served.push_back(d.served);
    level.lost.push_back(d.lost);
    ++daysThisCareer_;
}

// An unfinished career is left out of the days per career, yet its days stay in the figures by
// level.
void BalanceReport::endCareer(int, bool finished) {
    if (finished) {
        careerDays_.push_back(daysThisCareer_);
    } else {
        ++unfinished_;
    }
    daysThisCareer_ = 0;
}

std::string BalanceReport::finish() {
    days_.flush();
    std::ofstream out(folder_ / "levels.csv");
    out << "level,careers,days_p10,days_median,days_p90,cash_p10,cash_median,cash_p90,"
           "served_p10,served_median,served_p90,lost_p10,lost_median,lost_p90\n";
    std::vector<std::pair<double, int>> stalls;  // median days, level
    for (const auto& [level, figures] : levels_) {
        std::vector<double> days;
        for (const auto& [career, count] : figures.daysByCareer) days.push_back(count);
        const Spread d = spreadOf(days), cash = spreadOf(figures.cash),
                     served = spreadOf(figures.served), lost = spreadOf(figures.lost);
        out << level << ',' << days.size() << ',' << d.p10 << ',' << d.median << ',' << d.p90 << ','
            << cash.p10 << ',' << cash.median << ',' << cash.p90 << ',' << served.p10 << ','
            << served.median << ',' << served.p90 << ',' << lost.p10 << ',' << lost.median << ','
            << lost.p90 << '\n';
        // The median comes first in the pair so that the sort goes by it; on equal medians the
        // higher level is listed first.
        stalls.emplace_back(d.median, level);
    }
    std::sort(stalls.begin(), stalls.end(), std::greater<>());

    std::ostringstream summary;
    const Spread career = spreadOf(careerDays_);
    summary << "careers finished: " << careerDays_.size() << ", unfinished: " << unfinished_
            << "\n";
    if (!careerDays_.empty()) {
        summary << "days per career: median " << career.median << ", 10th percentile " << career.p10
                << ", 90th percentile " << career.p90 << "\n";
    }
    summary << "levels that take the most days (median days at the level):";
    for (std::size_t i = 0; i < std::min<std::size_t>(5, stalls.size()); ++i) {
        summary << (i ? ", " : " ") << "level " << stalls[i].second << " " << stalls[i].first;
    }
    summary << "\n";
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the text is returned.
    std::ofstream(folder_ / "summary.txt") << summary.str();
    return summary.str();
}

}  // namespace sim
