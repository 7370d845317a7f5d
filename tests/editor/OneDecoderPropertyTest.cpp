// The window, the codec and `k9r show` say the same about the same bytes.
// Each trial takes an image of one of three kinds: made by a random user
// through the presets and lists, 128 random bytes, or random bytes after a
// valid ID code. A window reads it; then the window shows the codec's
// reading of the bytes (a setting the bytes do not name as unknown), the
// settings `k9r show` decodes from the window are the codec's reading of
// the image, its words are the lists' texts, and the window's bytes are the
// image in canonical form. A failing trial names its kind, seed and image:
// K9R_ONE_DECODER_SEED=<seed> runs that trial of each kind alone.
#include <gtest/gtest.h>

#include <random>

#include "core/CanonicalForm.h"
#include "core/DigitCode.h"
#include "core/SettingFields.h"
#include "editor/PairEditing.h"
#include "setup/SettingsEdit.h"
#include "editor/UnitTransfer.h"
#include "editor/WindowSetup.h"
#include "words/SettingsInWords.h"
#include "tests/editor/RandomUser.h"

namespace k9r {
namespace {

constexpr std::uint32_t kTrialsPerKind = 1000;

enum class ImageKind { UserMade, RandomBytes, RandomAfterIdCode };

struct Image {
  SettingsBytes bytes;
  UnitModel model;
};

Image MakeImage(ImageKind kind, std::uint32_t seed) {
  const bool sixPair = seed % 2 == 1;
  const UnitModel model = sixPair ? UnitModel::SixPair : UnitModel::Standard;
  if (kind == ImageKind::UserMade) {
    std::ostringstream log;
    StartedWindow writer;
    Decode(writer.window, DefaultImageCells(sixPair), sixPair);
    RandomUser(writer.window, seed, log).MakeChoices();
    return {writer.window.Image().SettingsBlock(), model};
  }
  std::mt19937 random(seed);
  Image image{{}, model};
  for (auto& byte : image.bytes) byte = static_cast<std::uint8_t>(random() & 0xFF);
  if (kind == ImageKind::RandomAfterIdCode) {
    for (int i = 0; i < bytemap::kIdCodeSize; ++i) {
      const int digit = i < 2 ? 2 + 2 * i : static_cast<int>(random() % 16);  // "24......"
      ByteAt(image.bytes, bytemap::kIdCode + i) = static_cast<std::uint8_t>(CodeByteOfDigit(digit));
    }
  }
  return image;
}

std::string HexOf(const SettingsBytes& bytes) {
  std::string hex;
  for (std::uint8_t byte : bytes) hex += ByteText(byte);
  return hex;
}

// The caption the window shows before a pair's second-key delay list.
std::string SecondKeyDelayCaption(MainWindow& window, int pair) {
  const Label& accDelay = window.Pairs().AccDelayCaption(pair);
  return SingleSpaced((accDelay.Visible() ? accDelay : window.Pairs().DelayTimesCaption(pair)).Caption());
}

// The settings the window shows otherwise than the codec reads them, or
// names otherwise than the words of its language do.
std::string WindowDisagreements(MainWindow& window, const UnitSettings& settings) {
  std::string disagreements;
  for (const SettingField& field : SettingFields(settings)) {
    if (!field.shown) continue;
    if (field.name == "secondKeyDelay" &&
        !CaptionOf(window.Words(), field, settings).ends_with(SecondKeyDelayCaption(window, field.pair))) {
      disagreements += "\n  " + field.control + " is captioned \"" + CaptionOf(window.Words(), field, settings) +
                       "\" beside \"" + SecondKeyDelayCaption(window, field.pair) + "\"";
    }
    const auto* list = dynamic_cast<const Choice*>(window.Controls().Find(field.control));
    if (!list) continue;
    std::string problem;
    if (field.value.empty()) {
      if (list->Index() >= 0 || !list->Text().starts_with("unknown (")) problem = "is no unknown";
    } else if (field.value == "euStandard") {
      if (list->Text() != "E.U(Standard)") problem = "is no E.U(Standard)";
    } else if (list->Index() != field.item) {
      problem = "is not item " + std::to_string(field.item.value_or(-1));
    } else if (!ValueOf(window.Words(), field).starts_with(SingleSpaced(list->Text()))) {
      problem = "is worded \"" + ValueOf(window.Words(), field) + "\"";
    }
    if (!problem.empty()) {
      disagreements += "\n  " + field.control + " \"" + list->Text() + "\" " + problem + " (codec: " + field.value + ")";
    }
  }
  return disagreements;
}

std::string RunTrial(ImageKind kind, std::uint32_t seed) {
  const Image image = MakeImage(kind, seed);
  StartedWindow reader;
  MainWindow& window = reader.window;
  for (int address = bytemap::kUpperHalf; address < bytemap::kUpperHalf + bytemap::kUpperHalfSize; ++address) {
    window.Image().WriteImageByte(address, ByteAt(image.bytes, address));
  }
  window.Controls().Get<TextField>("RC_MODETYPES").SetText(image.model == UnitModel::SixPair ? kSixPairModelText
                                                                                               : kStandardModelText);
  window.Transfer().ShowImageSettings();

  // The window shows the image in canonical form, which the codec reads as
  // the image's settings (with the inching power-on mode a pair's mode needs).
  const CanonicalBlock canonicalBlock = CanonicalForm(image.bytes, image.model);
  std::string failure;
  if (const auto shown = WindowDisagreements(window, canonicalBlock.settings); !shown.empty()) {
    failure += "\nthe window shows other than the codec reads:" + shown;
  }
  if (!(DecodeSetup(window.EditedSetup()).settings == canonicalBlock.settings)) {
    failure += "\nk9r show reads other settings from the window than the codec from the image";
  }
  const SettingsBytes& canonical = canonicalBlock.bytes;
  if (window.Image().SettingsBlock() != canonical) {
    failure += "\nthe window holds " + HexOf(window.Image().SettingsBlock()) + "\ncanonical form is " + HexOf(canonical);
  }
  if (failure.empty()) return {};
  static const char* kKindNames[] = {"user-made", "random", "random after an ID code"};
  return std::string(kKindNames[static_cast<int>(kind)]) + " image, seed " + std::to_string(seed) +
         (image.model == UnitModel::SixPair ? " (six-pair) " : " (standard) ") + HexOf(image.bytes) + failure;
}

class OneDecoderPropertyTest : public ::testing::TestWithParam<ImageKind> {};

TEST_P(OneDecoderPropertyTest, TheWindowShowsWhatTheCodecAndShowReadAndHoldsTheCanonicalForm) {
  const ImageKind kind = GetParam();
  RunSeededTrials("K9R_ONE_DECODER_SEED", kTrialsPerKind, [kind](std::uint32_t seed) { return RunTrial(kind, seed); });
}

std::string KindName(const ::testing::TestParamInfo<ImageKind>& info) {
  static const char* kNames[] = {"UserMade", "RandomBytes", "RandomAfterIdCode"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(ImageKinds, OneDecoderPropertyTest,
                         ::testing::Values(ImageKind::UserMade, ImageKind::RandomBytes, ImageKind::RandomAfterIdCode),
                         KindName);

}  // namespace
}  // namespace k9r
