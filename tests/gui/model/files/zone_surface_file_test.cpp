// A zone's surface file in temp, as the sketch and the project file reader write it and the zone
// step reads it back: every number is one well-formed number its field holds, else the file is
// refused naming its line.
#include "model/files/zone_surface_file.h"

#include "gui/support/temp_app_folder.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

// A wall of 120 units facing south with a window of 30, as the sketch writes it.
SurfaceValues southWall()
{
    return {" 3 ", " 120 ", " 180 ", " 1 ", "N", " 2 ", " 30 ", " 90 ", "S", " 0 ", " .5 ", " 3 ", " 4 ", " .2 "};
}

class ZoneSurfaceFile : public ::testing::Test {
protected:
    ZoneSurfaceFile() { model->appPath = app.path(); }

    test::TempAppFolder app;
    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
};

TEST_F(ZoneSurfaceFile, ReadsWhatTheWriterWrote)
{
    writeZoneSurfaceFile(*model, "1-2", {southWall(), southWall()});
    const std::vector<SurfaceRecord> read = readZoneSurfaceFile(*model, "1-2");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].wallId, 3);
    EXPECT_FLOAT_EQ(read[1].area, 120);
    EXPECT_FLOAT_EQ(read[1].diffuseTransmittance, .5f);
    EXPECT_EQ(read[1].shading, "N");
    // The numbers in every form the files write them.
    SurfaceValues forms = southWall();
    forms[1] = "120.0";
    forms[2] = "-1.5E+2";
    forms[10] = "0.5";
    writeZoneSurfaceFile(*model, "1-2", {forms});
    EXPECT_FLOAT_EQ(readZoneSurfaceFile(*model, "1-2")[0].orientation, -150);
}

// A damaged number was read as another: an area "46 2" as 462, "- 5" as -5, a wall ID 2.5 as 2.
TEST_F(ZoneSurfaceFile, ADamagedNumberIsRefusedNamingItsLine)
{
    const struct {
        std::size_t value;  // 0 to 13, of the second surface (lines 15 to 28)
        const char* text;
        const char* told;
    } cases[] = {
        {1, " 46 2 ", "the \"Wall Area\" value \"46 2\" of surface 2 is not a number"},
        {2, "- 5", "the \"WallOrien\" value \"- 5\" of surface 2 is not a number"},
        {0, " 2.5 ", "the \"Wall ID.\" value \"2.5\" of surface 2 is not a whole number"},
        {3, "1.5E-3", "the \"Surf Exp.\" value \"1.5E-3\" of surface 2 is not a whole number"},
        {0, "", "the \"Wall ID.\" value \"\" of surface 2 is empty: a surface names its wall type"},
        {7, "4.2.4", "the \"Rf/Wl Slp\" value \"4.2.4\" of surface 2 is not a number"},
        {10, "NaN", "the \"DiffTrans\" value \"NaN\" of surface 2 is not a number"},
        {11, "1e39", "the \"Sill High\" value \"1e39\" of surface 2 is beyond the range of numbers the program holds"},
        {5, "40000", "the \"Window ID\" value \"40000\" of surface 2 is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        SurfaceValues damaged = southWall();
        damaged[c.value] = c.text;
        writeZoneSurfaceFile(*model, "1-2", {southWall(), damaged});
        try {
            readZoneSurfaceFile(*model, "1-2");
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number, error_number::typeMismatch);
            EXPECT_EQ(std::string(e.what()), app.file("temp/temp1-2.zon") + ", line " +
                                                 std::to_string(surfaceValueCount + c.value + 1) + ": " + c.told);
        }
    }
}

}  // namespace
}  // namespace haldrix
