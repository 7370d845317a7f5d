#pragma once

#include <ostream>

namespace k9r {

// k9r backups [SERIAL] [--changes]: the backups kept of the units read, and
// what changed in a unit's settings from one backup to the next.
int RunBackupsCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace k9r
