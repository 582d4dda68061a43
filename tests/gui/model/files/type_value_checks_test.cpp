// A wall or window type's value is judged as the simulation reads its line's field, by the rule a
// zone's numbers are judged by: an exponent with its letter, a comma that ends the number and a
// blank field (0) are numbers; one past the ten columns read is told by its length, quoted as written.
#include "model/files/type_profile_checks.h"

#include "model/project/project_codes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace haldrix {
namespace {

TEST(TypeValueChecks, AValueIsANumberAsTheSimulationReadsItsField)
{
    constexpr int uFactor = 0, second = 1, decrement = 3, cost = 4;
    const struct {
        bool walls;
        int property;
        const char* text;
        const char* statement;  // nullptr: taken
        bool notNumber = false;
    } cases[] = {
        {true, uFactor, "4.8E-02", nullptr},
        {true, uFactor, "0.048D0", nullptr},
        {true, uFactor, "0.048,", nullptr},
        {true, uFactor, " 0.048 ,", nullptr},
        {true, second, "1E0", nullptr},
        {true, decrement, "", nullptr},  // 0: the simulation works it out
        {false, cost, "3E1", nullptr},
        {false, second, ".25d0", nullptr},
        {true, second, " 2.000000E-01",
         "The solar absorptance \" 2.000000E-01\" of wall type 1 is longer than the 10 characters the simulation reads."},
        {false, second, "0.2500000000",
         "The SHGC \"0.2500000000\" of window type 1 is longer than the 10 characters the simulation reads."},
        {true, uFactor, "4.8.2", "The U-factor \"4.8.2\" of wall type 1 is not a number.", true},
        {true, uFactor, "0,048", "The U-factor \"0,048\" of wall type 1 is not a number.", true},
        {true, uFactor, "1e40",
         "The U-factor \"1e40\" of wall type 1 is beyond the range of numbers the simulation reads.", true},
        {true, second, "2E0", "The solar absorptance \"2E0\" of wall type 1 is outside 0 to 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<TypeValueFault> fault = typeValueFault(c.walls, 1, c.property, c.text, UnitSystem::IP);
        if (!c.statement) {
            EXPECT_FALSE(fault) << fault->statement;
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->statement, c.statement);
        EXPECT_EQ(fault->notNumber, c.notNumber);
    }
    // The run of an SI project writes a value converted, or as the same number, within the columns
    // the simulation reads: its value is judged, not the length of its text.
    EXPECT_FALSE(typeValueFault(true, 1, second, " 2.000000E-01", UnitSystem::SI));
    EXPECT_FALSE(typeValueFault(false, 1, second, "0.2500000000", UnitSystem::SI));
    EXPECT_FALSE(typeValueFault(true, 1, uFactor, "2.700000000000001", UnitSystem::SI));
    EXPECT_EQ(typeValueFault(true, 1, second, "2.000000E+00", UnitSystem::SI)->statement,
              "The solar absorptance \"2.000000E+00\" of wall type 1 is outside 0 to 1.");
}

}  // namespace
}  // namespace haldrix
