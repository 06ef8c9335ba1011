#include "interfaces/germany/imexxxltools.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "model/detail/untinaktiv.h"
#include "model/element.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr int kXxlZwoelftel = 12;
constexpr double kXxlWertEinheit = 0.00001;

// The class text of a coupling line: one class by its short name, several
// sorted by their bytes without repeats, joined by ",".
std::string XxlKlassenText(const CUnt& unt, const CKoppZeile& zeile)
{
    std::vector<CKla*> klassen;
    zeile.GetKlassen(unt, klassen);
    std::vector<std::string> namen;
    for (const CKla* kla : klassen) {
        if (kla != nullptr) namen.push_back(kla->m_strName);
    }
    std::ranges::sort(namen);
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
    std::string text;
    for (const std::string& name : namen) {
        if (!text.empty()) text += ',';
        text += name;
    }
    return text;
}

// What the lesson writes for one of its coupling lines: weekly periods in
// twelfths, the teacher's value, the subject and the text of the line
// (the lesson's text when the line has none).
struct SXxlZeilenWerte {
    int zwoelftel = 0;
    int wert = 0;
    std::string fach;
    std::string text;
};

SXxlZeilenWerte XxlZeilenWerte(CUnt& unt, int zeile)
{
    CImExSatz satz(kImExUntZeile, 0);
    satz.SetSubPositionen(zeile, 0, -1);
    satz.SetUnterricht(&unt);
    unt.WriteImEx(satz);
    SXxlZeilenWerte werte;
    satz.GetFeldInt(CUntFeld::Wochenstunden, werte.zwoelftel);
    satz.GetFeldInt(CUntFeld::LeWert, werte.wert);
    werte.fach = satz.GetFeld(CUntFeld::Fach);
    werte.text = satz.GetFeld(CUntFeld::ZeilenText);
    if (werte.text.empty()) werte.text = satz.GetFeld(CUntFeld::Text);
    return werte;
}

std::string XxlZeitpunkt(std::time_t zeit, const char* format)
{
    std::tm teile{};
    localtime_r(&zeit, &teile);
    char text[32];
    std::strftime(text, sizeof text, format, &teile);
    return text;
}

}  // namespace

CImExXxlTools::CImExXxlTools(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad)) {}

int CImExXxlTools::WriteRecord(CImExSatz& satz)
{
    m_strZeile.clear();
    const auto felder = [&](const char* code, std::initializer_list<int> nummern) {
        m_strZeile = code;
        for (const int n : nummern) Spalte(satz.GetFeld(n));
    };
    switch (satz.GetSatzArt(0)) {
    case kImExSchule: {
        felder("LI;", {2, 3});
        const std::time_t jetzt = m_Uhr ? m_Uhr() : std::time(nullptr);
        Spalte(XxlZeitpunkt(jetzt, "%Y-%m-%d"));
        Spalte(XxlZeitpunkt(jetzt, "%H:%M:%S"));
        break;
    }
    case kImExKlasse: felder("KL;", {0, 5, 3, 14, 11, 20, 7}); break;
    case kImExLehrer: felder("LE;", {0, 5, 20, 21, 3, 14, 11, 20, 7}); break;
    case kImExFach: felder("FA;", {0, 5, 3, 11, 20, 7}); break;
    default: break;
    }
    return CImExFile::WriteRecord(satz);
}

void CImExXxlTools::SammleUnterricht()
{
    m_Gruppen.clear();
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt& unt = *eintrag;
        if (unt.m_nNummer == 0 || unt.IsGeloescht() || unt.m_aKoppZeilen.empty()) continue;
        for (std::size_t z = 0; z < unt.m_aKoppZeilen.size(); ++z) {
            const CKoppZeile& zeile = unt.m_aKoppZeilen[z];
            CElement* lehrer = zeile.GetElement(unt, 'L');
            if (lehrer == nullptr) continue;
            CImExGruppe& gruppe = m_Gruppen.try_emplace(lehrer->m_strName, lehrer).first->second;
            const CElement* fach = zeile.GetElement(unt, 'F');
            CImExPosten posten(nullptr, static_cast<int>(z), static_cast<int>(zeile.m_aKlaIndex.size()), XxlKlassenText(unt, zeile));
            posten.m_strText2 = fach != nullptr ? fach->m_strName : std::string();
            posten.m_pUnt = &unt;
            gruppe.m_aPosten.push_back(std::move(posten));
            StepProgress();
        }
    }
}

int CImExXxlTools::WriteUnterricht()
{
    SammleUnterricht();
    InitProgress(0, static_cast<int>(m_Gruppen.size()), 1);
    int ergebnis = 0;
    for (auto& [kurzname, gruppe] : m_Gruppen) {
        std::vector<bool> verbraucht(gruppe.m_aPosten.size(), false);
        for (std::size_t i = 0; i < gruppe.m_aPosten.size(); ++i) {
            if (verbraucht[i]) continue;
            const CImExPosten& erster = gruppe.m_aPosten[i];
            const bool inaktiv = IstUntInaktiv(*erster.m_pUnt);
            SXxlZeilenWerte summe = XxlZeilenWerte(*erster.m_pUnt, erster.m_nWert1);
            for (std::size_t j = i + 1; j < gruppe.m_aPosten.size(); ++j) {
                const CImExPosten& posten = gruppe.m_aPosten[j];
                if (verbraucht[j] || posten.m_strText != erster.m_strText || posten.m_strText2 != erster.m_strText2 ||
                    IstUntInaktiv(*posten.m_pUnt) != inaktiv) {
                    continue;
                }
                verbraucht[j] = true;
                // Another line of the same lesson counts once.
                if (posten.m_pUnt == erster.m_pUnt) continue;
                const SXxlZeilenWerte werte = XxlZeilenWerte(*posten.m_pUnt, posten.m_nWert1);
                summe.zwoelftel += werte.zwoelftel;
                summe.wert += werte.wert;
                if (!werte.text.empty()) {
                    if (!summe.text.empty()) summe.text += ',';
                    summe.text += werte.text;
                }
            }
            char wert[32];
            std::snprintf(wert, sizeof wert, "%0.3f", summe.wert * kXxlWertEinheit);
            m_strZeile = "UL;";
            Spalte(kurzname);
            Spalte(inaktiv ? "I" : "");
            Spalte(std::to_string(summe.zwoelftel / kXxlZwoelftel));
            Spalte(wert);
            Spalte(summe.fach);
            Spalte(erster.m_strText);
            Spalte({});
            Spalte(summe.text);
            ergebnis = WriteLine(m_strZeile);
        }
        StepProgress();
    }
    return ergebnis;
}

std::filesystem::path XxlToolsDatei(const std::string& ordner)
{
    std::string ohneTrenner = ordner;
    if (!ohneTrenner.empty() && (ohneTrenner.back() == '\\' || ohneTrenner.back() == '/')) ohneTrenner.pop_back();
    return std::filesystem::path(ohneTrenner) / "xxltoolsu.txt";
}
