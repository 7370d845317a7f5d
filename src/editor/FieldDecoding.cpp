// Setting every control from the image, in the one order that works: the
// selection handlers rewrite cells while the decoding still reads them, so
// some cells are taken before any handler runs and some are put back after.
#include "core/ByteMap.h"
#include "core/TimeTables.h"
#include "editor/MainWindow.h"
#include "editor/ModePresets.h"
#include "editor/PairDecoding.h"
#include "editor/SettingsEdit.h"
#include "editor/StartF1Keys.h"
#include "editor/TimeLists.h"
#include "editor/UnitFunctions.h"
#include "editor/UnitTransfer.h"

namespace k9r {

namespace {

using namespace bytemap;

constexpr int kDecodedPairs[] = {0, 1, 2, 5};  // pairs 3 and 4 come last, together

// The positions of the switch and unit option bytes that the decoding rules
// read. The handlers of the lists those rules select write some of them as a
// side effect (a timer list switches its auto-off on, a transmit mode clears
// the auto-off), so after the rules the stored bits are put back: every
// list already shows them.
constexpr int kDecodedSwitchBits[] = {kSwitchPowerModeEuBit,          kSwitchStartKeyPowerOnBit,
                                      kSwitchTxAutoOffBit,            kSwitchLowBatteryWarningOffBit,
                                      kSwitchPassivePowerOffBit,      kSwitchContinuousNoAutoOffBit,
                                      kSwitchContinuousAutoOffBit};
constexpr int kDecodedUnitBits[] = {kUnitTxLedOnBit, kUnitSavePowerBit, kUnitRxAutoOffBit, kUnitRemoteSetDisabledBit,
                                    kUnitBatteryControlBit};

template <std::size_t N>
void PutBackStoredBits(SetupImage& image, int address, int storedByte, const int (&positions)[N]) {
  for (int position : positions) image.SetImageBit(address, position, BitAt(storedByte, position));
}

}  // namespace

bool UnitTransfer::DecodeFields() {
  SetupImage& image = window_.Image();
  UnitFunctions& functions = window_.Functions();
  TimeLists& times = window_.Times();
  const auto text = [&image](int address) { return image.CellText(ImageCellIndex(address)); };

  // The settings as stored, before any handler the decoding runs rewrote
  // a byte.
  const SettingsBytes block = SettingsBlockOf(image);
  const UnitSettings stored = DecodeSettings(block, ModelShown(window_.Controls())).settings;
  const std::string inchingTime = text(kInchingTime);
  const std::string groupFlags = text(kGroupFlags);

  functions.ShowSwitchOptions(stored);
  functions.ShowUnitOptions(stored);
  PutBackStoredBits(image, kSwitchOptions, ByteAt(block, kSwitchOptions), kDecodedSwitchBits);
  PutBackStoredBits(image, kUnitOptions, ByteAt(block, kUnitOptions), kDecodedUnitBits);
  functions.ShowEmsTimes(stored.emsTimes);

  RKeyPairTexts rKeyPairs;
  for (int pair : kDecodedPairs) {
    const PairTimeTexts pairTimes = ReadPairTimeTexts(image, pair);
    if (pair == 2) rKeyPairs.groupPairCells = ReadGroupPairCells(image);
    window_.PairDecoder().DecodePair(pair, text(PairFunctionAddress(pair)), text(PairOptionAddress(pair)));
    // The preset reset the pair's times; the stored ones are shown below.
    WritePairTimeTexts(image, pair, pairTimes);
  }

  rKeyPairs.pair3Times = ReadPairTimeTexts(image, 3);
  rKeyPairs.pair4Times = ReadPairTimeTexts(image, 4);
  for (int pair = 0; pair < kPairCount; ++pair) times.ShowInterlockDelay(pair, text(InterlockDelayAddress(pair)));
  for (int pair = 0; pair < kPairCount; ++pair) {
    times.ShowAccDelay(pair, text(FirstKeyAccDelayAddress(pair)), 0);
    times.ShowAccDelay(pair, text(SecondKeyAccDelayAddress(pair)), 1);
  }
  times.ShowInchingTime(0, inchingTime);
  times.ShowPassiveEmsTime(0, text(kPassiveEmsTime));

  if (!functions.ShowPowerOnMode(stored)) {
    functions.List("POWER_ON_MODE").Select(0);
    window_.Ui().ShowMessage(MessageIcon::Error, " K9R Message", "1090H ==POWER ON MODE ERROR==", MessageButtons::Ok);
    window_.Ui().SetBusy(false);
    window_.EnableFormControls();
    return false;
  }
  // The inching power-on mode selected the default inching time.
  times.ShowInchingTime(0, inchingTime);
  // The per-key delays are not read from the unit: every decode shows, and
  // stores, their default.
  for (int key = 0; key < kKeyDelayCount; ++key) times.KeyDelayList(key).Select(timetables::kKeyDelayDefaultItem);
  window_.PairDecoder().DecodeRKeyPairs(rKeyPairs);
  times.TIME_ACCDELAY_DN_F1().Select(times.TIME_ACCDELAY_DN(5).Index());
  // The presets may have changed the group flags while decoding the pairs.
  image.SetCellText(ImageCellIndex(kGroupFlags), groupFlags);
  window_.Keys().DecodeF1Key();

  window_.Presets().KeepStoredBypass(false);
  window_.Ui().SetBusy(false);
  window_.ProgressBar1().SetValue(100);
  return true;
}

}  // namespace k9r
