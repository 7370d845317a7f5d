#pragma once

namespace k9r {

// `k9r print ...` and `k9r report ...`: hands the arguments to k9r-print,
// the Qt program that draws the window and lays out the settings report
// (beside k9r in the build tree, in libexec/k9r-setup when installed), so
// that k9r itself stays free of Qt. A report keeps its command word in
// front of its arguments. Returns only when k9r-print could not be started.
int RunPrintCommand(int argc, char** argv);

}  // namespace k9r
