// The day sequences of the synthetic weather shipped in data/temp/weather, read through the
// engine's own reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "blocks/synthetic_weather_state.h"
#include "numerics/random.h"
#include "weather/synthetic_weather.h"

namespace tarv {
namespace {

namespace fs = std::filesystem;

const fs::path kShippedTemp = fs::path(SOURCE_DIR) / "data" / "temp";

// Checks that each of the five columns in each month's rows holds every order number from 1 to the
// month's length exactly once.
TEST(ShippedData, WeatherSequencesRankEveryMonth)
{
    for (bool leap : {false, true}) {
        SCOPED_TRACE(leap);
        SyntheticWeatherState s;
        s.leap = leap;
        Random random;
        std::vector<std::string> lines;
        loadWeatherSequence(s, random, kShippedTemp.string(),
                            [&](const std::string& line) { lines.push_back(line); });
        // The reader reports two lines: the file's title and a success message.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].substr(0, 3), leap ? "366" : "365");
        const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int first = 0;
        for (int m = 0; m < 12; ++m) {
            for (int c = 0; c < 5; ++c) {
                // Thirty-two slots let order numbers 1 to 31 index the counts directly.
                std::vector<int> seen(32, 0);
                for (int d = 0; d < lengths[m]; ++d)
                    ++seen[s.sequence[first + d][c]];
                // Orders above the month's length must not appear; for example, a 28-day February
                // has no orders 29 to 31.
                for (int k = 1; k <= 31; ++k)
                    EXPECT_EQ(seen[k], k <= lengths[m] ? 1 : 0)
                        << "month " << m + 1 << " column " << c + 1 << " order " << k;
            }
            // The first row of the next month: 0, 31, 59, and so on in a normal year.
            first += lengths[m];
        }
    }
}

}  // namespace
}  // namespace tarv
