// Builds the shipped city weather database from its sources and writes it below data/:
//   generate_city_database REPOSITORY
// The region files and map lists are written only when the build has no problems; the count of
// real and estimated cities of each region is printed.
#include "database_build.h"

#include "model/text/text_layer.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: generate_city_database REPOSITORY\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    try {
        const citydb::DatabaseBuild build = citydb::buildCityDatabase(citydb::readCitySources(root));
        for (const std::string& problem : build.problems)
            std::cerr << problem << '\n';
        if (!build.problems.empty())
            return 1;
        for (const auto& [path, bytes] : citydb::databaseFiles(build)) {
            const std::filesystem::path target = root / "data" / path;
            std::filesystem::create_directories(target.parent_path());
            haldrix::replaceFileAtomically(target.string(), bytes);
        }
        int real = 0, estimated = 0;
        for (int r = 1; r <= 8; ++r) {
            const citydb::RegionBuild& region = build.regions[static_cast<std::size_t>(r)];
            std::cout << haldrix::weatherRegionStems[r] << ": " << region.realCount << " real, " << region.estimatedCount
                      << " estimated, " << region.mapList.size() << " map list items\n";
            real += region.realCount;
            estimated += region.estimatedCount;
        }
        std::cout << "total: " << real << " real, " << estimated << " estimated\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
