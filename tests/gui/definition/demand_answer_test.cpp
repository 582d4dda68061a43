// The demand-charge answer is read as the simulation reads it, by the first letter of its word, and
// written back as the file wrote it: "Yes", "yes", "YES" and " Yes" run with the project's demand
// steps, opened and run at once or after Economics' OK, in both units, and are saved as read, with
// a schedule or without one, which Economics' OK and the run refuse of a Yes.
#include "definition/economics_rules.h"

#include "gui/support/sample_in_engine.h"
#include "model/files/project_file_writer.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

class DemandAnswer : public ::testing::TestWithParam<const char*> {
protected:
    // The sample with `answer` on its demand-charge line and a demand step after it.
    std::string withAnswer(const std::string& answer)
    {
        std::string file = sample.app.read("sample/" + std::string(GetParam()));
        const std::size_t line = file.find("\r\nDemCharge ");
        EXPECT_NE(line, std::string::npos);
        const std::size_t end = file.find("\r\n", line + 2);
        std::string lines = "\r\nDemCharge " + answer;
        if (file.compare(end, 12, "\r\nDemChgRate") != 0)
            lines += "\r\nDemChgRate 100 8.5";
        file.replace(line, end - line, lines);
        return file;
    }

    // The sample with `lines` in place of its demand-charge line and schedule line.
    std::string withDemandLines(const std::string& lines)
    {
        std::string file = sample.app.read("sample/" + std::string(GetParam()));
        const std::size_t line = file.find("\r\nDemCharge ");
        std::size_t end = file.find("\r\n", line + 2);
        if (file.compare(end, 12, "\r\nDemChgRate") == 0)
            end = file.find("\r\n", end + 2);
        file.replace(line, end - line, "\r\n" + lines);
        return file;
    }
    test::ScopedServices services;
    test::SampleInEngine sample{GetParam()};
};

TEST_P(DemandAnswer, IsReadByItsFirstLetterAndWrittenBackAsWritten)
{
    for (const std::string answer : {"Y", "Yes", "yes", "YES", " Yes", " y"}) {
        const std::string file = withAnswer(answer);
        sample.app.write("temp/demand.inp", file);
        for (const bool throughEconomics : {false, true}) {
            SCOPED_TRACE("\"DemCharge " + answer + "\"" + (throughEconomics ? " after Economics' OK" : ""));
            sample.reopen("temp/demand.inp");
            ProjectModel& m = *sample.model;
            EXPECT_TRUE(demandAnswerOn(m.economy.demandChargeFlag));
            if (throughEconomics) {
                EconomicsFormState form;
                form.open(m);
                const std::optional<EconomicsNotice> refusal = form.confirm(m);
                EXPECT_FALSE(refusal) << refusal->text;
            }
            const int units = m.identity.unitSystem;
            WriteProjectFileAt(m, sample.app.file("temp/again.inp"), file.substr(0, 10), m.identity.weatherSeedText,
                               units, units);
            EXPECT_EQ(sample.app.read("temp/again.inp"), file);

            const test::SampleInEngine::RunFormCheck run = sample.checkThroughRunForm();
            EXPECT_EQ(run.refusal, "");
            EXPECT_EQ(run.engine.status, 0);
            EXPECT_EQ(run.engine.errors, "");
            EXPECT_NE(sample.app.read("temp/Kcalc$.inp").find("\r\nDemCharge " + answer + "\r\nDemChgRate "),
                      std::string::npos);
        }
    }
}

// An answer the simulation does not read as Yes or No is refused before the run, in its own words.
TEST_P(DemandAnswer, NoneOfYesAndNoIsRefusedBeforeTheRun)
{
    sample.app.write("temp/demand.inp", withAnswer("Maybe"));
    sample.expectRunOfFile("temp/demand.inp", "The demand charge answer \"Maybe\" is none of Yes and No.  Please "
                                              "correct it in Economics before the run.");
}

// An answer with or without a schedule (no schedule line, or one without a step) opens and is held as
// written, and a save writes the file back as read: a Yes is never saved as No. Economics' OK and
// the run judge it as the simulation does: a Yes without a step and an answer none of Yes and No
// are refused, whatever schedule follows.
TEST_P(DemandAnswer, AnAnswerWithOrWithoutAScheduleIsKeptAndJudgedOnEveryRoad)
{
    const std::string inEconomics = "  Please correct it in Economics before the run.";
    const std::string maybe = "The demand charge answer \"Maybe\" is none of Yes and No.";
    const std::string yesWithoutSchedule =
        "The demand charge answer \"Y\" asks for demand charges, but the project holds no demand charge schedule.";
    const struct {
        std::string lines;
        std::string economicsRefusal;  // empty: Economics' OK takes it
        std::string runRefusal;        // empty: it runs
    } cases[] = {
        {"DemCharge Y", "Please enter the demand charge schedule.", yesWithoutSchedule + inEconomics},
        {"DemCharge Y\r\nDemChgRate", "Please enter the demand charge schedule.", yesWithoutSchedule + inEconomics},
        {"DemCharge Y\r\nDemChgRate  ", "Please enter the demand charge schedule.", yesWithoutSchedule + inEconomics},
        {"DemCharge N", "", ""},
        {"DemCharge ", "", ""},
        {"DemCharge no\r\nDemChgRate", "", ""},
        {"DemCharge Maybe",
         maybe + "  Please click the Demand Charge Schedule button to turn it on (Y) or off (N).", maybe + inEconomics},
        {"DemCharge Maybe\r\nDemChgRate 100 8.5",
         maybe + "  Please click the Demand Charge Schedule button to turn it on (Y) or off (N).", maybe + inEconomics},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string file = withDemandLines(c.lines);
        sample.app.write("temp/demand.inp", file);
        sample.reopen("temp/demand.inp");
        const int units = sample.model->identity.unitSystem;
        WriteProjectFileAt(*sample.model, sample.app.file("temp/again.inp"), file.substr(0, 10),
                           sample.model->identity.weatherSeedText, units, units);
        EXPECT_EQ(sample.app.read("temp/again.inp"), file);
        EconomicsFormState form;
        form.open(*sample.model);
        const std::optional<EconomicsNotice> refusal = form.confirm(*sample.model);
        EXPECT_EQ(refusal ? refusal->text : "", c.economicsRefusal);
        sample.expectRunOfFile("temp/demand.inp", c.runRefusal);
    }
}

INSTANTIATE_TEST_SUITE_P(BothUnits, DemandAnswer, ::testing::Values(test::officeSample, test::schoolSample),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             return std::string(p.param) == test::officeSample ? std::string("IP") : std::string("SI");
                         });

}  // namespace
}  // namespace haldrix
