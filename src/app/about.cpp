#include "app/about.h"

#include "base/happ.h"
#include "base/texttabelle.h"

namespace {

// The language table holds no reseller text when line 1 begins so.
constexpr std::string_view kOhneHaendler = "Text je Sprache:";

}  // namespace

CAboutInhalt AboutInhalt(const CHApp& app, bool supportAnsicht, const std::string& kunde)
{
    CAboutInhalt inhalt;
    inhalt.titelZeile = std::string(CHApp::ProgramTitle()) + " " + LinguaText(8002, 1);
    inhalt.datum = CHApp::BuildDate();
    inhalt.link = LinguaText(1670, 1);
    const std::string zeile1 = LinguaText(1653, 1);
    if (!zeile1.starts_with(kOhneHaendler) && GetTextSprache() != "FR") {
        inhalt.haendler1 = zeile1;
        inhalt.haendler2 = LinguaText(1653, 2);
    }
    if (supportAnsicht) {
        inhalt.hinweis = kunde + " Customer Version";
        inhalt.haendler1 = app.ProfilDatei().string();
        inhalt.profilLink = app.ProfilDatei();
        inhalt.haendler2 = app.Plattform().arbeitsOrdner.string();
        inhalt.supportZeile = app.DatenOrdner().string();
    }
    return inhalt;
}

std::string WebAdresse() { return "http://" + LinguaText(1670, 1); }
