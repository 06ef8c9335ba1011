#include "interfaces/other/imexeduc.h"

#include <array>
#include <initializer_list>

#include "base/happ.h"
#include "base/meldung.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"

namespace {

constexpr int kEducProfil = 1;
constexpr std::string_view kEducSektion = "Educ";

// One tag: the record kind and, from column 3 on, the field of each column
// (-1 for a column taken otherwise or not at all).
struct SEducTag {
    std::string_view tag;
    int art;
    std::array<int, 9> felder;  // columns 3 to 11
};

constexpr int kEducLeer = -1;
// The columns a conversion or two fields take.
constexpr int kEducGeschlecht = -2;
constexpr int kEducDatum = -3;
constexpr int kEducAliasSpalte = -4;

// The column of a lesson line's weekly periods.
constexpr int kEducStundenSpalte = 8;
constexpr std::array kEducTags{
    SEducTag{"EXFA", kImExFach, {5, 20, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer}},
    SEducTag{"EXAB", kImExAbteilung, {5, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer}},
    SEducTag{"EXKL", kImExKlasse, {5, 22, 23, 20, 7, 14, kEducLeer, kEducLeer, kEducLeer}},
    SEducTag{"EXRA", kImExRaum, {5, 20, 7, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer}},
    SEducTag{"EXLE", kImExLehrer, {5, 20, 21, kEducGeschlecht, 25, 24, kEducDatum, 7, kEducLeer}},
    SEducTag{"EXLF", kImExLehrbefaehigung, {20, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer, kEducLeer}},
    SEducTag{"EXUN", kImExUntZeile, {kEducAliasSpalte, 8, 10, 9, 21, 5, 26, 27, 23}},
};

}  // namespace

std::string EducDatumText(std::string_view text)
{
    if (text.size() < 10) return {};
    std::string datum(text.substr(text.size() - 4));
    datum += text.substr(3, 2);
    datum += text.substr(0, 2);
    return datum;
}

int CImExEduc::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(true) < 0) return -1;
    const std::string tag = GetField(1);
    for (const SEducTag& eintrag : kEducTags) {
        if (tag != eintrag.tag) continue;
        satz.SetSatzArt(eintrag.art);
        const std::string schluessel = GetField(2);
        // One line per element, named by its key; a teacher's
        // qualifications and the lessons may take several lines.
        const bool element = eintrag.art != kImExLehrbefaehigung && eintrag.art != kImExUntZeile;
        if (element && ElementSchluesselPruefen(eintrag.art, 2, schluessel) < 0) return -1;
        if (eintrag.art == kImExUntZeile && ZahlPruefen(kEducStundenSpalte, GetField(kEducStundenSpalte)) < 0) return -1;
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        satz.SetFeld(0, schluessel);
        for (std::size_t i = 0; i < eintrag.felder.size(); ++i) {
            const int feld = eintrag.felder[i];
            const std::string text = GetField(static_cast<int>(i) + 3);
            switch (feld) {
            case kEducLeer: break;
            case kEducGeschlecht: satz.SetFeld(26, text == "M" ? "2" : "1"); break;
            case kEducDatum: satz.SetFeld(28, EducDatumText(text)); break;
            case kEducAliasSpalte:
                satz.SetFeld(1, text);
                satz.SetFeld(3, text);
                break;
            default: satz.SetFeld(feld, text); break;
            }
        }
        return 0;
    }
    satz.Reset();
    return 0;
}

namespace educ {
std::string ImportOrdner()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kEducSektion, "Importpath", {}, kEducProfil) : std::string();
}

std::string DateiImOrdner(const std::string& ordner)
{
    std::string datei = ordner;
    if (!datei.empty() && datei.back() != '\\') datei += '\\';
    return datei + "educho.txt";
}
}  // namespace educ

int EducImport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kEducSektion, "Importpath", ordner, kEducProfil);
    const std::string datei = educ::DateiImOrdner(ordner);
    CImExEduc worker(CImExBase::kImport, InterfaceDatei(datei));
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, 100, 1);
    // A file that cannot be read says so (the run only returns); refused
    // lines are named in the message list.
    if (worker.Run(0, 1, 0) < 0 && worker.GetAblehnungen() == 0 && !worker.GetFehlerText().empty()) {
        ShowMeldung(0, worker.GetFehlerText(), 0, datei);
    }
    return 0;
}
