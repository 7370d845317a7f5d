#include "editor/StartF1Keys.h"

#include <optional>

#include "core/ByteMap.h"
#include "core/PairCodes.h"
#include "core/SetupImage.h"
#include "editor/ControlSet.h"
#include "editor/PairEditing.h"
#include "setup/SettingsEdit.h"
#include "words/BuiltInTexts.h"

namespace k9r {

namespace {

constexpr int kToggle = paircodes::kF1ItemToggle;
constexpr int kControlByEms = paircodes::kItemControlByEms;

}  // namespace

StartF1Keys::StartF1Keys(ControlSet& controls, SetupImage& image, PairEditing& pairs)
    : controls_(controls), image_(image), pairs_(pairs) {
  const auto addLabel = [&](const char* name) { controls_.Add<Label>(name, BuiltInCaption(name)); };
  const auto addList = [&](const char* name) -> Choice& { return controls_.Add<Choice>(name, BuiltInItems(name)); };
  controls_.Add<Frame>("START_FUNC", BuiltInCaption("START_FUNC"));
  addLabel("START_KEY_TITLE");
  addList("R0_KEY_EMS").OnSelect([this] { StoreStartKeyEms(); });
  addLabel("Label1(87)");
  addList("F1_MODE").OnSelect([this] { StoreF1Function(); });
  addList("CONTROL_FUNC_F1").OnSelect([this] { StoreF1Ems(); });
  controls_.Add<Frame>("ACCDELAY_DOWN_F1");
  for (const char* label : {"Label1(49)", "Label1(64)", "Label1(70)"}) addLabel(label);
}

Choice& StartF1Keys::F1_MODE() const { return controls_.Get<Choice>("F1_MODE"); }
Choice& StartF1Keys::CONTROL_FUNC_F1() const { return controls_.Get<Choice>("CONTROL_FUNC_F1"); }
Choice& StartF1Keys::R0_KEY_EMS() const { return controls_.Get<Choice>("R0_KEY_EMS"); }
Frame& StartF1Keys::ACCDELAY_DOWN_F1() const { return controls_.Get<Frame>("ACCDELAY_DOWN_F1"); }

void StartF1Keys::StoreF1Function() {
  const int mode = F1_MODE().Index();
  if (mode < 0) return;
  ShowModeControls();
  const F1Function function = mode == kToggle ? F1Function::Toggle : F1Function::Normal;
  // The F1 lists are the standard unit's. Hidden on the six-pair unit they
  // still write the F1 bits of pair 5's byte, so they edit it as the
  // standard unit reads it.
  EditSettings(image_, UnitModel::Standard, [function](UnitSettings& s) {
    s.f1Function = function;
    s.f1Ems = EmsChoice::ControlByEms;
  });
  CONTROL_FUNC_F1().Select(kControlByEms);
}

void StartF1Keys::ShowModeControls() {
  const bool toggle = F1_MODE().Index() == kToggle;
  ACCDELAY_DOWN_F1().SetVisible(!toggle);
  // On the six-pair unit pair 5's own lists carry the emergency-stop choice.
  CONTROL_FUNC_F1().SetVisible(toggle && !pairs_.PairFiveFrame().Visible());
}

void StartF1Keys::StoreF1Ems() {
  // The F1 key's emergency-stop choice is pair 5's bypass bit.
  pairs_.CONTROL_FUNC_UD(11).Select(CONTROL_FUNC_F1().Index());
}

void StartF1Keys::StoreStartKeyEms() {
  const bool bypass = R0_KEY_EMS().Index() != kControlByEms;
  bool toggleMode = false;
  EditSettings(image_, [&](UnitSettings& s) {
    toggleMode = s.powerOnMode == PowerOnMode::Toggle;
    s.startKeyEms = bypass ? EmsChoice::BypassEms : EmsChoice::ControlByEms;
  });
  // The codec reads the START key's bit in the Toggle mode only, where the
  // list shows; hidden in the other modes, the list still writes the bit.
  if (!toggleMode) {
    image_.SetImageBit(bytemap::kPowerOnMode, bytemap::kPowerOnStartBypassesEmsBit, bypass ? 1 : 0);
  }
}

}  // namespace k9r
