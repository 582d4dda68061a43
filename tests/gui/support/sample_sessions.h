#pragma once
// The shipped samples, each opened in a session of either units: the parameters of the tests that
// leave a form without an edit, save the sample and compare it with the one shipped.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace haldrix::test {

struct SampleInSession {
    const char* sample;
    bool siSession;  // the units chosen at start-up
};

inline void PrintTo(const SampleInSession& s, std::ostream* out)
{
    *out << s.sample << (s.siSession ? " in an SI session" : " in an I-P session");
}

inline auto everySampleInEitherSession()
{
    return ::testing::Values(SampleInSession{"Office-Miami.inp", false}, SampleInSession{"Office-Miami.inp", true},
                             SampleInSession{"School-Minneapolis.inp", false},
                             SampleInSession{"School-Minneapolis.inp", true});
}

inline std::string sampleSessionName(const ::testing::TestParamInfo<SampleInSession>& s)
{
    return std::string(s.param.sample).substr(0, 6) + (s.param.siSession ? "InSI" : "InIP");
}

}  // namespace haldrix::test
