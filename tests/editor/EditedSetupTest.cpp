#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ByteMap.h"
#include "files/SetupFile.h"
#include "tests/editor/EditorFixture.h"

namespace k9r {
namespace {

// The window's fields and cells show the setup it edits: what the user
// types is the setup's, and nothing else is.
class EditedSetupTest : public EditorTest {};

TEST_F(EditedSetupTest, EveryTextASetupFileKeepsIsTheSetupsText) {
  std::vector<std::string> fields(std::begin(kRemarkFields), std::end(kRemarkFields));
  for (const MainFileFieldLine& entry : kMainFileFieldLines) fields.emplace_back(entry.field);
  for (const std::string& field : fields) {
    Window().Controls().Get<TextField>(field).Type("12");
    EXPECT_EQ(Window().EditedSetup().Text(field), "12") << field;
  }
  EXPECT_EQ(Window().EditedSetup().texts.size(), fields.size())
      << "the ID code box shows the cells and keeps no text of the setup";
}

TEST_F(EditedSetupTest, ACellTypedIsTheSetupsCell) {
  Window().SETUP_DATA_TXTBOX(ImageCellIndex(bytemap::kEmsTimes)).Type("a");
  EXPECT_EQ(Window().EditedSetup().cells[ImageCellIndex(bytemap::kEmsTimes)], "a");
  EXPECT_EQ(Window().EditedSetup().SettingsBlock()[bytemap::kEmsTimes - bytemap::kUpperHalf], 0x0A);
}

}  // namespace
}  // namespace k9r
