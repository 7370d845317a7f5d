// The window run in Chinese (CHT.ini) with the translation built into the
// program: everything it shows, the controls and every box, is Chinese
// except names (files, ports, units), and every one of its own English
// texts that it asks to translate has a translation.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <regex>
#include <set>

#include "../TempFolder.h"
#include "core/Clock.h"
#include "editor/AdvancedMode.h"
#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/PortSelector.h"
#include "core/ScriptedUserInterface.h"
#include "editor/StatusLine.h"
#include "editor/UnitTransfer.h"
#include "editor/WindowPrinter.h"
#include "words/WindowLanguage.h"
#include "sim/DemoUnit.h"
#include "sim/FakeSerialPort.h"

namespace k9r {
namespace {

using Kind = ScriptedUserInterface::Answer::Kind;

// A scripted user whose window translates as the Qt window does, from the
// program's built-in translation, and who notes every text it lacks.
class TranslatingUserInterface : public ScriptedUserInterface {
 public:
  std::string Translate(const std::string& english) const override {
    if (locale_.empty()) return english;
    const QString translated = translator_.translate("K9rSetup", english.c_str());
    if (translated.isEmpty()) {
      untranslated_.insert(english);
      return english;
    }
    return translated.toStdString();
  }
  void UseTranslation(const std::string& locale) override {
    locale_ = locale;
    if (!locale.empty()) {
      EXPECT_TRUE(translator_.load(QString::fromStdString(":/i18n/k9r-setup_" + locale)));
    }
  }
  std::optional<int> ChooseItem(const std::string& prompt, const std::string& title,
                                const std::vector<std::string>& items) override {
    chooserItems_.insert(chooserItems_.end(), items.begin(), items.end());
    return ScriptedUserInterface::ChooseItem(prompt, title, items);
  }

  const std::string& Locale() const { return locale_; }
  const std::set<std::string>& Untranslated() const { return untranslated_; }
  const std::vector<std::string>& ChooserItems() const { return chooserItems_; }

 private:
  QTranslator translator_;
  std::string locale_;
  mutable std::set<std::string> untranslated_;
  std::vector<std::string> chooserItems_;
};

// Words of three or more Latin letters that are no name: paths, port
// names, the unit MHz, the program's name and version (" K9R SETUP
// PROGRAM V7.10M...").
std::vector<std::string> EnglishWords(std::string text) {
  static const std::set<std::string> kNames{"K9R", "K9R_SETUP", "COM", "MHz"};
  static const std::regex kWord("[A-Za-z][A-Za-z0-9_-]*[A-Za-z]");
  static const std::regex kPath("\\S*/\\S*");
  if (const auto version = text.find(kBuiltInVersionText); version != std::string::npos) {
    text.erase(version, std::string(kBuiltInVersionText).size());
  }
  const std::string withoutPaths = std::regex_replace(text, kPath, " ");
  std::vector<std::string> words;
  for (auto word = std::sregex_iterator(withoutPaths.begin(), withoutPaths.end(), kWord); word != std::sregex_iterator();
       ++word) {
    const std::string found = word->str();
    if (found.size() >= 3 && !kNames.contains(found)) words.push_back(found);
  }
  return words;
}

class ChineseWindowTest : public ::testing::Test {
 protected:
  ChineseWindowTest() : window_(ui_, clock_) {
    window_.UseLanguageForThisRun(K9R_SOURCE_DIR "/data/CHT.ini");
    window_.StartUp();
    window_.ShowClockInTitle(std::chrono::system_clock::now());
    engine_ = std::make_unique<sim::LoaderEngine>(sim::FreshDemoMemory(), sim::LoaderOptions{});
    port_ = std::make_unique<sim::FakeSerialPort>(clock_, *engine_, "/dev/ttyS0");
    window_.AttachSerialPort(*port_, sim::DemoProductData());
    window_.Ports().ShowPortForThisRun("COM1");
    window_.Transfer().SetBackupFolder(backups_.Path());
  }

  // What the window shows that is English: each visible control's caption
  // and items, every box and every list offered to choose from.
  // Mode 25's picture labels hold placeholders ("XXXXXX"), no words.
  inline static const std::set<std::string> kPlaceholders{"Label3(72)", "Label3(73)", "Label3(74)"};

  // One line a control or box, with its English words.
  std::string EnglishShown() const {
    std::string found;
    const auto check = [&found](const std::string& where, const std::string& text) {
      std::string words;
      for (const std::string& word : EnglishWords(text)) words += " " + word;
      if (!words.empty()) found += where + ":" + words + "\n";
    };
    for (const auto& control : window_.Controls().All()) {
      if (!control->Visible() || kPlaceholders.contains(control->Name())) continue;
      check(control->Name(), control->Caption());
      if (const auto* list = dynamic_cast<const Choice*>(control.get())) {
        for (const std::string& item : list->Items()) check(control->Name(), item);
      }
    }
    for (const auto& record : ui_.Records()) {
      check(record.kind + " title", record.title);
      // A file dialog's text is its filter: patterns, no words.
      if (record.kind != "document" && record.kind != "open" && record.kind != "save") check(record.kind, record.text);
    }
    for (const std::string& item : ui_.ChooserItems()) check("list item", item);
    return found;
  }

  void Read() { window_.RunCommand(Command::ReadSetupData); }

  TranslatingUserInterface ui_;
  VirtualClock clock_;
  k9r::testing::TempFolder backups_;
  MainWindow window_;
  std::unique_ptr<sim::LoaderEngine> engine_;
  std::unique_ptr<sim::FakeSerialPort> port_;
};

TEST_F(ChineseWindowTest, TheChineseLanguageFileChoosesTheTraditionalChineseTranslation) {
  EXPECT_EQ(ui_.Locale(), "zh_TW");
  EXPECT_EQ(window_.Status().LinkState().Caption(), "未連線");
  EXPECT_EQ(window_.Menu("mnubackups").Caption(), "備份");
}

TEST_F(ChineseWindowTest, ReadingChangingWritingAndTheBackupsSpeakChinese) {
  Read();
  window_.Controls().Get<Choice>("POWER_ON_MODE").Select(1);
  // The save-first question before a read, cancelled.
  ui_.QueueAnswer({Kind::Cancel, ""});
  window_.RunCommand(Command::ReadSetupData);
  ui_.QueueAnswer({Kind::Yes, ""});
  window_.RunCommand(Command::WriteSetupData);
  // The backups, after the question whether to save the change first.
  for (Kind answer : {Kind::Discard, Kind::Cancel}) ui_.QueueAnswer({answer, ""});
  window_.RunCommand(Command::Backups);
  ui_.QueueAnswer({Kind::No, ""});
  window_.RunCommand(Command::Advanced);
  window_.RunCommand(Command::Ver);
  ui_.QueueAnswer({Kind::Text, "G7"});
  window_.EditCell(0);

  ASSERT_FALSE(ui_.ChooserItems().empty()) << "the backups list was not offered";
  const auto& records = ui_.Records();
  ASSERT_TRUE(std::any_of(records.begin(), records.end(), [](const auto& record) {
    return record.text.find("本次寫入將變更遙控器 24000123 的下列設定：") != std::string::npos;
  })) << "the write question did not list its changes in Chinese";
  EXPECT_EQ(ui_.Untranslated(), std::set<std::string>{});
  EXPECT_EQ(EnglishShown(), "");
}

// A printer whose every print the user cancels.
class CancellingPrinter : public WindowPrinter {
 public:
  PrintOutcome PrintWindow() override { return {PrintOutcome::Result::Cancelled, "", false}; }
  PrintOutcome PrintSettingsReport(const SettingsReportContent&) override {
    return {PrintOutcome::Result::Cancelled, "", false};
  }
};

TEST_F(ChineseWindowTest, AWriteThatChangesNothingComparingAndPrintingSpeakChinese) {
  CancellingPrinter printer;
  window_.SetWindowPrinter(&printer);
  const Label& action = window_.Status().LastAction();
  window_.RunCommand(Command::Printer);
  EXPECT_EQ(action.Caption(), "尚無可列印的內容：請先讀取遙控器或載入設定檔");
  Read();
  // The first write puts the read block in canonical form; the second finds
  // the unit holding it.
  ui_.QueueAnswer({Kind::Yes, ""});
  window_.RunCommand(Command::WriteSetupData);
  window_.RunCommand(Command::WriteSetupData);
  EXPECT_EQ(action.Caption(), "未寫入任何資料：遙控器已是此設定資料");

  const std::string saved = (backups_.Path() / "compare.K9S").string();
  ui_.QueueAnswer({Kind::File, saved});
  window_.RunCommand(Command::SaveAs);
  ui_.QueueAnswer({Kind::File, saved});
  window_.RunCommand(Command::CompareWithFile);
  window_.Controls().Get<Choice>("POWER_ON_MODE").Select(1);
  for (Command compare : {Command::CompareWithFile, Command::CompareWithUnit}) {
    if (compare == Command::CompareWithFile) ui_.QueueAnswer({Kind::File, saved});
    ui_.QueueAnswer({Kind::No, ""});
    window_.RunCommand(compare);
    ASSERT_FALSE(ui_.Records().empty());
    EXPECT_NE(ui_.Records().back().text.find("要將"), std::string::npos) << ui_.Records().back().text;
  }
  window_.RunCommand(Command::PrintReport);
  EXPECT_EQ(action.Caption(), "已取消列印：未列印任何內容");

  EXPECT_EQ(ui_.Untranslated(), std::set<std::string>{});
  EXPECT_EQ(EnglishShown(), "");
}

TEST_F(ChineseWindowTest, APortThatIsNotThereIsNamedInChinese) {
  window_.Ports().ShowPortForThisRun("/dev/ttyUSB7");
  window_.RunCommand(Command::ReadSetupData);
  EXPECT_EQ(window_.Status().LinkState().Caption(), "找不到通訊埠 /dev/ttyUSB7");
  EXPECT_EQ(window_.Status().LastAction().Caption(), "讀取失敗");
  ASSERT_FALSE(ui_.Records().empty());
  EXPECT_NE(ui_.Records().back().text.find("找不到通訊埠 /dev/ttyUSB7。"), std::string::npos) << ui_.Records().back().text;
  EXPECT_EQ(ui_.Untranslated(), std::set<std::string>{});
  EXPECT_EQ(EnglishShown(), "");
}

}  // namespace
}  // namespace k9r
