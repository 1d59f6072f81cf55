// corvane-cli: checks, prints and resaves vehicle files and converts textures
// and compressed files without a window.
#include "tools/cli/Runner.h"

#include <QString>
#include <QStringList>

int main(int argc, char** argv)
{
    // No QCoreApplication: it would switch the process to the user's locale,
    // and nothing here needs an event loop.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return cli::Run(arguments);
}
