#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "core/ScriptedUserInterface.h"
#include "device/LinkHost.h"
#include "device/UnitLink.h"
#include "files/FileLock.h"
#include "files/ProgramSettings.h"
#include "script/ScriptClock.h"
#include "script/UnitConnection.h"
#include "transfer/LanguageMessages.h"
#include "transfer/TransferSession.h"
#include "transfer/UnitBackups.h"
#include "transfer/UnitReading.h"
#include "words/LanguageOfRun.h"

namespace k9r {

namespace sim {
class InProcessDemoUnit;
}

class SerialPort;
class TerminalProgress;

// A unit that a command reads or writes without a window: the unit on a
// serial port or the demo unit, the link to it, the user who answers from
// a queue, the language of the run and the backups of the unit's reads, as
// the window would have them.
class UnitSession : public TransferLink, public LinkHost {
 public:
  // nullopt, with the reason on err, when the demo unit's memory file is
  // there but not usable or another program uses it.
  static std::unique_ptr<UnitSession> Connect(const UnitChoice& unit, const ProgramSettings& settings,
                                              const std::string& languageFile, std::ostream& err);
  ~UnitSession() override;

  ScriptedUserInterface& Ui() { return ui_; }
  TransferSession& Session() { return session_; }
  const SettingWords& Words() const { return language_.words; }
  const LanguageMessages& Messages() const { return messages_; }
  const ProgramSettings& Settings() const { return settings_; }
  // Where the progress of an operation on a real port shows; nullptr:
  // nowhere.
  void ShowProgressOn(TerminalProgress* progress);
  // Reads the unit into a setup as the window's Read does, its settings
  // block put in canonical form as the window shows it.
  UnitRead ReadSetup();
  // Closes the port; the demo unit's memory, which a write or a repair may
  // have changed, is kept for its next run.
  void Disconnect(std::ostream& err);

  LinkResult Read(bool repairRun) override { return link_->Read(device_, repairRun); }
  LinkResult Write(const WriteRequest& request) override { return link_->Write(device_, request); }
  std::string Device() const override { return device_; }

  Clock& Time() override { return clock_; }
  void SetProgress(int value) override;
  void SetStep(LinkStep step) override;
  // Every notice but a finished read, which the read tells once the setup
  // shows.
  void Tell(const LinkNotice& notice) override;

 private:
  UnitSession(const UnitChoice& unit, const ProgramSettings& settings, const std::string& languageFile);

  ProgramSettings settings_;
  bool demo_;
  ScriptedUserInterface ui_;
  ScriptClock clock_;
  RunLanguage language_;
  LanguageMessages messages_{ui_, language_.language};
  std::optional<FileLock> memoryLock_;
  std::unique_ptr<sim::InProcessDemoUnit> demoUnit_;
  std::unique_ptr<SerialPort> realPort_;
  std::unique_ptr<UnitLink> link_;
  std::string device_;
  UnitBackups backups_;
  TransferSession session_;
  TerminalProgress* progress_ = nullptr;
};

}  // namespace k9r
