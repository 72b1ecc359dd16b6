#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "tools/sim/CareerBot.h"

namespace sim {

// The spread of one figure over careers or days: its median and the 10th and 90th
// percentiles.
struct Spread {
    double p10 = 0, median = 0, p90 = 0;
};
Spread spreadOf(std::vector<double> values);

// The balance report of whole careers played by the bot: every day as a row of
// careers.csv, and at the end the figures by level in levels.csv (days spent at the
// level, the cash a day brings, the orders served and lost a day, each as its spread
// over careers or days) and the days each career took in summary.txt.
class BalanceReport {
  public:
    explicit BalanceReport(const std::filesystem::path& folder);

    void add(int career, const DayRecord& day);
    void endCareer(int career, bool finished);
    // Writes levels.csv and summary.txt; returns the summary's text.
    std::string finish();

  private:
    struct LevelFigures {
        std::map<int, double> daysByCareer;
        std::vector<double> cash, served, lost;
    };

    std::filesystem::path folder_;
    std::ofstream days_;
    std::map<int, LevelFigures> levels_;
    std::vector<double> careerDays_;
    int unfinished_ = 0;
    int daysThisCareer_ = 0;
};

}  // namespace sim
