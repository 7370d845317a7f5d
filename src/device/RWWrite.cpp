// Writing the settings block into a unit: model check, loader version,
// erase, the loader patch for old loaders, the block write and its
// read-back.
#include <algorithm>
#include <cctype>

#include "core/SetupImage.h"
#include "device/BslFrame.h"
#include "device/DefaultImages.h"
#include "device/RW.h"
#include "device/RWConstants.h"

namespace k9r {

namespace {

using rw::kStatusTitle;
using rw::kSettingsAddress;
using rw::kLoadPcFrame;
// Fixed frames for the loader version query and the settings erase. Each of the two patch headers
// carries a part of the loader patch.
constexpr const char* kLoaderVersionFrame = "80140404FA0F0200";
constexpr const char* kEraseSettingsFrame = "80160404801002A5";
constexpr const char* kPatchAHeader = "8012848420028000";
constexpr const char* kPatchBHeader = "80124646A0024200";
// The first 128 patch bytes go after kPatchAHeader and the rest after kPatchBHeader.
constexpr std::size_t kPatchASize = 128;

// The model byte arrives as two hex characters sliced from the unit information reply.
bool IsSixPairModel(const std::string& modelByte) { return modelByte == "D2" || modelByte == "F4"; }

// Returns nullopt for empty text or any non-digit character, so an unreadable part of the version
// stays unknown rather than becoming 0.
std::optional<int> DecimalNumber(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  return std::stoi(text);
}

// value must lie in 0 to 255, because the cast keeps only its low 8 bits.
std::string HexWithoutLeadingZero(int value) { return ReplyTextNoLeadingZero({static_cast<std::uint8_t>(value)}); }

// The lengths must match first. Converting through unsigned char keeps toupper defined for bytes
// above 127.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::toupper(x) == std::toupper(y);
         });
}

// Pads or trims grid text toward two characters: "" gives "00", "A" gives "0A" and "ABC" gives
// "AB". Four or more characters pass unchanged and then fail the length check in
// ImageTextFromGrid.
std::string NormalisedCell(const std::string& text) {
  switch (text.size()) {
    case 0: return "00";
    case 1: return "0" + text;
    case 3: return text.substr(0, 2);
    default: return text;
  }
}

}  // namespace

// " K9R-16A/B", with its leading space, accepts only the six-pair model bytes D2 and F4. "ERROR
// TYPE" accepts any byte, and every other type accepts any byte except those two.
bool ModelTypeAllowsWrite(const std::string& rcModeTypes, const std::string& modelByte) {
  if (rcModeTypes == " K9R-16A/B") return IsSixPairModel(modelByte);
  if (rcModeTypes == "ERROR TYPE") return true;
  return !IsSixPairModel(modelByte);
}

// Enters the loader again and resends the password entry that READ_MODELTYPE_Click found, so each
// step of the write starts from an unlocked loader.
void RW::Unlock() {
  START_BSL(zzz);
  incoming_text = password_frames_[MODETYPE_R2];
  received_text_.clear();
  READ_WRITE(incoming_text);
  NotePasswordResult(MODETYPE_R2);
}

// The major part comes from two characters at position 13 and the minor from one at 16. BSL_VER
// shows an unreadable part as empty, so a missing minor with major 1 gives "1.".
RW::LoaderVersion RW::ReadLoaderVersion() {
  READ_WRITE(kLoaderVersionFrame);
  LoaderVersion version{DecimalNumber(Mid(received_text_, 13, 2)), DecimalNumber(Mid(received_text_, 16, 1))};
  BSL_VER = (version.major ? std::to_string(*version.major) : "") + "." +
            (version.minor ? std::to_string(*version.minor) : "");
  return version;
}

// Only the first bad cell is reported, though all 128 cells are still joined. The reported address
// is 0x1000 plus the cell number, so cell 128 shows as 1080.
std::string RW::ImageTextFromGrid(std::string& fault) {
  std::string text;
  for (int cell = 128; cell <= 255; ++cell) {
    const std::string normalised = NormalisedCell(host_.SetupCellText(cell));
    if (fault.empty() && (normalised.size() != 2 || !IsHexByteText(normalised))) {
      fault = "cell " + AddressText(0x1000 + cell) + " holds \"" + host_.SetupCellText(cell) + "\", which is no byte";
    }
    text += normalised;
  }
  return text;
}

// True only when all 256 hex characters of the 128-byte read are F, in either case.
bool RW::BlockReadsErased() {
  READ_WRITE(ReadFrameText(kSettingsAddress, 0x80));
  std::string compact = received_text_;
  return EqualIgnoringCase(Mid(AllTrim(compact), 9, 256), std::string(256, 'F'));
}

// Compares byte by byte; a pair past the end of the read-back shows as "--". For example, a
// difference at i = 4 is reported at the settings address plus 2.
void RW::NoteVerifyMismatch(const std::string& written, const std::string& readBack) {
  for (std::size_t i = 0; i + 1 < written.size(); i += 2) {
    const std::string wanted = written.substr(i, 2);
    const std::string found = i + 1 < readBack.size() ? readBack.substr(i, 2) : "--";
    if (!EqualIgnoringCase(wanted, found)) {
      port_.Note("read-back differs at " + AddressText(kSettingsAddress + static_cast<int>(i / 2)) + ": written " +
                 wanted + ", read " + found);
    }
  }
}

// Needs PreparePatchFrames to have run first. Patch A and then patch B go to the unit before the
// program counter frame.
void RW::LoadLoaderPatch() {
  ReportProductDataProblem(productData_.loaderPatch.problem);
  READ_WRITE_PA();
  READ_WRITE_PB();
  if (patch_a_bytes_.empty()) {
    // Starting code at 0220 with no patch there would run whatever the RAM holds.
    port_.Note("program counter not loaded: no loader patch in the unit's RAM");
    return;
  }
  STRING_TO_DIM(kLoadPcFrame);
  READ_WRITE_DIM(frame_bytes_);
}

// The model check, loader entry and image check all come before the erase, so a refusal at any of
// them leaves the unit's settings as they were.
void RW::WRITE_DATA_Click() {
  READ_MODELTYPE_Click();
  if (SYNC_CONNECT == 10) {
    ClosePort();
    return;
  }
  READ_MODELTYPE_Click();

  Unlock();
  ReadSerialArea();
  // READ_MODTYPE_MODEL comes from ReadSerialArea just above.
  if (!ModelTypeAllowsWrite(host_.RC_MODETYPES(), READ_MODTYPE_MODEL)) {
    WRITEDATA_ERROR = 1;
    port_.Note("model byte " + READ_MODTYPE_MODEL + " does not fit the model type \"" + host_.RC_MODETYPES() + "\"");
    ShowLanguageMessage(18, "This unit (model byte " + READ_MODTYPE_MODEL +
                                ") does not fit the selected model type. Nothing was written.",
                        kStatusTitle, MessageIcon::Error);
    ClosePort();
    return;
  }
  WRITEDATA_ERROR = 0;

  ProgressBar2 = 0;
  ProgressBar2 = 10;
  IN_OUT_PASWD();
  START_BSL(zzz);
  if (SYNC_CONNECT == 10) {
    DtrOffIfOpen();
    ClosePort();  // released before the message, so the port is free while it shows
    ReportNoConnection("K9R_Message");
    return;
  }
  // Wstime1 keeps the first time recorded and is not overwritten by later writes.
  if (Wstime1.empty()) Wstime1 = timeOfDay_();
  START_BSL(zzz);
  if (SYNC_CONNECT == 10) {
    ReportNoConnection(kStatusTitle);
    host_.SetMainProgress(0);
    ClosePort();
    return;
  }

  READ_WRITE(password_frames_[MODETYPE_R2]);
  const LoaderVersion version = ReadLoaderVersion();

  // Anything but 128 bytes of hex would shift or garble every byte after
  // it in the unit, so such an image is refused before anything is erased.
  std::string fault;
  // The grid is checked even on a repair run, although the repair image then replaces it.
  EEPROM_1080_DATA = ImageTextFromGrid(fault);
  std::string written = EEPROM_1080_DATA.substr(0, 256);
  if (fault.empty() && EEPROM_1080_DATA.size() != 256) fault = "the image is not 128 bytes long";
  if (!fault.empty()) {
    port_.Note("image refused: " + fault);
    ShowLanguageMessage(18, "設定資料錯誤請檢查!!! ", kStatusTitle, MessageIcon::Error);
    ClosePort();
    return;
  }
  const bool repairRun = host_.FIX430F149AACLEANERROR() == 1;
  // The repair image is chosen by the model byte read from the unit.
  if (repairRun) EEPROM_1080_DATA = written = DefaultRepairImage(READ_MODTYPE_MODEL);

  // EraseSettingsBlock shows its own message and closes the port when it fails.
  if (!EraseSettingsBlock(version, repairRun)) return;

  ProgressBar2 = 55;
  Unlock();
  written = written.substr(0, 256);
  if (written.size() % 2 != 0) {
    ShowLanguageMessage(18, "設定資料寫入錯誤!!! ", kStatusTitle, MessageIcon::Error);
    ClosePort();
    return;
  }
  if (!WriteAndVerify(written, version)) return;

  ProgressBar2 = 80;
  if (port_.IsOpen()) {
    // DTR is dropped before the port closes.
    port_.SetDtr(false);
    ClosePort();
  }
  READ_PROG_CODE_Enabled = true;
  write_program_Enabled = true;
  if (WRITEDATA_ERROR != 0) return;
  // A repair run ends without the message, with the main progress at 55.
  if (repairRun) {
    host_.SetMainProgress(55);
    return;
  }
  host_.SetMainProgress(90);
  ShowLanguageMessage(20, "資料燒錄完成!!! ", kStatusTitle, MessageIcon::Information);
}

// Each STRING_TO_DIM result is copied out of frame_bytes_ before the next call. Without patch
// content both frames stay empty, which LoadLoaderPatch reads as no patch. The patch must hold at
// least kPatchASize bytes.
void RW::PreparePatchFrames() {
  patch_a_bytes_.clear();
  patch_b_bytes_.clear();
  if (const auto& patch = productData_.loaderPatch.content) {
    STRING_TO_DIM(kPatchAHeader + ReplyTextCompact(Bytes(patch->begin(), patch->begin() + kPatchASize)));
    patch_a_bytes_ = frame_bytes_;
    STRING_TO_DIM(kPatchBHeader + ReplyTextCompact(Bytes(patch->begin() + kPatchASize, patch->end())));
    patch_b_bytes_ = frame_bytes_;
  }
}

// Only an exact "90" reply counts as erased.
bool RW::EraseSettingsBlock(const LoaderVersion& version, bool repairRun) {
  Unlock();
  port_.DiscardInput();
  READ_WRITE(kEraseSettingsFrame);
  ProgressBar2 = 35;
  if (received_text_ == "90") {
    Text4 = "Segment B SEGMENT_ERASE OK";
    host_.SetMainProgress(55);
    WRITEDATA_ERROR = 0;
    return true;
  }
  // Loaders from 1.6 on check the whole information memory after an erase
  // and refuse even when the settings segment itself was erased.
  if (version.major.value_or(-1) >= 1 && version.minor.value_or(-1) >= 6) {
    // For example, version 1.6 takes this read-back check and 1.5 does not. The port is closed and
    // the loader entered again before the block is read.
    ClosePort();
    Unlock();
    if (BlockReadsErased()) {
      port_.Note("the erase was refused, but the block reads back erased");
      Text4 = "Segment B SEGMENT_ERASE OK";
      host_.SetMainProgress(repairRun ? 55 : 30);
      WRITEDATA_ERROR = 0;
      return true;
    }
  }
  // A failure clears the repair flag and sets the main progress to 100.
  port_.Note("the settings block was not erased");
  Text4 = "Segment B SEGMENT_ERASE ERROR";
  WRITEDATA_ERROR = 1;
  ShowLanguageMessage(19, "ERASE_DATA Segment B is ON ERROR!!! ", "MORU5-T Message", MessageIcon::Error);
  host_.SetMainProgress(100);
  ClosePort();
  host_.SetFIX430F149AACLEANERROR(0);
  return false;
}

bool RW::WriteAndVerify(const std::string& written, const LoaderVersion& version) {
  // The frame length counts the data bytes plus 4. For example, 256 characters give 128 bytes, so
  // 132 (84 hex) is the length and 128 (80 hex) the data count.
  const int frameLength = static_cast<int>(written.size() / 2) + 4;
  const std::string writeFrameText = "8012" + HexWithoutLeadingZero(frameLength) + HexWithoutLeadingZero(frameLength) +
                                     "8010" + HexWithoutLeadingZero(frameLength - 4) + "00" + written;
  ProgressBar2 = 75;
  PreparePatchFrames();
  STRING_TO_DIM(writeFrameText);
  const Bytes writeFrame = frame_bytes_;

  Unlock();
  // The patch goes in unless the loader reports major 1 or above and minor above 1. Version 1.1
  // and an unreadable version get it; 1.2 does not.
  if (!(version.major.value_or(-1) >= 1 && version.minor.value_or(-1) > 1)) LoadLoaderPatch();

  Unlock();
  received_text_.clear();
  READ_WRITE_DIM(writeFrame);
  WaitMilliseconds(Time(), 0);
  // Any reply that begins with "90" counts as an acknowledgement.
  if (received_text_.rfind("90", 0) != 0) {
    port_.Note("the unit did not acknowledge the block write");
    Text4 = "Segment B WRITE DATA ERROR";
    WRITEDATA_ERROR = 1;
    ShowLanguageMessage(18, "設定資料寫入錯誤!!! ", kStatusTitle, MessageIcon::Error);
    ClosePort();
    return false;
  }
  Text4 = "Segment B WRITE DATA OK";
  host_.SetMainProgress(host_.FIX430F149AACLEANERROR() == 1 ? 55 : 50);
  WRITEDATA_ERROR = 0;

  // The read-back runs on a fresh loader entry. Only the first written.size() characters are
  // compared, ignoring case.
  ClosePort();
  Unlock();
  READ_WRITE(ReadFrameText(kSettingsAddress, 0x80));
  std::string compact = received_text_;
  const std::string readBack = Mid(AllTrim(compact), 9, written.size());
  if (EqualIgnoringCase(readBack, written)) {
    Text4 = "Segment B WRITE DATA OK";
    WRITEDATA_ERROR = 0;
    return true;
  }
  NoteVerifyMismatch(written, readBack);
  Text4 = "Segment B WRITE DATA ERROR";
  WRITEDATA_ERROR = 1;
  ShowLanguageMessage(18, "WRITE SETUP_DATA is incorrect!!! ", kStatusTitle, MessageIcon::Error);
  ClosePort();
  return false;
}

}  // namespace k9r
