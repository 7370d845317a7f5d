#include "transfer/UnitWriting.h"

#include "core/ByteMap.h"
#include "core/SetupIdentity.h"
#include "core/SetupImage.h"
#include "core/UserInterface.h"
#include "device/LinkHost.h"
#include "transfer/LanguageMessages.h"

namespace k9r {

namespace {

// A cell typed by hand may hold fewer or more than two digits: an empty one
// counts as 00, one digit gets a leading 0, three are cut to two.
std::string NormalisedCell(const std::string& text) {
  switch (text.size()) {
    case 0: return "00";
    case 1: return "0" + text;
    case 3: return text.substr(0, 2);
    default: return text;
  }
}

}  // namespace

WriteRequest WriteRequestOf(std::span<const std::string> blockCells, const std::string& modelTypeText) {
  WriteRequest request;
  request.model = ModelOfTypeText(modelTypeText);
  for (std::size_t i = 0; i < blockCells.size(); ++i) {
    const std::string& text = blockCells[i];
    const std::string normalised = NormalisedCell(text);
    if (!IsHexByteText(normalised) || normalised.size() != 2) {
      if (request.imageFault.empty()) {
        request.imageFault = "cell " + AddressText(bytemap::kUpperHalf + static_cast<int>(i)) + " holds \"" + text +
                             "\", which is no byte";
      }
      continue;
    }
    request.image.push_back(static_cast<std::uint8_t>(ParseHex(normalised)));
  }
  return request;
}

bool SetupWritable(TransferSession& session, const Setup& setup) {
  UserInterface& ui = session.ui;
  // The question comes once the unit is known, with what the write changes
  // in it; what makes a write impossible is said before that.
  if (!HoldsSetup(setup)) {
    session.messages.Show(10, "SETUP-DATA must be loaded,Please", " K9R Message", MessageIcon::Warning,
                          MessageButtons::Ok);
    ui.SetBusy(false);
    session.host.SetProgress(100);
    return false;
  }
  for (std::size_t cell = Setup::kFirstBlockCell; cell < setup.cells.size(); ++cell) {
    if (setup.cells[cell].size() != 2) {
      ui.ShowMessage(MessageIcon::Information, ui.Translate("MORU5-T Message"),
                     ui.Translate("WRITE SETUP_DATA CHECK IS INCORRECT!!! "), MessageButtons::Ok);
      session.host.SetProgress(100);
      return false;
    }
  }
  return true;
}

UnitWrite WriteSetup(TransferSession& session, const SettingWords& words, const Setup& setup) {
  UserInterface& ui = session.ui;
  ui.SetBusy(true);
  session.host.SetProgress(20);
  const std::span<const std::string> block = std::span<const std::string>(setup.cells).subspan(Setup::kFirstBlockCell);
  WriteRequest request = WriteRequestOf(block, setup.Text(kModelTypeField));
  const WriteAsking asking{ui, session.messages, words, session.backups, session.codePage};
  WriteConfirmation confirmation(asking, setup, session.link.Device());
  request.beforeErase = [&confirmation, &request](const UnitInformation& unit, const Bytes& current) {
    return confirmation.BeforeErase(unit, current, request.image);
  };
  UnitWrite written{session.link.Write(request), WriteStop::None};
  written.stop = confirmation.Stop();
  // Answered No, the write leaves nothing behind, not even its progress.
  session.host.SetProgress(written.link.outcome == LinkOutcome::Cancelled ? 0 : 100);
  ui.SetBusy(false);
  return written;
}

}  // namespace k9r
