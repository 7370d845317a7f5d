// The lists of settings the unit does not store offer no choice: a choice
// there would reach neither the unit nor the file.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/TimeLists.h"

namespace k9r {
namespace {

class NotStoredListsTest : public EditorTest {};

TEST_F(NotStoredListsTest, AreShownButCannotBeChosen) {
  std::vector<std::string> names{"AUTO_OFF_EMS_SW", "BATTERY_TIMES", "CHKSUM_SW1"};
  for (std::string_view key : TimeLists::KeyDelayListNames()) names.emplace_back(key);
  for (const std::string& name : names) {
    EXPECT_FALSE(List(name).Enabled()) << name;
    Window().EnableFormControls();
    EXPECT_FALSE(List(name).Enabled()) << name << " stays read-only when the window is unlocked";
  }
  EXPECT_EQ(List("UP_DELAYTIME").Text(), "05") << "the key delays still show the unit's";
}

}  // namespace
}  // namespace k9r
