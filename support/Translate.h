// Filling translated messages: the texts are marked where they are written
// (QCoreApplication::translate, so that they reach the translation files),
// and their %1, %2 ... are filled here with plain C++ values.
#pragma once

#include <QString>

#include <concepts>
#include <string>

namespace translatedetail {

inline QString Arg(const QString& text) { return text; }
inline QString Arg(const std::string& text) { return QString::fromStdString(text); }
inline QString Arg(const char* text) { return QString::fromUtf8(text); }
template <std::integral T>
QString Arg(T number)
{
    return QString::number(number);
}

}  // namespace translatedetail

// `text` with its place holders filled in order, as UTF-8. Values are put in
// all at once, so a value that itself holds "%1" stays as it is.
template <class... Args>
std::string Filled(const QString& text, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0)
        return text.toStdString();
    else
        return text.arg(translatedetail::Arg(args)...).toStdString();
}
