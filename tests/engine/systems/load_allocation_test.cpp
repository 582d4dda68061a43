// A year of hourly load calculations allocates no memory.
#include "blocks/load_state_fields.h"
#include "load_hours.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

}  // namespace

// Every allocation of the test program passes here; only those made while `counting` is set count.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tarv {
namespace {

using testsupport::readFile;

class LoadAllocations : public loadtest::LoadHours {};

TEST_F(LoadAllocations, AYearOfHoursAllocatesNothing)
{
    input_ = std::make_unique<loadtest::LoadInput>("load-allocations");
    ASSERT_EQ(input_->setUp(readFile(testsupport::fixtureFile("engine-loads/Office-Miami.inp"))), 0);
    ASSERT_EQ(run().bldg.NERR, 0);
    run().runctl.IRUN = 3;
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int calls = 0;
    counting = true;
    delete new int(1);  // the counter sees an allocation
    EXPECT_EQ(allocations.exchange(0), 1);
    for (int m = 1, day = 0; m <= 12; ++m) {
        for (int d = 1; d <= kMonthDays[m - 1]; ++d, ++day) {
            for (int h = 1; h <= 24; ++h) {
                WXHOUR& wx = run().wxhour;
                const float daily = std::sin(static_cast<float>(h - 9) / 24.0f * 6.2832f);
                loadtest::nightWeather(wx, 75.0f + 10.0f * daily + 10.0f * std::sin(day / 58.0f), h);
                wx.DAYM = static_cast<float>(d);
                wx.JDAY = day + 1;
                if (h >= 7 && h <= 18)
                    loadtest::sunAt(wx, 60.0f * (1.0f - std::fabs(h - 12.5f) / 6.0f), 90.0f + 15.0f * (h - 7), 250.0f,
                                    30.0f, 200.0f);
                ENERGY(run(), m, 1.0f, 1 + (day % 7 == 5) + 2 * (day % 7 == 6));
                ++calls;
            }
        }
    }
    counting = false;
    EXPECT_EQ(calls, 8760);
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_TRUE(firstNonFinite(state()).empty());
    EXPECT_GT(state().YCLKWH, 0.0f);
}

}  // namespace
}  // namespace tarv
