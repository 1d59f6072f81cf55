/*
 * Joins lines into one text with CRLF breaks: "A", an empty line and "B" give A, two breaks and B.
 */
#include "plugins/preview/PreviewText.h"

#include "support/StringList.h"

std::string DescriptionText(const TStrings* lines)
{
    std::string text;
    if (!lines || lines->Empty())
        return text;
    const int last = lines->Count() - 1;
    int i = 0;
    while (i < last) {
        text += lines->Strings(i++);
        for (; i < last && lines->Strings(i).empty(); ++i)
            text += "\r\n";
        text += "\r\n";
    }
    text += lines->Strings(last);
    return text;
}
