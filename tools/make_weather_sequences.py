#!/usr/bin/env python3
"""Builds data/temp/weather/Sequence-Normal.txt and Sequence-LeapYr.txt.

Each day of the year gets five order numbers: the rank, within its month, of the
day's mean dry bulb, maximum dry bulb, mean dew point, clearness (global over
extraterrestrial horizontal radiation) and mean wind speed, taken from the real
typical-year file 703165TY.csv (TMY3, Sand Point AK). Rank 1 is the lowest value
of the month. The leap-year file adds 29 February as the mean of 28 February and
1 March, then ranks February's 29 days.

Usage: make_weather_sequences.py TMY3_CSV OUTPUT_FOLDER
"""
import csv
import sys
from pathlib import Path

MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

# (statistic that drives the column, tie-break statistics in order)
COLUMNS = [
    ("tmean", ("tmax", "dp")),   # 1 daily mean dry bulb
    ("tmax", ("tmean", "dp")),   # 2 daily maximum dry bulb
    ("dp", ("tmean", "tmax")),   # 3 daily mean dew point
    ("kt", ("ghi", "tmax")),     # 4 daily pressure and clearness
    ("wind", ("tmean", "dp")),   # 5 daily mean wind speed
]

TITLE_NORMAL = "365-day ranks from TMY3 Sand Point AK"
TITLE_LEAP = "366-day ranks, TMY3 Sand Point AK+29 Feb"
TITLE_TAIL = (" | ranks 1..N within each month of daily mean DB, max DB, mean DP,"
              " clearness, mean wind")


def read_days(path):
    """Daily statistics keyed by (month, day) from a TMY3 CSV file."""
    hours = {}
    with open(path, newline="", encoding="latin-1") as f:
        rows = csv.reader(f)
        next(rows)
        next(rows)
        for r in rows:
            month, day, _year = (int(x) for x in r[0].split("/"))
            hours.setdefault((month, day), []).append(
                (float(r[2]), float(r[4]), float(r[31]), float(r[34]), float(r[46])))
    days = {}
    for key, h in hours.items():
        if len(h) != 24:
            raise ValueError(f"day {key} has {len(h)} hours")
        etr = sum(x[0] for x in h)
        ghi = sum(x[1] for x in h)
        days[key] = {
            "tmean": sum(x[2] for x in h) / 24.0,
            "tmax": max(x[2] for x in h),
            "dp": sum(x[3] for x in h) / 24.0,
            "ghi": ghi,
            "kt": ghi / etr if etr > 0 else 0.0,
            "wind": sum(x[4] for x in h) / 24.0,
        }
    if len(days) != 365:
        raise ValueError(f"expected 365 days, found {len(days)}")
    return days


def month_ranks(stats):
    """Five rank columns for the days of one month (list of stat dicts)."""
    n = len(stats)
    cols = []
    for key, ties in COLUMNS:
        order = sorted(range(n), key=lambda i: (stats[i][key],) + tuple(stats[i][t] for t in ties) + (i,))
        rank = [0] * n
        for r, i in enumerate(order, start=1):
            rank[i] = r
        cols.append(rank)
    return [[cols[c][i] for c in range(5)] for i in range(n)]


def year_rows(days, leap):
    rows = []
    for m in range(1, 13):
        stats = [days[(m, d)] for d in range(1, MONTH_DAYS[m - 1] + 1)]
        if leap and m == 2:
            a, b = days[(2, 28)], days[(3, 1)]
            stats.append({k: (a[k] + b[k]) / 2.0 for k in a})
        rows.extend(month_ranks(stats))
    return rows


def write(path, title, rows):
    lines = [title.ljust(40) + TITLE_TAIL] + ["".join(f"{v:4d}" for v in r) for r in rows]
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode("latin-1"))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    days = read_days(sys.argv[1])
    out = Path(sys.argv[2])
    for title in (TITLE_NORMAL, TITLE_LEAP):
        assert len(title) <= 40, title
    write(out / "Sequence-Normal.txt", TITLE_NORMAL, year_rows(days, False))
    write(out / "Sequence-LeapYr.txt", TITLE_LEAP, year_rows(days, True))


if __name__ == "__main__":
    main()
