#include "editor/StatusLine.h"

#include "editor/ControlSet.h"
#include "editor/UnitBackups.h"

namespace k9r {

namespace {

std::string UnitName(const LinkResult& result) {
  const auto serialNumber = SerialNumberOf(result.unit);
  return serialNumber ? "unit " + *serialNumber : "the unit";
}

std::string LinkStateText(const LinkResult& result) {
  if (result.outcome == LinkOutcome::PasswordRefused) return "The unit refused every known password";
  if (result.outcome == LinkOutcome::NoConnection || !result.unit) return "No unit answered on " + result.device;
  std::string text = "Connected to " + UnitName(result);
  if (result.loaderVersion) text += " (loader " + result.loaderVersion->Text() + ")";
  return text;
}

std::string ActionText(const LinkResult& result, bool write) {
  if (result.Succeeded()) return write ? "Wrote the setup into " + UnitName(result) : "Read " + UnitName(result);
  if (result.outcome == LinkOutcome::Cancelled) return "Write cancelled: nothing was changed";
  return std::string(write ? "Write failed" : "Read failed") +
         (result.failure.empty() ? std::string() : ": " + result.failure);
}

}  // namespace

StatusLine::StatusLine(ControlSet& controls)
    : port_(controls.Add<Label>("STATUS_PORT")),
      link_(controls.Add<Label>("STATUS_LINK", "Not connected")),
      action_(controls.Add<Label>("STATUS_ACTION")),
      file_(controls.Add<Label>("STATUS_FILE", "No setup file")) {}

void StatusLine::ShowPort(const std::string& port, const std::string& note) {
  port_.SetCaption(note.empty() ? port : port + " (" + note + ")");
}

void StatusLine::ShowLinkResult(const LinkResult& result, bool write) {
  link_.SetCaption(LinkStateText(result));
  ShowAction(ActionText(result, write));
}

void StatusLine::ShowAction(const std::string& action) { action_.SetCaption(action); }

void StatusLine::ShowSetupFile(const std::filesystem::path& file) {
  file_.SetCaption(file.empty() ? "No setup file" : file.string());
}

}  // namespace k9r
