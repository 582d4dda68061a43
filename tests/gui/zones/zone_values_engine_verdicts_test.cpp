// Every value of a zone the checks judge, and the year, energy code, economics, demand answer and
// wall and window type values before the zones, written in the forms the file format defines
// (blank, 0, fewer words than the form's, lower case, commas, "Y" and "YES", blanks before and
// after, numbers as the engine reads them) and in forms the engine refuses, gives one verdict
// through the desktop program (the project opens and the run's check lets it through) and through
// the engine (its input check runs with no error): the check refuses only what the engine refuses.
// A file of values before the zones that both take confirms unchanged and is written back as read.
// So are the year as the run dialog's Year box shows it, the demand answer with and without a
// schedule line (a Yes without a step is refused by both, and kept as written), each level's number
// of floors and room height in the building matrix, a zone's number and the zone line it takes them
// from, and a wall or window type a surface names that the file does not list.
//
// In I-P units the project file is the engine's input as it stands, and a number that runs past the
// columns the engine reads of its line is judged by its text. In SI units the run converts the
// project: the engine then checks the input the run would write of a project that opens, in which
// a number written long in the SI file ("2.20000000000001", "2.030000e+01") stands converted, or
// as the same number, within the columns: its value is judged, never the length of its SI text.
#include "definition/economics_rules.h"
#include "definition/project_info_rules.h"
#include "gui/support/sample_in_engine.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_open.h"
#include "model/files/project_value_rules.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace haldrix {
namespace {

struct Field {
    const char* key;  // the line of zone 1-1, or of one of its surfaces
    std::vector<std::string> forms;
    int occurrence = 1;  // which of the zone's lines with the key: its surface
    const char* after = "Zone No.  1-1";  // where the lines with the key are counted from
    // The value stands for the line and the demand schedule after it, which it replaces (a value
    // without a schedule line of its own leaves the answer without one).
    bool withScheduleLine = false;
};

// The forms of a number whose value as the sample holds it is `v`.
std::vector<std::string> numberForms(const std::string& v)
{
    std::vector<std::string> forms = {v,        "",      "0",       " " + v + " ", "+" + v,   v + "E0",  v + "D0",
                                      v + ",",  v + " ,", v + ",5", "1.2.3",      v + " 1",  "-" + v,   "1e40",
                                      "x" + v,  v + "x", "1e-50",  "1 0",        "\t" + v};
    if (v.find('.') == std::string::npos)
        forms.push_back(v + ".");
    return forms;
}

// The forms of a number whose value is `v` written longer than the ten columns the engine reads, as
// a script or another program writes them: with digits beyond single precision, with an exponent,
// or with blanks before it ("2.20000000000001", "2.030000e+01", "1.248600D+02", "0.000000E+00").
std::vector<std::string> longForms(const std::string& v)
{
    char lower[32], upper[32];
    std::snprintf(lower, sizeof lower, "%.6e", std::stod(v));
    std::snprintf(upper, sizeof upper, "%.6E", std::stod(v));
    std::string withD = upper;
    withD[withD.find('E')] = 'D';
    return {test::widenedText(v, 15) + "1", lower, withD, "      " + v + "0000", "0.000000E+00"};
}

// The forms of a number of an SI project: those of every project, and written long, which the run
// converts into a number within the engine's columns.
std::vector<std::string> siNumberForms(const std::string& v)
{
    std::vector<std::string> forms = numberForms(v);
    const std::vector<std::string> longer = longForms(v);
    forms.insert(forms.end(), longer.begin(), longer.end());
    return forms;
}

std::vector<Field> zoneFields(bool si)
{
    std::vector<Field> fields;
    const struct {
        const char* key;
        const char* ip;
        const char* si;
    } numbers[] = {
        {"Flr. Area ", "1920", "185"},  {"Int. Mass ", "12", "58.6"}, {"No.People ", "9.6", "20"},
        {"HW/person ", "1", "3.8"},     {"Cost/sqft ", "2.5", "27"}, {"Watt/sqft ", ".79", "9.7"},
        {"Receptacle", ".75", "8.1"},   {"CFM/sqft. ", "4", "20"},   {"Inf. Rate ", ".3", ".3"},
        {"DL Depth  ", "12", "3.7"},    {"Target FC ", "40", "431"}, {"Stat.Pres ", "3", "746"},
        {"Cool SEER ", "9.9", "2.9"},   {"Heat COP  ", ".8", ".8"},  {"1st Cost  ", "1900", "1900"},
        {"Maint Cost", "76", "76"},
    };
    for (const auto& n : numbers)
        fields.push_back({n.key, si ? siNumberForms(n.si) : numberForms(n.ip)});
    const std::vector<std::string> coded = {"1",   "",   "0",  " 1 ", "+1", "1,", "01",
                                            "1.", "1.0", "99", "-1", "1 1", "a",  "1,2"};
    for (const char* key : {"Occ. Prof ", "HW.  Prof ", "Lite Type ", "Lite Prof ", "Recep.Prof", "Fan Prof  ",
                            "Clg. Stat ", "Htg. Stat ", "HVAC Type ", "Htg. Type "})
        fields.push_back({key, coded});
    const std::vector<std::string> answers = {"Yes", "YES",   "Y",      "y",      "yes", "No",     "NO",
                                              "n",   "",      " No ",   "Maybe",  "Yes No", "Yes,", "'Yes'",
                                              "1",   "Y Y",   "\tYes"};
    for (const char* key : {"Nat. Vent ", "Daylight  ", "Econ.Cycle"})
        fields.push_back({key, answers});
    fields.push_back({"OA CFM    ",
                      {"CS .085", "cs .085", " CS .085", "CS.085", "CS", "CS 0", "", ".085", "15", "CP 15", "CP15",
                       "PA 20", "PA20", "CS -.085", "CS-.085", "CS+.085", "C S .085", "CSX .085", "CX .085",
                       "CS .085 .1", "CS 8.5E-2", "CS .085,", "CS 5-3", "CS 99", "cp 15", "Cs .085", "CS.5-.5",
                       "CS+.5-.5", "CP.5-.5", "PA.5-.5", "CS-.5+.5", "CS .5-.5", "cs.5-.5", "C.5-.5"}});
    return fields;
}

std::vector<Field> surfaceFields()
{
    return {
        // The east wall's exposure and orientation, as it holds no door: a door lies in a wall of its
        // orientation, which the zone's OK holds it to and the engine does not judge.
        {"Surf Exp. ", {" 2 ", "2", "2.", "2.0", "+2", "2,", "7", "71", "76", "6", "0", "8", "70", "77", "2.5", "",
                        "-2", "2E0", "x"}, 3},
        {"Ext. Shd. ", {"N0. N0. T.5", "0", "", "N0.", "N0. N0.", "T.5", "X0.", "n0. n0. t.5", "N", "N N N", "0 0 0",
                        "N0. N0. T.5 N0.", "N0. N0. T.5 F.2", "N0. N0. T.5 2", "X.5", "TR.5", "T-.5", "T+.5", "F1.5",
                        "T100.", "T100.5", "T.", "T4.2.4", "R1,5", "N0.,N0.,T.5", "F.25L0R1.", ".5", "  T.5  ",
                        "\tT.5", "N0. N0. N0. 0", "N0. N0. N0. T", "r.3 l.3 t.25"}},
        {"S/W/B     ", {"B", "b", "S", "W", "SW", "S W", "", " B ", "sw", "X", "B1", "Summer", "1", "B,"}},
        // An empty number is 0 to the engine and is held empty. (An empty area of this wall, which
        // holds glass, is judged as 0 by the zone's rule of glass and wall, which the engine does not
        // make.)
        {"Ven. Blnd ", {" 0 ", "0", "1", "5", "+1", "1,", "2", "1.", "1.0", "-1", "10", ""}},
        {"Wall ID.  ", {" 6 ", "6", "+6", "6,", "06", "6.", "6.0", "27", "0", "x", ""}},
        {"Wall Area ", {" 1380 ", "1380.", "1380,", "+1380", "1.38E3", "1380,5", "-1380", "1 380", "2e7", " 1380.00e+00",
                        "1380.000E0", "1380.0000E0"}},
        {"WallOrien ", {" 90 ", "90.", "+90", "90,", "9E1", "400", "-400", "-90"}, 3},
        // The office's south wall and the door in it (the school's south and east walls): a direction
        // by any of its numbers, written long too, which the run of an SI project writes within the
        // columns the engine reads. (The door's other directions are the zone's OK's to refuse: a door
        // lies in a wall of its orientation, which the engine does not judge.)
        {"WallOrien ", {"-180", "180.", "-1.800000E+02", "  180.000000", "540", "-540"}, 1},
        {"WallOrien ", {"-180", "180.", "-1.800000E+02", "  180.000000"}, 2},
        {"Window ID ", {" 1 ", "1", "+1", "1,", "1.", "0", "99", ""}},
        {"Win. Area ", {" 462 ", "462.", "462,", "4.62E2", "-462", "1400", "", " 462.000e+00"}},
        {"Sill High ", {" 2.5 ", "2.5,", "+2.5", "2.5E0", "-2.5", "1001", "", " 2.500000E+00"}},
        {"Window Ht ", {" 6.7 ", "6.7,", "+6.7", "67E-1", "2", "-6.7", ""}},
        {"Rf/Wl Slp ", {" 90 ", "90.", "90,", "+90", "9E1", "190", "-5", ""}},
        {"DiffTrans ", {" 0 ", "0.", "0,", ".5", "1.5", "-.1", ""}},
        {"Grnd Refl ", {" .2 ", ".2,", "+.2", "2E-1", "1.2", "-.2", "", " 2.000000E-01", "2.00000E-1", " 2.00000E-1"}},
    };
}

// The lines before the zones: the project block's numbers and energy code, the economics and the
// demand answer, and the first wall and first window type, whose I.D. a surface of zone 1-1 names
// (a roof and a window of the office, a wall and a window of the school).
std::vector<Field> projectFields(bool si)
{
    std::vector<Field> fields;
    fields.push_back({"Con. Year ", {"2025", "2025 ", "2025.", "2025,", " 2025", "+2025", "2025.0", "2.025E3", "2025D0",
                                     "2025,5", "1899", "2101", "2025a", "20 25", "x", "1e40", "\t2025"},
                      1, ""});
    fields.push_back({"Code Num  ", {" 2 ", "2", "2,", "+2", "02", " 3", "0", "", "2.", "2.0", "4", "-1", "2 2", "2,5",
                                     "x", "2E0"},
                      1, ""});
    const struct {
        const char* key;
        const char* ip;
        const char* si;
    } economics[] = {{"Econ.Life ", "25", "30"},   {"Mech.Life ", "20", "20"}, {"SolarLife ", "20", "20"},
                     {"Disc.Rate ", ".03", ".03"}, {"Cost Esc. ", ".02", ".02"}, {"Elec.Cost ", ".12", ".09"},
                     {"Elec.Esc. ", ".02", ".02"}, {"Gas  Cost ", "1.25", "1"},  {"Gas  Esc. ", ".025", ".02"},
                     {"WaterCost ", "8.5", "3"},   {"WaterEsc. ", ".03", ".03"}};
    for (const auto& e : economics)
        fields.push_back({e.key, si ? siNumberForms(e.si) : numberForms(e.ip), 1, ""});
    fields.push_back({"DemCharge ", {"Y", "Yes", "yes", "YES", " Yes", " Y", "y", "N", " N", "No", "no", "", "Maybe",
                                     "Yes No", "Yes,", "1"},
                      1, ""});
    return fields;
}

std::vector<Field> typeFields(bool si)
{
    std::vector<Field> fields;
    for (const char* after : {"WALL AND ROOF PROPERTIES", "WINDOW PROPERTIES"})
        fields.push_back({"ID. #     ", {" 1", "1", "1,", "+1", "01", " 1 ", "1.", "1.0", "0", "", "27", "x"}, 1, after});
    const struct {
        const char* key;
        const char* ip;
        const char* si;
        const char* after;
    } values[] = {
        {"U-Factor  ", ".048", ".27", "WALL AND ROOF PROPERTIES"},
        {"Solar Abs ", "0.45", "0.45", "WALL AND ROOF PROPERTIES"},
        {"Time Lag  ", "3", "3", "WALL AND ROOF PROPERTIES"},
        {"Dec. Fact ", ".5", ".5", "WALL AND ROOF PROPERTIES"},
        {"Ins. Cost ", "6.7", "72", "WALL AND ROOF PROPERTIES"},
        {"U-Factor  ", ".5", "2.8", "WINDOW PROPERTIES"},
        {"S.H.G.C.  ", ".25", ".25", "WINDOW PROPERTIES"},
        {"Emissiv.  ", ".84", ".84", "WINDOW PROPERTIES"},
        {"DL. Trans ", ".4", ".4", "WINDOW PROPERTIES"},
        {"Ins. Cost ", "30", "320", "WINDOW PROPERTIES"},
    };
    for (const auto& v : values) {
        std::vector<std::string> forms = si ? siNumberForms(v.si) : numberForms(v.ip);
        // Past the ten columns the simulation reads: the reason is the length, the number quoted
        // as written.
        forms.insert(forms.end(), {" 2.000000E-01", "0.0480000000"});
        fields.push_back({v.key, forms, 1, v.after});
    }
    return fields;
}

// The evaluation year as the file writes it, which the run dialog's Year box shows and the engine
// reads, and the demand answer with each schedule line after it (none, an empty one, one and two
// steps): both samples are tried with and without a schedule.
std::vector<Field> yearAndDemandFields()
{
    std::vector<Field> fields;
    fields.push_back({"Con. Year ", {"0", "00", "19", "99", "100", "1900", "2100", "-2025", "02025", "2025.0000",
                                     "2.025000E+03", "2.025E+03"},
                      1, ""});
    std::vector<std::string> demand;
    for (const char* answer : {"Y", " y", "N", " N", "", "Maybe"})
        for (const char* schedule : {"", "\r\nDemChgRate", "\r\nDemChgRate ", "\r\nDemChgRate 100 8.5",
                                     "\r\nDemChgRate 100 8.5 400 10.25"})
            demand.push_back(std::string(answer) + schedule);
    // The schedule's steps at and beyond the bounds the simulation takes (a first step of 0 kW charges
    // every kW at its rate).
    for (const char* schedule : {"0 8.5", "100 0", "100 8.5 0 10.25", "-100 8.5", "100 -8.5", "100 1000", "100 1001",
                                 "10000000 8.5", "10000001 8.5", "100 8.5 400"})
        demand.push_back(std::string("Y\r\nDemChgRate ") + schedule);
    fields.push_back({"DemCharge ", demand, 1, "", true});
    return fields;
}

// The values the engine takes of the building matrix (each level's number of floors and room
// height, in the project's units) and the zone numbers the matrix's zone lines stand for.
std::vector<Field> matrixFields()
{
    std::vector<Field> fields;
    for (int level : {1, 2}) {
        fields.push_back({"No. of Flrs :", {" 1", " 2", " 200", " 201", " 500", " 0", " -1", ""}, level,
                          "BUILDING MATRIX"});
        fields.push_back({"Room Height :", {" 12", " 3.5", " 3", " 2", " .9", " .91", " 152", " 153", " 500",
                                            " 1000", " 0", " -5", ""},
                          level, "BUILDING MATRIX"});
    }
    fields.push_back({"Zone No.  ", {"1-1", "1-6", "1-25", "1-26", "1-99", "2-6", "3-1", "1-0", "0-1", "99-1"}, 1,
                      "ZONES"});
    return fields;
}

// A surface of zone 1-1 naming a wall or window type the file does not list (a type of the energy
// code's that the file does not hold among its own), and the first wall and window type renumbered,
// so that the surfaces naming it name a type the file no longer lists.
std::vector<Field> typesNamedFields()
{
    std::vector<Field> fields;
    fields.push_back({"Wall ID.  ", {"2", "3", "26"}});
    fields.push_back({"Window ID ", {"2", "26"}});
    for (const char* after : {"WALL AND ROOF PROPERTIES", "WINDOW PROPERTIES"})
        fields.push_back({"ID. #     ", {"2", "3", "26"}, 1, after});
    return fields;
}

// The sample with the line beginning `key` of zone 1-1 (its first after the zone's number line)
// written with `value`, as temp/edited.inp.
void writeEdited(test::SampleInEngine& sample, const char* name, const Field& field, const std::string& value)
{
    const std::string key = field.key;
    std::string file = sample.app.read("sample/" + std::string(name));
    std::size_t line = file.find(field.after);
    ASSERT_NE(line, std::string::npos);
    for (int k = 1; k <= field.occurrence; ++k) {
        line = file.find("\r\n" + key, line + 1);
        ASSERT_NE(line, std::string::npos) << key;
    }
    std::size_t end = file.find("\r\n", line + 2);
    if (field.withScheduleLine && file.compare(end, 12, "\r\nDemChgRate") == 0)
        end = file.find("\r\n", end + 2);
    file.replace(line + 2, end - line - 2, key + value);
    sample.app.write("temp/edited.inp", file);
}

struct Verdicts {
    bool opened = false;
    std::string program;  // what the desktop program refused it with; empty: it lets the run start
    bool engineTakes = false;
    std::string engine;   // the engine's errors
};

Verdicts verdictsOf(test::SampleInEngine& sample)
{
    Verdicts v;
    try {
        sample.model = std::make_unique<ProjectModel>();
        applyStartupDefaults(*sample.model);
        sample.model->appPath = sample.app.path();
        OpenProject(*sample.model, ProjectSource::File, sample.app.file("temp/edited.inp"));
        v.opened = true;
        sample.model->session.runType = RunType::InputCheck;
        PreparedRun prepared = prepareRun(*sample.model, sample.runFormEntries());
        if (prepared.plan)
            abandonRun(*sample.model, *prepared.plan);
        else
            v.program = prepared.refusal.text;
    } catch (const FileError& e) {
        v.program = e.what();
    }
    // The engine's input: the project file itself in I-P units; the run's conversion in SI, of a
    // project the program opened (one it cannot open the run never writes).
    if (!sample.si()) {
        sample.app.write("temp/Kcalc$.inp", sample.app.read("temp/edited.inp"));
    } else {
        if (!v.opened)
            return v;
        try {
            WriteEngineInput(*sample.model, fixedWeatherSeed);
        } catch (const FileError& e) {
            v.engine = std::string("the run's conversion refused it: ") + e.what();
            return v;
        }
    }
    sample.writeCheckParameters();
    const test::EngineCheck engine = sample.runEngine();
    v.engineTakes = engine.status == 0 && engine.errors.empty();
    v.engine = engine.errors;
    return v;
}

// A file both programs take is the project as the file holds it: Project Information's and
// Economics' OK with nothing changed take it, and it is written back byte for byte.
void expectConfirmedUnchanged(test::SampleInEngine& sample)
{
    sample.reopen("temp/edited.inp");
    ProjectModel& m = *sample.model;
    ProjectInfoFormState info;
    info.activate(m);
    const std::optional<InfoNotice> infoRefusal = info.confirm(m);
    EXPECT_FALSE(infoRefusal) << "Project Information's OK: " << infoRefusal->text;
    EconomicsFormState economics;
    economics.open(m);
    const std::optional<EconomicsNotice> economicsRefusal = economics.confirm(m);
    EXPECT_FALSE(economicsRefusal) << "Economics' OK: " << economicsRefusal->text;
    const std::string edited = sample.app.read("temp/edited.inp");
    const int units = m.identity.unitSystem;
    WriteProjectFileAt(m, sample.app.file("temp/again.inp"), edited.substr(0, 10), m.identity.weatherSeedText, units,
                       units);
    EXPECT_EQ(sample.app.read("temp/again.inp"), edited) << "written back as it was read";
}

void expectOneVerdict(const char* name, const std::vector<Field>& fields, bool confirmedUnchanged = false)
{
    test::ScopedServices services;
    test::SampleInEngine sample(name);
    for (const Field& field : fields) {
        for (const std::string& form : field.forms) {
            SCOPED_TRACE(std::string(name) + ": \"" + field.key + form + "\"");
            writeEdited(sample, name, field, form);
            const Verdicts v = verdictsOf(sample);
            if (sample.si() && !v.opened)
                continue;  // the run never writes what the program does not open
            const bool programTakes = v.opened && v.program.empty();
            // In SI a number beyond single precision ("1e-50") is written converted, as 0: the
            // check refuses it as read otherwise than written.
            if (sample.si() && v.program.find("beyond the range of numbers the simulation reads") != std::string::npos)
                continue;
            EXPECT_EQ(programTakes, v.engineTakes) << "the program: " << (programTakes ? "takes it" : v.program)
                                                   << "\nthe engine: "
                                                   << (v.engineTakes ? "takes it" : v.engine.substr(0, 3000));
            if (confirmedUnchanged && programTakes && v.engineTakes)
                expectConfirmedUnchanged(sample);
        }
    }
}

class ZoneValuesEngineVerdicts : public ::testing::TestWithParam<const char*> {};

TEST_P(ZoneValuesEngineVerdicts, AZoneValueInEveryFormHasOneVerdict)
{
    expectOneVerdict(GetParam(), zoneFields(std::string(GetParam()) == test::schoolSample));
}

TEST_P(ZoneValuesEngineVerdicts, ASurfaceValueInEveryFormHasOneVerdict)
{
    expectOneVerdict(GetParam(), surfaceFields());
}

TEST_P(ZoneValuesEngineVerdicts, AProjectOrEconomicsValueInEveryFormHasOneVerdict)
{
    expectOneVerdict(GetParam(), projectFields(std::string(GetParam()) == test::schoolSample), true);
}

TEST_P(ZoneValuesEngineVerdicts, AWallOrWindowTypeValueInEveryFormHasOneVerdict)
{
    expectOneVerdict(GetParam(), typeFields(std::string(GetParam()) == test::schoolSample), true);
}

TEST_P(ZoneValuesEngineVerdicts, TheYearAndTheDemandAnswerWithItsScheduleHaveOneVerdict)
{
    expectOneVerdict(GetParam(), yearAndDemandFields(), true);
}

TEST_P(ZoneValuesEngineVerdicts, ALevelsFloorsAndRoomHeightAndAZoneNumberHaveOneVerdict)
{
    expectOneVerdict(GetParam(), matrixFields());
}

TEST_P(ZoneValuesEngineVerdicts, ATypeASurfaceNamesThatTheFileDoesNotListHasOneVerdict)
{
    expectOneVerdict(GetParam(), typesNamedFields());
}

INSTANTIATE_TEST_SUITE_P(BothUnits, ZoneValuesEngineVerdicts,
                         ::testing::Values(test::officeSample, test::schoolSample),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             return std::string(p.param) == test::officeSample ? std::string("IP") : std::string("SI");
                         });

}  // namespace
}  // namespace haldrix
