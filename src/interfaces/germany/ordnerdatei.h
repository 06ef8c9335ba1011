#pragma once
// A file of a folder that the user typed with or without a final separator
// ('\' or '/'); no folder means the working folder.

#include <filesystem>
#include <string>
#include <string_view>

inline std::filesystem::path OrdnerDatei(std::string ordner, std::string_view name)
{
    if (!ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/')) ordner.pop_back();
    return ordner.empty() ? std::filesystem::path(name) : std::filesystem::path(ordner) / name;
}
