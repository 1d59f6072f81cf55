#include "tools/cli/OutputFile.h"

#include "format/TextCfgFiles.h"

#include <algorithm>

namespace cli {

void WriteOutputFile(const std::string& fileName, const void* data, size_t size)
{
    TRawCfgFile file(fileName);
    file.SetMakeBackups(false);
    file.Open();
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const size_t piece = std::min<size_t>(size, 1u << 30);
        file.Write(bytes, static_cast<unsigned>(piece));
        bytes += piece;
        size -= piece;
    }
    file.Close();
}

}  // namespace cli
