#include "model/files/run_verdict.h"

#include "model/project/project_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

const std::string completeLog = "**** Processing Input For PROJECT\r\n"
                                "      0 ERRORS EXIST IN INPUT DATA.\r\n"
                                "                       $$ Program ended successfully $$\r\n";
const std::string inputErrorLog = "**** Processing Input For ZONES\r\n"
                                  "      3 ERRORS EXIST IN INPUT DATA.\r\n";
const std::string checkedLog = "      0 ERRORS EXIST IN INPUT DATA.\r\n";
// The end of an engine run on input errors, with their status after the error total.
const std::string inputErrorStopLog = inputErrorLog +
                                      "\r\n*** ENGINE STOPPED: the project input has 3 errors\r\n"
                                      "*** Exit status     5\r\n";
const std::string weatherStopLog = "      0 ERRORS EXIST IN INPUT DATA.\r\n"
                                   "\r\n*** ENGINE STOPPED: record 4380 of the recorded weather file cannot be read\r\n"
                                   "*** Exit status  2500\r\n";

TEST(RunVerdict, CompleteOnlyWithStatusZeroAndTheSuccessLine)
{
    ProcessEnd normal;
    normal.started = true;
    ProcessEnd weatherStop = normal;
    weatherStop.exitStatus = 196;  // 2500 as a POSIX parent sees it
    ProcessEnd inputErrors = normal;
    inputErrors.exitStatus = 5;
    ProcessEnd crashed = normal;
    crashed.crashed = true;
    ProcessEnd notStarted;
    notStarted.error = "No such file or directory";

    const struct {
        const char* name;
        int runType;
        ProcessEnd end;
        std::string log;
        bool complete;
        std::string summary;
    } cases[] = {
        {"complete", RunType::HeatingAndCooling, normal, completeLog, true, ""},
        {"passive", RunType::PassiveComfort, normal, completeLog, true, ""},
        {"input errors", RunType::HeatingAndCooling, normal, inputErrorLog, false,
         "The engine found 3 errors in the project input."},
        {"no success line", RunType::HeatingAndCooling, normal, checkedLog, false,
         "The simulation engine did not report a complete run."},
        {"no log", RunType::HeatingAndCooling, normal, "", false, "The simulation engine left no progress log."},
        {"weather stop", RunType::HeatingAndCooling, weatherStop, weatherStopLog, false,
         "The simulation engine ended with exit status 2500."},
        {"status without log", RunType::HeatingAndCooling, weatherStop, "", false,
         "The simulation engine ended with exit status 196."},
        {"crashed", RunType::HeatingAndCooling, crashed, completeLog, false,
         "The simulation engine stopped abnormally."},
        {"not started", RunType::HeatingAndCooling, notStarted, "", false,
         "The simulation engine could not be started."},
        {"input check", RunType::InputCheck, normal, checkedLog, true, ""},
        {"input check with errors", RunType::InputCheck, normal, inputErrorLog, false,
         "The engine found 3 errors in the project input."},
        {"input errors with their status", RunType::HeatingAndCooling, inputErrors, inputErrorStopLog, false,
         "The engine found 3 errors in the project input."},
        {"input check with errors and their status", RunType::InputCheck, inputErrors, inputErrorStopLog, false,
         "The engine found 3 errors in the project input."},
    };
    for (const auto& c : cases) {
        const RunVerdict verdict = judgeEngineRun(c.runType, c.end, c.log);
        EXPECT_EQ(verdict.complete, c.complete) << c.name;
        EXPECT_EQ(verdict.summary, c.summary) << c.name;
    }
    EXPECT_NE(judgeEngineRun(RunType::HeatingAndCooling, weatherStop, weatherStopLog)
                  .detail.find("record 4380 of the recorded weather file cannot be read"),
              std::string::npos);
    EXPECT_NE(judgeEngineRun(RunType::HeatingAndCooling, notStarted, "").detail.find("No such file or directory"),
              std::string::npos);
    // A status the engine did not explain in its log is explained by its meaning.
    ProcessEnd impossible = normal;
    impossible.exitStatus = 4;
    const std::string guarded = judgeEngineRun(RunType::HeatingAndCooling, impossible, checkedLog).detail;
    EXPECT_NE(guarded.find("This means that the run gave a result that cannot be"), std::string::npos) << guarded;
    // A run ended on input errors names their count, or without its log what the status means.
    for (const int runType : {RunType::HeatingAndCooling, RunType::InputCheck}) {
        const std::string counted = judgeEngineRun(runType, inputErrors, inputErrorStopLog).detail;
        EXPECT_NE(counted.find("The engine found 3 errors in the project input."), std::string::npos) << counted;
        const std::string unlogged = judgeEngineRun(runType, inputErrors, "").detail;
        EXPECT_NE(unlogged.find("This means that the engine found errors in the project input."), std::string::npos)
            << unlogged;
    }
    // A reason the engine ends with its own full stop keeps one.
    const std::string fieldStop = "*** ENGINE STOPPED: Kcalc$.tmy, record 3, columns 5-8: \"ab\" is not a number.\r\n"
                                  "*** Exit status  2500\r\n";
    const std::string detail = judgeEngineRun(RunType::HeatingAndCooling, weatherStop, fieldStop).detail;
    EXPECT_NE(detail.find("\"ab\" is not a number."), std::string::npos) << detail;
    EXPECT_EQ(detail.find(".."), std::string::npos) << detail;
}

}  // namespace
}  // namespace haldrix
