#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/SettingsCodec.h"
#include "core/UnitSettings.h"

namespace k9r {

// The fields of a setup that the settings block does not hold, by the names
// of the window's fields that show them.
inline constexpr const char* kModelTypeField = "RC_MODETYPES";
inline constexpr const char* kDistributorRemarkField = "DISTRIBUTOR_REMARK";
inline constexpr const char* kUserRemarkField = "USER_REMARK";
inline constexpr const char* kRemarkFields[] = {kDistributorRemarkField, kUserRemarkField};

// Where a setup came from.
enum class SetupOrigin { New, File, Unit };

// What the program edits: the cells of the setup image (the settings block
// 0x1080-0x10FF and the cells below it), the model, the unit information,
// the contact fields and the remarks, and where it came from. It is a plain
// value: a copy is a snapshot.
struct Setup {
  static constexpr int kCellCount = 256;
  static constexpr int kFirstBlockCell = 128;  // 0x1080

  // Each cell's text as the image holds it ("B8", "" for an erased byte).
  std::array<std::string, kCellCount> cells;
  // The unit information, the contact fields and the remarks by the names
  // of the fields that show them ("SERIAL_NUMBER_TXT", "USER_COMPANY",
  // "DISTRIBUTOR_REMARK"); a field that is not here is empty.
  std::map<std::string, std::string, std::less<>> texts;
  UnitModel model = UnitModel::Standard;
  SetupOrigin origin = SetupOrigin::New;
  // The main file's path or the port's name; empty for a new setup.
  std::string where;

  const std::string& Text(std::string_view field) const;
  void SetText(std::string_view field, std::string text);
  // The settings block as the codec reads the cells (an empty cell is FF).
  SettingsBytes SettingsBlock() const;

  bool operator==(const Setup&) const = default;
};

// Whether two setups hold what a setup file keeps alike: the texts and the
// cells of the settings block.
bool SameFileContent(const Setup& a, const Setup& b);

}  // namespace k9r
