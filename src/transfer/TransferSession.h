#pragma once

#include <string>

#include "device/LinkResult.h"
#include "device/UnitLink.h"

namespace k9r {

class LanguageMessages;
class LinkHost;
class UnitBackups;
class UserInterface;

// The unit on its port, as a read or write of a setup uses it: each
// operation is one session of the link.
class TransferLink {
 public:
  virtual ~TransferLink() = default;
  // repairRun: the read right after a repair, which says so in its steps.
  virtual LinkResult Read(bool repairRun) = 0;
  virtual LinkResult Write(const WriteRequest& request) = 0;
  // The port's device, as messages name it.
  virtual std::string Device() const = 0;
};

// Whom a read or write asks and tells, where its progress shows, and where
// it keeps what it reads and replaces.
struct TransferSession {
  UserInterface& ui;
  const LanguageMessages& messages;
  LinkHost& host;
  TransferLink& link;
  const UnitBackups& backups;
  std::string codePage;  // of the backups' files
};

}  // namespace k9r
