#!/usr/bin/python3
"""Draws the balance report that `crust-sim --player bot` wrote into a folder.

Usage: tools/plot_balance.py FOLDER

Reads FOLDER/careers.csv (one row per day) and FOLDER/levels.csv (the figures by
level) and writes FOLDER/balance.png: the days each level takes, the cash a day
brings, the orders served and lost a day, and the days a career has played by the
time it reaches each level. Each line is the median over careers (or days), the band
around it runs from the 10th to the 90th percentile.

Needs Debian's python3-matplotlib (scripts/setup.sh --with-report installs it).
"""

import csv
import statistics
import sys
from collections import defaultdict
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402 (the backend is chosen first)


def read_rows(path):
    with open(path, newline="") as file:
        return list(csv.DictReader(file))


def column(rows, name):
    return [float(row[name]) for row in rows]


def spread_panel(axes, levels, rows, figure, title, colour, label=None):
    axes.plot(levels, column(rows, figure + "_median"), color=colour, label=label)
    axes.fill_between(levels, column(rows, figure + "_p10"), column(rows, figure + "_p90"),
                      color=colour, alpha=0.25, linewidth=0)
    axes.set_title(title)
    axes.set_xlabel("level")
    axes.grid(True, alpha=0.3)


def days_to_reach(days):
    """The day on which each career first played each level, as the spread over careers."""
    first_day = defaultdict(dict)  # level -> career -> day count when first played
    played = defaultdict(int)
    for row in days:
        career, level = row["career"], int(row["level"])
        played[career] += 1
        first_day[level].setdefault(career, played[career])
    levels = sorted(first_day)
    spread = []
    for level in levels:
        values = sorted(first_day[level].values())
        if len(values) == 1:
            spread.append((values[0],) * 3)
        else:
            deciles = statistics.quantiles(values, n=10, method="inclusive")
            spread.append((deciles[0], statistics.median(values), deciles[-1]))
    return levels, spread


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    levels_rows = read_rows(folder / "levels.csv")
    day_rows = read_rows(folder / "careers.csv")
    if not levels_rows:
        sys.exit(f"{folder / 'levels.csv'} holds no levels")
    levels = [int(row["level"]) for row in levels_rows]
    careers = len({row["career"] for row in day_rows})

    figure, panels = plt.subplots(2, 2, figsize=(13, 9))
    figure.suptitle(f"Crust Rush 2 balance: the bot's careers ({careers}), "
                    "median and 10th-90th percentile")

    spread_panel(panels[0][0], levels, levels_rows, "days", "days at each level", "tab:blue")
    panels[0][0].set_yscale("log")
    panels[0][0].set_ylabel("days")

    spread_panel(panels[0][1], levels, levels_rows, "cash", "cash a day brings (results total)",
                 "tab:green")
    panels[0][1].set_ylabel("$ per day")

    spread_panel(panels[1][0], levels, levels_rows, "served", "orders a day", "tab:purple",
                 "served")
    spread_panel(panels[1][0], levels, levels_rows, "lost", "orders a day", "tab:red", "lost")
    panels[1][0].set_ylabel("orders per day")
    panels[1][0].legend()

    reach_levels, reach = days_to_reach(day_rows)
    reach_axes = panels[1][1]
    reach_axes.plot(reach_levels, [m for _, m, _ in reach], color="tab:orange")
    reach_axes.fill_between(reach_levels, [lo for lo, _, _ in reach], [hi for _, _, hi in reach],
                            color="tab:orange", alpha=0.25, linewidth=0)
    reach_axes.set_title("days played on reaching each level")
    reach_axes.set_xlabel("level")
    reach_axes.set_ylabel("days")
    reach_axes.grid(True, alpha=0.3)

    figure.tight_layout()
    out = folder / "balance.png"
    figure.savefig(out, dpi=100)
    print(f"the picture is in {out}")


if __name__ == "__main__":
    main()
