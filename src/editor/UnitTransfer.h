#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SetupImage.h"
#include "editor/UnitBackups.h"
#include "editor/WindowSnapshot.h"

namespace k9r {

class DeviceLink;
class MainWindow;
struct UnitInformation;
struct WriteGoAhead;
struct WriteRequest;

// Reading a unit (or the cells of a loaded file) into the editor, with the
// repair of an erased unit, and writing the editor's image into a unit.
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
  enum class WriteStop { None, NothingToChange, NotConfirmed, OtherUnit, NoBackup };
  WriteStop LastWriteStop() const { return lastWriteStop_; }

 private:
  enum class Model { Standard, SixPair };
  enum class RunEnd { Decoded, Stopped };
  enum class Identified { Known, Repaired, Refused };

  // What the editor showed before a read, to put back when the read ends
  // without a unit to show.
  using EditorState = WindowSnapshot;

  // Where the image to decode comes from: the unit, the cells as they stand
  // (a loaded setup), or the unit again right after its repair, which is
  // not repaired a second time.
  enum class ImageSource { Unit, Cells, RepairedUnit };

  void TakeImage(ImageSource source);
  RunEnd RunDecode(ImageSource source);
  // Reads the unit and shows what identifies it; false when the read ended.
  bool ReadUnit(ImageSource source, std::optional<Model>& modelFlag, const EditorState& before);
  // Decides the model type, and repairs an erased unit.
  Identified IdentifyImage(const std::optional<Model>& modelFlag, ImageSource source, const EditorState& before);
  // An erased block is written back from the unit's newest backup, or
  // gets the model's default settings, as the user chooses; without a
  // backup it gets the defaults.
  Identified RepairErasedUnit(ImageSource source, const EditorState& before);
  // A repair that ended without a unit to show, having said why: the
  // editor goes back to what it showed before the read.
  Identified AbandonRepair(const EditorState& before);
  enum class RepairChoice { Backup, Defaults, Leave };
  RepairChoice AskHowToRepair(const std::string& serialNumber, const std::filesystem::path& backup);
  void KeepBackup();
  // In the write's session, before the erase: warns first when the unit is
  // not the one the setup came from or would get another ID code; asks
  // whether to write, with what the write changes in the unit; and keeps
  // what the unit holds as a backup.
  WriteGoAhead ConfirmBeforeErase(const std::string& device, const UnitInformation& unit,
                                    const std::vector<std::uint8_t>& current, const std::vector<std::uint8_t>& image);
  // What a successful write says of the settings it replaces: where they
  // are kept, or that no backup of the unit exists.
  std::string BackupNote(const std::string& serialNumber) const;

  EditorState SaveEditorState() const;
  void RestoreEditorState(const EditorState& state);
  void ApplyLayout(Model model);
  void Refuse(const std::string& text, const EditorState& before);

  // The image of cells 128-255 and the model type, as a write takes them.
  WriteRequest WriteRequestFromCells() const;
  DeviceLink& Link() const;

  MainWindow& window_;
  bool lastReadDecoded_ = false;
  bool lastImageAccepted_ = false;
  UnitBackups backups_;
  std::string lastWriteBackup_;  // what the last write replaced, kept before its erase
  WriteStop lastWriteStop_ = WriteStop::None;
};

}  // namespace k9r
