#pragma once
// The file dialog the settings pages of the extra-duty and salary windows
// open for their file names. The shell hands in its own dialog (open or
// save, title by text number, filter, default extension, the name in and
// out; IDOK on a choice); without one the pages' buttons choose nothing.

#include <functional>
#include <string>
#include <string_view>

using ATDateiDialog = std::function<int(bool oeffnen, int titel, std::string_view filter, std::string_view endung,
                                        std::string& name)>;
