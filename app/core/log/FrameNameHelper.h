#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tavlo {

// Names code addresses of this process as "function (file:line)" by running
// tavlo-frame-names, the small program beside Tavlo's own, which reads the
// modules' debug information, prints the names and exits. That information
// runs to tens of megabytes for Tavlo's own library and so never stays in this
// process. A run takes a fifth of a second and more, so callers name many
// addresses in one run, away from a thread that draws.
//
// One name per address, in order; empty where the address lies in no module
// or its module tells nothing about it. Nothing when the program could not
// run or did not answer in time.
std::optional<std::vector<QString>> namesFromHelperProgram(const std::vector<const void*>& codeAddresses);

} // namespace tavlo
