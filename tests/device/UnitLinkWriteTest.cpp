// Writing a unit: model check, erase, the loader patch for old loaders, the
// block write and its read-back, in one loader session.
#include <gtest/gtest.h>

#include "LinkFixture.h"
#include "device/DefaultImages.h"

namespace k9r {
namespace {

// Byte i is (7*i+3) & 0xFF, so byte 0 is 0x03, byte 1 is 0x0A and byte 0x25 is 262 & 0xFF = 0x06.
// Because 7 is odd, all 128 values differ, so a byte landing at the wrong offset shows up on
// comparison.
Bytes SampleImage() {
  Bytes image;
  for (int i = 0; i < 128; ++i) image.push_back(static_cast<std::uint8_t>((i * 7 + 3) & 0xFF));
  return image;
}

// The text is read two hex digits at a time, and a trailing odd digit is ignored: "ABC" gives
// {0xAB}.
Bytes HexBytes(const std::string& hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(ParseHex(hex.substr(i, 2))));
  return bytes;
}

class WriteTest : public LinkTest {
 protected:
  // This replaces the fixture's unit with one reporting the given loader version. Each loop below
  // calls it to start a case from a fresh unit.
  void MakeUnitWithLoader(int version, sim::LoaderOptions options = {}, ProductData data = TestProductData()) {
    sim::UnitIdentity identity;
    identity.loaderVersion = version;
    MakeUnit(identity, options, std::move(data));
  }
  // By default the unit has loader 0x0160 (text "1.6", no patch), and the write asks for the
  // Standard model with the 128-byte sample image.
  void SetUp() override {
    MakeUnitWithLoader(0x0160);
    request.image = SampleImage();
    request.model = UnitModel::Standard;
  }
  LinkResult Write() { return link->Write(device, request); }

  // The patch counts as arrived only when both parts and the start are seen: 128 bytes written at
  // 0x0220, 66 bytes written at 0x02A0 (0x0220+128), and a 0x1A frame at 0x0220. The EXPECT_EQ
  // flags a patch where only one of the two parts was sent.
  bool PatchArrived() const {
    bool partA = false, partB = false, started = false;
    for (const auto& frame : engine->Frames()) {
      partA |= frame.command == 0x12 && frame.address == 0x0220 && frame.data.size() == 128;
      partB |= frame.command == 0x12 && frame.address == 0x02A0 && frame.data.size() == 66;
      started |= frame.command == 0x1A && frame.address == 0x0220;
    }
    EXPECT_EQ(partA, partB);
    return partA && started;
  }
  // The test fails unless exactly one message was shown, and the last one is returned for its
  // text, title or icon.
  const ScriptedUserInterface::Record& OnlyMessage() const {
    EXPECT_EQ(ui.Records().size(), 1u);
    return ui.Records().back();
  }

  WriteRequest request;
};

// A model type text with a leading space allows only its own model bytes: " K9R-16A/B" allows D2
// and F4, and " K9R" allows only C5. "ERROR TYPE" allows any byte, and "K9R-16A/B" without the
// space refuses even D2.
TEST(ModelCheckTest, ModelByteAgainstTheEditorsModelType) {
  struct Case {
    const char* modelType;
    std::uint8_t modelByte;
    bool allowed;
  };
  const Case cases[] = {
      {" K9R-16A/B", 0xD2, true}, {" K9R-16A/B", 0xF4, true}, {" K9R-16A/B", 0xC5, false},
      {"ERROR TYPE", 0xF4, true}, {"ERROR TYPE", 0xC5, true}, {" K9R", 0xC5, true},
      {" K9R", 0xF4, false},      {" K9R", 0xD2, false},      {"K9R-16A/B", 0xD2, false},
  };
  for (const Case& c : cases) {
    UnitInformation unit;
    unit.model = c.modelByte;
    EXPECT_EQ(ModelAllowsWrite(ModelOfTypeText(c.modelType), unit), c.allowed) << c.modelType << " / " << unit.ModelText();
  }
}

// Each ROM byte gives one digit per nibble, and nibbles above 9 are dropped: 0x0A,0x60 gives ".6"
// and 0x01,0xA0 gives "1.". The patch is needed for 1.1 and for these unreadable versions, but not
// for 1.3 or 1.6.
TEST(LoaderVersionTest, DigitsOfTheRomBytesAndWhetherThePatchIsNeeded) {
  struct Case {
    std::uint8_t high, low;
    const char* text;
    bool needsPatch;
  };
  const Case cases[] = {{0x01, 0x10, "1.1", true}, {0x01, 0x30, "1.3", false}, {0x01, 0x60, "1.6", false},
                        {0x0A, 0x60, ".6", true},  {0x01, 0xA0, "1.", true}};
  for (const Case& c : cases) {
    const LoaderVersion version = LoaderVersion::FromBytes(c.high, c.low);
    EXPECT_EQ(version.Text(), c.text);
    EXPECT_EQ(version.NeedsPatch(), c.needsPatch) << c.text;
  }
}

// A full write with no patch, in one session, runs the five steps in order and ends at progress
// 90. The block then equals the sample.
TEST_F(WriteTest, WritesAndVerifiesInOneEntryWithoutPatchOnLoader160) {
  const LinkResult written = Write();
  ASSERT_TRUE(written.Succeeded()) << written.failure;
  EXPECT_EQ(UnitSettings(), SampleImage());
  EXPECT_EQ(written.loaderVersion->Text(), "1.6");
  EXPECT_EQ(port->OpenCount(), 1);
  EXPECT_EQ(FramesWithCommand(0x10), 1);
  EXPECT_TRUE(LogContains(written, "Segment B WRITE DATA OK"));
  EXPECT_EQ(host.progress, 90);
  EXPECT_EQ(host.steps, (std::vector{LinkStep::Connecting, LinkStep::Reading, LinkStep::Erasing, LinkStep::Writing,
                                     LinkStep::Verifying}));
  EXPECT_FALSE(PatchArrived());
  EXPECT_FALSE(port->IsOpen());
  EXPECT_EQ(OnlyMessage().text, "資料燒錄完成!!! ");
  EXPECT_EQ(OnlyMessage().icon, MessageIcon::Information);
}

// Six port openings and six password frames: the first entry and one more before each of the five
// later steps listed below.
TEST_F(WriteTest, ClassicModeEntersTheLoaderBeforeEveryStepAndWritesTheSame) {
  link->SetEntryMode(EntryMode::EveryStep);
  const LinkResult written = Write();
  ASSERT_TRUE(written.Succeeded()) << written.failure;
  EXPECT_EQ(UnitSettings(), SampleImage());
  // Entry, then again before the read of what the unit holds, the version,
  // the erase, the write and the read-back.
  EXPECT_EQ(port->OpenCount(), 6);
  EXPECT_EQ(FramesWithCommand(0x10), 6);
}

// In classic mode a step whose entry fails says nothing of its own: the
// write that goes on and succeeds has the one message, and a write that
// fails has its failure as the one message.
TEST_F(WriteTest, ClassicModeShowsOneMessagePerWriteWhenAnEntryFails) {
  struct Case {
    int firstSilentEntry;  // the entry into the loader from which on the unit answers nothing
    int lastSilentEntry;
    bool written;
    const char* says;
  };
  // Entries: connect, what the block holds, version, erase, write, read-back.
  const Case cases[] = {
      {5, 5, true, "資料燒錄完成!!! "},
      {6, 6, true, "holds the new settings"},
      {5, 99, false, "no answer to the synchronisation of the loader entry before the write of the settings block"},
  };
  // Each case gets a fresh unit and message log. The filter silences every reply while the port's
  // opening count lies in [first, last]. With {5, 5} only the fifth opening is silent and the
  // write still completes. With {5, 99} every entry from the fifth on is silent, so the write
  // fails at the entry before the block write.
  for (const Case& c : cases) {
    MakeUnitWithLoader(0x0160);
    link->SetEntryMode(EntryMode::EveryStep);
    ui = ScriptedUserInterface();
    // The reference lets the filter read the opening count of this case's port at each reply
    // instead of a copy taken now.
    sim::FakeSerialPort& line = *port;
    port->SetReplyFilter([&line, &c](const sim::LoaderEngine&, Bytes reply) {
      const bool silent = line.OpenCount() >= c.firstSilentEntry && line.OpenCount() <= c.lastSilentEntry;
      return silent ? Bytes{} : reply;
    });
    const LinkResult written = Write();
    EXPECT_EQ(written.Succeeded(), c.written) << c.says << ": " << written.failure;
    EXPECT_EQ(UnitSettings() == SampleImage(), c.written) << c.says;
    EXPECT_NE(OnlyMessage().text.find(c.says), std::string::npos) << OnlyMessage().text;
  }
}

// Loader 1.1 gets the patch and loader 1.3 does not, and both end with the sample written.
TEST_F(WriteTest, LoaderVersionDecidesOnThePatch) {
  for (const auto& [version, patched] : {std::pair{0x0110, true}, std::pair{0x0130, false}}) {
    MakeUnitWithLoader(version);
    const LinkResult written = Write();
    EXPECT_TRUE(written.Succeeded()) << written.failure;
    EXPECT_EQ(PatchArrived(), patched) << std::hex << version;
    EXPECT_EQ(UnitSettings(), SampleImage()) << std::hex << version;
  }
}

// With the patch data missing, loader 1.1 gets no 0x1A start frame. Two messages follow, in order:
// the patch problem, then the write error. The block is left erased.
TEST_F(WriteTest, WithoutPatchDataLoader110SaysSoAndStartsNothingAt0220) {
  ProductData data = TestProductData(false);
  data.loaderPatch.problem = "The loader patch file k9r-loader-patch.txt was not found.";
  MakeUnitWithLoader(0x0110, {}, data);
  const LinkResult written = Write();
  EXPECT_EQ(FramesWithCommand(0x1A), 0);
  EXPECT_TRUE(LogContains(written, "the program counter is left alone"));
  // The unpatched loader refuses to program flash; the write says so.
  EXPECT_EQ(written.outcome, LinkOutcome::Failed);
  const auto texts = MessageTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], data.loaderPatch.problem);
  EXPECT_EQ(texts[1].rfind("設定資料寫入錯誤!!! \n\n", 0), 0u) << texts[1];
  EXPECT_TRUE(written.leftErased);
}

// The first loader option makes the erase report a refusal although the block is erased. The link
// reads the block back, finds it erased and completes the write.
TEST_F(WriteTest, EraseRefusedByTheCheckOfLoader160ButBlockErasedGoesOn) {
  MakeUnitWithLoader(0x0160, {true, sim::Fault::None});
  const LinkResult written = Write();
  EXPECT_TRUE(LogContains(written, "the erase was refused, but the block reads back erased"));
  EXPECT_EQ(UnitSettings(), SampleImage());
  EXPECT_TRUE(written.Succeeded()) << written.failure;
  EXPECT_EQ(OnlyMessage().text, "資料燒錄完成!!! ");
}

// In a repair run with no model to check, a refused erase stops everything before any 0x12 write
// frame. The unit is unchanged and progress goes to 100.
TEST_F(WriteTest, EraseRefusedLeavesTheUnitAlone) {
  MakeUnitWithLoader(0x0160, {false, sim::Fault::RefuseErase});
  request.repairRun = true;
  request.model = std::nullopt;
  const Bytes before = UnitSettings();
  const LinkResult written = Write();
  EXPECT_EQ(UnitSettings(), before);
  EXPECT_TRUE(LogContains(written, "Segment B SEGMENT_ERASE ERROR"));
  EXPECT_EQ(written.failure, "the unit refused the erase of the segment at 1080 (A0H) on /dev/ttyS0");
  EXPECT_EQ(host.progress, 100);
  EXPECT_EQ(OnlyMessage().text, "ERASE_DATA Segment B is ON ERROR!!! \n\n" + written.failure);
  EXPECT_EQ(OnlyMessage().title, "MORU5-T Message");
  EXPECT_EQ(FramesWithCommand(0x12), 0);
}

// WrongReadBack flips bit 0 of the byte at offset 0x25, address 0x1080+0x25 = 10A5. The sample
// holds 0x06 there, so the log says "written 06, read 07", and no difference is logged at 10A6.
TEST_F(WriteTest, AByteWrongOnReadBackIsAWriteErrorNamingTheAddress) {
  MakeUnitWithLoader(0x0160, {false, sim::Fault::WrongReadBack});
  const LinkResult written = Write();
  EXPECT_EQ(written.outcome, LinkOutcome::Failed);
  EXPECT_EQ(OnlyMessage().text.rfind("WRITE SETUP_DATA is incorrect!!! \n\n", 0), 0u) << OnlyMessage().text;
  const std::uint8_t wanted = SampleImage()[0x25];
  EXPECT_TRUE(LogContains(written, "read-back differs at 10A5: written " + ByteText(wanted) + ", read " +
                                       ByteText(wanted ^ 0x01)));
  EXPECT_FALSE(LogContains(written, "differs at 10A6"));
}

// For each of the model bytes C5, D2 and F4, an erased unit in a repair run gets the default image
// of its model byte instead of the all-0xFF request. No message is shown and progress ends at 55.
TEST_F(WriteTest, RepairWritesTheDefaultImageOfTheUnitsModel) {
  for (const std::uint8_t model : {std::uint8_t{0xC5}, std::uint8_t{0xD2}, std::uint8_t{0xF4}}) {
    auto memory = sim::UnitMemory::Fresh({.modelByte = model, .password = sim::kDemoPassword});
    memory.Erase(0x1080, 0x10FF);
    MakeUnitWithMemory(memory);
    ui = ScriptedUserInterface();
    request.image = Bytes(128, 0xFF);
    request.repairRun = true;
    request.model = std::nullopt;
    const LinkResult written = Write();
    EXPECT_TRUE(written.Succeeded()) << written.failure;
    EXPECT_EQ(UnitSettings(), HexBytes(DefaultRepairImage(ByteText(model)))) << ByteText(model);
    EXPECT_TRUE(ui.Records().empty());
    EXPECT_EQ(host.progress, 55);
  }
  EXPECT_NE(DefaultRepairImage("D2"), DefaultRepairImage("C5"));
}

// A SixPair setup against a C5 unit fails the model check before any 0x16 frame. The one error
// message contains the whole failure text.
TEST_F(WriteTest, AUnitOfTheWrongModelIsRefusedBeforeAnythingIsErased) {
  request.model = UnitModel::SixPair;
  const LinkResult written = Write();
  EXPECT_EQ(FramesWithCommand(0x16), 0);
  EXPECT_EQ(written.outcome, LinkOutcome::Failed);
  EXPECT_EQ(OnlyMessage().icon, MessageIcon::Error);
  EXPECT_NE(OnlyMessage().text.find("model byte C5"), std::string::npos);
  EXPECT_EQ(written.failure,
            "the check of the unit's model before the write: the unit is a K9R (model byte C5), the setup is for a "
            "K9R-16A/B on /dev/ttyS0");
  EXPECT_NE(OnlyMessage().text.find(written.failure), std::string::npos) << OnlyMessage().text;
}

// An image fault stops the write before the port is opened even once. The message adds the port
// and says that nothing was written.
TEST_F(WriteTest, AnImageThatIsNoImageIsRefusedBeforeTheUnitIsTouched) {
  request.imageFault = "cell 10C8 holds \"ZZ\", which is no byte";
  const LinkResult written = Write();
  EXPECT_EQ(port->OpenCount(), 0);
  EXPECT_EQ(OnlyMessage().text,
            "設定資料錯誤請檢查!!! \n\nimage refused: cell 10C8 holds \"ZZ\", which is no byte on /dev/ttyS0. Nothing was "
            "written.");
  EXPECT_TRUE(LogContains(written, "cell 10C8 holds \"ZZ\""));
}

// When all passwords are refused there is no erase frame and the block is unchanged.
TEST_F(WriteTest, RefusedPasswordsStopTheWriteWithAMessageSayingSo) {
  MakeUnitWithLoader(0x0160, {false, sim::Fault::RefusePasswords});
  const Bytes before = UnitSettings();
  const LinkResult written = Write();
  EXPECT_EQ(written.outcome, LinkOutcome::PasswordRefused);
  EXPECT_EQ(FramesWithCommand(0x16), 0);
  EXPECT_EQ(UnitSettings(), before);
  EXPECT_NE(OnlyMessage().text.find("refused every known loader password"), std::string::npos);
}

TEST_F(WriteTest, NoUnitEndsWithTheConnectionMessage) {
  MakeUnitWithLoader(0x0160, {false, sim::Fault::NoAnswer});
  const LinkResult written = Write();
  EXPECT_EQ(written.outcome, LinkOutcome::NoConnection);
  EXPECT_EQ(OnlyMessage().text, "連線錯誤,請檢查連接狀態??\n\nno answer to the synchronisation on /dev/ttyS0");
  EXPECT_FALSE(port->IsOpen());
}

// The beforeErase callback gets the unit information and the current block before any erase.
// Returning false in the first field cancels the write: no 0x16 or 0x12 frame, no message, the
// port closed, and replacedImage holding what the block had.
TEST_F(WriteTest, TheUnitAndWhatItHoldsAreAskedAboutBeforeAnythingIsErased) {
  const Bytes before = UnitSettings();
  std::optional<Bytes> seen;
  request.beforeErase = [&](const UnitInformation& unit, const Bytes& current) {
    EXPECT_EQ(unit.ModelText(), "C5");
    EXPECT_EQ(FramesWithCommand(0x16), 0) << "nothing is erased before the answer";
    seen = current;
    return WriteGoAhead{false, {}, {}};
  };
  const LinkResult written = Write();
  EXPECT_EQ(seen, before);
  EXPECT_EQ(written.outcome, LinkOutcome::Cancelled);
  EXPECT_EQ(written.replacedImage, before);
  EXPECT_EQ(UnitSettings(), before);
  EXPECT_EQ(FramesWithCommand(0x16) + FramesWithCommand(0x12), 0);
  EXPECT_TRUE(ui.Records().empty());
  EXPECT_FALSE(port->IsOpen());
}

// After a cut-short write the block is read again, then erased and written a second time. That
// gives two 0x16 frames and an outcome of Done with an empty failure.
TEST_F(WriteTest, AWriteCutShortAfterTheEraseIsRetriedOnceInTheSameSession) {
  MakeUnitWithLoader(0x0160, {false, sim::Fault::GlitchedWrite});
  const LinkResult written = Write();
  EXPECT_EQ(written.outcome, LinkOutcome::Done) << written.failure;
  EXPECT_TRUE(written.failure.empty());
  EXPECT_EQ(UnitSettings(), SampleImage());
  EXPECT_TRUE(LogContains(written, "retrying the erase and the write once"));
  EXPECT_EQ(FramesWithCommand(0x16), 2) << "a second erase before the second write";
  // The glitched write is followed by a read of the block and a second try.
  EXPECT_EQ(host.steps, (std::vector{LinkStep::Connecting, LinkStep::Reading, LinkStep::Erasing, LinkStep::Writing,
                                     LinkStep::Reading, LinkStep::Erasing, LinkStep::Writing, LinkStep::Verifying}));
  EXPECT_EQ(OnlyMessage().text, "資料燒錄完成!!! ");
}

// A read-back that fails on both tries leaves the block erased after two erases. The one message
// names the cause and the backup path given by beforeErase, after "kept in" and a line break.
TEST_F(WriteTest, AWriteFailingTwiceSaysTheBlockIsErasedAndWhereTheUnitsSettingsAre) {
  MakeUnitWithLoader(0x0160, {false, sim::Fault::WrongReadBack});
  request.beforeErase = [](const UnitInformation&, const Bytes&) {
    return WriteGoAhead{true, "/backups/24000123/24000123-20261212-101500-before-write.K9S", {}};
  };
  const LinkResult written = Write();
  EXPECT_EQ(written.outcome, LinkOutcome::Failed);
  EXPECT_TRUE(written.leftErased);
  EXPECT_EQ(FramesWithCommand(0x16), 2);
  const std::string& text = OnlyMessage().text;
  EXPECT_NE(text.find("The unit on /dev/ttyS0 holds no valid settings now: its settings block was erased, and the "
                      "write failed twice (the settings block does not read back as written on /dev/ttyS0)."),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("kept in\n/backups/24000123/24000123-20261212-101500-before-write.K9S\n"), std::string::npos)
      << text;
}

// A damaged reply of the serial number, date and model area stops the
// write before anything is erased: no model check or question works on
// bytes the line garbled.
TEST_F(WriteTest, ADamagedUnitInformationReplyStopsTheWriteBeforeTheErase) {
  // The callback sets asked, which must stay false, because the write stops at the damaged unit
  // information before the question.
  MakeUnitWithLoader(0x0160, {false, sim::Fault::DamagedInfo});
  bool asked = false;
  request.beforeErase = [&asked](const UnitInformation&, const Bytes&) {
    asked = true;
    return WriteGoAhead{};
  };
  const Bytes before = UnitSettings();
  const LinkResult written = Write();
  EXPECT_EQ(written.outcome, LinkOutcome::Failed);
  EXPECT_FALSE(written.unit);
  EXPECT_FALSE(asked);
  EXPECT_EQ(FramesWithCommand(0x16) + FramesWithCommand(0x12), 0);
  EXPECT_EQ(UnitSettings(), before);
  // A write that stops says that the write failed, whichever step of it failed.
  EXPECT_EQ(OnlyMessage().text,
            "設定資料寫入錯誤!!! \n\nthe reply to the read of the unit information FFD0-FFDD was damaged (wrong "
            "checksum) on /dev/ttyS0. Nothing was written: the unit is unchanged.");
}

// The unit unplugged at any step of a write: one message naming the step,
// the vanished port and the device; no second try on a port that is gone.
TEST_F(WriteTest, AUnitUnpluggedDuringAWriteGivesOneMessageNamingTheStep) {
  // In each case the port vanishes at a different step. Only the write and the read-back leave the
  // block erased; an erase is sent at most once, and nothing is retried. The failure starts with
  // the case text and names the port.
  struct Case {
    sim::Fault fault;
    const char* failure;
    bool leftErased;
  };
  const Case cases[] = {
      {sim::Fault::VanishAtPassword, "the port vanished during the password", false},
      {sim::Fault::VanishAtErase, "the port vanished during the erase of the segment at 1080", false},
      {sim::Fault::VanishAtWrite, "the port vanished during the write of the settings block 1080-10FF", true},
      {sim::Fault::VanishAtVerify, "the port vanished during the read-back of the settings block 1080-10FF", true},
  };
  for (const Case& c : cases) {
    MakeUnitWithLoader(0x0160, {false, c.fault});
    ui = ScriptedUserInterface();
    const LinkResult written = Write();
    EXPECT_EQ(written.outcome, LinkOutcome::Failed) << c.failure;
    EXPECT_EQ(written.failure.rfind(c.failure, 0), 0u) << written.failure;
    EXPECT_NE(written.failure.find(" on /dev/ttyS0"), std::string::npos) << written.failure;
    EXPECT_EQ(written.leftErased, c.leftErased) << c.failure;
    EXPECT_LE(FramesWithCommand(0x16), 1) << c.failure;
    EXPECT_FALSE(LogContains(written, "retrying"));
    EXPECT_NE(OnlyMessage().text.find(written.failure), std::string::npos) << OnlyMessage().text;
  }
}

// A late or lost answer after the erase: the session reads what the unit
// holds and the one message says it, in both link modes. An answer that
// never comes in time for the erase leaves the block erased after the
// retry; a late answer of the write or the read-back leaves the new
// settings, which the block read afterwards proves.
TEST_F(WriteTest, ALateOrLostAnswerAfterTheEraseSaysWhatTheUnitHolds) {
  using sim::AnsweredStep;
  // The fourth loader option delays the answer of one step by lateMs, or loses it with kLost. Each
  // case runs in both entry modes.
  struct Case {
    AnsweredStep step;
    int lateMs;
    bool written;
    const char* says;
  };
  const Case cases[] = {
      {AnsweredStep::Erase, 3000, false, "The block reads back erased."},
      {AnsweredStep::Erase, sim::LateAnswer::kLost, false, "The block reads back erased."},
      {AnsweredStep::Write, 2700, true, "holds the new settings"},
      {AnsweredStep::Verify, 2700, true, "holds the new settings"},
  };
  const std::string backup = "/backups/24000123/24000123-20261212-101500-before-write.K9S";
  for (const EntryMode mode : {EntryMode::OncePerOperation, EntryMode::EveryStep}) {
    for (const Case& c : cases) {
      // A late erase answer (3000 ms or lost) ends with the block all 0xFF after a second erase.
      // Answers of the write or read-back that come 2700 ms late end with the sample written.
      MakeUnitWithLoader(0x0160, {false, sim::Fault::None, false, {c.step, c.lateMs}});
      link->SetEntryMode(mode);
      ui = ScriptedUserInterface();
      request.beforeErase = [&](const UnitInformation&, const Bytes&) { return WriteGoAhead{true, backup, {}}; };
      const std::string name = std::string(c.says) + (mode == EntryMode::EveryStep ? " (classic)" : "");
      const LinkResult written = Write();
      EXPECT_EQ(written.Succeeded(), c.written) << name << ": " << written.failure;
      EXPECT_EQ(UnitSettings(), c.written ? SampleImage() : Bytes(128, 0xFF)) << name;
      const std::string& text = OnlyMessage().text;
      EXPECT_NE(text.find(c.says), std::string::npos) << name << ": " << text;
      EXPECT_NE(text.find("/dev/ttyS0"), std::string::npos) << name << ": " << text;
      if (c.written) {
        EXPECT_EQ(OnlyMessage().icon, MessageIcon::Information) << name;
      } else {
        EXPECT_NE(text.find("no answer to the erase of the segment at 1080"), std::string::npos) << text;
        EXPECT_NE(text.find("kept in\n" + backup), std::string::npos) << name << ": " << text;
        EXPECT_EQ(FramesWithCommand(0x16), 2) << name << ": the erase is tried again";
        EXPECT_TRUE(written.leftErased) << name;
      }
      // No message may say "refused", since that would mean a late byte was read as an answer.
      EXPECT_EQ(text.find("refused"), std::string::npos) << name << ": a late byte was taken for an answer: " << text;
    }
  }
}

// With the block reading all 0xFF the text says erased, and when it matches the replaced 0x11
// bytes it says the old settings are kept and leaves out the backup. The partly case keeps the
// first 100 sample bytes and 0xFF after them. No sample byte from 100 to 127 is 0xFF (only byte 36
// is), so 28 of 128 differ.
TEST(StoreFailureReportTest, SaysWhatTheBlockReadsAfterTheFailure) {
  StoreFailure failure;
  failure.device = "/dev/ttyUSB0";
  failure.cause = "no answer to the write of the settings block 1080-10FF on /dev/ttyUSB0";
  failure.image = SampleImage();
  failure.replaced = Bytes(128, 0x11);
  failure.backup = "/b/x-before-write.K9S";
  struct Case {
    std::optional<Bytes> block;
    const char* says;
    bool namesBackup;
  };
  Bytes partly = Bytes(128, 0xFF);
  std::copy_n(SampleImage().begin(), 100, partly.begin());
  const Case cases[] = {
      {Bytes(128, 0xFF), "holds no valid settings now: its settings block was erased", true},
      {partly, "The block reads back partly written: 28 of its 128 bytes are not as written.", true},
      {Bytes(128, 0x11), "still holds the settings it held before", false},
      {std::nullopt, "What the block holds could not be read afterwards (no answer to the synchronisation)", true},
  };
  for (const Case& c : cases) {
    failure.blockAfter = c.block;
    failure.whyNotRead = "no answer to the synchronisation";
    const std::string text = DescribeStoreFailure(failure);
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    EXPECT_NE(text.find(failure.cause), std::string::npos) << text;
    EXPECT_EQ(text.find(failure.backup) != std::string::npos, c.namesBackup) << text;
  }
  // A unit that was erased before the write holds no settings of its own.
  failure.replaced = Bytes(128, 0xFF);
  // When the replaced image was itself all 0xFF, an erased block is not counted as still holding
  // its settings, and the text says it reads back erased.
  failure.blockAfter = failure.replaced;
  EXPECT_FALSE(StillHoldsItsSettings(failure));
  EXPECT_NE(DescribeStoreFailure(failure).find("reads back erased"), std::string::npos);
}

}  // namespace
}  // namespace k9r
