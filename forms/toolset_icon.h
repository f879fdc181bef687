#pragma once
// The toolset's icon at the sizes compiled in, for a program that has no
// icon of its own.

#include <QIcon>

namespace forms {

QIcon ToolsetIcon();

}  // namespace forms
