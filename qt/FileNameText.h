#pragma once

#include <QString>

#include <string>

// File names are the system's bytes; Qt's text is Unicode, decoded from them by the locale.

// Whether Qt's text can carry this name and give back the same bytes.
bool namesAsText(const std::string& name);

// A local page as the browser launcher takes it: its path, or its file URI where the name is not
// valid text, which names it byte for byte in escapes.
QString pageTarget(const std::string& file);
