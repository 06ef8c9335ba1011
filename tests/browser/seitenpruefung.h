#pragma once
// Written HTML pages opened in headless Chromium (Debian's package, which
// scripts/install-deps installs): one run shows every page at once, each in
// a frame of a test page whose script reports what the browser made of it;
// beside it one run per screenshot.

#include <filesystem>
#include <string>
#include <vector>

// What the browser showed of one page (or one frame of a frame set).
struct CGeseheneSeite {
    std::filesystem::path datei;
    std::string zeichensatz;                        // the charset the browser decoded it in
    std::string text;                               // the rendered text, UTF-8
    std::vector<std::string> fehlendeBilder;        // images that did not load
    std::vector<std::string> bildTexte;             // the images' alternative texts, UTF-8
    std::vector<std::string> fehlendeStile;         // stylesheets that did not load
    std::vector<std::filesystem::path> ziele;       // local files the page links to (links, frames, scripts)
    std::vector<std::string> fremdeZiele;           // links to elsewhere (https:, mailto: ...)
};

// A screenshot of a page as a PNG file, 1200 x 900.
struct CBildschirmfoto {
    std::filesystem::path seite;
    std::filesystem::path png;
};

struct CBrowserBericht {
    std::vector<CGeseheneSeite> seiten;
    std::string fehler;                                // empty when the browser ran and the report was read
    std::vector<std::filesystem::path> fehlendeFotos;  // screenshots the browser wrote none of
};

// The browser the tests use.
std::filesystem::path ChromiumProgramm();

// Opens the pages (files) together in one browser run, and takes the
// screenshots in runs beside it; the test page goes into `arbeitsOrdner`
// (the browsers' profiles too without a memory file system).
CBrowserBericht SeitenImBrowser(const std::vector<std::filesystem::path>& seiten,
                                const std::vector<CBildschirmfoto>& fotos,
                                const std::filesystem::path& arbeitsOrdner);
