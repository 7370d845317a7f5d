/*
 * Fills the status bar's four labels and keeps what each shows (the last link result, the English
 * of the last action with its arguments, the setup file) so that every text can be built again in
 * a new language. ShowLinkResult stores the result and clears any action text, so both the link
 * label and the action label then come from that result. A later ShowAction replaces the action
 * label until the next link result. ShowInWindowLanguage rebuilds from the stored state, and the
 * constructor calls it, so the labels start as "Not connected" and "No setup file". The port is
 * not stored: its caller passes text already in the window's language.
 */
#include "editor/StatusLine.h"

#include "core/OwnWords.h"
#include "device/PortOpenFailure.h"
#include "editor/ControlSet.h"
#include "transfer/UnitBackups.h"

namespace k9r {

namespace {

// The status bar's short words for a port that did not open; the message
// of the failed read or write says what to do about it.
std::string PortProblemWords(const UserInterface& ui, const PortOpenProblem& problem) {
  // The wording follows the failure kind; Other leaves the switch and ends on the generic line
  // with the system's error text.
  switch (problem.kind) {
    case PortOpenProblem::Kind::Missing: return OwnWords(ui, "No serial port %1", {problem.device});
    case PortOpenProblem::Kind::NoPermission:
      // A hint to join the serial-port group wins over naming the device's owner.
      if (problem.groupForSerialPorts) {
        return OwnWords(ui, "No permission for %1: join the group %2", {problem.device, problem.group});
      }
      if (!problem.owner.empty()) {
        return OwnWords(ui, "No permission for %1: it belongs to %2 (group %3)",
                        {problem.device, problem.owner, problem.group});
      }
      return OwnWords(ui, "No permission for %1", {problem.device});
    case PortOpenProblem::Kind::InUse:
      if (problem.holders.empty()) return OwnWords(ui, "%1 is in use by another program", {problem.device});
      // Only the first program found holding the port is named.
      return OwnWords(ui, "%1 is in use by %2", {problem.device, problem.holders.front()});
    case PortOpenProblem::Kind::Other: break;
  }
  return OwnWords(ui, "Cannot open %1: %2", {problem.device, problem.systemError});
}

std::string LinkStateText(const UserInterface& ui, const LinkResult& result) {
  // The order matters: a refused password, then a port that did not open, then no answer; only a
  // result that passes all three reaches the connected text.
  if (result.outcome == LinkOutcome::PasswordRefused) return OwnWords(ui, "The unit refused every known password");
  if (result.portOpenError != 0) return PortProblemWords(ui, DiagnosePortOpenFailure(result.device, result.portOpenError));
  if (result.outcome == LinkOutcome::NoConnection || !result.unit) {
    return OwnWords(ui, "No unit answered on %1", {result.device});
  }
  const auto serialNumber = SerialNumberOf(result.unit);
  const std::string connected =
      serialNumber ? OwnWords(ui, "Connected to unit %1", {*serialNumber}) : OwnWords(ui, "Connected to the unit");
  // With a loader version the two nest, e.g. "Connected to unit %1" becomes the %1 of "%1 (loader
  // %2)".
  if (!result.loaderVersion) return connected;
  return OwnWords(ui, "%1 (loader %2)", {connected, result.loaderVersion->Text()});
}

std::string ActionText(const UserInterface& ui, const LinkResult& result, bool write) {
  const auto serialNumber = SerialNumberOf(result.unit);
  if (result.Succeeded() && write) {
    return serialNumber ? OwnWords(ui, "Wrote the setup into unit %1", {*serialNumber})
                        : OwnWords(ui, "Wrote the setup into the unit");
  }
  if (result.Succeeded()) return serialNumber ? OwnWords(ui, "Read unit %1", {*serialNumber}) : OwnWords(ui, "Read the unit");
  if (result.outcome == LinkOutcome::Cancelled) return OwnWords(ui, "Write cancelled: nothing was changed");
  // A port that did not open is named beside, with the reason.
  if (result.failure.empty() || result.portOpenError != 0) return OwnWords(ui, write ? "Write failed" : "Read failed");
  return OwnWords(ui, write ? "Write failed: %1" : "Read failed: %1", {result.failure});
}

}  // namespace

StatusLine::StatusLine(ControlSet& controls, const UserInterface& ui)
    : ui_(ui),
      port_(controls.Add<Label>("STATUS_PORT")),
      link_(controls.Add<Label>("STATUS_LINK")),
      action_(controls.Add<Label>("STATUS_ACTION")),
      file_(controls.Add<Label>("STATUS_FILE")) {
  ShowInWindowLanguage();
}

void StatusLine::ShowPort(const std::string& port, const std::string& note) {
  // A port "COM3" with the note "busy" shows "COM3 (busy)"; an empty note shows the port alone.
  port_.SetCaption(note.empty() ? port : port + " (" + note + ")");
}

void StatusLine::ShowLinkResult(const LinkResult& result, bool write) {
  // Clearing the action's English lets ShowLinkTexts fill the action label from this result.
  linkEnd_ = LinkEnd{result, write};
  actionEnglish_.clear();
  ShowLinkTexts();
}

void StatusLine::ShowAction(std::string english, std::vector<std::string> arguments) {
  actionEnglish_ = std::move(english);
  actionArguments_ = std::move(arguments);
  // The English and arguments are kept, not only the caption, so a language change can rebuild
  // them.
  action_.SetCaption(OwnWords(ui_, actionEnglish_, actionArguments_));
}

void StatusLine::ShowSetupFile(const std::filesystem::path& file) {
  setupFile_ = file;
  file_.SetCaption(file.empty() ? OwnWords(ui_, "No setup file") : file.string());
}

void StatusLine::ShowInWindowLanguage() {
  ShowLinkTexts();
  // Without a stored action, ShowLinkTexts has already set this label from the link result.
  if (!actionEnglish_.empty()) action_.SetCaption(OwnWords(ui_, actionEnglish_, actionArguments_));
  // Calling it again puts "No setup file" into the new language.
  ShowSetupFile(setupFile_);
}

void StatusLine::ShowLinkTexts() {
  if (!linkEnd_) {
    link_.SetCaption(OwnWords(ui_, "Not connected"));
    return;
  }
  link_.SetCaption(LinkStateText(ui_, linkEnd_->result));
  // An action shown after the link result keeps its label.
  if (actionEnglish_.empty()) action_.SetCaption(ActionText(ui_, linkEnd_->result, linkEnd_->write));
}

}  // namespace k9r
