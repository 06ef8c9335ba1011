#pragma once
// The file an interface's remembered name stands for: a bare file name
// lies in the working folder, other names as the settings resolve them.

#include <filesystem>
#include <string_view>

[[nodiscard]] std::filesystem::path InterfaceDatei(std::string_view name);
