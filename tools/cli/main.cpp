// corvane-cli: checks, prints and resaves vehicle files and converts textures
// and compressed files without a window.
#include "support/Languages.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/Runner.h"

#include <QCoreApplication>

#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Beside the tool in the build; installed, the tool sits in bin/ and the
// language files in the editor's folder lib/corvane/.
std::string LanguageFolder()
{
    const std::string own = QCoreApplication::applicationDirPath().toStdString();
    for (const TLanguageFile& language : LanguageFiles())
        if (std::filesystem::exists(LanguageFilePath(own, language.Code)))
            return own;
    return own + "/../lib/corvane";
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The application object only carries the translators. It switches the
    // process to the user's locale, whose number format the tool must not
    // use, so the locale is put back at once.
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string locale = current ? current : "C";
    QCoreApplication application(argc, argv);
    std::setlocale(LC_ALL, locale.c_str());
    const std::string folder = LanguageFolder();
    if (const std::string language = ToolLanguage(folder); !language.empty())
        InstallLanguage(folder, language);
    return cli::FinishOutput(cli::Run(arguments));
}
