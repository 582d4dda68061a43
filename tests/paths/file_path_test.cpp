#include "paths/file_path.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(ProgramPath, MatchesEachComponentWithoutCaseAndKeepsNewNames)
{
    const testsupport::ScratchFolder scratch("engine-resolve-path");
    const fs::path& root = scratch.path();
    fs::create_directories(root / "Codes");
    std::ofstream(root / "Codes" / "HTfuel.txt") << "x";
    const std::string base = root.string();

    EXPECT_EQ(paths::programPath(base + "\\codes\\htfuel.TXT"), base + "/Codes/HTfuel.txt");
    EXPECT_EQ(paths::programPath(base + "/Codes/HTfuel.txt"), base + "/Codes/HTfuel.txt");
    EXPECT_EQ(paths::programPath(base + "\\codes\\New.txt"), base + "/Codes/New.txt");
    EXPECT_EQ(paths::programPath(base + "/Other/New.txt"), base + "/Other/New.txt");
}

// Two names alike but for the case of their letters, by one rule for every letter of every script
// and for names another program wrote in Latin-1 bytes; names that differ otherwise are not alike.
TEST(SameIgnoringCase, FoldsEveryLetterByOneRule)
{
    const struct {
        const char* a;
        const char* b;
        bool alike;
    } cases[] = {
        {"OFFICE.INP", "office.inp", true},
        {"\xC3\x89" "COLE", "\xC3\xA9" "cole", true},                                   // ÉCOLE, école
        {"PLAN CAF\xC3\x89.wri", "plan caf\xC3\xA9.WRI", true},                   // PLAN CAFÉ, plan café
        {"caf\xC9.inp", "CAF\xC3\xA9.INP", true},                                  // Latin-1 "cafÉ", UTF-8 "CAFé"
        {"caf\xE9.inp", "caf\xC9.INP", true},                                       // both Latin-1
        {"\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xB9\xCE\xB1", true},  // ΣΟΦΙΑ, σοφια
        {"\xCF\x82", "\xCE\xA3", true},                                            // final sigma, capital sigma
        {"\xD0\x9F\xD0\x9B\xD0\x90\xD0\x9D", "\xD0\xBF\xD0\xBB\xD0\xB0\xD0\xBD", true},  // ПЛАН, план
        {"\xC5\x81\xC3\x93" "D\xC5\xB9", "\xC5\x82\xC3\xB3" "d\xC5\xBA", true},      // ŁÓDŹ, łódź
        {"\xE2\x84\xAA", "k", true},                                               // the Kelvin sign
        {"STRA\xE1\xBA\x9E" "E", "stra\xC3\x9F" "e", true},                      // STRAẞE, straße
        {"strasse", "stra\xC3\x9F" "e", false},                                    // not one letter for one
        {"caf\xC3\xA9", "cafe", false},
        {"\xC3\xA9", "\xC3\xA8", false},                                           // é, è
        {"plan", "plan ", false},
        {"\xC4\xB0", "i", false},                                                   // İ folds to two letters
    };
    for (const auto& c : cases) {
        EXPECT_EQ(paths::sameIgnoringCase(c.a, c.b), c.alike) << c.a << " / " << c.b;
        EXPECT_EQ(paths::sameIgnoringCase(c.b, c.a), c.alike) << c.b << " / " << c.a;
    }
}

// A name typed in another case than a file there, with letters beyond ASCII, is that file; a
// folder so named too; a name alike but for its accents is another, new file.
TEST(ProgramPath, MatchesLettersOfEveryScriptWithoutCase)
{
    const testsupport::ScratchFolder scratch("path-unicode-case");
    const fs::path& root = scratch.path();
    fs::create_directories(root / "\xC3\x89tudes");                          // Études
    std::ofstream(root / "\xC3\xA9" "cole.inp") << "x";                       // école.inp
    std::ofstream(root / "plan caf\xC3\xA9.wri") << "x";                      // plan café.wri
    std::ofstream(root / "\xCF\x83\xCF\x87\xCE\xAD\xCE\xB4\xCE\xB9\xCE\xBF.inp") << "x";  // σχέδιο.inp
    const std::string base = root.string();
    const struct {
        const char* given;
        const char* path;
    } cases[] = {
        {"\xC3\x89" "COLE.inp", "\xC3\xA9" "cole.inp"},
        {"PLAN CAF\xC3\x89.WRI", "plan caf\xC3\xA9.wri"},
        {"\xCE\xA3\xCE\xA7\xCE\x88\xCE\x94\xCE\x99\xCE\x9F.INP", "\xCF\x83\xCF\x87\xCE\xAD\xCE\xB4\xCE\xB9\xCE\xBF.inp"},
        {"\xC3\xA9tudes/new.inp", "\xC3\x89tudes/new.inp"},
        {"ecole.inp", "ecole.inp"},  // another name: new, as given
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::programPath(base + "/" + c.given), base + "/" + c.path) << c.given;
}

// On this system "\\" is a character of a file or folder name: a path the user named keeps it, so
// that "x\\y.inp" is its own file beside the folder x with y.inp in it, and a folder "a\\b" is not
// the folder a with b in it. Only a name of the programs' own data ("\\temp\\Kcalc$.inp",
// "..\\Codes\\HTfuel.txt") takes "\\" as its separator, below an application folder whose own
// name keeps its "\\".
TEST(PathOnDisk, ABackslashIsACharacterOfAName)
{
    const testsupport::ScratchFolder scratch("path-backslash");
    const fs::path& root = scratch.path();
    fs::create_directories(root / "x");
    fs::create_directories(root / "a" / "b");
    fs::create_directories(root / "a\\b");
    std::ofstream(root / "x" / "y.inp") << "slash";
    std::ofstream(root / "x\\y.inp") << "backslash";
    const std::string base = root.string();
    const struct {
        const char* given;
        const char* path;
    } cases[] = {
        {"x\\y.inp", "x\\y.inp"},
        {"X\\Y.INP", "x\\y.inp"},            // alike but for case: that file
        {"x/y.inp", "x/y.inp"},
        {"a\\b/p.inp", "a\\b/p.inp"},          // new, in the folder a\b
        {"A\\B/p.inp", "a\\b/p.inp"},
        {"q\\r.inp", "q\\r.inp"},              // new, in the folder given
        {"x\\new\\z.inp", "x\\new\\z.inp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::pathOnDisk(base + "/" + c.given), base + "/" + c.path) << c.given;

    // The programs' own names below an application folder named with a backslash.
    fs::create_directories(root / "a\\b" / "app" / "temp");
    fs::create_directories(root / "a\\b" / "app" / "Codes");
    std::ofstream(root / "a\\b" / "app" / "temp" / "Kcalc$.inp") << "x";
    const std::string app = base + "/a\\b/app";
    EXPECT_EQ(paths::appFile(app, "\\temp\\kcalc$.INP"), app + "/temp/Kcalc$.inp");
    EXPECT_EQ(paths::appFile(app, "\\codes\\New.txt"), app + "/Codes/New.txt");
    EXPECT_EQ(paths::appFile(app + "/", "temp"), app + "/temp");
    const testsupport::CurrentFolder inTemp(root / "a\\b" / "app" / "temp");
    EXPECT_EQ(paths::programPath("..\\codes\\HVAC-Eff-90.txt"), "../Codes/HVAC-Eff-90.txt");
    EXPECT_EQ(paths::programPath("kcalc$.inp"), "Kcalc$.inp");
}

TEST(AppFile, JoinsTheApplicationFolderAndAProgramNameWithAnyCase)
{
    const testsupport::ScratchFolder scratch("app-file-path");
    const fs::path& root = scratch.path();
    fs::create_directories(root / "temp");
    std::ofstream(root / "temp" / "Kcalc$.inp") << "x";
    const std::string base = root.string();

    EXPECT_EQ(paths::appFile(base, "\\temp\\kcalc$.INP"), base + "/temp/Kcalc$.inp");
    EXPECT_EQ(paths::appFile(base + "/", "temp\\New.txt"), base + "/temp/New.txt");
    EXPECT_EQ(paths::appFile("", "\\Codes\\x.txt"), "./Codes/x.txt");
}

// A path held as the file system's bytes becomes text (Latin-1) for a message or caption: what
// Latin-1 holds as that character, anything beyond it as '?', a byte of another encoding as itself.
TEST(PathText, ShowsTheFileSystemsNameInTheProgramsTexts)
{
    const struct {
        const char* name;
        std::string path;
        std::string text;
    } cases[] = {
        {"plain", "/home/user/projects/office.inp", "/home/user/projects/office.inp"},
        {"letters Latin-1 holds", "/p/B\xC3\xBCro/caf\xC3\xA9.inp", "/p/B\xFCro/caf\xE9.inp"},
        {"letters beyond Latin-1", "/p/\xC5\x81\xC3\xB3" "d\xC5\xBA.inp", "/p/?\xF3" "d?.inp"},
        {"a character of four bytes", "/p/plan\xF0\x9F\x8F\xA0.inp", "/p/plan?.inp"},
        {"a name written in Latin-1", "/p/caf\xE9 \xFC" "ber.inp", "/p/caf\xE9 \xFC" "ber.inp"},
        {"a character cut short", "/p/caf\xC3", "/p/caf\xC3"},
        {"an overlong form", "/p/\xC0\xAF", "/p/\xC0\xAF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::pathText(c.path), c.text) << c.name;
}

// A path as a box or a list shows it (UTF-8): the file system's characters as they are, a byte of
// another encoding as the Latin-1 character it is, never a replacement character; and as a
// message's text, by the same rule.
TEST(ReadablePath, ShowsEveryNameAsItWasMeant)
{
    const struct {
        const char* name;
        std::string path;
        std::string shown;
    } cases[] = {
        {"plain", "/home/user/office.inp", "/home/user/office.inp"},
        {"UTF-8", "/p/B\xC3\xBCro/caf\xC3\xA9.inp", "/p/B\xC3\xBCro/caf\xC3\xA9.inp"},
        {"beyond Latin-1", "/p/\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x8F\xA0", "/p/\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x8F\xA0"},
        {"a name written in Latin-1", "/p/Dossier \xE9t\xE9/caf\xE9 latin1.inp",
         "/p/Dossier \xC3\xA9t\xC3\xA9/caf\xC3\xA9 latin1.inp"},
        {"a character cut short", "/p/caf\xC3", "/p/caf\xC3\x83"},
        {"an overlong form", "/p/\xC0\xAF", "/p/\xC3\x80\xC2\xAF"},
        {"a surrogate", "/p/\xED\xA0\x80", "/p/\xC3\xAD\xC2\xA0\xC2\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(paths::readablePath(c.path), c.shown) << c.name;
        EXPECT_EQ(paths::pathText(paths::readablePath(c.path)), paths::pathText(c.path)) << c.name;
    }
}
