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
// Whole lines likewise: every line of values with tabs where blanks stand, a zone's number and the
// sketch header's values in the forms the engine reads and refuses; a file both take is written
// back as read.
//
// In I-P units the project file is the engine's input as it stands, and a number that runs past the
// columns the engine reads of its line is judged by its text. In SI units the run converts the
// project: the engine then checks the input the run would write of a project that opens, in which
// a number written long in the SI file ("2.20000000000001", "2.030000e+01") stands converted, or
// as the same number, within the columns: its value is judged, never the length of its SI text.
#include "definition/economics_rules.h"
#include "definition/project_info_rules.h"
#include "gui/support/sample_in_engine.h"
#include "input_rules/words.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_open.h"
#include "model/files/project_value_rules.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// ---- Whole lines as written: tabs, the sketch header and the zone number -------------------------

// A line of the sample and the forms its text from column `from` is tried in: the first line that
// begins with `begins` after the first that begins with `after` (from the file's start where
// `after` is empty; the line right after it where `begins` is empty). A sample without the line
// has none of its forms.
struct LineForms {
    const char* after;
    const char* begins;
    std::size_t from;
    std::vector<std::string> forms;
    // Tried with tabs only where they keep its columns: a line the engine does not read, whose
    // values the program takes from their columns (the degree-days).
    bool columnsKept = false;
};

std::vector<std::string> sampleLines(const test::SampleInEngine& sample, const char* name)
{
    return readTextLines(sample.app.file("sample/" + std::string(name)));
}

// The index of the line `forms` names, or none.
std::optional<std::size_t> lineOf(const std::vector<std::string>& lines, const LineForms& forms)
{
    std::size_t at = 0;
    if (*forms.after != '\0') {
        while (at < lines.size() && lines[at].rfind(forms.after, 0) != 0)
            ++at;
        if (at++ >= lines.size())
            return std::nullopt;
        if (*forms.begins == '\0')
            return at < lines.size() ? std::optional<std::size_t>(at) : std::nullopt;
    }
    while (at < lines.size() && lines[at].rfind(forms.begins, 0) != 0)
        ++at;
    return at < lines.size() ? std::optional<std::size_t>(at) : std::nullopt;
}

// The forms of a line's text from column `from` (its whole line given) with tabs where blanks
// stand, as another program writes them: each blank that ends a value a tab (the columns kept),
// each run of blanks one tab, a tab after the line's last value and one before its first.
std::vector<std::string> tabForms(const std::string& line, std::size_t from, bool columnsKept)
{
    const std::string rest = line.size() >= from ? line.substr(from - 1) : std::string();
    std::string endsAsTabs = rest, runsAsTabs;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char before = i > 0 ? rest[i - 1] : (from >= 2 && from - 2 < line.size() ? line[from - 2] : ' ');
        if (rest[i] == ' ' && before != ' ' && before != '\t')
            endsAsTabs[i] = '\t';
        if (rest[i] != ' ')
            runsAsTabs += rest[i];
        else if (i == 0 || rest[i - 1] != ' ')
            runsAsTabs += '\t';
    }
    std::vector<std::string> forms;
    for (const std::string& form : {endsAsTabs, rest + "\t", runsAsTabs, "\t" + rest})
        if (form != rest && std::find(forms.begin(), forms.end(), form) == forms.end() &&
            (!columnsKept || form.size() == rest.size() || form == rest + "\t"))
            forms.push_back(form);
    return forms;
}

// Every free-format line (its values split at blanks and tabs alike), the lines of fixed fields
// the engine reads, and the sketch header's values, in tab forms and in other forms the engine
// reads or refuses. Lines the engine reads none of (the sketch header's grid size, rotation and
// areas, a zone line's numbers) are tried only in forms the engine would read, were it to: the
// program needs them as numbers.
std::vector<LineForms> lineForms(bool si)
{
    std::vector<LineForms> lines = {
        {"", "HALDRIX", 11, {}},
        {"", "          HDD", 16, {}, true},
        {"          HDD", "", 57, {}},
        {"", "DB Ave:", 11, {}},
        {"", "Solar:", 11, {}},
        {"", "DesTemps:", 11, {}},
        {"", "DemCharge ", 11, {}},
        {"", "DemChgRate", 11, {}},
        {"PROFILES", "\"M-F\"", 11, {}},
        {"Heating thermostat", "\"Sun\"", 11, {}},
        {"Zone No.  1-1", "Flr. Area ", 11, {}},
        {"Zone No.  1-1", "OA CFM    ", 11, {}},
        {"Zone No.  1-1", "Nat. Vent ", 11, {}},
        {"Zone No.  1-1", "Daylight  ", 11, {}},
        {"Zone No.  1-1", "Ext. Shd. ", 11, {}},
        {"Zone No.  1-1", "S/W/B     ", 11, {}},
        {"BUILDING MATRIX", "ZoneName[1 ]", 34, {}},
    };
    // A zone's number: blanks and tabs around it and between its numbers, signs and points the
    // engine reads as the same zone, and what it refuses.
    lines.push_back({"", "Zone No.  1-1", 11,
                     {"1-1", " 1-1", "  1-1", "1-1 ", "1-1  ", "\t1-1", "1-1\t", " 1-1 ", "1 1", "1\t1", "1 -1",
                      "+1-1", "1.-1", "1-1.0", "-1-1", "1-", "1.5-1", "1-1-1", "1e0-1", "1 - 1", "x", "", "1-1 x",
                      "1-99999"}});
    // The sketch header: the values the engine reads (the floors and the room height) in every form,
    // the others in forms of a number.
    const std::vector<std::string> floors = {"1",    "1.",  "1,",  "1E0",  "1.0", "+1",  " 1 ", "\t1",
                                             "1\t",  "1,5", "1 5", "x",    "",    "01",  "1D0", "         1 5",
                                             "1.5", "2.5E0", ".5"};
    lines.push_back({"BUILDING MATRIX", "No. of Flrs", 14, floors});
    const std::string height = si ? "3.5" : "12";
    lines.push_back({"BUILDING MATRIX", "Room Height", 14,
                     {" " + height, height + ".", height + ",", height + "E0", "+" + height, "\t" + height,
                      height + "\t", height + ",5", height + " 5", "x", "", " " + height + "D0"}});
    const std::string grid = si ? "1" : "2";
    lines.push_back({"BUILDING MATRIX", "Grid Size", 14,
                     {" " + grid, grid + ".", grid + ",", grid + "E0", "+" + grid, "\t" + grid, grid + "\t"}});
    lines.push_back({"BUILDING MATRIX", "Rotation", 14, {" 0", "0.", "0,", "0E0", "-0", "\t0"}});
    const std::string area = si ? "1800" : "9600";
    for (const char* begins : {"Floor Area", "Section Area"})
        lines.push_back({"BUILDING MATRIX", begins, 14, {area + ".", area + ",", "\t" + area, area + "E0"}});
    return lines;
}

// Writes the sample with its line `at` holding `form` from column `from`, as temp/edited.inp.
void writeLineEdited(test::SampleInEngine& sample, std::vector<std::string> lines, std::size_t at, std::size_t from,
                     const std::string& form)
{
    lines[at] = lines[at].substr(0, std::min(lines[at].size(), from - 1)) + form;
    std::string file;
    for (const std::string& line : lines)
        file += line + "\r\n";
    sample.app.write("temp/edited.inp", file);
}

// The sample with its line `at` holding `form` from column `from`: the program lets the run start
// where the engine takes it, and, taken by both, confirms it unchanged where `confirmed`.
void expectOneVerdictOnLine(test::SampleInEngine& sample, const char* name, const std::vector<std::string>& lines,
                            std::size_t at, std::size_t from, const std::string& form, bool confirmed)
{
    const std::string edited = lines[at].substr(0, std::min(lines[at].size(), from - 1)) + form;
    SCOPED_TRACE(std::string(name) + ": \"" + edited + "\"");
    writeLineEdited(sample, lines, at, from, form);
    const Verdicts v = verdictsOf(sample);
    if (sample.si() && !v.opened)
        return;  // the run never writes what the program does not open
    const bool programTakes = v.opened && v.program.empty();
    EXPECT_EQ(programTakes, v.engineTakes) << "the program: " << (programTakes ? "takes it" : v.program)
                                           << "\nthe engine: " << (v.engineTakes ? "takes it" : v.engine.substr(0, 3000));
    if (programTakes && v.engineTakes && confirmed)
        expectConfirmedUnchanged(sample);
}

TEST_P(ZoneValuesEngineVerdicts, ALineWithTabsOrInAnotherFormHasOneVerdict)
{
    const char* name = GetParam();
    test::ScopedServices services;
    test::SampleInEngine sample(name);
    const std::vector<std::string> lines = sampleLines(sample, name);
    for (const LineForms& line : lineForms(sample.si())) {
        const std::optional<std::size_t> at = lineOf(lines, line);
        if (!at)
            continue;  // a line the sample does not hold (the school's demand steps)
        std::vector<std::string> forms = line.forms;
        for (const std::string& form : tabForms(lines[*at], line.from, line.columnsKept))
            forms.push_back(form);
        const bool header = std::string_view(line.begins) == "HALDRIX";
        // The header's forms hold one whose unit word a tab follows ("4  SI<tab>"): both programs
        // read the word before it.
        // The header line is the program's own: it writes its format number and unit word anew.
        for (const std::string& form : forms)
            expectOneVerdictOnLine(sample, name, lines, *at, line.from, form, !header);
    }
}

// ---- Values joined by their signs, and keys written otherwise ----------------------------------

// The forms of a free-format line's text from column `from` with values joined by a sign, as the
// engine's line splitter parts them ("92.7-70.8" is 92.7 and -70.8): the first, a middle and the
// last run of white space between two values written as "+" before an unsigned value, or dropped
// before a signed one (the values kept), and, where `negated`, as "-" (the value after it negated);
// then every run so at once.
std::vector<std::string> joinedForms(const std::string& line, std::size_t from, bool negated)
{
    const std::string rest = line.size() >= from ? line.substr(from - 1) : std::string();
    std::vector<input_rules::Word> words;
    input_rules::findWord(rest, [&words](std::string_view, const input_rules::Word& word) {
        words.push_back(word);
        return false;
    });
    // The text with the gap before word `k` (from 1) joined by `sign`, or dropped before a sign.
    const auto joined = [&](const std::string& text, std::size_t k, const char* sign) {
        const std::size_t gap = static_cast<std::size_t>(words[k - 2].last);
        const std::size_t next = static_cast<std::size_t>(words[k - 1].first - 1);
        const char first = rest[next];
        if (first == '+' || first == '-')
            return text.substr(0, gap) + text.substr(next);
        return text.substr(0, gap) + sign + text.substr(next);
    };
    std::vector<std::string> forms;
    if (words.size() < 2)
        return forms;
    const std::size_t count = words.size();
    for (const std::size_t k : {std::size_t{2}, count / 2 + 1, count}) {
        for (const char* sign : {"+", "-"}) {
            if (*sign == '-' && !negated)
                continue;
            const std::string form = joined(rest, k, sign);
            if (std::find(forms.begin(), forms.end(), form) == forms.end())
                forms.push_back(form);
        }
    }
    // Every gap at once, from the last, so that the columns of the words before it still hold.
    std::string all = rest;
    for (std::size_t k = count; k >= 2; --k)
        all = joined(all, k, "+");
    forms.push_back(all);
    return forms;
}

// Each free-format line with values joined by signs, and the design temperature and demand rate
// lines under keys written otherwise (from column 1: a tab or no blank after the key's colon, no
// colon, other letters), give one verdict; a file both take is written back as read.
std::vector<LineForms> joinedAndKeyForms(const std::vector<std::string>& lines)
{
    std::vector<LineForms> forms = {
        {"          HDD", "", 57, {}},
        {"", "DesTemps:", 11, {}},
        {"", "DemChgRate", 11, {}},
        {"PROFILES", "\"M-F\"", 11, {}},
        {"Heating thermostat", "\"Sun\"", 11, {}},
        {"BUILDING MATRIX", "ZoneName[1 ]", 34, {}},
    };
    for (LineForms& line : forms)
        if (const std::optional<std::size_t> at = lineOf(lines, line))
            line.forms = joinedForms(lines[*at], line.from, std::string_view(line.begins) != "ZoneName[1 ]");
    const auto keyForms = [&](const char* begins, std::size_t keyLength, const std::vector<std::string>& keys) {
        LineForms line{"", begins, 1, {}};
        if (const std::optional<std::size_t> at = lineOf(lines, line)) {
            const std::string values = lines[*at].substr(std::min(lines[*at].size(), keyLength));
            for (const std::string& key : keys)
                line.forms.push_back(key + values);
        }
        forms.push_back(line);
    };
    const std::string_view design = "DesTemps: ";
    keyForms("DesTemps:", design.size(),
             {"DesTemps:\t", "DesTemps: \t", "DesTemps  ", "DesTemps;  ", "DesTempsX ", "DESTEMPS: ", "destemps: ",
              "DesTemps:", "DesTemps", "DesTemps :", "DesTemp:  ", " DesTemps: ", "\tDesTemps: "});
    keyForms("DemChgRate", 10, {"DemChgRate\t", "DemChgRate", "DemChgRat ", "DEMCHGRATE ", "DemChgRate:", "DemChgRate  "});
    // Values that reach past the columns the engine reads of their line: the station's 40 from column
    // 57, the design temperatures' and the demand steps' 132 from column 11. A value past them, one
    // they cut ("12345" in columns 95 to 99 read as 12), and in SI an elevation the run writes
    // converted in its columns, or a time meridian it writes as read.
    const std::string far(30, ' ');
    const std::string near = far.substr(10);
    forms.push_back({"          HDD", "", 57,
                     {"  25.8 80.27    75" + far + "7", "  25.8 80.27    75" + near + "12345",
                      "  25.8 80.27" + far + "75  7",
                      "  44.88 93.23   90" + far + "256", "  44.88 93.23   90" + near + "256",
                      "  44.88 93.23" + far + "90  256"}});
    const std::string farther(120, ' ');
    forms.push_back({"", "DesTemps:", 11,
                     {" 92.7  70.8" + farther + "42.4", " 92.7  70.8" + farther.substr(2) + "42.4",
                      " 33.5  21.9" + farther + "-26.1", " 33.5  21.9" + farther.substr(2) + "-26.1"}});
    forms.push_back({"", "DemChgRate", 11,
                     {" 100 8.5 400" + farther + "10.25", " 100 8.5 400" + farther.substr(3) + "10.25",
                      " 100 8.5" + farther + "400 10.25"}});
    // A day's last hour moved to end at column 133, cut, and to begin there, past the 132 columns the
    // engine reads of a profile line (an SI thermostat's written converted, in its columns).
    for (const auto& [after, begins] : {std::pair{"PROFILES", "\"M-F\""}, std::pair{"Heating thermostat", "\"Sun\""}}) {
        LineForms line{after, begins, 11, {}};
        if (const std::optional<std::size_t> at = lineOf(lines, line)) {
            const std::string& row = lines[*at];
            const std::size_t end = row.find_last_not_of(" \t") + 1;
            const std::size_t last = row.find_last_of(" \t", end - 1) + 1;
            const std::string hour = row.substr(last, end - last);
            for (const std::size_t first : {134 - hour.size(), std::size_t{133}})
                line.forms.push_back(row.substr(10, last - 10) + std::string(first - 1 - last, ' ') + hour);
        }
        forms.push_back(line);
    }
    // The natural ventilation rate of zone 1-1 under the SI key the converting writer gives it.
    keyForms("CFM/sqft. ", 10, {"Litre/sec ", "CFM/sqft.\t", "CFM/sqft  ", "cfm/sqft. "});
    return forms;
}

TEST_P(ZoneValuesEngineVerdicts, ALineOfValuesJoinedBySignsOrUnderAnotherKeyHasOneVerdict)
{
    const char* name = GetParam();
    test::ScopedServices services;
    test::SampleInEngine sample(name);
    const std::vector<std::string> lines = sampleLines(sample, name);
    for (const LineForms& line : joinedAndKeyForms(lines)) {
        const std::optional<std::size_t> at = lineOf(lines, line);
        if (!at)
            continue;  // a line the sample does not hold (the school's demand steps)
        for (const std::string& form : line.forms)
            expectOneVerdictOnLine(sample, name, lines, *at, line.from, form, true);
    }
}

INSTANTIATE_TEST_SUITE_P(BothUnits, ZoneValuesEngineVerdicts,
                         ::testing::Values(test::officeSample, test::schoolSample),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             return std::string(p.param) == test::officeSample ? std::string("IP") : std::string("SI");
                         });

}  // namespace
}  // namespace haldrix
