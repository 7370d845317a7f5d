/*
 * Holds everything one command needs to talk to a unit without the window: a recording UI,
 * messages, backups, a clock and a UnitLink. Connect builds the link over a real serial port or
 * over an in-process demo unit whose memory file it locks and loads. The session then reads setups
 * and passes link progress and steps to any attached TerminalProgress. Disconnect closes the port
 * and, for the demo, writes its memory back.
 */
#include "cli/UnitSession.h"

#include <ostream>

#include "cli/TerminalProgress.h"
#include "device/PortNames.h"
#include "device/TermiosSerialPort.h"
#include "sim/DemoUnit.h"
#include "transfer/LinkMessages.h"

namespace k9r {

UnitSession::UnitSession(const UnitChoice& unit, const ProgramSettings& settings, const std::string& languageFile)
    : settings_(settings),
      demo_(unit.demo),
      language_(LanguageOfRun(settings, languageFile)),
      session_{ui_, messages_, *this, *this, backups_, settings.CodePage()} {}

UnitSession::~UnitSession() = default;

std::unique_ptr<UnitSession> UnitSession::Connect(const UnitChoice& unit, const ProgramSettings& settings,
                                                  const std::string& languageFile, std::ostream& err) {
  std::unique_ptr<UnitSession> session(new UnitSession(unit, settings, languageFile));
  // A classic link enters the unit's loader at every step; a session link enters it once per
  // operation.
  const EntryMode mode = settings.ClassicLink() ? EntryMode::EveryStep : EntryMode::OncePerOperation;
  if (!unit.demo) {
    // A real port runs on real time, while the demo unit is driven by the clock's virtual time.
    session->clock_.UseRealTime(true);
    session->realPort_ = std::make_unique<TermiosSerialPort>();
    session->link_ = std::make_unique<UnitLink>(*session, *session->realPort_, LoadProductData(unit.productFiles));
    session->link_->SetEntryMode(mode);
    session->device_ = DeviceForPortName(unit.port);
    // A real unit's reads are kept as the window keeps them.
    session->backups_ = UnitBackups(UnitBackupFolder());
    return session;
  }
  std::string error;
  // The memory file is locked before it is loaded, and memoryLock_ holds the lock for the
  // session's lifetime. If the lock fails, Connect returns null before anything is loaded.
  session->memoryLock_ = sim::LockMemoryFile(sim::DemoMemoryFile(), error);
  if (!session->memoryLock_) {
    err << "k9r: the demo unit cannot start: " << error << "\n";
    return nullptr;
  }
  const auto memory = sim::LoadDemoMemory(sim::DemoMemoryFile(), error);
  if (!memory) {
    err << "k9r: the demo unit's memory is not usable: " << error << "\n";
    return nullptr;
  }
  session->demoUnit_ = std::make_unique<sim::InProcessDemoUnit>(session->clock_.Virtual(), *memory);
  session->link_ = std::make_unique<UnitLink>(*session, session->demoUnit_->Port(), sim::DemoProductData());
  session->link_->SetEntryMode(mode);
  session->device_ = DeviceForPortName(sim::InProcessDemoUnit::kPortName);
  session->backups_ = UnitBackups(sim::DemoBackupFolder());
  return session;
}

void UnitSession::Disconnect(std::ostream& err) {
  link_->ClosePort();
  // Only the demo has memory to write back. A failed save is reported on err but not returned.
  if (!demo_) return;
  std::string error;
  if (!sim::SaveDemoMemory(demoUnit_->Engine().Memory(), sim::DemoMemoryFile(), error)) {
    err << "k9r: demo unit: " << error << "\n";
  }
}

void UnitSession::ShowProgressOn(TerminalProgress* progress) {
  progress_ = progress;
  // Each real-time pump of the clock redraws the terminal line; passing null removes the callback.
  clock_.OnRealPump(progress ? std::function<void()>([progress] { progress->Update(); }) : nullptr);
}

UnitRead UnitSession::ReadSetup() {
  // A successful read is shown through this session's UI in canonical form.
  UnitReading reading(session_, [this](Setup& setup) { return ShowInCanonicalForm(ui_, *this, setup); });
  return reading.Read(Setup{});
}

void UnitSession::SetProgress(int value) {
  if (progress_) progress_->SetValue(value);
}

void UnitSession::SetStep(LinkStep step) {
  if (progress_) progress_->SetStep(LinkStepWord(step));
}

void UnitSession::Tell(const LinkNotice& notice) {
  // Every link notice except ReadDone becomes a message box.
  if (notice.event != LinkEvent::ReadDone) ShowLinkNotice(ui_, messages_, notice);
}

}  // namespace k9r
