#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Setup.h"
#include "core/SetupImage.h"
#include "editor/WindowSnapshot.h"
#include "transfer/UnitBackups.h"
#include "transfer/WriteConfirmation.h"

namespace k9r {

class DeviceLink;
class LinkHost;
class MainWindow;
class TransferLink;
struct TransferSession;

// The window's Read and Write: the transfer service reads a unit into a
// setup (with the repair of an erased unit) and writes the editor's image
// into a unit; this shows what was read in the controls. It also decodes
// the cells of a loaded file.
class UnitTransfer {
 public:

  explicit UnitTransfer(MainWindow& window);

  // READ SETUP-DATA: reads the unit through the link, identifies the image
  // (repairing an erased unit) and sets every control from it.
  void ReadSetupData();
  // The same with the cells as they stand, as a loaded setup is decoded:
  // no unit is read. True when every control was set from them.
  bool DecodeCells();
  // Puts the image's settings block in canonical form and shows the
  // settings it holds in every control; false, with a message, when the
  // power-on mode byte is one no unit holds.
  bool ShowImageSettings();
  // Whether the last read ended with every control set from the image.
  bool LastReadDecoded() const { return lastReadDecoded_; }
  // Where every unit read is kept; without a folder nothing is kept.
  void SetBackupFolder(std::filesystem::path folder) { backups_ = UnitBackups(std::move(folder)); }
  const UnitBackups& Backups() const { return backups_; }
  // WRITE R/C: asks, checks the upper half of the image and hands it to the
  // link.
  void WriteSetupData();
  // Why the last write stopped before its erase, when it did.
  using WriteStop = k9r::WriteStop;
  WriteStop LastWriteStop() const { return lastWriteStop_; }

 private:
  enum class Model { Standard, SixPair };
  enum class RunEnd { Decoded, Stopped };
  enum class Identified { Known, Refused };

  // Where the image to decode comes from: the unit, or the cells as they
  // stand (a loaded setup).
  enum class ImageSource { Unit, Cells };

  void TakeImage(ImageSource source);
  // Reads the unit through the transfer service, which shows what it read
  // in the controls (ShowReadSetup).
  RunEnd ReadUnit();
  RunEnd DecodeShownCells();
  // Puts a setup read into the controls and shows its settings; the setup
  // takes the cells as the controls put them.
  bool ShowReadSetup(Setup& setup);
  // Decides the model type of the cells as they stand; a refusal puts
  // back what the editor showed before.
  Identified IdentifyCells(const WindowSnapshot& before);

  void ApplyLayout(Model model);

  // The transfer service's session on the window's link, progress bar,
  // messages and backups.
  TransferSession Session(TransferLink& link, LinkHost& host) const;
  DeviceLink& Link() const;

  MainWindow& window_;
  bool lastReadDecoded_ = false;
  bool lastImageAccepted_ = false;
  UnitBackups backups_;
  WriteStop lastWriteStop_ = WriteStop::None;
};

}  // namespace k9r
