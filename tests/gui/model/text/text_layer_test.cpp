#include "model/text/text_layer.h"

#include "gui/support/full_disk.h"
#include "gui/support/unreplaceable_file.h"
#include "paths/file_path.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

TEST(NumberTexts, PrintFormSignedTextAndDecimalText)
{
    struct Case {
        double value;
        Precision precision;
        const char* signedText;
    };
    const Case cases[] = {
        {0.35, Precision::Single, " .35"},
        {3, Precision::Single, " 3"},
        {1200, Precision::Single, " 1200"},
        {0, Precision::Single, " 0"},
        {-2, Precision::Single, "-2"},
        {-0.5, Precision::Single, "-.5"},
        {12.25, Precision::Single, " 12.25"},
        {0.064, Precision::Single, " .064"},
        {static_cast<float>(0.1), Precision::Single, " .1"},            // float noise is cut
        {static_cast<float>(1.1) * 3.0f, Precision::Single, " 3.3"},
        {1.0 / 3.0, Precision::Single, " .3333333"},
        {1.0 / 3.0, Precision::Double, " .333333333333333"},
        {0.83766422, Precision::Double, " .83766422"},
        {123456789, Precision::Single, " 123456800"},                   // 7 significant digits
        {0.00012, Precision::Single, " .00012"},
        {99.99999, Precision::Single, " 99.99999"},
        {99.999999, Precision::Single, " 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signedText);
        EXPECT_EQ(signedText(c.value, c.precision), c.signedText);
        EXPECT_EQ(printForm(c.value, c.precision), std::string(c.signedText) + " ");
    }
    EXPECT_EQ(decimalText(0.35), ".35");
    EXPECT_EQ(decimalText(-0.35), "-.35");
}

TEST(NumberTexts, AtPictureRightAlignsAndKeepsLongTexts)
{
    EXPECT_EQ(atPicture(" .064", 6), "  .064");
    EXPECT_EQ(atPicture("-5", 4), "  -5");
    EXPECT_EQ(atPicture(" 100", 4), " 100");
    EXPECT_EQ(atPicture("1234567", 6), "1234567");
    EXPECT_EQ(atPicture("", 3), "   ");
}

TEST(NumberTexts, NumberAtTheStartOfAText)
{
    struct Case {
        const char* text;
        double value;
        bool strict;  // the whole text is one number
    };
    const Case cases[] = {
        {" 12.5", 12.5, true},   {"12.5 ft", 12.5, false}, {"4A", 4, false},
        {"abc", 0, false},       {"", 0, false},           {"  ", 0, false},
        {"1 200", 1200, true},   {"-.5", -0.5, true},      {" - 3", -3, true},
        {"+7", 7, true},         {"1.2.3", 1.2, false},    {"007", 7, true},
        {"2E3", 2000, true},     {"2E", 2, false},         {".", 0, false},
        {"CP12", 0, false},      {" 75.8 ", 75.8, true},   {"1d2", 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(numberOf(c.text), c.value);
        EXPECT_EQ(strictNumberOf(c.text).has_value(), c.strict);
    }
    // A plain decimal number holds no blank and no exponent inside.
    for (const char* plain : {" 12.5", "-.5", "+7", "007", " 75.8 ", "3."})
        EXPECT_EQ(plainDecimalOf(plain), strictNumberOf(plain)) << plain;
    for (const char* notPlain : {"1 200", " - 3", "2E3", "1d2", "1.2.3", ".", "-", "", "12.5 ft"})
        EXPECT_FALSE(plainDecimalOf(notPlain).has_value()) << notPlain;
}

TEST(NumberTexts, AWellFormedNumberIsOneSignDigitsOnePointAndALetteredExponent)
{
    const std::pair<const char*, double> numbers[] = {
        {"12.5", 12.5}, {" -.5 ", -0.5}, {"+7", 7}, {"3.", 3}, {"\t007", 7},
        {"6.8E1", 68}, {"1d2", 100}, {"2.5e-3", 0.0025}, {"-1.E+2", -100}, {"1e39", 1e39},
    };
    for (const auto& [text, value] : numbers) {
        ASSERT_TRUE(wellFormedNumberOf(text).has_value()) << text;
        EXPECT_DOUBLE_EQ(*wellFormedNumberOf(text), value) << text;
    }
    for (const char* malformed : {"4.2.4", "46 2", "1,5", "a5", "+-5", "--5", "1e", "1e+", "e5",
                                  ".", "-", "", "  ", "NaN", "inf", "1e400", "1.#INF", "5-3",
                                  "1920-1", "39.2F", "1 e 3", "2E3.5", "0x10"})
        EXPECT_FALSE(wellFormedNumberOf(malformed).has_value()) << malformed;

    const std::pair<const char*, long long> wholes[] = {{"2", 2}, {" -12 ", -12}, {"+040", 40}};
    for (const auto& [text, value] : wholes)
        EXPECT_EQ(wellFormedWholeNumberOf(text), value) << text;
    for (const char* notWhole : {"2.5", "2.", ".5", "1-2", "5a", "1 0", "1.5E-3", "", "+",
                                 "99999999999999999999"})
        EXPECT_FALSE(wellFormedWholeNumberOf(notWhole).has_value()) << notWhole;

    EXPECT_TRUE(fitsSinglePrecision(3.4e38));
    EXPECT_FALSE(fitsSinglePrecision(1e39));
}

TEST(NumberTexts, NumberFieldsHoldOnlySinglePrecisionNumbers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {" 12.5", ""},
        {"abc", ""},  // no number: taken as 0
        {"CP12", ""},
        {" 3.4e38", ""},
        {"1e-50", ""},  // too small to tell from 0, but a number
        {"1e308", "is beyond the range of numbers the program holds"},
        {" -1e39", "is beyond the range of numbers the program holds"},
        {"1 e 39", "is beyond the range of numbers the program holds"},  // blanks are ignored
        {"12345678901234567890123456789012345678901234567890", "is beyond the range of numbers the program holds"},
        {"nan", "is not a number"},
        {" -INF", "is not a number"},
        {"+inf", "is not a number"},
        {"Infinity", "is not a number"},
        {" NaN(1)", "is not a number"},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_EQ(singleNumberFault(text), fault) << text;
    EXPECT_EQ(singleNumberFault(std::string(400, '9')), "is beyond the range of numbers the program holds");
}

TEST(NumberTexts, WholeNumbersRoundHalvesToEven)
{
    const std::pair<double, long long> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {1.4999, 1}, {1.5001, 2}, {0.5, 0}, {-0.6, -1}};
    for (auto [value, whole] : cases)
        EXPECT_EQ(wholeNumber(value), whole) << value;
    EXPECT_EQ(integerOf(32767.4), 32767);
    EXPECT_FALSE(integerOf(32768).has_value());
    EXPECT_EQ(integerOf(-32768), -32768);
    EXPECT_FALSE(integerOf(1e300).has_value());
}

TEST(TextHelpers, ColumnsAndPadding)
{
    EXPECT_EQ(fromColumn("Zone No.    1-1", 11), "  1-1");
    EXPECT_EQ(fromColumn("short", 11), "");
    EXPECT_EQ(columns("HALDRIX   .83766422  4  IP", 11, 20), ".83766422 ");
    EXPECT_EQ(columns("abc", 2, 9), "bc");
    EXPECT_EQ(padRight("ab", 4), "ab  ");
    EXPECT_EQ(padRight("abcdef", 4), "abcd");
    EXPECT_EQ(rightText("Office 12", 2), "12");
    EXPECT_EQ(latin1ToUtf8("\xB0""F"), "\xC2\xB0""F");
    EXPECT_EQ(utf8ToLatin1("\xC2\xB0""F \xE2\x82\xAC"), "\xB0""F ?");
}

TEST(TextHelpers, ItemsListedInProse)
{
    EXPECT_EQ(listedInProse({}), "");
    EXPECT_EQ(listedInProse({"1-6"}), "1-6");
    EXPECT_EQ(listedInProse({"1-6", "1-7"}), "1-6 and 1-7");
    EXPECT_EQ(listedInProse({"1-6", "1-7", "1-8"}), "1-6, 1-7 and 1-8");
}

TEST(ShippedTextReader, ReadsFieldsAndLinesInTheFileOrder)
{
    ShippedTextReader reader(
        "1,\"Office, small\" trailing ,  72\r\n"
        "a header line, with commas\n"
        "\"M-F\", 0 5   10,100\r\n"
        "Plain text , 3.5\r\n"
        ",,\n"
        "last");
    EXPECT_EQ(reader.readInteger(), 1);
    EXPECT_EQ(reader.readField(), "Office, small");
    EXPECT_DOUBLE_EQ(reader.readNumber(), 72);
    EXPECT_EQ(reader.readLine(), "a header line, with commas");
    EXPECT_EQ(reader.readField(), "M-F");
    EXPECT_DOUBLE_EQ(reader.readNumber(), 0);  // a number also ends at a blank
    EXPECT_DOUBLE_EQ(reader.readNumber(), 5);
    EXPECT_DOUBLE_EQ(reader.readNumber(), 10);
    EXPECT_DOUBLE_EQ(reader.readNumber(), 100);
    EXPECT_EQ(reader.readField(), "Plain text");
    EXPECT_EQ(reader.lineNumber(), 4u);
    EXPECT_DOUBLE_EQ(reader.readNumber(), 3.5);
    EXPECT_DOUBLE_EQ(reader.readNumber(), 0);  // empty fields
    EXPECT_EQ(reader.readField(), "");
    EXPECT_EQ(reader.readField(), "");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), "last");
    EXPECT_TRUE(reader.atEnd());
    try {
        reader.readLine();
        FAIL() << "read past the end";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number, error_number::pastEndOfFile);
    }
}

TEST(ShippedTextReader, ReportsTextWhereANumberIsRequired)
{
    ShippedTextReader reader("x12, 40000\r\n", "Defaults.txt");
    try {
        reader.readNumber();
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.number, error_number::typeMismatch);
        EXPECT_NE(std::string(e.what()).find("Defaults.txt, line 1"), std::string::npos);
    }
    EXPECT_THROW(reader.readInteger(), FileError);  // 40000 does not fit an Integer
}

// A table that writes one number to each comma-separated field: the whole field is the number.
TEST(ShippedTextReader, ATableNumberIsItsWholeFieldAndOneWellFormedNumber)
{
    ShippedTextReader reader("\"a\", 0.048 ,1.5E-3,-7\r\n 12 ,+40\r\n", "Table.txt");
    EXPECT_EQ(reader.readField(), "a");
    EXPECT_DOUBLE_EQ(reader.readTableNumber(), 0.048);
    EXPECT_DOUBLE_EQ(reader.readTableNumber(), 0.0015);
    EXPECT_DOUBLE_EQ(reader.readTableNumber(), -7);
    EXPECT_EQ(reader.readTableInteger(), 12);
    EXPECT_EQ(reader.readTableInteger(), 40);
    EXPECT_TRUE(reader.atEnd());

    const struct {
        const char* field;
        bool whole;
        const char* told;
    } cases[] = {
        {"46 2", false, "\"46 2\" is not a number"},
        {"- 5", false, "\"- 5\" is not a number"},
        {"4.2.4", false, "\"4.2.4\" is not a number"},
        {"", false, "\"\" is not a number"},
        {"NaN", false, "\"NaN\" is not a number"},
        {"\"5\"", false, "\"\"5\"\" is not a number"},
        {"1e39", false, "\"1e39\" is beyond the range of numbers the program holds"},
        {"1e400", false, "\"1e400\" is not a number"},
        {"2.5", true, "\"2.5\" is not a whole number"},
        {".5", true, "\".5\" is not a whole number"},
        {"1.5E-3", true, "\"1.5E-3\" is not a whole number"},
        {"1 0", true, "\"1 0\" is not a whole number"},
        {"40000", true, "\"40000\" is not a whole number in range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The field stands at the end of the second line: the line named is its own.
        ShippedTextReader damaged(std::string("1\r\n2,") + c.field + "\r\n3\r\n", "Table.txt");
        EXPECT_EQ(damaged.readTableInteger(), 1);
        EXPECT_EQ(damaged.readTableInteger(), 2);
        try {
            c.whole ? damaged.readTableInteger() : damaged.readTableNumber();
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number, error_number::typeMismatch);
            EXPECT_EQ(std::string(e.what()), std::string("Table.txt, line 2: ") + c.told);
        }
    }
}

TEST(ShippedTextReader, MissingFileIsFileNotFound)
{
    // A name that is no file (a folder, a pipe no program writes to, a device that never ends) is
    // refused before anything is read from it, naming it.
    const std::string pipe = std::filesystem::temp_directory_path().string() + "/haldrix-pipe-" +
                             std::to_string(::getpid()) + ".inp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = std::filesystem::temp_directory_path().string();
    for (const auto& [path, told] : {std::pair{folder, folder + " is a folder, not a file"},
                                     std::pair{pipe, pipe + " is not a file"},
                                     std::pair{std::string("/dev/zero"), std::string("/dev/zero is not a file")}}) {
        try {
            readFileBytes(path);
            ADD_FAILURE() << "read " << path;
        } catch (const FileError& e) {
            EXPECT_EQ(e.number, error_number::pathAccess);
            EXPECT_EQ(std::string(e.what()), told);
        }
    }
    std::filesystem::remove(pipe);
    try {
        ShippedTextReader::open("/nonexistent/folder/file.txt");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.number, error_number::fileNotFound);
    }
}

TEST(TextLines, SplitAcceptsCrLfLfAndCr)
{
    const std::vector<std::string> expected = {"a", "", "b", "c"};
    EXPECT_EQ(splitLines("a\r\n\r\nb\nc"), expected);
    EXPECT_EQ(splitLines("a\n\nb\rc\r\n"), expected);
    EXPECT_TRUE(splitLines("").empty());
}

TEST(TextLines, JoinEndsEveryLineWithCrLf)
{
    EXPECT_EQ(crLfJoined({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(crLfJoined({}), "");
    EXPECT_EQ(splitLines(crLfJoined({"x", "y"})), (std::vector<std::string>{"x", "y"}));
}

class TextFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("haldrix-writer-" + std::to_string(::getpid()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(TextFileWriterTest, WritesCrLfLinesAndReplacesTheOldFile)
{
    const std::string path = (folder / "out.txt").string();
    std::ofstream(path) << "old content";
    TextFileWriter writer(path);
    writer.write("HALDRIX   ");
    writer.writeLine(".5");
    writer.writeLine();
    EXPECT_EQ(readFileBytes(path), "old content");  // nothing on disk before commit
    writer.commit();
    EXPECT_EQ(readFileBytes(path), "HALDRIX   .5\r\n\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Every path is the file system's: "\" is a character of its names. A file "x\y.txt" beside the
// folder x with y.txt in it, and the folder "a\b" beside the folder a with b in it, are written,
// staged and read as named (alike but for case, the one there), and the other spelling is never
// read or replaced; a save whose name is a folder says so and leaves it.
TEST_F(TextFileWriterTest, ABackslashIsACharacterOfANameAndAFolderIsNeverReplaced)
{
    fs::create_directories(folder / "x");
    fs::create_directories(folder / "a" / "b");
    fs::create_directories(folder / "a\\b");
    std::ofstream(folder / "x" / "y.txt") << "slashed";
    const std::string base = folder.string();
    TextFileWriter out(base + "/x\\y.txt");
    out.writeLine("one");
    out.commit();
    replaceFileAtomically(base + "/a\\b/p.txt", "two");
    StagedFileSet set;
    set.add(base + "/A\\B/q.txt", "three");
    set.publish();
    EXPECT_EQ(readFileBytes(base + "/x\\y.txt"), "one\r\n");
    EXPECT_EQ(readFileBytes(base + "/a\\b/p.txt"), "two");
    EXPECT_EQ(readFileBytes(base + "/a\\b/q.txt"), "three");
    EXPECT_EQ(readFileBytes(base + "/x/y.txt"), "slashed");
    EXPECT_TRUE(fs::is_empty(folder / "a" / "b"));
    try {
        replaceFileAtomically(base + "/a\\b", "data");
        FAIL() << "the folder was replaced";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number, error_number::pathAccess);
        EXPECT_EQ(std::string(e.what()), "cannot save to " + base + "/a\\b: it is a folder, not a file");
    }
    EXPECT_TRUE(fs::is_directory(folder / "a\\b"));
}

TEST_F(TextFileWriterTest, AFailedSaveLeavesTheOldFileUntouched)
{
    const std::string path = (folder / "missing-folder" / "out.txt").string();
    TextFileWriter writer(path);
    writer.writeLine("x");
    try {
        writer.commit();
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.number, error_number::pathNotFound);
    }

    // The target is a folder: the rename fails and the temporary file is removed again.
    const fs::path target = folder / "taken";
    fs::create_directories(target / "inside");
    EXPECT_THROW(replaceFileAtomically(target.string(), "data"), FileError);
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(TextFileWriterTest, AFullDiskIsReportedAndTheOldFileKept)
{
    const std::string path = (folder / "out.inp").string();
    replaceFileAtomically(path, "old content\r\n");
    for (std::size_t size : {std::size_t{5000}, std::size_t{1} << 20}) {
        try {
            test::FullDisk disk(1000);
            replaceFileAtomically(path, std::string(size, 'x'));
            FAIL() << size << " bytes were written to a disk with room for 1000";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number, error_number::diskFull);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_EQ(readFileBytes(path), "old content\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

// Every name the file system takes is saved: the temporary file of the save stays within the limit
// of a name. A longer name is refused by the name of the file the user named, with why, never by a
// temporary file's; nothing is left behind either way.
TEST_F(TextFileWriterTest, EveryNameTheFileSystemTakesIsSavedAndALongerOneIsRefusedByItsOwnName)
{
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 16);
    const auto entries = [this] { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); };
    // A name of exactly the limit, its last letter taking two bytes.
    const std::string longest = std::string(static_cast<std::size_t>(limit) - 6, 'L') + "\xC3\xA9.inp";
    ASSERT_EQ(longest.size(), static_cast<std::size_t>(limit));
    replaceFileAtomically((folder / longest).string(), "project\r\n");
    EXPECT_EQ(readFileBytes((folder / longest).string()), "project\r\n");
    replaceFileAtomically((folder / longest).string(), "saved again\r\n");
    EXPECT_EQ(readFileBytes((folder / longest).string()), "saved again\r\n");
    EXPECT_EQ(entries(), 1);

    const std::string tooLong = (folder / ("L" + longest)).string();
    try {
        replaceFileAtomically(tooLong, "project\r\n");
        FAIL() << "a name longer than the file system takes was saved";
    } catch (const FileError& e) {
        const std::string what = e.what();
        EXPECT_EQ(e.number, error_number::badFileName);
        EXPECT_EQ(what.rfind("cannot save " + paths::pathText(tooLong) + ": its name takes " +
                                 std::to_string(limit + 1) + " bytes, and the file system takes at most " +
                                 std::to_string(limit) + " in a name",
                             0),
                  0u)
            << what;
        EXPECT_EQ(what.find(".tmp"), std::string::npos) << what;
    }
    EXPECT_EQ(entries(), 1);
}

// A set is replaced whole or not at all. Of a set that replaces a.txt, adds b.txt, replaces c.txt
// and d.txt and removes e.txt, one member that cannot be replaced (another user's file in a shared
// folder, or an immutable one) leaves every file as it was: a.txt put back, b.txt gone again, e.txt
// still there, no temporary file left; the error names that member and says so.
TEST_F(TextFileWriterTest, ASetWhoseMemberCannotBeReplacedIsLeftAsItWas)
{
    const auto at = [this](const char* name) { return (folder / name).string(); };
    const std::map<std::string, std::string> before = {
        {"a.txt", "old a\r\n"}, {"c.txt", "old c\r\n"}, {"d.txt", "old d\r\n"}, {"e.txt", "old e\r\n"}};
    const auto stageAndPublish = [&at] {
        StagedFileSet set("the set of a.txt");
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
            set.add(at(name), std::string("new ") + name);
        set.remove(at("e.txt"));
        set.publish();
    };
    int tried = 0;
    for (const auto way : test::UnreplaceableFile::ways) {
        for (const char* member : {"a.txt", "c.txt", "e.txt"}) {
            SCOPED_TRACE(std::string(member) + " is " + test::UnreplaceableFile::nameOf(way));
            fs::remove_all(folder);
            fs::create_directories(folder);
            for (const auto& [name, bytes] : before)
                std::ofstream(folder / name, std::ios::binary) << bytes;
            test::UnreplaceableFile unreplaceable(at(member), way);
            if (!unreplaceable.made())
                continue;
            ++tried;
            unreplaceable.asUser([&] {
                try {
                    stageAndPublish();
                    ADD_FAILURE() << "published";
                } catch (const FileError& e) {
                    EXPECT_EQ(e.number, error_number::permissionDenied);
                    EXPECT_EQ(std::string(e.what()),
                              std::string(member == std::string("e.txt") ? "cannot remove " : "cannot replace ") +
                                  at(member) + ": Operation not permitted. Every file of the set of a.txt was left as it was.");
                }
            });
            EXPECT_EQ(test::filesChanged(before, test::filesWithBytes(folder.string())), std::vector<std::string>{});
        }
    }
    if (tried == 0)
        GTEST_SKIP() << "this process can make no file that a save cannot replace";

    // Nothing in the way: every member is replaced, added or removed, and nothing else is left.
    stageAndPublish();
    EXPECT_EQ(test::filesWithBytes(folder.string()), (std::map<std::string, std::string>{
                                       {"a.txt", "new a.txt"}, {"b.txt", "new b.txt"}, {"c.txt", "new c.txt"}, {"d.txt", "new d.txt"}}));
}

// A member that cannot even be written stops the set before anything is replaced, and says so.
TEST_F(TextFileWriterTest, ASetWhoseMemberCannotBeWrittenReplacesNothing)
{
    std::ofstream(folder / "a.txt", std::ios::binary) << "old a";
    for (const bool earlierFile : {true, false}) {
        StagedFileSet set("the set of a.txt");
        const std::string first = (folder / (earlierFile ? "a.txt" : "new.txt")).string();
        set.add(first, "new a");
        const std::string missing = (folder / "missing" / "b.txt").string();
        try {
            set.add(missing, "new b");
            ADD_FAILURE() << "staged";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number, error_number::pathNotFound);
            EXPECT_EQ(std::string(e.what()), "cannot save " + missing + ": No such file or directory. " +
                                                 (earlierFile ? "Every file of the set of a.txt was left as it was."
                                                              : "No file of the set of a.txt was written."));
        }
    }
    EXPECT_EQ(test::filesWithBytes(folder.string()), (std::map<std::string, std::string>{{"a.txt", "old a"}}));
}

TEST(TemporaryName, StaysBesideItsFileWithinTheLimitAndCutsNoCharacter)
{
    const std::string suffix = ".~" + std::to_string(::getpid()) + "-7.tmp";
    EXPECT_EQ(temporaryNameBeside("/jobs/office.inp", 7, 255), "/jobs/office.inp" + suffix);
    std::string name;  // 127 letters of two bytes each, then ".inp": 258 bytes
    for (int i = 0; i < 127; ++i)
        name += "\xC3\xA9";
    name += ".inp";
    const struct {
        std::size_t room;  // what the limit leaves beside the suffix
        std::size_t kept;
    } cases[] = {{240, 240}, {241, 240}, {258, 258}};
    for (const auto& c : cases) {
        const std::string temporary = temporaryNameBeside("/jobs/" + name, 7, suffix.size() + c.room);
        EXPECT_EQ(temporary, "/jobs/" + name.substr(0, c.kept) + suffix) << c.room;
    }
}

TEST_F(TextFileWriterTest, APipeOrDeviceIsNeverReplaced)
{
    // Renaming over them would put a file where the device or pipe was. (A pipe stands for both:
    // a test must never risk a system device.)
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    try {
        replaceFileAtomically(pipe.string(), "data");
        FAIL() << "the pipe was replaced";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number, error_number::pathAccess);
        EXPECT_NE(std::string(e.what()).find("is not a file"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}


// The ways a file is saved: alone, by a writer, and as a member of a set.
enum class SaveWay { Alone, Writer, Set };
constexpr SaveWay saveWays[] = {SaveWay::Alone, SaveWay::Writer, SaveWay::Set};

void saveBy(SaveWay way, const std::string& path, const std::string& bytes)
{
    switch (way) {
    case SaveWay::Alone: replaceFileAtomically(path, bytes); break;
    case SaveWay::Writer: {
        TextFileWriter out(path);
        out.write(bytes);
        out.commit();
        break;
    }
    case SaveWay::Set: {
        StagedFileSet set("the set of " + path);
        set.add(path, bytes);
        set.publish();
        break;
    }
    }
}

// Every file below `folder` with its bytes, links left out (a link is no file of its own).
std::map<std::string, std::string> filesWithoutLinks(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_symlink() && entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = readFileBytes(entry.path().string());
    return files;
}

mode_t modeOf(const fs::path& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// A file whose permissions give no one the right to write it is read-only to every user, root
// included, whom the system would let write it: no save replaces it, and each says that it is
// read-only and writes nothing. A file some user may write keeps its permissions when replaced.
TEST_F(TextFileWriterTest, AReadOnlyFileIsNeverReplacedAndSaysSo)
{
    const fs::path file = folder / "office.inp";
    const struct {
        mode_t mode;
        bool readOnly;
    } cases[] = {{0444, true}, {0400, true}, {0440, true}, {0555, true}, {0000, true},
                 {0644, false}, {0600, false}, {0664, false}, {0222, false}};
    for (const auto& c : cases)
        for (const SaveWay way : saveWays) {
            SCOPED_TRACE(std::to_string(c.mode) + " way " + std::to_string(static_cast<int>(way)));
            fs::remove_all(folder);
            fs::create_directories(folder);
            std::ofstream(file, std::ios::binary) << "old";
            ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
            try {
                saveBy(way, file.string(), "new");
                EXPECT_FALSE(c.readOnly) << "a read-only file was replaced";
            } catch (const FileError& e) {
                EXPECT_TRUE(c.readOnly) << e.what();
                EXPECT_EQ(e.number, error_number::permissionDenied);
                EXPECT_EQ(e.refusal, "The file " + file.string() + " is read-only.");
                EXPECT_EQ(std::string(e.what()).rfind("cannot save " + file.string() + ": the file is read-only", 0), 0u)
                    << e.what();
            }
            EXPECT_EQ(modeOf(file), c.mode);
            ::chmod(file.c_str(), 0600);
            EXPECT_EQ(readFileBytes(file.string()), c.readOnly ? "old" : "new");
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
        }
}

// A save to a name that is a symbolic link writes the file the link leads to, wherever it stands
// (another folder, by a relative or an absolute target, through a chain of links), and keeps the
// link; a dangling link makes the file it points to. A read-only file behind a link is refused, a
// link that leads round to itself is refused naming it, and so is a chain of more links than the 40
// the system follows, as such, all left as they were.
TEST_F(TextFileWriterTest, ALinkIsWrittenThroughAndKept)
{
    const fs::path projects = folder / "projects";
    const fs::path elsewhere = folder / "elsewhere";
    const struct {
        const char* name;
        std::string target;      // the link's own text
        const char* written;     // the file written, below `folder`; empty when refused
        const char* refusal;     // what the refusal says after "cannot save ..."
    } cases[] = {
        {"relative.inp", "../elsewhere/office.inp", "elsewhere/office.inp", ""},
        {"absolute.inp", (elsewhere / "office.inp").string(), "elsewhere/office.inp", ""},
        {"chain.inp", "relative.inp", "elsewhere/office.inp", ""},
        {"dangling.inp", "../elsewhere/new.inp", "elsewhere/new.inp", ""},
        {"protected.inp", "../elsewhere/protected.inp", "", "the file is read-only"},
        {"self.inp", "self.inp", "", "it is a link that leads round to itself, not to a file"},
        {"loop.inp", "round.inp", "", "it is a link that leads round to itself, not to a file"},
        // With the 44 links from hop1.inp on, 45 links and 40.
        {"long.inp", "hop1.inp", "", "it is a chain of more than 40 links, more than the system follows to a file"},
        {"forty.inp", "hop6.inp", "elsewhere/office.inp", ""},
    };
    for (const auto& c : cases)
        for (const SaveWay way : saveWays) {
            SCOPED_TRACE(std::string(c.name) + " way " + std::to_string(static_cast<int>(way)));
            fs::remove_all(folder);
            fs::create_directories(projects);
            fs::create_directories(elsewhere);
            std::ofstream(elsewhere / "office.inp", std::ios::binary) << "old";
            std::ofstream(elsewhere / "protected.inp", std::ios::binary) << "old";
            ASSERT_EQ(::chmod((elsewhere / "protected.inp").c_str(), 0444), 0);
            fs::create_symlink("../elsewhere/office.inp", projects / "relative.inp");
            fs::create_symlink("loop.inp", projects / "round.inp");
            for (int hop = 1; hop <= 44; ++hop)
                fs::create_symlink(hop < 44 ? "hop" + std::to_string(hop + 1) + ".inp" : "../elsewhere/office.inp",
                                   projects / ("hop" + std::to_string(hop) + ".inp"));
            if (!fs::is_symlink(fs::symlink_status(projects / c.name)))
                fs::create_symlink(c.target, projects / c.name);
            const auto before = filesWithoutLinks(folder);
            const std::string link = (projects / c.name).string();
            try {
                saveBy(way, link, "new");
                EXPECT_STRNE(c.written, "") << "saved";
            } catch (const FileError& e) {
                EXPECT_STREQ(c.written, "") << e.what();
                EXPECT_NE(std::string(e.what()).find(link + ": " + c.refusal), std::string::npos) << e.what();
            }
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
            EXPECT_EQ(fs::read_symlink(link).string(), c.target);
            auto after = before;
            if (*c.written)
                after[c.written] = "new";
            EXPECT_EQ(filesWithoutLinks(folder), after);
            for (const fs::path& in : {projects, elsewhere})
                for (const auto& entry : fs::directory_iterator(in))
                    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
        }
}

// A set whose member is a link and whose later member cannot be replaced puts back the file the
// link leads to, and keeps the link.
TEST_F(TextFileWriterTest, ASetLeftAsItWasPutsBackTheFileALinkLeadsTo)
{
    const fs::path elsewhere = folder / "elsewhere";
    const fs::path projects = folder / "projects";
    fs::create_directories(elsewhere);
    fs::create_directories(projects);
    std::ofstream(elsewhere / "a.txt", std::ios::binary) << "old a";
    std::ofstream(projects / "b.txt", std::ios::binary) << "old b";
    fs::create_symlink("../elsewhere/a.txt", projects / "a.txt");
    fs::create_symlink("../elsewhere/new.txt", projects / "c.txt");
    const auto before = filesWithoutLinks(folder);
    test::UnreplaceableFile unreplaceable((projects / "b.txt").string(), test::UnreplaceableFile::Way::Immutable);
    if (!unreplaceable.made())
        GTEST_SKIP() << "this process can make no immutable file";
    StagedFileSet set("the set of a.txt");
    set.add((projects / "a.txt").string(), "new a");
    set.add((projects / "c.txt").string(), "new c");
    set.add((projects / "b.txt").string(), "new b");
    EXPECT_THROW(set.publish(), FileError);
    EXPECT_EQ(filesWithoutLinks(folder), before);
    EXPECT_EQ(fs::read_symlink(projects / "a.txt").string(), "../elsewhere/a.txt");
    EXPECT_EQ(fs::read_symlink(projects / "c.txt").string(), "../elsewhere/new.txt");
}

}  // namespace
}  // namespace haldrix
