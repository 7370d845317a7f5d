#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/UnitSettings.h"
#include "device/ByteLog.h"
#include "device/LinkHost.h"
#include "device/LinkResult.h"
#include "device/LoaderSession.h"
#include "device/ProductData.h"
#include "device/SerialPort.h"
#include "device/StoreFailureReport.h"
#include "device/UnitLinkOperation.h"

namespace k9r {

// When the link enters the unit's loader.
enum class EntryMode {
  OncePerOperation,  // one entry and one password per read or write
  EveryStep,         // "classic": a fresh entry and password before every step, for units that need it
};

// Whether a write goes ahead once the unit and what its settings block
// holds are known, and where those settings were kept.
struct WriteGoAhead {
  bool proceed = true;
  std::string backup;  // the file that keeps the replaced settings; empty when none was made
  std::vector<std::string> notes;  // for the log: what the write changes
  // Said with the success, in its one message: where the replaced settings are kept.
  std::string afterSuccess;
};
using BeforeErase = std::function<WriteGoAhead(const UnitInformation& unit, const Bytes& currentSettings)>;

struct WriteRequest {
  Bytes image;             // the 128 bytes for 1080-10FF
  std::string imageFault;  // why the editor's cells make no image; nothing is written then
  // The model the image is for; none when it is not known, and then any unit takes it.
  std::optional<UnitModel> model = UnitModel::Standard;
  bool repairRun = false;  // write the default settings of the unit's model instead of `image`
  // Asked in the write's own session, after the model check and before the
  // erase; without it the write goes ahead.
  BeforeErase beforeErase;
};

// The device link: reads a unit's settings block and unit information, and
// writes and verifies the settings block, each operation in one loader
// session on the given device. What the user is to be told and the progress
// go to the host; every byte goes to the byte log.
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
  // Enters the loader again and unlocks it with the password found.
  LoaderStatus EnterAgain(UnitLinkOperation& operation);
  // Before each step in classic mode: EnterAgain, failing the operation
  // when that fails. The caller says so in its one message.
  bool EnterAgainIfClassic(UnitLinkOperation& operation, const std::string& nextStep);
  bool ReadUnitInformation(UnitLinkOperation& operation);
  std::optional<LoaderVersion> ReadLoaderVersion(UnitLinkOperation& operation);
  // Erased: acknowledged, or refused by a loader whose erase check then
  // passes. NotErased: refused, or not sent. Unanswered: sent, but no
  // answer came, so the block may well be erased.
  enum class EraseEnd { Erased, NotErased, Unanswered };
  EraseEnd EraseSettingsBlock(UnitLinkOperation& operation, const LoaderVersion& version, bool repairRun);
  void LoadLoaderPatch(UnitLinkOperation& operation);
  bool ReadReplacedSettings(UnitLinkOperation& operation);
  enum class StoreEnd {
    Stored,        // written and read back as written
    FoundWritten,  // a step failed, but the block read afterwards holds the image
    Failed,        // `failure` says which step, why, and what the unit holds
  };
  // Writes and verifies the block after its erase. When a step fails, the
  // block is read to see what the unit holds, and the erase and write are
  // tried once more unless it holds the image already.
  StoreEnd StoreSettingsBlock(UnitLinkOperation& operation, const Bytes& image, const LoaderVersion& version,
                              bool repairRun, EraseEnd erase, StoreFailure& failure);
  // The settings block as it is after a failed step, read in the same
  // session; nullopt, with the reason in whyNot, when it cannot be read.
  std::optional<Bytes> ReadBlockAfterFailure(UnitLinkOperation& operation, std::string& whyNot);
  bool WriteSettingsBlock(UnitLinkOperation& operation, const Bytes& image, bool repairRun);
  bool VerifySettingsBlock(UnitLinkOperation& operation, const Bytes& image);
  void TellStoreFailure(const StoreFailure& failure);
  // Closes the session and tells of the connection error with the failed
  // step, its cause and the port.
  void TellConnectionError(UnitLinkOperation& operation);
  // Closes the session and tells of the read error with the failed step, its
  // cause and the port.
  void TellReadError(UnitLinkOperation& operation);
  // The same for a write that stopped before the erase.
  void TellWriteStopped(UnitLinkOperation& operation);
  void Tell(LinkEvent event, const std::string& detail = {});
  void ReportProductDataProblem(std::string& problem);

  LinkHost& host_;
  ByteLog log_;
  LoggingSerialPort port_;
  ProductData productData_;
  EntryMode entryMode_ = EntryMode::OncePerOperation;
  LoaderDeadlines deadlines_;
};

// Whether the unit's model byte fits the model the image is for.
bool ModelAllowsWrite(std::optional<UnitModel> model, const UnitInformation& unit);

}  // namespace k9r
