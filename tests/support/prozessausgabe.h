#pragma once
// The standard output of a shell command, for tests that read written files
// back through outside tools (pdfinfo, pdftotext).

#include <array>
#include <cstdio>
#include <memory>
#include <string>

inline std::string ProzessAusgabe(const std::string& befehl)
{
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> rohr(popen(befehl.c_str(), "r"), pclose);
    if (!rohr) return text;
    std::array<char, 4096> puffer{};
    size_t n = 0;
    while ((n = fread(puffer.data(), 1, puffer.size(), rohr.get())) > 0) text.append(puffer.data(), n);
    return text;
}
