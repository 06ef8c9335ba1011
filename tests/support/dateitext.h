#pragma once
// A file's whole content as text (empty when it cannot be read), and a file
// written with its folders made.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string DateiText(const std::filesystem::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

inline void DateiSchreiben(const std::filesystem::path& pfad, const std::string& text)
{
    std::filesystem::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << text;
}
