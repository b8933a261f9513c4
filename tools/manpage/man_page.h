#pragma once
#include <string>
#include <string_view>

// The manual page sandbag(6) in roff, made from the program's usage text (its synopsis and option list) and the
// page's own sections around them. False with a message when the usage text is not in the shape --help prints.
bool makeManPage(std::string_view usage, std::string_view version, std::string& page, std::string& error);
