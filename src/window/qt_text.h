#pragma once

#include <QString>

#include <string>

// The program's UTF-8 text as Qt shows it.
inline QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}
