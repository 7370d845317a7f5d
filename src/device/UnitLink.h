#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/ByteLog.h"
#include "device/LinkHost.h"
#include "device/LinkResult.h"
#include "device/LoaderSession.h"
#include "device/ProductData.h"
#include "device/SerialPort.h"
#include "device/UnitLinkOperation.h"

namespace k9r {

// When the link enters the unit's loader.
enum class EntryMode {
  OncePerOperation,  // one entry and one password per read or write
  EveryStep,         // "classic": a fresh entry and password before every step, as the older tool did
};

// Whether a write goes ahead once the unit and what its settings block
// holds are known, and where those settings were kept.
struct WriteGoAhead {
  bool proceed = true;
  std::string backup;  // the file that keeps the replaced settings; empty when none was made
  std::vector<std::string> notes;  // for the log: what the write changes
};
using BeforeErase = std::function<WriteGoAhead(const UnitInformation& unit, const Bytes& currentSettings)>;

struct WriteRequest {
  Bytes image;             // the 128 bytes for 1080-10FF
  std::string imageFault;  // why the editor's cells make no image; nothing is written then
  std::string modelType;   // the editor's model type: " K9R", " K9R-16A/B" or "ERROR TYPE"
  bool repairRun = false;  // write the default settings of the unit's model instead of `image`
  // Asked in the write's own session, after the model check and before the
  // erase; without it the write goes ahead.
  BeforeErase beforeErase;
};

// The device link: reads a unit's settings block and unit information, and
// writes and verifies the settings block, each operation in one loader
// session on the given device. Messages and progress go to the host; every
// byte goes to the byte log.
class UnitLink {
 public:
  UnitLink(LinkHost& host, SerialPort& port, ProductData productData);

  void SetEntryMode(EntryMode mode) { entryMode_ = mode; }
  EntryMode Mode() const { return entryMode_; }
  void SetDeadlines(LoaderDeadlines deadlines) { deadlines_ = deadlines; }

  // repairRun: the read after the default settings were written into an
  // erased unit, which ends without a message of its own.
  LinkResult Read(const std::string& device, bool repairRun = false);
  LinkResult Write(const std::string& device, const WriteRequest& request);

  // Closes the port if an operation was cut short while it was open.
  void ClosePort() { port_.Close(); }
  ByteLog& Log() { return log_; }

 private:
  bool Connect(UnitLinkOperation& operation);
  bool Unlock(UnitLinkOperation& operation);
  // Before each step in classic mode: enter the loader again and unlock it
  // with the password found.
  bool EnterAgainIfClassic(UnitLinkOperation& operation);
  bool ReadUnitInformation(UnitLinkOperation& operation);
  std::optional<LoaderVersion> ReadLoaderVersion(UnitLinkOperation& operation);
  bool EraseSettingsBlock(UnitLinkOperation& operation, const LoaderVersion& version, bool repairRun);
  void LoadLoaderPatch(UnitLinkOperation& operation);
  bool ReadReplacedSettings(UnitLinkOperation& operation);
  // The steps after the erase, and the erase of the retry.
  enum class StoreStep { Erase, Write, Verify };
  // Writes and verifies the erased block, and once more after a fresh
  // erase if that fails: the step that failed the second time, if any.
  std::optional<StoreStep> StoreSettingsBlock(UnitLinkOperation& operation, const Bytes& image,
                                              const LoaderVersion& version, bool repairRun);
  bool WriteSettingsBlock(UnitLinkOperation& operation, const Bytes& image, bool repairRun);
  bool VerifySettingsBlock(UnitLinkOperation& operation, const Bytes& image);
  void ShowStoreFailure(const UnitLinkOperation& operation, StoreStep failed, const std::string& backup);
  // Closes the session and shows the read error with the failed step, its
  // cause and the port.
  void ShowReadError(UnitLinkOperation& operation);
  void Message(int textNumber, const std::string& text, const std::string& title, MessageIcon icon,
               const std::string& detail = {});
  void ReportProductDataProblem(std::string& problem);

  LinkHost& host_;
  ByteLog log_;
  LoggingSerialPort port_;
  ProductData productData_;
  EntryMode entryMode_ = EntryMode::OncePerOperation;
  LoaderDeadlines deadlines_;
};

// Whether the unit's model byte fits the model type selected in the editor.
bool ModelTypeAllowsWrite(const std::string& modelType, const UnitInformation& unit);

}  // namespace k9r
