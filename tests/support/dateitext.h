#pragma once
// A file's whole content as text (empty when it cannot be read), its CR LF
// lines, and a file written with its folders made.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The lines of a text whose lines end with CR LF, without their ends.
inline std::vector<std::string> CrLfZeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find("\r\n", anfang);
        zeilen.push_back(text.substr(anfang, ende - anfang));
        if (ende == std::string::npos) break;
        anfang = ende + 2;
    }
    return zeilen;
}
