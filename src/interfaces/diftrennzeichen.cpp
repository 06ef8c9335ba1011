#include "interfaces/diftrennzeichen.h"

#include <string>

#include "base/happ.h"

namespace {

constexpr int kDifProfil = 1;  // the program profile
constexpr std::string_view kDifAbschnitt = "DIF";

// A blank stands in quotes: the profile drops blanks around a value.
std::string DifTrennerText(char trenner)
{
    switch (trenner) {
    case '\t': return "\\t";
    case '\\': return "\\\\";
    case ' ': return "\" \"";
    default: return std::string(1, trenner);
    }
}

}  // namespace

SDifTrennzeichen DifTrennzeichenAusText(std::string_view trenner, std::string_view begrenzer)
{
    SDifTrennzeichen paar;
    if (!trenner.empty() && trenner.front() != '\\') {
        paar.trenner = trenner.front();
    } else if (trenner.size() >= 2 && trenner.front() == '\\') {
        if (trenner[1] == 't' || trenner[1] == 'T') paar.trenner = '\t';
        else if (trenner[1] == '\\') paar.trenner = '\\';
    }
    if (!begrenzer.empty()) paar.begrenzer = begrenzer.front();
    return paar;
}

SDifTrennzeichen ReadDifTrennzeichen()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return {};
    return DifTrennzeichenAusText(app->GetSettingString(kDifAbschnitt, "Delimiter", ",", kDifProfil),
                                  app->GetSettingString(kDifAbschnitt, "StrDelimiter", "\"", kDifProfil));
}

void WriteDifTrennzeichen(char trenner, char begrenzer)
{
    CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    app->WriteSettingString(kDifAbschnitt, "Delimiter", DifTrennerText(trenner), kDifProfil);
    app->WriteSettingString(kDifAbschnitt, "StrDelimiter", std::string(1, begrenzer), kDifProfil);
}
