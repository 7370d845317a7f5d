// What a read tells the user: its message once the form shows what was
// read, no unsaved changes while it runs, and a status bar that names why
// no unit could be reached.
#include "core/OwnWords.h"
#include "editor/StatusLine.h"
#include "editor/UnsavedWork.h"
#include "editor/UnitFixture.h"

namespace k9r {
namespace {

class ReadFeedbackTest : public UnitTest {};

TEST_F(ReadFeedbackTest, TheReadMessageComesOnceTheFormShowsTheUnit) {
  // What the window shows when each box comes up.
  struct Seen {
    std::string text;
    std::string serialNumber;
    int progress;
    bool unsaved;
  };
  class WatchingUserInterface : public ScriptedUserInterface {
   public:
    MessageAnswer ShowMessage(MessageIcon icon, const std::string& title, const std::string& text,
                              MessageButtons buttons) override {
      if (window) {
        seen.push_back({text, window->Controls().Get<TextField>("SERIAL_NUMBER_TXT").Text(),
                        window->ProgressBar1().Value(), window->Unsaved().Changed()});
      }
      return ScriptedUserInterface::ShowMessage(icon, title, text, buttons);
    }
    MainWindow* window = nullptr;
    std::vector<Seen> seen;
  };
  WatchingUserInterface watching;
  MainWindow watched(watching, clock);
  watched.StartUp();
  watched.AttachSerialPort(*port, sim::DemoProductData());
  watched.Ports().ShowPortForThisRun("COM1");
  watching.window = &watched;
  // A change that the user lets go for the read.
  watched.Controls().Get<Choice>("POWER_ON_MODE").Select(1);
  watching.QueueAnswer({Kind::Discard, ""});

  watched.Transfer().ReadSetupData();

  ASSERT_EQ(watching.seen.size(), 2u);  // save first?, then the read's message
  const Seen& done = watching.seen.back();
  EXPECT_EQ(done.text, "READ_DATA OK!!!");
  EXPECT_EQ(done.serialNumber, "24000123");
  EXPECT_EQ(done.progress, 100);
  EXPECT_FALSE(done.unsaved) << "the title showed the unsaved marker during the read";
  EXPECT_FALSE(watched.Unsaved().Changed());
}

TEST_F(ReadFeedbackTest, AReadRefusedAfterwardsNeverSaysItWentWell) {
  ConnectUnit(UnitWith({{0x1080, 0x55}}));  // ID 44000000, of no known type
  Read();
  ASSERT_FALSE(ui.Records().empty());
  for (const auto& record : ui.Records()) EXPECT_NE(record.text, "READ_DATA OK!!!");
}

struct LinkCause {
  const char* name;
  const char* port;        // the port the read opens
  bool portInUse;
  sim::Fault fault;
  const char* linkState;   // what the status bar says then
  const char* lastAction;
};

std::ostream& operator<<(std::ostream& out, const LinkCause& cause) { return out << cause.name; }

class StatusCauseTest : public UnitTest, public ::testing::WithParamInterface<LinkCause> {};

TEST_P(StatusCauseTest, TheStatusBarNamesWhyNoUnitWasReached) {
  const LinkCause& cause = GetParam();
  sim::LoaderOptions options;
  options.fault = cause.fault;
  ConnectUnit(sim::FreshDemoMemory(), options);
  port->SetInUse(cause.portInUse);
  window.Ports().ShowPortForThisRun(cause.port);
  Read();
  EXPECT_EQ(window.Status().LinkState().Caption(), cause.linkState);
  EXPECT_EQ(window.Status().LastAction().Caption(), cause.lastAction);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCause, StatusCauseTest,
    ::testing::Values(
        LinkCause{"no_such_port", "/dev/ttyUSB7", false, sim::Fault::None, "No serial port /dev/ttyUSB7", "Read failed"},
        LinkCause{"in_use", "/dev/ttyS0", true, sim::Fault::None, "/dev/ttyS0 is in use by another program",
                  "Read failed"},
        LinkCause{"silent_unit", "/dev/ttyS0", false, sim::Fault::NoAnswer, "No unit answered on /dev/ttyS0",
                  "Read failed: no answer to the synchronisation on /dev/ttyS0"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(OwnWordsTest, ArgumentsTakeTheirPlacesInOnePass) {
  struct Case {
    const char* text;
    std::vector<std::string> arguments;
    const char* filled;
  };
  const Case cases[] = {
      {"Read unit %1", {"24000123"}, "Read unit 24000123"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"Saved %1", {"50%2 off"}, "Saved 50%2 off"},  // an argument's own "%2" stays
      {"%1 and %3", {"a"}, "a and %3"},              // no argument: the placeholder stays
      {"100%", {}, "100%"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillArguments(c.text, c.arguments), c.filled) << c.text;
}

}  // namespace
}  // namespace k9r
