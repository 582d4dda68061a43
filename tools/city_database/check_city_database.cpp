// Runs the engine's synthetic weather year of every city of the shipped city database (real
// typical years and cities estimated from climate normals alike) and prints how far each month's mean dry bulb, mean daily maximum and mean dew point
// stray from the record, the worst cities first:
//   check_city_database REPOSITORY [LIMIT_F]
// Exits 1 when a city strays more than LIMIT_F (2.5 F unless given).
#include "synthetic_year.h"

#include "model/data/city_database.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Checked {
    std::string region, location;
    bool real;
    citydb::SyntheticYear year;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: check_city_database REPOSITORY [LIMIT_F]\n";
        return 2;
    }
    const std::filesystem::path root = std::filesystem::absolute(argv[1]);
    const double limit = argc == 3 ? std::stod(argv[2]) : 2.5;
    std::vector<Checked> checked;
    try {
        for (int r = 1; r <= 8; ++r) {
            const haldrix::RegionCities cities =
                haldrix::readRegionCities((root / "data" / "Weather" / haldrix::regionFileName(r)).string());
            if (cities.damaged())
                throw std::runtime_error(haldrix::regionFileName(r) + ": " + cities.problem);
            for (const haldrix::CityRecord& record : cities.records) {
                const bool real = record.leadText.rfind("Real typical year", 0) == 0;
                checked.push_back({haldrix::weatherRegionStems[r], record.location, real,
                                   citydb::runSyntheticYear(record)});
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }

    std::sort(checked.begin(), checked.end(),
              [](const Checked& a, const Checked& b) { return a.year.worst > b.year.worst; });
    double worst[3] = {0, 0, 0};
    for (const Checked& c : checked)
        for (const citydb::MonthMeans& m : c.year.months)
            for (int k = 0; k < 3; ++k)
                worst[k] = std::max(worst[k], std::abs(m.year[static_cast<std::size_t>(k)] - m.asked[static_cast<std::size_t>(k)]));
    const auto real = std::count_if(checked.begin(), checked.end(), [](const Checked& c) { return c.real; });
    std::printf("%zu cities checked (%td real typical years, %td estimated)\n", checked.size(), real,
                static_cast<std::ptrdiff_t>(checked.size()) - real);
    for (int k = 0; k < 3; ++k)
        std::printf("worst %s: %.1f F\n", citydb::monthMeanNames[k], worst[k]);
    std::printf("the ten cities that stray most:\n");
    for (std::size_t i = 0; i < checked.size() && i < 10; ++i) {
        const Checked& c = checked[i];
        const citydb::MonthMeans& m = c.year.months[static_cast<std::size_t>(c.year.worstMonth - 1)];
        const auto k = static_cast<std::size_t>(c.year.worstStatistic);
        std::printf("  %-20s %-40s %-9s month %2d %-18s record %6.1f year %6.1f (%.1f F)\n",
                    c.region.c_str(), c.location.c_str(), c.real ? "real" : "estimated", c.year.worstMonth, citydb::monthMeanNames[k], m.asked[k], m.year[k],
                    c.year.worst);
    }
    const auto beyond = std::count_if(checked.begin(), checked.end(),
                                      [limit](const Checked& c) { return c.year.worst > limit; });
    const bool within = beyond == 0;
    if (within)
        std::printf("every city within %.1f F\n", limit);
    else
        std::printf("%td of %zu cities beyond %.1f F\n", beyond, checked.size(), limit);
    return within ? 0 : 1;
}
