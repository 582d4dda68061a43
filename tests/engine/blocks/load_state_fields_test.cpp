// The walk over the load state reaches every value it holds.
#include "blocks/load_state_fields.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarv {
namespace {

TEST(LoadStateFields, TheWalkCoversTheWholeState)
{
    auto state = std::make_unique<LOADSV>();
    std::size_t bytes = 0;
    std::size_t fields = 0;
    forEachLoadStateValue(*state, [&](std::string_view, const auto* first, std::size_t count) {
        bytes += sizeof(*first) * count;
        ++fields;
    });
    EXPECT_EQ(bytes, sizeof(LOADSV));
    EXPECT_GT(fields, 200u);
}

}  // namespace
}  // namespace tarv
