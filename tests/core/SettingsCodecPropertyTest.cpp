// The codec against the window, on images the editor makes: each trial
// starts from a default image of the repair, lets a random user choose
// presets on every pair, emergency-stop choices, times and functions, and
// takes the image. The codec must read it as a fresh window's decoding
// shows it, and write it back unchanged. A failing trial names its seed:
// K9R_CODEC_SEED=<seed> runs that trial alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "core/SettingFields.h"
#include "core/SettingsCodec.h"
#include "tests/editor/RandomUser.h"

namespace k9r {
namespace {

constexpr std::uint32_t kTrials = 400;

struct EditorImage {
  SettingsBytes bytes;
  UnitModel model;
  std::string log;
};

SettingsBytes BytesOf(const SetupImage& image) {
  SettingsBytes bytes;
  for (int address = bytemap::kUpperHalf; address < bytemap::kUpperHalf + bytemap::kUpperHalfSize; ++address) {
    ByteAt(bytes, address) = static_cast<std::uint8_t>(image.ReadImageByte(address));
  }
  return bytes;
}

EditorImage MakeImage(std::uint32_t seed) {
  const bool sixPair = seed % 2 == 1;
  std::ostringstream log;
  StartedWindow writer;
  Decode(writer.window, DefaultImageCells(sixPair), sixPair);
  RandomUser(writer.window, seed, log).MakeChoices();
  return {BytesOf(writer.window.Image()), sixPair ? UnitModel::SixPair : UnitModel::Standard, log.str()};
}

CellTexts CellsOf(const SettingsBytes& bytes) {
  CellTexts cells;
  for (int cell = 0; cell < bytemap::kFirstUpperCell; ++cell) cells[static_cast<std::size_t>(cell)] = "FF";
  for (int address = bytemap::kUpperHalf; address < bytemap::kUpperHalf + bytemap::kUpperHalfSize; ++address) {
    cells[static_cast<std::size_t>(ImageCellIndex(address))] = ByteText(ByteAt(bytes, address));
  }
  return cells;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The settings the window shows that the codec reads otherwise: a list
// must show the field's item, a text field its value. The window shows
// E.U(Standard) as the item it adds to the trimmed power-switch list.
std::string WindowDisagreements(const MainWindow& window, const UnitSettings& settings) {
  std::string disagreements;
  for (const SettingField& field : SettingFields(settings)) {
    if (!field.shown || field.value.empty()) continue;
    const Control& control = *window.Controls().Find(field.control);
    std::string shown;
    bool agrees = true;
    if (const auto* text = dynamic_cast<const TextField*>(&control)) {
      shown = text->Text();
      agrees = Trimmed(shown) == field.value;
    } else if (const auto* list = dynamic_cast<const Choice*>(&control)) {
      shown = list->Text();
      agrees = field.value == "euStandard" ? shown == "E.U(Standard)" : list->Index() == field.item;
    }
    if (!agrees) disagreements += "\n  " + field.control + " shows \"" + shown + "\", the codec reads " + field.value;
  }
  return disagreements;
}

std::string ByteDifferences(const SettingsBytes& got, const SettingsBytes& want) {
  std::string differences;
  for (int address = bytemap::kUpperHalf; address < bytemap::kUpperHalf + bytemap::kUpperHalfSize; ++address) {
    if (ByteAt(got, address) != ByteAt(want, address)) {
      differences += " " + AddressText(address) + " " + ByteText(ByteAt(got, address)) + " instead of " +
                     ByteText(ByteAt(want, address)) + ";";
    }
  }
  return differences;
}

std::string ProblemList(const std::vector<DecodeProblem>& problems) {
  std::string list;
  for (const DecodeProblem& problem : problems) list += "\n  " + AddressText(problem.address) + ": " + problem.why;
  return list;
}

// One trial; an empty text when it holds.
std::string RunTrial(std::uint32_t seed) {
  const EditorImage image = MakeImage(seed);
  const DecodedSettings decoded = DecodeSettings(image.bytes, image.model);
  std::string failure;
  if (!decoded.problems.empty()) failure += "\nthe codec finds problems:" + ProblemList(decoded.problems);

  StartedWindow fresh;
  Decode(fresh.window, CellsOf(image.bytes), image.model == UnitModel::SixPair);
  if (const auto shown = WindowDisagreements(fresh.window, decoded.settings); !shown.empty()) {
    failure += "\nthe window shows other than the codec reads:" + shown;
  }
  if (const auto bytes = ByteDifferences(EncodeSettings(decoded.settings, image.bytes), image.bytes); !bytes.empty()) {
    failure += "\nencoding onto the image changes it:" + bytes;
  }
  // Onto another image of the same model, the encoding must carry every
  // setting: the result reads as the same settings.
  const EditorImage other = MakeImage(seed + 2);
  const DecodedSettings carried = DecodeSettings(EncodeSettings(decoded.settings, other.bytes), image.model);
  if (!(carried.settings == decoded.settings)) {
    std::string fields;
    const auto differences = DiffSettings(decoded.settings, carried.settings);
    for (const auto& difference : differences) fields += " " + difference.before.control + ";";
    failure += "\nencoded onto another image, the settings read otherwise:" + fields;
  }
  if (failure.empty()) return {};
  return "seed " + std::to_string(seed) + (image.model == UnitModel::SixPair ? " (six-pair)" : " (standard)") + "\n" +
         image.log + failure;
}

TEST(SettingsCodecPropertyTest, ImagesTheEditorMakesDecodeAsTheWindowShowsThemAndEncodeBackUnchanged) {
  RunSeededTrials("K9R_CODEC_SEED", kTrials, RunTrial);
}

}  // namespace
}  // namespace k9r
