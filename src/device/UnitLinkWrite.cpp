// Writing the settings block into a unit: model check, loader version,
// erase, the loader patch for old loaders, the block write and its
// read-back, all in one loader session.
#include <algorithm>

#include "core/SetupImage.h"
#include "device/BslFrame.h"
#include "device/DefaultImages.h"
#include "device/UnitLink.h"

namespace k9r {

namespace {

// The loader patch goes in two blocks: its first 128 bytes at kLoaderPatchAddress and the rest
// straight after them.
constexpr int kPatchASize = 128;

// Turns the model's default image from hex text into bytes, two digits at a time: "0A1F" gives
// 0x0A, 0x1F. A last odd digit is dropped, since the loop needs i + 1 < size.
Bytes DefaultImageFor(const UnitInformation& unit) {
  const std::string& hex = DefaultRepairImage(unit.ModelText());
  Bytes image;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) image.push_back(static_cast<std::uint8_t>(ParseHex(hex.substr(i, 2))));
  return image;
}

// The name shown for a unit or a setup, chosen only by whether it is the six-pair model.
std::string ModelName(bool sixPair) { return sixPair ? "K9R-16A/B" : "K9R"; }

// The first try's cause, and the second's when it is another.
std::string CauseOfBothTries(const std::string& first, const std::string& latest, int attempt) {
  // For example, first "no answer" and latest "refused" on attempt 2 give "no answer; tried again:
  // refused"; on attempt 1, or with equal causes, only the latest is kept.
  if (attempt == 1 || latest == first) return latest;
  return first + "; tried again: " + latest;
}

}  // namespace

// Used only for failures before the erase, which is why the message can say the unit is unchanged.
void UnitLink::TellWriteStopped(UnitLinkOperation& operation) {
  operation.session.Close();
  Tell(LinkEvent::WriteFailed, operation.result.failure + ". Nothing was written: the unit is unchanged.");
}

// The steps run in a fixed order: image check, connect, unlock, unit information, model check,
// read of the block to be replaced, the beforeErase question, loader version, erase, patch, store.
// Every exit before the erase leaves the unit as it was.
LinkResult UnitLink::Write(const std::string& device, const WriteRequest& request) {
  UnitLinkOperation operation(port_, host_.Time(), deadlines_, device);
  // Anything but 128 bytes would shift or garble every byte after it in
  // the unit, so such an image is refused before the unit is touched.
  if (!request.imageFault.empty() || request.image.size() != kSettingsLength) {
    // The editor's own fault takes precedence over the length check in the message.
    operation.Fail(LinkOutcome::Failed, "image refused: " + (request.imageFault.empty()
                                                                 ? std::string("the image is not 128 bytes long")
                                                                 : request.imageFault));
    Tell(LinkEvent::ImageRefused, operation.result.failure + ". Nothing was written.");
    return operation.result;
  }
  // A connection failure returns here without a Tell of its own.
  if (!Connect(operation)) return operation.result;
  if (!Unlock(operation)) {
    if (operation.result.outcome == LinkOutcome::PasswordRefused) {
      Tell(LinkEvent::PasswordsRefused,
           "The unit on " + device + " refused every known loader password. Nothing was written.");
    } else {
      TellWriteStopped(operation);
    }
    return operation.result;
  }
  host_.SetStep(LinkStep::Reading);
  // The unit information is read first because the model check, the repair's default image and
  // beforeErase all need it.
  if (!ReadUnitInformation(operation)) {
    TellWriteStopped(operation);
    return operation.result;
  }
  // A successful ReadUnitInformation is taken to have filled result.unit.
  const UnitInformation& unit = *operation.result.unit;
  if (!ModelAllowsWrite(request.model, unit)) {
    operation.Fail(LinkOutcome::Failed, "the check of the unit's model before the write: the unit is a " +
                                            ModelName(unit.IsSixPairModel()) + " (model byte " + unit.ModelText() +
                                            "), the setup is for a " +
                                            ModelName(request.model == UnitModel::SixPair));
    operation.session.Close();
    Tell(LinkEvent::WrongModel, "The setup was not written: " + operation.result.failure + ". Nothing was written.");
    return operation.result;
  }

  // The block is read before beforeErase so the question sees what will be replaced, and the
  // failure report can say what the unit held.
  if (!ReadReplacedSettings(operation)) {
    TellWriteStopped(operation);
    return operation.result;
  }
  WriteGoAhead goAhead;
  // Without beforeErase the default WriteGoAhead applies: proceed, no backup, no notes.
  if (request.beforeErase) goAhead = request.beforeErase(unit, *operation.result.replacedImage);
  for (const std::string& note : goAhead.notes) operation.Status(note);
  if (!goAhead.proceed) {
    // A cancel is logged but not told; the notes were already logged above.
    operation.result.outcome = LinkOutcome::Cancelled;
    operation.Status("the write was cancelled before the erase; the unit is unchanged");
    operation.session.Close();
    return operation.result;
  }

  if (!EnterAgainIfClassic(operation, "read of the loader version")) {
    TellConnectionError(operation);
    return operation.result;
  }
  const std::optional<LoaderVersion> version = ReadLoaderVersion(operation);
  if (!version) {
    TellWriteStopped(operation);
    return operation.result;
  }
  // A repair ignores request.image and writes the default settings of the unit's own model.
  const Bytes image = request.repairRun ? DefaultImageFor(unit) : request.image;
  const EraseEnd erase = EraseSettingsBlock(operation, *version, request.repairRun);
  // NotErased means the erase was refused or never sent, so the block is untouched and the failure
  // alone is told; Unanswered goes on, and the store records it as a failed erase.
  if (erase == EraseEnd::NotErased) {
    operation.session.Close();
    Tell(LinkEvent::EraseFailed, operation.result.failure);
    host_.SetProgress(100);
    return operation.result;
  }
  // The patch goes in after the erase and before the block write, and only for loaders that need
  // it.
  if (version->NeedsPatch()) LoadLoaderPatch(operation);
  // These fields are filled now so DescribeStoreFailure can say what was meant, what was replaced
  // and where the backup is.
  StoreFailure failure;
  failure.device = device;
  failure.image = image;
  failure.replaced = *operation.result.replacedImage;
  failure.backup = goAhead.backup;
  const StoreEnd stored = StoreSettingsBlock(operation, image, *version, request.repairRun, erase, failure);
  // The session is closed whatever the store's end.
  operation.session.Close();
  if (stored == StoreEnd::Failed) {
    operation.result.outcome = LinkOutcome::Failed;
    const bool unchanged = StillHoldsItsSettings(failure);
    const bool eraseUnknown = failure.portGone && failure.step == StoreFailure::Step::Erase;
    // The unit counts as left erased unless it still holds its old settings, or the port vanished
    // during the erase, when what it holds is unknown.
    operation.result.leftErased = !unchanged && !eraseUnknown;
    TellStoreFailure(failure);
    return operation.result;
  }

  // After FoundWritten, result.failure still holds the failed step's error; clearing it makes the
  // result a plain success.
  operation.result.image = image;
  operation.result.outcome = LinkOutcome::Done;
  operation.result.failure.clear();
  // A repair stops at 55 without Written; its read follows and finishes the bar.
  if (request.repairRun) {
    host_.SetProgress(55);
    return operation.result;
  }
  host_.SetProgress(90);
  // A step that failed although the unit holds the new settings is said
  // with the success: the line or the unit is slower than it should be.
  std::string detail =
      stored == StoreEnd::FoundWritten
          ? "The unit on " + device + " holds the new settings: a step of the write went wrong (" + failure.cause +
                "), but the settings block was read again and holds them as written."
          : std::string();
  // The backup note follows any FoundWritten text after a blank line, so the success stays one
  // message.
  if (!goAhead.afterSuccess.empty()) detail += (detail.empty() ? "" : "\n\n") + goAhead.afterSuccess;
  Tell(LinkEvent::Written, detail);
  return operation.result;
}

// In classic mode this read gets its own loader entry; a failure fails the operation and the write
// stops before the erase.
bool UnitLink::ReadReplacedSettings(UnitLinkOperation& operation) {
  if (!EnterAgainIfClassic(operation, "read of the settings block before the write")) return false;
  const LoaderResult<Bytes> block = operation.session.ReadMemory(
      kSettingsAddress, kSettingsLength, "read of the settings block 1080-10FF before the write");
  if (!block) {
    operation.Fail(block.Error());
    return false;
  }
  operation.result.replacedImage = *block;
  return true;
}

// Two version bytes make the version. A refusal is logged as loader 1.10 and the default
// LoaderVersion is used; any other error fails the operation.
std::optional<LoaderVersion> UnitLink::ReadLoaderVersion(UnitLinkOperation& operation) {
  const LoaderResult<Bytes> bytes = operation.session.LoaderVersionBytes();
  if (bytes) {
    operation.result.loaderVersion = LoaderVersion::FromBytes((*bytes)[0], (*bytes)[1]);
    operation.Status("loader version " + operation.result.loaderVersion->Text());
    return operation.result.loaderVersion;
  }
  // A loader that will not tell its version is taken for an old one.
  if (bytes.Error().failure == LoaderFailure::Refused) {
    operation.Status(bytes.Error().Describe() + ": taken for loader 1.10");
    return LoaderVersion{};
  }
  operation.Fail(bytes.Error());
  return std::nullopt;
}

UnitLink::EraseEnd UnitLink::EraseSettingsBlock(UnitLinkOperation& operation, const LoaderVersion& version,
                                                bool repairRun) {
  host_.SetStep(LinkStep::Erasing);
  // When the classic entry fails nothing was sent, so the block counts as not erased.
  if (!EnterAgainIfClassic(operation, "erase")) return EraseEnd::NotErased;
  const LoaderStatus erased = operation.session.EraseSegment(kSettingsAddress);
  if (erased) {
    operation.Status("Segment B SEGMENT_ERASE OK");
    host_.SetProgress(55);
    return EraseEnd::Erased;
  }
  // Only a NAK refusal counts as refused; a timeout or a port error may have come after the unit
  // erased.
  const bool refused = erased.Error().failure == LoaderFailure::Refused && erased.Error().byte == kBslNak;
  // Loaders from 1.6 on check the whole information memory after an erase
  // and refuse even when the settings segment itself was erased.
  if (refused && version.AtLeast(1, 6) && EnterAgainIfClassic(operation, "erase check") &&
      operation.session.EraseCheck(kSettingsAddress, kSettingsLength)) {
    operation.Status("the erase was refused, but the block reads back erased");
    operation.Status("Segment B SEGMENT_ERASE OK");
    host_.SetProgress(repairRun ? 55 : 30);
    return EraseEnd::Erased;
  }
  operation.Status("Segment B SEGMENT_ERASE ERROR");
  operation.Fail(erased.Error());
  // A refusal means nothing was erased; an erase sent without a clear answer may have done its
  // work, so it ends as Unanswered.
  return refused ? EraseEnd::NotErased : EraseEnd::Unanswered;
}

// A patch that cannot be loaded is only logged and never fails the operation; the write goes on.
void UnitLink::LoadLoaderPatch(UnitLinkOperation& operation) {
  ReportProductDataProblem(productData_.loaderPatch.problem);
  const auto& patch = productData_.loaderPatch.content;
  if (!patch) {
    // Starting code at 0220 with no patch there would run whatever the RAM holds.
    operation.Status("PATCH is FALSE!!!");
    operation.Status("loader patch not loaded: no patch data; the program counter is left alone");
    return;
  }
  // When the classic entry fails, neither part is sent and the program counter is not set.
  if (entryMode_ == EntryMode::EveryStep) {
    if (const LoaderStatus entered = EnterAgain(operation); !entered) {
      operation.Status("PATCH is FALSE!!!");
      operation.Status(entered.Error().Describe());
      return;
    }
  }
  const Bytes partA(patch->begin(), patch->begin() + kPatchASize);
  const Bytes partB(patch->begin() + kPatchASize, patch->end());
  // Both parts are sent even when the first fails, each with its own status line.
  for (const auto& [address, part] : {std::pair{kLoaderPatchAddress, partA}, {kLoaderPatchAddress + kPatchASize, partB}}) {
    const LoaderStatus sent = operation.session.ReceiveBlock(address, part, "loader patch at " + AddressText(address));
    operation.Status(sent ? "PATCH is OK!!!" : "PATCH is FALSE!!!");
    if (!sent) operation.Status(sent.Error().Describe());
  }
  // The program counter is set to the patch start whatever the outcome of the two parts.
  if (const LoaderStatus started = operation.session.LoadProgramCounter(kLoaderPatchAddress); !started) {
    operation.Status(started.Error().Describe());
  }
}

// At most two attempts. Each failure records its step and cause, then reads the block to see
// whether the image got there after all; only then is the erase and write tried once more.
UnitLink::StoreEnd UnitLink::StoreSettingsBlock(UnitLinkOperation& operation, const Bytes& image,
                                                const LoaderVersion& version, bool repairRun, EraseEnd erase,
                                                StoreFailure& failure) {
  using Step = StoreFailure::Step;
  for (int attempt = 1;; ++attempt) {
    // An unanswered erase counts as a failed erase step, and nothing is written on that attempt.
    if (erase == EraseEnd::Unanswered) {
      failure.step = Step::Erase;
    } else if (!WriteSettingsBlock(operation, image, repairRun)) {
      failure.step = Step::Write;
    } else if (!VerifySettingsBlock(operation, image)) {
      failure.step = Step::Verify;
    } else {
      return StoreEnd::Stored;
    }
    failure.cause = CauseOfBothTries(failure.cause, operation.result.failure, attempt);
    failure.triedTwice = attempt > 1;
    // A unit that is gone can be neither asked nor tried again.
    failure.portGone = port_.Vanished();
    // With the port gone there is no read-back and no retry.
    if (failure.portGone) return StoreEnd::Failed;
    failure.blockAfter = ReadBlockAfterFailure(operation, failure.whyNotRead);
    // A block that could not be read is nullopt and never equals the image.
    if (failure.blockAfter == image) return StoreEnd::FoundWritten;
    if (attempt > 1) return StoreEnd::Failed;
    // The block is erased or half written now: one more try from memory,
    // while the session is open, before the unit is left so.
    operation.Status("retrying the erase and the write once");
    // An Erased result lets the loop write and verify again; an Unanswered one ends the second
    // attempt at the erase step.
    erase = EraseSettingsBlock(operation, version, repairRun);
    if (erase == EraseEnd::NotErased) {
      // Nothing more was erased: the block is as the first try left it.
      failure.cause = CauseOfBothTries(failure.cause, operation.result.failure, 2);
      failure.triedTwice = true;
      return StoreEnd::Failed;
    }
  }
}

// In once-per-operation mode the open session is used as it is, so only the classic mode needs a
// new entry before the read.
std::optional<Bytes> UnitLink::ReadBlockAfterFailure(UnitLinkOperation& operation, std::string& whyNot) {
  host_.SetStep(LinkStep::Reading);
  LoaderStatus ready = entryMode_ == EntryMode::EveryStep ? EnterAgain(operation) : LoaderStatus(std::monostate{});
  if (ready) {
    const LoaderResult<Bytes> block = operation.session.ReadMemory(
        kSettingsAddress, kSettingsLength, "read of the settings block 1080-10FF after the failure");
    if (block) {
      operation.Status("after the failure the settings block reads " + SpacedHex(*block));
      return *block;
    }
    // A failed read takes the place of the entry status, so both failures go out through the one
    // report below.
    ready = block.Error();
  }
  whyNot = ready.Error().Describe();
  operation.Status("what the settings block holds could not be read: " + whyNot);
  return std::nullopt;
}

// Each failed step is told under its own event, with one detail text built from the whole report.
void UnitLink::TellStoreFailure(const StoreFailure& failure) {
  const std::string detail = DescribeStoreFailure(failure);
  switch (failure.step) {
    case StoreFailure::Step::Erase: Tell(LinkEvent::EraseFailed, detail); break;
    case StoreFailure::Step::Write: Tell(LinkEvent::WriteFailed, detail); break;
    case StoreFailure::Step::Verify: Tell(LinkEvent::VerifyFailed, detail); break;
  }
}

// In classic mode the loader is entered again before the block is sent; a failed entry fails the
// operation inside EnterAgainIfClassic.
bool UnitLink::WriteSettingsBlock(UnitLinkOperation& operation, const Bytes& image, bool repairRun) {
  host_.SetStep(LinkStep::Writing);
  if (!EnterAgainIfClassic(operation, "write of the settings block")) return false;
  const LoaderStatus written =
      operation.session.ReceiveBlock(kSettingsAddress, image, "write of the settings block 1080-10FF");
  if (!written) {
    operation.Status("Segment B WRITE DATA ERROR");
    operation.Fail(written.Error());
    return false;
  }
  operation.Status("Segment B WRITE DATA OK");
  host_.SetProgress(repairRun ? 55 : 50);
  return true;
}

// A block that reads back but differs logs one line per differing byte: a mismatch at index 5 is
// logged at address 1085.
bool UnitLink::VerifySettingsBlock(UnitLinkOperation& operation, const Bytes& image) {
  host_.SetStep(LinkStep::Verifying);
  if (!EnterAgainIfClassic(operation, "read-back of the settings block")) return false;
  const LoaderResult<Bytes> readBack =
      operation.session.ReadMemory(kSettingsAddress, kSettingsLength, "read-back of the settings block 1080-10FF");
  if (readBack && *readBack == image) return true;
  operation.Status("Segment B WRITE DATA ERROR");
  if (readBack) {
    for (std::size_t i = 0; i < image.size(); ++i) {
      if ((*readBack)[i] == image[i]) continue;
      operation.Status("read-back differs at " + AddressText(kSettingsAddress + static_cast<int>(i)) + ": written " +
                       ByteText(image[i]) + ", read " + ByteText((*readBack)[i]));
    }
    operation.Fail(LinkOutcome::Failed, "the settings block does not read back as written");
  } else {
    operation.Fail(readBack.Error());
  }
  return false;
}

}  // namespace k9r
