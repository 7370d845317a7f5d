// The bytes a change list in words would hide: those that differ and that
// no setting difference holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ByteChanges.h"
#include "sim/DemoUnit.h"

namespace k9r {
namespace {

SettingsBytes DemoBlock() {
  SettingsBytes block{};
  const Bytes held = sim::FreshDemoMemory().Range(0x1080, 128);
  std::copy(held.begin(), held.end(), block.begin());
  return block;
}

TEST(ByteChangesTest, EveryChangedByteNoListedSettingHoldsIsNamedWithBothValues) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::uint8_t>> changed;
    std::vector<int> unshown;  // the addresses the list must name
  };
  const Case cases[] = {
      {"a byte that names no setting", {{0x10C5, 0x77}}, {0x10C5}},
      {"a setting shown in words", {{0x1095, 0x14}}, {}},
      {"both", {{0x1095, 0x14}, {0x10C5, 0x77}}, {0x10C5}},
      {"nothing", {}, {}},
  };
  const SettingsBytes before = DemoBlock();
  for (const Case& c : cases) {
    SettingsBytes after = before;
    for (const auto& [address, value] : c.changed) ByteAt(after, address) = value;
    const auto differences = DiffSettings(DecodeSettings(before).settings, DecodeSettings(after).settings);
    const UnitSettings afterSettings = DecodeSettings(after).settings;
    const std::vector<ByteChange> bytes = BytesNoSettingShows(before, after, differences, afterSettings);
    ASSERT_EQ(bytes.size(), c.unshown.size()) << c.name;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      EXPECT_EQ(bytes[i].address, c.unshown[i]) << c.name;
      EXPECT_EQ(bytes[i].before, ByteAt(before, c.unshown[i])) << c.name;
      EXPECT_EQ(bytes[i].after, ByteAt(after, c.unshown[i])) << c.name;
    }
  }
}

// A write of a block in canonical form onto a unit that holds the same
// settings in another form changes bytes of a setting that stays.
TEST(ByteChangesTest, ASettingStoredInAnotherFormIsNamedAsSuch) {
  const SettingsBytes before = DemoBlock();  // Up / Down stored as 38 00
  SettingsBytes after = before;
  ByteAt(after, 0x10A0) = 0xB8;  // Mode 1 as its preset writes it
  const UnitSettings settings = DecodeSettings(after).settings;
  const auto differences = DiffSettings(DecodeSettings(before).settings, settings);
  ASSERT_TRUE(differences.empty());
  const std::vector<ByteChange> bytes = BytesNoSettingShows(before, after, differences, settings);
  ASSERT_EQ(bytes.size(), 1u);
  EXPECT_EQ(bytes[0].address, 0x10A0);
  EXPECT_TRUE(bytes[0].holdsAnUnchangedSetting);
}

}  // namespace
}  // namespace k9r
