#pragma once
// What the About box and the splash show. The About box carries the title
// line, the build date, two reseller lines of the language table and the
// web link; its support view (Ctrl or Shift held when it opens) shows the
// profile file, the working folder and the data folder instead. Both boxes
// open the web address of text 1670.1 with the system's web browser.

#include <filesystem>
#include <optional>
#include <string>

class CHApp;

// The window title of the About box.
inline constexpr const char* kEditionsTitel = "kv-Horix MultiUser";

struct CAboutInhalt {
    std::string titelZeile;    // "kv-Horix 2007 Stundenplan"
    std::string hinweis;       // the notice line; the customer line in the support view
    std::string datum;         // the build date
    std::string haendler1;     // the first reseller line; the profile path in the support view
    std::string haendler2;     // the second one; the working folder in the support view
    std::string link;          // the web address as shown (text 1670.1)
    // The data folder, shown only in the support view.
    std::optional<std::string> supportZeile;
    // In the support view the first reseller line opens the profile file.
    std::optional<std::filesystem::path> profilLink;
};

// The texts of the box; `kunde` is the customer name of the data file.
CAboutInhalt AboutInhalt(const CHApp& app, bool supportAnsicht, const std::string& kunde);

// "http://" and text 1670.1.
std::string WebAdresse();
