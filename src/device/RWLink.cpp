// The link layer of RW: port handling, the loader entry and synchronisation,
// the exchange of one frame given as text, and the senders of prepared
// frames (the block write and the loader patch).
#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "device/BslFrame.h"
#include "device/PortNames.h"
#include "device/RW.h"
#include "device/RWConstants.h"

namespace k9r {

namespace {

using rw::kStatusTitle;
using rw::kLoadPcFrame;
// The largest count of bytes a single Read call asks for.
constexpr std::size_t kInputLen = 1024;

// The default source of Wstime1 and STOP_TIME, as "HH:MM:SS" in local time.
std::string LocalTimeOfDay() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream text;
  text << std::put_time(&local, "%H:%M:%S");
  return text.str();
}

// VB's Str(): a non-negative number gets a blank in its sign position.
std::string SignedNumberText(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

}  // namespace

// log_ is declared before port_ in RW, so it is built first and the LoggingSerialPort gets a
// constructed log; that declaration order must stay.
RW::RW(LinkHost& host, SerialPort& port, ProductData productData)
    : host_(host), port_(port, host.Time(), log_), productData_(std::move(productData)), timeOfDay_(LocalTimeOfDay) {}

void RW::Wait(int ms) { WaitMilliseconds(Time(), ms); }

// Returns as soon as a byte waits or ms has passed, pumping the host's events meanwhile.
void RW::WaitForInput(int ms) {
  const std::uint32_t start = Time().NowMs();
  // Elapsed time is taken in unsigned 32-bit arithmetic, so it stays right when NowMs wraps.
  const auto limit = static_cast<std::uint32_t>(ms);
  while (port_.BytesWaiting() == 0 && static_cast<std::uint32_t>(Time().NowMs() - start) <= limit) Time().Pump();
}

bool RW::OpenSelectedPort() {
  if (port_.IsOpen()) return true;
  // The device is the port list item at position selectedPort_ when there is one, else COM<n>.
  return port_.Open(DeviceForPortNumber(selectedPort_, host_.PortListItems()), LineSettings{});
}

void RW::ClosePort() { port_.Close(); }

void RW::DtrOffIfOpen() {
  if (port_.IsOpen()) port_.SetDtr(false);
}

void RW::ReportNoConnection(const char* title) {
  DtrOffIfOpen();
  write_program_Enabled = true;
  ShowLanguageMessage(16, "連線錯誤,請檢查連接狀態??", title, MessageIcon::Error);
}

void RW::ShowLanguageMessage(int number, const std::string& text, const std::string& title, MessageIcon icon) {
  const std::string languageText = host_.LOADTEXT(number);
  // Without a language text for the number, the built-in Chinese text and the given title are
  // shown; with one, that text is shown under language entry 0 as its title.
  if (languageText.empty()) {
    host_.Ui().ShowMessage(icon, title, text, MessageButtons::Ok);
  } else {
    host_.Ui().ShowMessage(icon, host_.LOADTEXT(0), languageText, MessageButtons::Ok);
  }
}

void RW::ErrorPath() {
  write_program_Enabled = true;
  STOP_TIME = timeOfDay_();
  const PortError error = port_.LastError();
  port_.Note("serial port error " + std::to_string(error.code) + ": " + error.description);
  host_.Ui().ShowMessage(MessageIcon::None, kStatusTitle,
                         "Error Code : " + std::to_string(error.code) + "   Descript :" + error.description,
                         MessageButtons::Ok);
}

void RW::START_BSL(int port) {
  // Kept for the later reopens in READ_WRITE and SendPrepared.
  selectedPort_ = port;
  // Closing first makes the port open anew under the new number, even when it was already open.
  ClosePort();
  Wait(20);
  OpenSelectedPort();
  port_.SetRts(true);
  port_.SetDtr(false);
  Wait(200);
  // SYNC_CONNECT 10 tells the caller there is no connection; no synchronisation is tried.
  if (!port_.IsOpen()) {
    port_.Note("no connection: the port cannot be opened");
    SYNC_CONNECT = 10;
    return;
  }
  // The loader entry sequence: TEST (RTS) pulses while RESET (DTR) is low,
  // then RESET is released with TEST high.
  static constexpr std::pair<bool, bool> kEntrySequence[] = {
      {true, false}, {false, false}, {false, true}, {false, false},
      {true, true},  {false, true},  {false, false}, {false, true}};
  // Each pair is (line is DTR, level). The steps are 10 ms apart, and the last one is held 200 ms
  // before the sync byte goes out.
  for (std::size_t step = 0; step < std::size(kEntrySequence); ++step) {
    const auto [isDtr, on] = kEntrySequence[step];
    isDtr ? port_.SetDtr(on) : port_.SetRts(on);
    Wait(step + 1 < std::size(kEntrySequence) ? 10 : 200);
  }
  WS1 = 225;
  Synchronise(WS1, 31, true);
}

void RW::Synchronise(int waitMs, int maxReads, bool discardFirst) {
  if (discardFirst) {
    // Dropping both buffers means the reply checked below can only answer this sync byte.
    port_.DiscardOutput();
    port_.DiscardInput();
  }
  port_.Write({kBslSync});
  Text1 = "SEND-SYNC-DATA=80H\r\n";
  received_text_.clear();
  WaitForInput(waitMs);
  // Reads stop at the first non-empty reply; when nothing comes, all maxReads reads are made.
  for (int reads = 0; reads < maxReads && received_text_.empty(); ++reads) {
    received_text_ += ReplyTextNoLeadingZero(port_.Read(kInputLen));
  }
  // Only an exact "90" counts; any other text fails the synchronisation.
  if (received_text_ == "90") {
    Text1 = "90H=OK,SYNC=OK,同步成功";
    SYNC_CONNECT = 1;
  } else {
    Text1 = "SYNC=Falue ,同步失敗,請檢查設備市否確實連接";
    SYNC_CONNECT = 10;
    port_.Note(received_text_.empty() ? "no answer to the synchronisation byte"
                                      : "the synchronisation byte was answered with " + received_text_ + "H, not 90H");
  }
}

std::optional<Bytes> RW::ParseTracedFrame(const std::string& text) {
  const ParsedFrameText parsed = ParseFrameText(text);
  // Whatever bytes the parse yields are traced, even when the text is incomplete.
  for (std::size_t i = 0; i < parsed.bytes.size(); ++i) {
    // parseBuffer_ only grows, so in a frame of 4 bytes or fewer, byte 4 still comes from an
    // earlier longer frame and picks the box.
    if (parseBuffer_.size() <= i) parseBuffer_.resize(i + 1);
    parseBuffer_[i] = parsed.bytes[i];
    std::string& box = parseBuffer_.size() > 4 && parseBuffer_[4] == 0x80 ? Text1 : Text2;
    // Each byte overwrites the box, so only the last byte's line stays. Byte 3 of value 128 shows
    // "outbyte( 3)=  128".
    box = "outbyte(" + SignedNumberText(static_cast<int>(i)) + ")= " + SignedNumberText(parsed.bytes[i]);
  }
  if (!parsed.complete) {
    port_.Note("frame text \"" + text + "\" holds a pair that is no hex number; nothing sent");
    return std::nullopt;
  }
  return parsed.bytes;
}

bool RW::SendSyncForFrame(int waitMs) {
  if (!port_.Write({kBslSync})) {
    ErrorPath();
    return false;
  }
  Wait(waitMs);
  return true;
}

void RW::READ_WRITE(const std::string& DATA_OUT) {
  const std::optional<Bytes> parsed = ParseTracedFrame(DATA_OUT);
  if (!parsed) return;
  Bytes frame = *parsed;
  // A frame shorter than 2 bytes is neither a read nor a password. One shorter than 5 routes its
  // reply as if byte 4 were 0.
  const bool isRead = frame.size() > 1 && frame[1] == kCmdReadBlock;
  const bool isPassword = frame.size() > 1 && frame[1] == kCmdPassword;
  const std::uint8_t al = frame.size() > 4 ? frame[4] : 0;

  // Password frames go out without a sync byte. Every other frame first gets a sync byte, a 30 ms
  // wait and a read of the answer.
  if (!isPassword) {
    if (!SendSyncForFrame(30)) return;
    received_text_ = ReplyTextCompact(port_.Read(kInputLen));
    Text2 = received_text_ == "90" ? "SEND 80H SYNC is OK!!!" : "SEND 80H SYNC is FALSE!!!";
  }
  received_text_.clear();
  // The checksum is added after the trace, so the boxes never show its bytes.
  AppendChecksum(frame);
  if (!OpenSelectedPort() || !port_.Write(frame)) {
    ErrorPath();
    return;
  }
  WS1 = 225;
  Wait(WS1);
  received_text_.clear();
  // A block read polls 50 times for its longer reply and other frames 10 times, with no wait
  // between reads in this loop.
  for (int reads = 0; reads < (isRead ? 50 : 10); ++reads) {
    const Bytes reply = port_.Read(kInputLen);
    received_text_ += isRead ? ReplyTextSpaced(reply) : ReplyTextCompact(reply);
  }
  ReportReply(al, isRead);
}

void RW::ReportReply(std::uint8_t al, bool isRead) {
  const std::string boxText = "BSLRECV_DATA=" + received_text_ + "H";
  const char* status = received_text_.empty() ? "BSLECV_DATA=FALSE" : "BSLRECV_DATA=OK";
  // The reference is bound before the branches, so the read text below lands in the box the reply
  // text went to.
  std::string& box = al == 0x80 ? Text2 : Text1;
  if (al == 0x80) {
    Text2 = boxText;
    Text4 = status;
  } else {
    Text1 = boxText;
    Text3 = status;
    Text2.clear();
    Text4.clear();
  }
  if (!isRead) return;
  // Shorter read replies are shown whole. Longer ones drop 12 characters at the front and 6 at the
  // end, so 30 characters leave characters 12 to 23.
  if (received_text_.size() < 19) {
    box = received_text_;
  } else {
    box = received_text_.substr(12, received_text_.size() - 18) + "\r\n";
  }
}

void RW::STRING_TO_DIM(const std::string& DATA_IN) {
  // Prepares a frame with checksum for READ_WRITE_DIM without sending it. An unparsable text
  // leaves frame_bytes_ as it was.
  std::optional<Bytes> parsed = ParseTracedFrame(DATA_IN);
  if (!parsed) return;
  AppendChecksum(*parsed);
  frame_bytes_ = std::move(*parsed);
}

bool RW::SendPrepared(const Bytes& frame, int replyWaitMs, bool sendEvenWithoutSync, const char* okText,
                      const char* falseText) {
  // Input is discarded before the sync byte and again before the frame, so each "90" compared
  // answers the byte just sent.
  port_.DiscardInput();
  received_text_.clear();
  if (!SendSyncForFrame(50)) return false;
  received_text_ += ReplyTextNoLeadingZero(port_.Read(kInputLen));
  if (received_text_ != "90") {
    Text2 = "SEND 80H SYNC is FALSE!!!";
    // Without sync a block is not sent; the patch senders pass true and send anyway.
    if (!sendEvenWithoutSync) return false;
  } else {
    Text2 = "SEND 80H SYNC is OK!!!";
  }
  port_.DiscardInput();
  received_text_.clear();
  if (!OpenSelectedPort() || !port_.Write(frame)) {
    ErrorPath();
    return false;
  }
  Wait(replyWaitMs);
  received_text_ += ReplyTextNoLeadingZero(port_.Read(kInputLen));
  Text2 = received_text_ == "90" ? okText : falseText;
  return received_text_ == "90";
}

void RW::READ_WRITE_DIM(const Bytes& Sendbyte) {
  // Frames of up to 100 bytes get 150 ms to answer, longer ones 300 ms.
  SendPrepared(Sendbyte, Sendbyte.size() <= 100 ? 150 : 300, false, "OUT-DIM-BLOCK SEND is OK!!!",
               "OUT-DIM-BLOCK SEND is FALSE!!!");
}

void RW::READ_WRITE_PA() {
  // This stays empty until PreparePatchFrames converts patch data.
  if (patch_a_bytes_.empty()) {
    Text2 = "PATCH is FALSE!!!";
    port_.Note("loader patch part A not sent: no patch data");
    return;
  }
  SendPrepared(patch_a_bytes_, 300, true, "PATCH is OK!!!", "PATCH is FALSE!!!");
}

void RW::READ_WRITE_PB() {
  if (patch_b_bytes_.empty()) {
    Text2 = "PATCH is FALSE!!!";
    port_.Note("loader patch part B not sent: no patch data");
    return;
  }
  SendPrepared(patch_b_bytes_, 300, true, "PATCH is OK!!!", "PATCH is FALSE!!!");
}

void RW::LOADPC_0220_Click() {
  incoming_text.clear();
  received_text_.clear();
  // Goes through READ_WRITE as a non-password frame, so a sync byte precedes it and its reply
  // fills the boxes like any other.
  incoming_text = kLoadPcFrame;
  READ_WRITE(incoming_text);
}

}  // namespace k9r
