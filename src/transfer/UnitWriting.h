#pragma once

#include <span>
#include <string>

#include "core/Setup.h"
#include "device/LinkResult.h"
#include "device/UnitLink.h"
#include "transfer/TransferSession.h"
#include "transfer/WriteConfirmation.h"

namespace k9r {

class SettingWords;

// The image of a setup's settings block cells and the model of its
// RC_MODETYPES text, as a write takes them; imageFault names the first
// cell that holds no byte.
WriteRequest WriteRequestOf(std::span<const std::string> blockCells, const std::string& modelTypeText);

// How a write ended.
struct UnitWrite {
  LinkResult link;
  WriteStop stop = WriteStop::None;
};

// The checks of a setup's settings block before it is written: false,
// having said why, when it cannot be written.
bool SetupWritable(TransferSession& session, const Setup& setup);

// Writing a setup that passed those checks into a unit: the write asks in
// its own session whether to write (with what it changes in the unit),
// warns of another unit or ID code and keeps what the unit holds as a
// backup before its erase.
UnitWrite WriteSetup(TransferSession& session, const SettingWords& words, const Setup& setup);

}  // namespace k9r
