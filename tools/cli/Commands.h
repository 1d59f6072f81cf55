// The commands of corvane-cli. Each takes the arguments after its name and
// returns the exit code; bad usage is raised as EUsageError. Arguments are the
// system's bytes, as given.
#pragma once

#include <span>
#include <string>

namespace cli {

int RunCheck(std::span<const std::string> arguments);
int RunPrint(std::span<const std::string> arguments);
int RunResave(std::span<const std::string> arguments);
int RunGet(std::span<const std::string> arguments);
int RunSet(std::span<const std::string> arguments);
int RunAceToPng(std::span<const std::string> arguments);
int RunPngToAce(std::span<const std::string> arguments);
int RunUnpack(std::span<const std::string> arguments);
int RunPack(std::span<const std::string> arguments);

}  // namespace cli
