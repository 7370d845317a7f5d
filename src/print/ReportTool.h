#pragma once

namespace k9r {

// `k9r report FILE.K9S|--port PORT|--demo --pdf OUT.pdf [--lang FILE]`,
// run by k9r-print with argv[0] "report": the settings report of a saved
// setup or a unit as a PDF of A4 pages. 0 when written, 1 when the source
// could not be shown or the file not written, 2 for bad arguments.
int RunReportTool(int argc, char** argv);

}  // namespace k9r
