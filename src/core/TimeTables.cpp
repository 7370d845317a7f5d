/*
 * Holds the tables between the unit's time values and their stored bytes, and the counting rule
 * for auto-off times. Writes look bytes up by item text, through TimeByteOf or the LED and
 * auto-off rows. Reads look a cell's two-digit text up in kTimeDecodeRows, whose column for each
 * list family names the item the byte reads as, if any. LED and auto-off cells are matched whole,
 * by joining a row's bytes as hex text. Auto-off counts that no row holds go through
 * AutoOffTimeOfCount and CountOfAutoOffTime.
 */
#include "core/TimeTables.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/SetupImage.h"

namespace k9r::timetables {

namespace {

// Both "Not-Execute" and "0.0" are stored as 01, and the delay decoder reads 01 back as "0.0".
constexpr TimeByteCode kTimeByteCodes[] = {
    {"Not-Execute", 0x01}, {"0.0", 0x01}, {"0.05", 0x03}, {"0.1", 0x06}, {"0.2", 0x0C}, {"0.3", 0x12},
    {"0.4", 0x19},         {"0.5", 0x1F}, {"0.6", 0x25},  {"0.7", 0x2B}, {"0.8", 0x32}, {"0.9", 0x38},
    {"1.0", 0x3E},         {"1.5", 0x5D}, {"2.0", 0x7D},  {"3.0", 0xBB}, {"4.0", 0xFA}, {"Continue", 0x00},
};

// Every item of the three lists is a text of kTimeByteCodes, so TimeByteOf finds a byte for each.
constexpr std::string_view kDelayTimeItems[] = {"0.0", "0.3", "0.5", "1.0", "1.5", "2.0", "3.0", "4.0"};
constexpr std::string_view kInchingTimeItems[] = {"0.05", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.8"};
constexpr std::string_view kPassiveEmsTimeItems[] = {"0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "2.0", "3.0"};

// Stored byte -> item of each decoder family; an empty text means the
// family does not know the byte.
struct TimeDecodeRow {
  // Compared exactly: "0d" or "D" matches no row.
  std::string_view stored;
  std::string_view delay;
  std::string_view inching;
  std::string_view passiveEms;
};

// A delay list knows the bytes its items are stored as, and 0D, an older
// form of 0.3 s. Any other byte names no delay item, though the unit runs
// it as the time it counts (19 is 0.4 s): it shows as unknown and is kept.
constexpr TimeDecodeRow kTimeDecodeRows[] = {
    {"01", "0.0", "", ""},       {"03", "", "0.05", ""},     {"06", "", "0.1", ""},
    {"0C", "", "0.2", ""},       {"0D", "0.3", "", ""},      {"12", "0.3", "0.3", ""},
    {"19", "", "0.4", ""},       {"1F", "0.5", "0.5", "0.5"}, {"20", "", "", "0.5"},
    {"25", "", "0.6", "0.6"},    {"26", "", "", "0.6"},      {"2B", "", "", "0.7"},
    {"2C", "", "", "0.7"},       {"32", "", "0.8", "0.8"},   {"33", "", "", "0.8"},
    {"38", "", "", "0.9"},       {"39", "", "", "0.9"},      {"3E", "1.0", "", "1.0"},
    {"3F", "", "", "1.0"},       {"5D", "1.5", "", "1.5"},   {"7D", "2.0", "", "2.0"},
    {"BB", "3.0", "", "3.0"},    {"FA", "4.0", "", ""},
};

// Stored texts are unique in the table, so the first match is the only one.
const TimeDecodeRow* FindDecodeRow(std::string_view storedText) {
  const auto* found = std::find_if(std::begin(kTimeDecodeRows), std::end(kTimeDecodeRows),
                                   [&](const TimeDecodeRow& row) { return row.stored == storedText; });
  return found == std::end(kTimeDecodeRows) ? nullptr : found;
}

// An empty column text becomes nullopt, the decoders' answer for an unknown byte.
std::optional<std::string_view> Known(std::string_view item) {
  if (item.empty()) return std::nullopt;
  return item;
}

// Each pair is the word low byte first: "1.0" is 0x1F40, 8000 ticks of 125 us.
constexpr LedOffTimeRow kLedOffTimeRows[] = {
    {"0.0", {0x01, 0x00}}, {"0.3", {0x60, 0x09}}, {"0.5", {0xA0, 0x0F}}, {"1.0", {0x40, 0x1F}},
    {"1.5", {0xE0, 0x2E}}, {"2.0", {0x80, 0x3E}}, {"3.0", {0xC0, 0x5D}}, {"4.0", {0x00, 0x7D}},
};

// 65536 + 8000 ticks per second.
constexpr AutoOffRow kTxAutoOffRows[] = {
    {"30 sec", {0x04, 0x00, 0x80, 0xA9}}, {"1   min", {0x08, 0x00, 0x00, 0x53}},
    {"90 sec", {0x0B, 0x00, 0x80, 0xFC}}, {"2   min", {0x0F, 0x00, 0x00, 0xA6}},
    {"3   min", {0x16, 0x00, 0x00, 0xF9}}, {"5   min", {0x25, 0x00, 0x00, 0x9F}},
    {"10 min", {0x4A, 0x00, 0x00, 0x3E}}, {"Not-Execute", {0x99, 0x7B, 0x00, 0xA0}},
};

// 65536 + 4688 ticks per minute. Units know "10 min" as 01 00 AA BB, not as
// the 01 00 20 B7 the rule would give; the row is what they expect.
constexpr AutoOffRow kRxAutoOffRows[] = {
    {"10 min", {0x01, 0x00, 0xAA, 0xBB}}, {"20 min", {0x02, 0x00, 0x40, 0x6E}},
    {"30 min", {0x03, 0x00, 0x60, 0x25}}, {"1 hour", {0x05, 0x00, 0xC0, 0x4A}},
    {"2 hour", {0x09, 0x00, 0x80, 0x95}}, {"3 hour", {0x0D, 0x00, 0x40, 0xE0}},
    {"4 hour", {0x12, 0x00, 0x00, 0x2B}}, {"Not-Execute", {0x00, 0x01, 0x00, 0x00}},
};

// Row bytes become two upper-case digits each through ByteText, so a lower-case or one-digit cell
// text never matches a row.
template <class Row>
int FindRowByCellTexts(std::span<const Row> rows, std::string_view joinedCellTexts) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string text;
    for (std::uint8_t byte : rows[i].bytes) text += ByteText(byte);
    if (text == joinedCellTexts) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::span<const TimeByteCode> TimeByteCodes() { return kTimeByteCodes; }

std::optional<std::uint8_t> TimeByteOf(std::string_view text) {
  for (const TimeByteCode& code : kTimeByteCodes) {
    if (code.text == text) return code.byte;
  }
  return std::nullopt;
}

std::span<const std::string_view> DelayTimeItems() { return kDelayTimeItems; }
std::span<const std::string_view> InchingTimeItems() { return kInchingTimeItems; }
std::span<const std::string_view> PassiveEmsTimeItems() { return kPassiveEmsTimeItems; }

// nullopt both for a byte with no row and for a row whose delay column is empty.
std::optional<std::string_view> DecodeKnownDelayTime(std::string_view storedText) {
  const TimeDecodeRow* row = FindDecodeRow(storedText);
  return row ? Known(row->delay) : std::nullopt;
}

std::optional<std::string_view> DecodeInchingTime(std::string_view storedText) {
  const TimeDecodeRow* row = FindDecodeRow(storedText);
  return row ? Known(row->inching) : std::nullopt;
}

std::optional<std::string_view> DecodePassiveEmsTime(std::string_view storedText) {
  const TimeDecodeRow* row = FindDecodeRow(storedText);
  return row ? Known(row->passiveEms) : std::nullopt;
}

std::span<const std::string> KeyDelayItems() {
  // Built once, on the first call; the static vector outlives every span returned.
  static const std::vector<std::string> items = [] {
    std::vector<std::string> texts;
    for (int value = 32; value >= 0; --value) {
      // Counting down from 32 with a leading zero below 10 puts "05" at item 27,
      // kKeyDelayDefaultItem.
      texts.push_back((value < 10 ? "0" : "") + std::to_string(value));
    }
    return texts;
  }();
  return items;
}

std::span<const LedOffTimeRow> LedOffTimeRows() { return kLedOffTimeRows; }
namespace {

constexpr std::uint32_t kAutoOffCountBase = 65536;

}  // namespace

// Worked example, "30 sec" stored as 04 00 80 A9: high 0x0004, low 0xA980, count 0x4A980 = 305536,
// ticks 240000, and 240000 / 8000 gives "30 sec".
std::optional<std::string> AutoOffTimeOfCount(const AutoOffScale& scale, const std::array<std::uint8_t, 4>& bytes) {
  const std::uint32_t high = bytes[0] | (bytes[1] << 8);
  const std::uint32_t low = bytes[2] | (bytes[3] << 8);
  const std::uint32_t count = (high << 16) | low;
  // A count at or below the base holds no ticks and reads as no time.
  if (count <= kAutoOffCountBase) return std::nullopt;
  const std::uint32_t ticks = count - kAutoOffCountBase;
  const auto perUnit = static_cast<std::uint32_t>(scale.ticksPerUnit);
  // A count that falls between whole units gives nullopt rather than a rounded time.
  if (ticks % perUnit != 0) return std::nullopt;
  return std::to_string(ticks / perUnit) + " " + std::string(scale.unit);
}

std::optional<std::array<std::uint8_t, 4>> CountOfAutoOffTime(const AutoOffScale& scale, std::string_view text) {
  const std::string suffix = " " + std::string(scale.unit);
  if (!text.ends_with(suffix)) return std::nullopt;
  // Only "<digits> <unit>" parses: the padded "1   min" leaves "1  ", whose trailing spaces fail
  // the end check below.
  const std::string_view number = text.substr(0, text.size() - suffix.size());
  std::uint64_t units = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), units);
  if (error != std::errc() || end != number.data() + number.size() || units == 0) return std::nullopt;
  // Worked out in 64 bits and refused above 32 bits: "4 sec" gives 65536 + 32000 = 0x17D00.
  const std::uint64_t count = kAutoOffCountBase + units * static_cast<std::uint64_t>(scale.ticksPerUnit);
  if (count > 0xFFFFFFFFu) return std::nullopt;
  const auto high = static_cast<std::uint32_t>(count >> 16);
  const auto low = static_cast<std::uint32_t>(count & 0xFFFF);
  // This is the layout AutoOffTimeOfCount reads: 0x17D00 gives 01 00 00 7D.
  return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(high & 0xFF), static_cast<std::uint8_t>(high >> 8),
                                     static_cast<std::uint8_t>(low & 0xFF), static_cast<std::uint8_t>(low >> 8)};
}

std::span<const AutoOffRow> TxAutoOffRows() { return kTxAutoOffRows; }
std::span<const AutoOffRow> RxAutoOffRows() { return kRxAutoOffRows; }

int FindLedOffTimeRow(std::string_view joinedCellTexts) {
  return FindRowByCellTexts(LedOffTimeRows(), joinedCellTexts);
}

int FindAutoOffRow(std::span<const AutoOffRow> rows, std::string_view joinedCellTexts) {
  return FindRowByCellTexts(rows, joinedCellTexts);
}

}  // namespace k9r::timetables
