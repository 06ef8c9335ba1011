#include "settings/schuldaten_werte.h"

#include "base/texttabelle.h"
#include "base/werttext.h"
#include "base/zahltext.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/untliste.h"
#include "values/wertsumme.h"

namespace {

// A teacher's target in value units (weekly target in thousandths of an
// hour), in tenths of an hour in the Danish value mode; none when the
// teacher has no weekly target.
int SwSoll(const CLe& le, bool daenisch)
{
    if ((le.m_nLeFlagsB & CLe::kWochenSollLeer) != 0) return 0;
    const int soll = le.m_nWochenSoll * 100;
    if (!daenisch) return soll;
    // Gap: no rule gives the model's Danish factor, so the weekly target stands for it (factor 1).
    return le.m_nJahresSoll != 0 ? le.m_nJahresSoll / 10 : soll / 10000;
}

}  // namespace

std::array<std::string, 5> SchulUeberblickTexte()
{
    struct SListe {
        char art;
        int text;
    };
    constexpr std::array<SListe, 4> kListen{{{'F', 6033}, {'K', 6030}, {'L', 6031}, {'R', 6032}}};
    std::array<std::string, 5> texte;
    const CDaten& daten = TheDaten();
    for (std::size_t i = 0; i < kListen.size(); ++i) {
        const CElListe* liste = daten.GetListe(kListen[i].art);
        const int anzahl = liste != nullptr ? liste->CountAktive(0) : 0;
        texte[i] = std::to_string(anzahl) + " " + LinguaText(kListen[i].text, 1);
    }
    texte[4] = std::to_string(TheUntListe().GetCount()) + " " + LinguaText(6034, 1);
    return texte;
}

SSchulWerte SchulWerteRechnen()
{
    SSchulWerte summe;
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return summe;
    const bool daenisch = TheDaten().m_bDaenischeWerte;
    for (const auto& element : lehrer->Elemente()) {
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le == nullptr || le->IsGeloescht()) continue;
        CWertSumme werte;
        werte.Rechnen(le);
        // Gap: no rule describes the Danish value, so the Danish mode counts the value in tenths.
        const int wert = daenisch ? werte.m_nWert / 10000 : werte.m_nWert;
        summe.wert += wert;
        summe.ignoriert += daenisch ? werte.m_nIgnoriert / 10000 : werte.m_nIgnoriert;
        if (!le->m_strName.empty() && le->m_strName.front() == '?') summe.offen += wert;
        const int soll = SwSoll(*le, daenisch);
        summe.soll += soll;
        if (soll > wert) summe.sollMinusIst += soll - wert;
    }
    return summe;
}

std::array<std::string, 5> SchulWerteTexte()
{
    const SSchulWerte werte = SchulWerteRechnen();
    const bool daenisch = TheDaten().m_bDaenischeWerte;
    auto text = [daenisch](int wert, int nr) {
        return (daenisch ? TenthsTextFixed(wert) : FormatWert(wert, 3)) + " " + LinguaText(nr, 1);
    };
    return {text(werte.wert, 26001), text(werte.ignoriert, 26007), text(werte.offen, 26002), text(werte.soll, 26003),
            text(werte.sollMinusIst, 26004)};
}
