// The values of a lesson summed for one element: over the lines that hold
// it, through the teachers of a class's lines and of a subject's lines.

#include <cmath>

#include "base/wertcodes.h"
#include "model/detail/wertrechnung.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/wertsummebasis.h"

using namespace wertrechnung;

int CUnt::WertFuerElement(CUnt* unt, const CElement* element, CWertSummeBasis* summe, int flags)
{
    if (unt == nullptr) return 0;
    if (element == nullptr && (Einstellungen().m_nFlags2 & WertEinstellungen::kTeilSchultage) == 0) return 0;
    if (Erstes(unt->m_szWert) == '=') SetWertFix(true);
    if (element == nullptr) return KoppZeileWert(unt, nullptr, 0, flags);

    int ergebnis = 0;
    int woche = 0;
    for (int i = 0; i < static_cast<int>(unt->m_aKoppZeilen.size()); ++i) {
        if (!unt->m_aKoppZeilen[static_cast<std::size_t>(i)].HatElement(*unt, element)) continue;
        ergebnis += KoppZeileWert(unt, element, i, flags);
        woche += KoppZeileWert(unt, element, i, kWertWoche);
    }
    if (summe == nullptr) return ergebnis;

    int jahr = 0;
    if (unt->m_nFeld15Nr != 0) {
        const double stunden = unt->GetStunden10() / 10.0;
        const double jeStunde = stunden != 0 ? woche / stunden : kEins;
        jahr = static_cast<int>(std::trunc(jeStunde * unt->m_nFeld15Wert));
        summe->m_nJahresWert += jahr;
    } else if (Jahreswerte()) {
        summe->m_nJahresWert += ergebnis / 10000;
        jahr = ergebnis;
    } else {
        jahr = summe->AddJahresWert(woche, element->m_strName, unt->m_pZeitbereich);
    }
    const bool wochenwert = (flags & kWertWoche) != 0;
    const int d = summe->AddWert(wochenwert ? woche : ergebnis, element->m_strName,
                                 wochenwert ? unt->m_pZeitbereich : nullptr);
    if ((unt->m_nZustand2 & kZ2Inaktiv) != 0) summe->m_nJahresStunden += Jahreswerte() ? (jahr + 5000) / 10000 : d;
    return Jahreswerte() ? jahr : d;
}

int CUnt::WertZeilenSumme(CUnt* unt, const CElement* element)
{
    if (unt == nullptr || element == nullptr) return 0;
    int summe = 0;
    for (int i = 0; i < static_cast<int>(unt->m_aKoppZeilen.size()); ++i) {
        if (unt->m_aKoppZeilen[static_cast<std::size_t>(i)].HatElement(*unt, element)) {
            summe += KoppZeileWert(unt, element, i, kWertJeStunde);
        }
    }
    return summe;
}

int CUnt::KlassenWerte(CUnt* unt, CElement* kla, CWertSummeBasis* summe)
{
    SetWertFix(false);
    if (unt == nullptr || kla == nullptr) return 0;
    const int position = unt->FindElementPos(kla, 'K', 0);
    if (position == 0) return 0;
    int ergebnis = 0;
    for (int i = 0; i < static_cast<int>(unt->m_aKoppZeilen.size()); ++i) {
        const CKoppZeile& zeile = unt->m_aKoppZeilen[static_cast<std::size_t>(i)];
        if (!zeile.HatKlasse(position)) continue;
        CLe* le = unt->GetLe(zeile.m_nLeIndex);
        if (le == nullptr) {
            ergebnis += KoppZeileWert(unt, nullptr, i, kWertJeKlasse);
        } else if (summe != nullptr) {
            const int wert = WertFuerElement(unt, le, nullptr, kWertJeKlasse);
            ergebnis += wert;
            summe->AddWert(wert, kla->m_strName, unt->m_pZeitbereich);
        } else {
            ergebnis += KoppZeileWert(unt, le, i, kWertJeKlasse);
        }
    }
    return ergebnis;
}

int CUnt::LehrerWerteFuerFach(CUnt* unt, const CElement* fa, CWertSummeBasis* summe)
{
    SetWertFix(false);
    if (unt == nullptr || fa == nullptr) return 0;
    int ergebnis = 0;
    for (int position = 1; position <= static_cast<int>(unt->m_apFa.size()); ++position) {
        if (unt->GetFa(position) != fa) continue;
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            CLe* le = unt->GetLe(zeile.m_nLeIndex);
            if (zeile.m_nFaIndex == position && le != nullptr) ergebnis += WertFuerElement(unt, le, summe, 0);
        }
    }
    return ergebnis;
}
