// The hourly files' lines of one hour: the tab-separated rows in I-P and SI units, the energy
// line and the thermostat line.
#include "blocks/run_state.h"
#include "reports/hourly_lines.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tarv {
namespace {

std::vector<std::string> split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, separator);)
        fields.push_back(field);
    return fields;
}

class HourlyLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        run_->files.hourlyEnergy().openNew((dir_ / "Kcalc$.hry").string());
        run_->files.hourlyTemperature().openNew((dir_ / "Ktemp$.hry").string());
        run_->runctl.UNITWD = "IP";
        run_->bldg.NZONE = 2;
        WXHOUR& wx = run_->wxhour;
        wx.DB = 212.0f;
        wx.DP = 32.0f;
        wx.RH = 55.5f;
        wx.SUNALT = 45.25f;
        wx.SUNAZM = 180.0f;
        wx.DN = 100.0f;
        wx.DFH = 20.4f;
        wx.DH = 0.0f;
        wx.WV = 10.0f;
        wx.PB = 10.0f;
        wx.CC = 0.99f;
        wx.HEXT = 31.5f;
        LOADSV& s = run_->loads;
        s.MONTH = 2;
        s.IDM = 5;
        s.IHR = 13;
        s.FACDIR[1] = 100;
        s.FACDIF[1] = 10;
        s.HRHEAT = 0.0f;
        s.HRCOOL = 12.4f;
        s.HRHW = 100.0f;
        s.TZONE[1] = 68.0f;
        s.DPZONE[1] = 50.0f;
        s.RHZONE[1] = 45.9f;
        s.TZONE[2] = 122.0f;
        s.ZHOUR[1].tup = 78.0f;
        s.ZHOUR[1].tbot = 68.0f;
        s.ZHOUR[1].Hint = 28.5f;
        s.CFMMAX[1] = 1200.0f;
    }
    std::string read(const char* name)
    {
        run_->files.closeAll();
        return testsupport::readFile(dir_ / name);
    }

    testsupport::ScratchFolder dir_{"engine-hourly-lines"};
    std::unique_ptr<RunState> run_ = std::make_unique<RunState>();
};

TEST_F(HourlyLines, TabRowsInInchPoundAndSiUnits)
{
    writeHourlyEnergyRow(*run_);
    run_->runctl.UNITWD = "SI";
    writeHourlyEnergyRow(*run_);
    const std::string text = read("Kcalc$.hry");
    const std::vector<std::string> rows = split(text, '\n');
    ASSERT_EQ(rows.size(), 2u);
    const std::vector<std::string> ip = split(rows[0].substr(0, rows[0].size() - 1), '\t');
    const std::vector<std::string> si = split(rows[1].substr(0, rows[1].size() - 1), '\t');
    ASSERT_EQ(ip.size(), 27u);
    ASSERT_EQ(si.size(), 27u);
    const std::vector<std::string> expectedIp = {
        "  5-FEB", " 13", " 212.0", "  32.0", "   56", "  45.3", " 180.0", "  100", "   20", "    0", " 10.0",
        " 10.00", "  99", "  100", "  10", "    0", "   0", "    0", "   0", "    0", "   0",
        "    0.", "   12.", "    0.", "     0.", "    0.", "  100."};
    const std::vector<std::string> expectedSi = {
        "  5-FEB", " 13", " 100.0", "   0.0", "   56", "  45.3", " 180.0", "  315", "   64", "    0", "  4.5",
        " 33.77", "  99", "  315", "  32", "    0", "   0", "    0", "   0", "    0", "   0",
        "    0.", "   12.", "    0.", "     0.", "    0.", "  106."};
    for (std::size_t k = 0; k < 27; ++k) {
        EXPECT_EQ(ip[k], expectedIp[k]) << "I-P field " << k + 1;
        EXPECT_EQ(si[k], expectedSi[k]) << "SI field " << k + 1;
    }
}

TEST_F(HourlyLines, TemperatureRowHoldsEveryZone)
{
    writeHourlyTemperatureRow(*run_);
    run_->runctl.UNITWD = "SI";
    writeHourlyTemperatureRow(*run_);
    EXPECT_EQ(read("Ktemp$.hry"),
              "  5-FEB\t 13\t 212.0\t  32.0\t  56\t   68.0\t   50.0\t   45\t  122.0\t    0.0\t    0\r\n"
              "  5-FEB\t 13\t 100.0\t   0.0\t  56\t   20.0\t   10.0\t   45\t   50.0\t  -17.8\t    0\r\n");
}

TEST_F(HourlyLines, EnergyAndThermostatLines)
{
    run_->bldg.NZONE = 1;
    writeThermostatLines(*run_);
    writeHourlyEnergyLine(*run_);
    run_->runctl.UNITWD = "SI";
    writeHourlyEnergyLine(*run_);
    EXPECT_EQ(read("Kcalc$.hry"),
              " ZN= 1 tup= 78. tbot= 68. ti= 68. Hext= 31.50 Hint= 28.50 CFM=  1200.\r\n"
              "        0.   12.    0.     0.    0.  100.\r\n"
              "        0.   12.    0.     0.    0.  106.\r\n");
}

}  // namespace
}  // namespace tarv
