// The commands of corvane-cli. Each takes the arguments after its name and
// returns the exit code; bad usage is raised as EUsageError.
#pragma once

#include <QStringList>

namespace cli {

int RunCheck(const QStringList& arguments);
int RunPrint(const QStringList& arguments);
int RunResave(const QStringList& arguments);
int RunGet(const QStringList& arguments);
int RunSet(const QStringList& arguments);
int RunAceToPng(const QStringList& arguments);
int RunPngToAce(const QStringList& arguments);
int RunUnpack(const QStringList& arguments);
int RunPack(const QStringList& arguments);

}  // namespace cli
