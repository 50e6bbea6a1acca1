#pragma once

#include <string>

// What every fuzz run shares: a quiet, empty log to start from, and a look
// at what a refusal left in it.
namespace FuzzRun {

// Mutes the console echo (millions of refusals would flood it) and clears
// the log, so each run sees only its own lines.
void Begin();
// Empty when the log holds an error naming documentName, as every refusal
// must; otherwise the fault to report.
std::string RefusalFault(const std::string& documentName);

}  // namespace FuzzRun
