#include "paths/file_path.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(ResolvePath, MatchesEachComponentWithoutCaseAndKeepsNewNames)
{
    const testsupport::ScratchFolder scratch("engine-resolve-path");
    const fs::path& root = scratch.path();
    fs::create_directories(root / "Codes");
    std::ofstream(root / "Codes" / "HTfuel.txt") << "x";
    const std::string base = root.string();

    EXPECT_EQ(paths::resolvePath(base + "\\codes\\htfuel.TXT"), base + "/Codes/HTfuel.txt");
    EXPECT_EQ(paths::resolvePath(base + "/Codes/HTfuel.txt"), base + "/Codes/HTfuel.txt");
    EXPECT_EQ(paths::resolvePath(base + "\\codes\\New.txt"), base + "/Codes/New.txt");
    EXPECT_EQ(paths::resolvePath(base + "/Other/New.txt"), base + "/Other/New.txt");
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
