// Reading a unit: its settings block 1080-10FF and its unit information.
#include "device/UnitLink.h"

namespace k9r {

// Progress runs 15, 20, 40, 70 for a plain read and 80, 85, 95 for a repair's read, which carries
// on the bar after the repair's write.
LinkResult UnitLink::Read(const std::string& device, bool repairRun) {
  UnitLinkOperation operation(port_, host_.Time(), deadlines_, device);
  host_.SetProgress(repairRun ? 80 : 15);
  if (!Connect(operation)) {
    host_.SetProgress(0);
    return operation.result;
  }
  if (!Unlock(operation)) {
    // A refused password is not told here as a read error.
    if (operation.result.outcome != LinkOutcome::PasswordRefused) TellReadError(operation);
    return operation.result;
  }

  host_.SetProgress(repairRun ? 85 : 20);
  host_.SetStep(LinkStep::Reading);
  const LoaderResult<Bytes> block =
      operation.session.ReadMemory(kSettingsAddress, kSettingsLength, "read of the settings block 1080-10FF");
  if (!block) {
    // The status line goes before Fail, so the log shows it ahead of the failure that names the
    // step.
    operation.Status("Segment B READ DATA ERROR");
    operation.Fail(block.Error());
    TellReadError(operation);
    return operation.result;
  }
  operation.result.image = *block;
  operation.Status("Segment B READ DATA OK");
  host_.SetProgress(repairRun ? 95 : 40);

  // In classic mode the loader is entered again first; a failure there is told as a connection
  // error, not a read error.
  if (!EnterAgainIfClassic(operation, "read of the unit information")) {
    TellConnectionError(operation);
    return operation.result;
  }
  if (!ReadUnitInformation(operation)) {
    TellReadError(operation);
    return operation.result;
  }
  operation.session.Close();
  operation.result.outcome = LinkOutcome::Done;
  // An erased block is the editor's to repair; a repair's own read is
  // reported by the repair.
  if (operation.result.BlockErased()) return operation.result;
  // A repair's read ends at 95 without ReadDone, leaving the message to the repair.
  if (repairRun) {
    host_.SetProgress(95);
    return operation.result;
  }
  host_.SetProgress(70);
  Tell(LinkEvent::ReadDone);
  return operation.result;
}

}  // namespace k9r
