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
#include "tests/editor/WindowAgreement.h"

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
