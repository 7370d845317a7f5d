// Reading a unit: the password table and search, the settings block with
// the unit information (READ_DATA_Click) and the ID code read that the
// write runs first (READ_MODELTYPE_Click).
#include <sstream>

#include "core/SetupImage.h"
#include "device/BslFrame.h"
#include "device/RW.h"
#include "device/RWConstants.h"

namespace k9r {

namespace {

using rw::kStatusTitle;
using rw::kSettingsAddress;
constexpr const char* kPasswordHeader = "80102424E0FF2000";
constexpr int kUnitInfoAddress = 0xFFD0;

// Builds a password frame as kPasswordHeader followed by the password bytes in compact hex text.
std::string PasswordFrame(const LoaderPassword& password) {
  return kPasswordHeader + ReplyTextCompact(Bytes(password.begin(), password.end()));
}

// A password no unit has (its reset vector would be 0000): sent for a build
// whose password the data file does not give, so that the unit refuses it.
LoaderPassword UnknownPassword() { return LoaderPassword{}; }

}  // namespace

void RW::ReportProductDataProblem(std::string& problem) {
  if (problem.empty()) return;
  port_.Note(problem);
  host_.Ui().ShowMessage(MessageIcon::Warning, "K-9R Message", problem, MessageButtons::Ok);
  problem.clear();  // once is enough: the file does not change while the program runs
}

// Fills the six password frames. Slots 0, 1, 3 and 4 come from builds 0 to 3 of the data file, and
// slot 2 from the erased-device password. Slot 5 repeats slot 0, so the search over entries 1 to 5
// ends by trying the first frame again. A build the file lacks gets UnknownPassword, so its slot
// still exists and the unit refuses it.
void RW::IN_OUT_PASWD() {
  ReportProductDataProblem(productData_.passwords.problem);
  const auto& builds = productData_.passwords.content.builds;
  const auto build = [&](int index) { return PasswordFrame(builds[index].value_or(UnknownPassword())); };
  password_frames_[0] = build(0);
  password_frames_[1] = build(1);
  password_frames_[2] = PasswordFrame(ErasedDevicePassword());
  password_frames_[3] = build(2);
  password_frames_[4] = build(3);
  password_frames_[5] = password_frames_[0];
}

void RW::SelectPortFromList() {
  // When the list shows "COM1", its index is forced to 0. zzz is the index plus one, so index 0
  // gives port 1.
  if (host_.PortListText() == "COM1") host_.SetPortListIndex(0);
  zzz = host_.PortListIndex() + 1;
}

void RW::NotePasswordResult(int entry) {
  // A reply that starts with "90" counts as acceptance. The entry number goes into each note.
  if (received_text_.rfind("90", 0) == 0) {
    port_.Note("the unit accepted password entry " + std::to_string(entry));
  } else if (received_text_.empty()) {
    port_.Note("no answer to password entry " + std::to_string(entry));
  } else {
    port_.Note("the unit refused password entry " + std::to_string(entry) + " (" + received_text_ + "H)");
  }
}

// Sends incoming_text, which the caller set to frame 0. Only an exact "90" reply sets mode to 0;
// otherwise the search over entries 1 to 5 runs, and mode changes only if one of them is accepted.
// Only a final reply of exactly "A0" returns false; any other reply, or none, returns true, and
// Text3 is set to OK only when the reply starts with "90".
bool RW::SendPasswords(bool discardFirst, int& mode) {
  received_text_.clear();
  READ_WRITE(incoming_text);
  NotePasswordResult(0);
  if (received_text_ == "90") {
    mode = 0;
  } else if (const int found = PasswordSearch(discardFirst); found >= 0) {
    mode = found;
  }
  if (received_text_.rfind("90", 0) == 0) {
    Text3 = "PASSWORD is OK";
  } else if (received_text_ == "A0") {
    Text3 = "PASSWORD is ERROR";
    return false;
  }
  return true;
}

// Synchronises again before each entry and returns the first accepted entry. received_text_ is cut
// to "90" so the caller's check reads it as accepted. Returns -1 when all five are refused,
// leaving the last reply in received_text_.
int RW::PasswordSearch(bool discardFirst) {
  for (int entry = 1; entry <= 5; ++entry) {
    Synchronise(200, 4, discardFirst);
    incoming_text = password_frames_[entry];
    received_text_.clear();
    READ_WRITE(incoming_text);
    NotePasswordResult(entry);
    if (received_text_.rfind("90", 0) == 0) {
      received_text_ = "90";
      return entry;
    }
  }
  return -1;
}

void RW::READ_DATA_Click() {
  if (host_.PortListIndex() >= 0) SelectPortFromList();
  WS1 = 225;
  SYNC_CONNECT = 0;
  ProgressBar1 = 0;
  ProgressBar1 = 10;
  // A repair run reports progress on a higher scale: 80, 85 and 95 where a plain read shows 15, 20
  // and 40.
  const bool repairRun = host_.FIX430F149AACLEANERROR() == 1;
  host_.SetMainProgress(repairRun ? 80 : 15);

  IN_OUT_PASWD();
  incoming_text = password_frames_[0];
  selectedPort_ = zzz;
  ClosePort();
  START_BSL(zzz);
  // START_BSL leaves SYNC_CONNECT at 10 when the loader could not be reached. The repair flag is
  // cleared here, so the next read runs as a plain one.
  if (SYNC_CONNECT == 10) {
    ReportNoConnection(kStatusTitle);
    host_.SetMainProgress(0);
    ClosePort();
    host_.SetFIX430F149AACLEANERROR(0);
    return;
  }

  // A refused password leaves SYNC_CONNECT at 5 and does not close the port.
  if (!SendPasswords(true, MODETYPE)) {
    SYNC_CONNECT = 5;
    return;
  }

  incoming_text = ReadFrameText(kSettingsAddress, 0x80);
  ProgressBar1 = 60;
  host_.SetMainProgress(repairRun ? 85 : 20);
  READ_WRITE(incoming_text);
  // A reply cut short or garbled on the line must not pass as the unit's
  // settings: its length and checksum are checked before any cell is set.
  if (const auto problem = ReadReplyProblem(received_text_, 0x80); problem || received_text_.size() < 16) {
    port_.Note("settings block read failed: " + problem.value_or("the reply is too short"));
    Text4 = "Segment B READ DATA ERROR";
    ShowLanguageMessage(15, "資料讀取錯誤!!!", kStatusTitle, MessageIcon::Error);
    DtrOffIfOpen();
    ClosePort();
    return;
  }

  // The first 12 characters of the reply come before the data. Up to 128 space-separated tokens
  // fill setup cells 128 to 255: i = 1 goes to cell 128. A shorter reply leaves the remaining
  // cells untouched.
  std::istringstream tokens(received_text_.substr(12));
  std::string token;
  for (int i = 1; i <= 128 && tokens >> token; ++i) {
    host_.SetSetupCellText(127 + i, ByteText(ParseHex(token)));
  }
  std::string compact = received_text_;
  // Keeps 256 hex characters, two for each of the 128 bytes, for the erased check below.
  EEPROM_1080_DATA = Mid(AllTrim(compact), 9, 256);
  Text4 = "Segment B READ DATA OK";
  ProgressBar1 = 100;
  host_.SetMainProgress(repairRun ? 95 : 40);

  // The loader is entered again and the password found above is resent before the unit information
  // is read.
  START_BSL(zzz);
  incoming_text = password_frames_[MODETYPE];
  received_text_.clear();
  READ_WRITE(incoming_text);
  ReadSerialArea();
  if (port_.IsOpen()) ClosePort();

  // A block of all F, an erased one, ends the read without the message and without setting
  // SYNC_CONNECT to 1.
  if (EEPROM_1080_DATA == std::string(256, 'F')) return;
  if (repairRun) {
    host_.SetMainProgress(95);
    return;
  }
  host_.SetMainProgress(70);
  ShowLanguageMessage(14, "READ_DATA OK!!!", "MORU5-T Message", MessageIcon::Information);
  SYNC_CONNECT = 1;
}

// Reads 15 bytes from FFD0 and slices the serial number, date and model byte out of the reply text
// at fixed character positions. The model byte read here is the one the write's model check
// compares.
void RW::ReadSerialArea() {
  READ_MODTYPE_SN.clear();
  READ_MODTYPE_DATE.clear();
  received_text_.clear();
  incoming_text = ReadFrameText(kUnitInfoAddress, 0x0F);
  READ_WRITE(incoming_text);
  READ_MODTYPE_SN = Mid(received_text_, 13, 23);
  READ_MODTYPE_DATE = Mid(received_text_, 40, 8);
  READ_MODTYPE_MODEL = Mid(received_text_, 52, 2);
}

// Stores the accepted password entry in MODETYPE_R2, which the write's Unlock resends at each
// step. It then reads 10 bytes at the settings address for the ID code.
void RW::READ_MODELTYPE_Click() {
  selectedPort_ = zzz;
  ClosePort();
  SelectPortFromList();
  WS1 = 225;

  IN_OUT_PASWD();
  incoming_text = password_frames_[0];
  ClosePort();
  START_BSL(zzz);
  if (SYNC_CONNECT == 10) {
    ReportNoConnection(kStatusTitle);
    return;
  }

  // Unlike the settings read, this search does not discard input before its first entry.
  if (!SendPasswords(false, MODETYPE_R2)) return;

  START_BSL(zzz);
  incoming_text = password_frames_[MODETYPE_R2];
  received_text_.clear();
  READ_WRITE(incoming_text);
  incoming_text.clear();
  received_text_.clear();

  READ_WRITE(ReadFrameText(kSettingsAddress, 0x0A));
  READ_MODTYPE_IDCODE = Mid(received_text_, 13, 29);
  // A reply under 6 characters counts as a failed read and leaves write_program_Enabled as it was.
  if (received_text_.size() < 6) {
    Text4 = "MODTYPE_IDCODE READ DATA ERROR";
    return;
  }
  Text4 = "MODTYPE_IDCODE READ DATA OK";
  // These two 3-byte reads, at 10FE and FFD0, are not parsed here.
  READ_WRITE(ReadFrameText(0x10FE, 0x03));
  READ_WRITE(ReadFrameText(kUnitInfoAddress, 0x03));
  // The write is offered only after an ID code read that passed the length check.
  write_program_Enabled = true;
}

}  // namespace k9r
