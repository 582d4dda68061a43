#pragma once
// Weather set by hand for the load calculation's hours, and a test fixture holding a project read
// and set up by the engine (see load_input.h).
#include "load_input.h"
#include "project_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarv::loadtest {

// Calm, clear weather of a night hour at `dryBulb` (degF).
inline void nightWeather(WXHOUR& wx, float dryBulb, int hour = 1)
{
    wx = WXHOUR{};
    wx.DB = dryBulb;
    wx.DP = dryBulb - 10.0f;
    wx.WB = dryBulb - 4.0f;
    wx.PB = 29.92f;
    wx.WEXT = 0.005f;
    wx.HEXT = 0.24f * dryBulb + (1061.0f + 0.444f * dryBulb) * 0.005f;
    wx.SPV = 13.3f;
    wx.RH = 60.0f;
    wx.HOUR = static_cast<float>(hour);
    wx.DAYM = 1.0f;
    wx.JDAY = 1;
    wx.NIGHT = 1;
    wx.COSALT = 0.00001f;
    wx.TDAY = dryBulb;
}

// The sun at `altitude` and `azimuth` (degrees) with direct normal, diffuse and total horizontal
// radiation (Btu/h ft2).
inline void sunAt(WXHOUR& wx, float altitude, float azimuth, float direct, float diffuse, float horizontal)
{
    const float a = altitude / 57.29578f;
    const float z = azimuth / 57.29578f;
    wx.NIGHT = 0;
    wx.SUNALT = altitude;
    wx.SUNAZM = azimuth;
    wx.SINALT = std::sin(a);
    wx.COSALT = std::cos(a);
    wx.TANALT = std::tan(a);
    wx.SINAZM = std::sin(z);
    wx.COSAZM = std::cos(z);
    wx.DN = direct;
    wx.DFH = diffuse;
    wx.DH = horizontal;
}

class LoadProject : public ::testing::Test {
protected:
    // Reads and sets up `project` for a run of the given type; the input and the set-up must be
    // free of errors.
    void setUpProject(const projecttest::Project& project, int runType = 3)
    {
        input_.reset();
        input_ = std::make_unique<LoadInput>("load-hours");
        ASSERT_EQ(input_->setUp(projecttest::engineInput(project)), 0) << input_->read("Monitor.txt");
        ASSERT_EQ(run().bldg.NERR, 0) << input_->read("Monitor.txt");
        run().runctl.IRUN = runType;
    }
    RunState& run() { return input_->run(); }
    LOADSV& state() { return input_->run().loads; }

    std::unique_ptr<LoadInput> input_;
};

}  // namespace tarv::loadtest
