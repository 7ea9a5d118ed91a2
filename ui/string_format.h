// Texts of the tables carry numbered places "{0}", "{1}", ...; this fills them in. A place without
// an argument stays as written, so a text with a wrong place still shows and the fault is visible.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Framework::UI {

std::string FormatString(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace Framework::UI
