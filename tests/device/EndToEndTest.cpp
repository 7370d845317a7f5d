// The link through the real termios port against k9r-unit-sim on a
// pseudo-terminal, at line speed and in real time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "core/SetupImage.h"
#include "device/TermiosSerialPort.h"
#include "device/UnitLink.h"
#include "core/ScriptedUserInterface.h"
#include "transfer/StandaloneLinkHost.h"
#include "support/UnitSimProcess.h"

namespace k9r {
namespace {

// The link on the real termios port, with a user who only reads messages.
struct RealPortLink {
  ScriptedUserInterface ui;
  SteadyClock clock;
  StandaloneLinkHost host{ui, clock};
  TermiosSerialPort port;
  UnitLink link{host, port, DemoProductData()};
};

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memoryFile = (std::filesystem::temp_directory_path() / ("k9r-e2e-" + std::to_string(::getpid()) + ".txt")).string();
  }
  void TearDown() override { std::filesystem::remove(memoryFile); }

  std::string memoryFile;
};

TEST_F(EndToEndTest, ReadsTheSimulatedUnitThroughTheRealPort) {
  UnitSimProcess unit(memoryFile);
  ASSERT_FALSE(unit.Terminal().empty());
  RealPortLink real;
  const LinkResult read = real.link.Read(unit.Terminal());
  ASSERT_TRUE(read.Succeeded()) << read.failure;
  EXPECT_EQ(read.unit->ModelText(), "C5");
  EXPECT_EQ(read.unit->SerialCodeText(), "33 55 00 00 00 0F 33 3C");
  ASSERT_EQ(read.image->size(), 128u);
  EXPECT_EQ(SpacedHex(Bytes(read.image->begin(), read.image->begin() + 4)), "33 55 00 00");
}

// The unit answers at line speed; the link waits for each reply as it
// comes, so a write over the real port needs no unit that answers at once.
TEST_F(EndToEndTest, AWriteIsReadBackByK9rInALaterRunOfTheUnit) {
  Bytes image;
  for (int i = 0; i < 128; ++i) image.push_back(static_cast<std::uint8_t>(255 - i));
  {
    UnitSimProcess unit(memoryFile);
    RealPortLink real;
    WriteRequest request;
    request.image = image;
    request.model = UnitModel::Standard;
    const LinkResult written = real.link.Write(unit.Terminal(), request);
    ASSERT_TRUE(written.Succeeded()) << written.failure;
  }
  UnitSimProcess unit(memoryFile);
  const std::string command = std::string("K9R_DATA_DIR=") + K9R_SOURCE_DIR + "/data/demo " + K9R_CLI +
                              " link read --port " + unit.Terminal();
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 512> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  EXPECT_EQ(::pclose(pipe), 0) << output;
  EXPECT_NE(output.find("1080  FF FE FD FC FB FA F9 F8 F7 F6 F5 F4 F3 F2 F1 F0"), std::string::npos) << output;
  EXPECT_NE(output.find("10F0  8F 8E 8D 8C 8B 8A 89 88 87 86 85 84 83 82 81 80"), std::string::npos) << output;
}

// The unit unplugged in the middle of a write: the terminal goes away
// under the real port, and the write ends at once with one message that
// says the port vanished, at which step and on which port.
TEST_F(EndToEndTest, AUnitUnpluggedDuringTheWriteIsOneMessageNamingTheStep) {
  UnitSimProcess unit(memoryFile, {"--fault", "vanish-at=write"});
  RealPortLink real;
  WriteRequest request;
  request.image = Bytes(128, 0x5A);
  request.model = UnitModel::Standard;
  const LinkResult written = real.link.Write(unit.Terminal(), request);
  EXPECT_EQ(written.outcome, LinkOutcome::Failed);
  EXPECT_EQ(written.failure.rfind("the port vanished during the write of the settings block 1080-10FF", 0), 0u)
      << written.failure;
  EXPECT_NE(written.failure.find(unit.Terminal()), std::string::npos) << written.failure;
  EXPECT_TRUE(written.leftErased);
  ASSERT_EQ(real.ui.Records().size(), 1u);
  EXPECT_NE(real.ui.Records()[0].text.find(written.failure), std::string::npos) << real.ui.Records()[0].text;
}

// The read-back's answer comes after the link stopped waiting for it: on
// the real port the late bytes arrive while the next command would wait,
// and are set aside; the block read afterwards shows the unit holds what
// was written.
TEST_F(EndToEndTest, ALateReadBackAnswerIsNotTakenForTheNextAnswer) {
  UnitSimProcess unit(memoryFile, {"--late-answer", "verify=2700"});
  RealPortLink real;
  WriteRequest request;
  request.image = Bytes(128, 0x5A);
  request.model = UnitModel::Standard;
  const LinkResult written = real.link.Write(unit.Terminal(), request);
  EXPECT_TRUE(written.Succeeded()) << written.failure;
  ASSERT_EQ(real.ui.Records().size(), 1u);
  EXPECT_NE(real.ui.Records()[0].text.find("holds the new settings"), std::string::npos) << real.ui.Records()[0].text;
  const std::vector<std::string> notes = real.link.Log().Notes();
  EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
                          [](const std::string& note) { return note.starts_with("late bytes set aside"); }));
}

}  // namespace
}  // namespace k9r
