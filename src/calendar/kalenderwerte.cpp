#include "calendar/kalenderwerte.h"

#include <algorithm>
#include <cstdio>

#include "base/kalender.h"
#include "base/zeitbereich.h"
#include "calendar/kalenderbereiche.h"
#include "model/gru.h"
#include "base/meldung.h"
#include "model/ferien.h"

namespace {

constexpr int kTextDauer = -1613506;
constexpr int kWochentagMontagErster = 1;  // offset that makes Sunday weekday 7
constexpr int kSonntag = 7;

// A message number of the form -(n*100+line) from a text number n.line
// given as n*100+line.
int Zeile(int textNr) { return textNr < 0 ? textNr : -textNr; }

}  // namespace

std::string SchuljKalZaehlText(int textNr, int anzahl)
{
    return MeldungText(Zeile(textNr)) + ": " + std::to_string(anzahl);
}

std::string SchuljKalDauerText(int qualifierNr, int anzahl)
{
    return MeldungText(kTextDauer) + " (" + MeldungText(Zeile(qualifierNr)) + "): " + std::to_string(anzahl);
}

std::string CWertrechFaktor::FaktorText() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%#5.4f", m_fFaktor);
    return text;
}

std::string CWertrechFaktor::Rechnung() const
{
    char text[64];
    std::snprintf(text, sizeof text, "%d / %d = %#5.4f", m_nUnterricht, m_nSchuljahr, m_fFaktor);
    return text;
}

CWertrechFaktor SchuljKalFaktor(int unterricht, int schuljahr)
{
    CWertrechFaktor faktor;
    faktor.m_nUnterricht = unterricht;
    faktor.m_nSchuljahr = schuljahr;
    if (schuljahr != 0) faktor.m_fFaktor = static_cast<double>(unterricht) / static_cast<double>(schuljahr);
    return faktor;
}

CFerienZahlen SchuljKalFerienZaehlen(const std::vector<const CFerien*>& ferien)
{
    CFerienZahlen zahlen;
    for (const CFerien* f : ferien) {
        if (f->m_nFlagF != 0) {
            ++zahlen.m_nFeiertage;
        } else {
            ++zahlen.m_nFerien;
            zahlen.m_nFerientage += f->m_Bis.GetTag() - f->m_Von.GetTag() + 1;
        }
    }
    return zahlen;
}

CSchwerpunktZahlen SchuljKalSchwerpunktZaehlen(const std::vector<int>& fokusTage, const CDatum& von,
                                               const CDatum& bis, const std::vector<const CFerien*>& ferien,
                                               int index)
{
    const int erster = von.GetTag();
    const int letzter = bis.GetTag();
    const int anzahl = std::max(0, letzter - erster + 1);
    // Free days, one per day of [von, bis].
    std::vector<bool> frei(static_cast<std::size_t>(anzahl), false);
    for (const CFerien* f : ferien) {
        if (f->IsGeloescht()) continue;
        const int a = std::max(f->m_Von.GetTag(), erster);
        const int b = std::min(f->m_Bis.GetTag(), letzter);
        for (int tag = a; tag <= b; ++tag) frei[static_cast<std::size_t>(tag - erster)] = true;
    }
    for (int tag = erster; tag <= letzter; ++tag)
        if (WochentagVon(tag, kWochentagMontagErster) == kSonntag) frei[static_cast<std::size_t>(tag - erster)] = true;

    CSchwerpunktZahlen zahlen;
    const int mitIndex = std::min(anzahl, static_cast<int>(fokusTage.size()));
    for (int i = 0; i < mitIndex; ++i) {
        if (fokusTage[static_cast<std::size_t>(i)] != index) continue;
        const int tag = erster + i;
        const int wochentag = CDatum::FromTag(tag).GetWochentag();
        const int anfang = std::max(tag - wochentag + 1, erster);
        const int ende = std::min(tag - wochentag + 7, letzter);
        bool ganzFrei = true;
        for (int t = anfang; t <= ende && ganzFrei; ++t) ganzFrei = frei[static_cast<std::size_t>(t - erster)];
        if (!ganzFrei) ++zahlen.m_nTage;
    }
    zahlen.m_nWochen = zahlen.m_nTage / 7;
    return zahlen;
}

namespace {

constexpr int kTextAnzahlTage = 6110602;
constexpr int kTextAnzahlWochen = 6110204;
constexpr int kTextAnzahlFerien = 6110201;
constexpr int kTextAnzahlFerientage = 6110202;
constexpr int kTextAnzahlFeiertage = 6110203;
constexpr int kTextAnzahlUnterbrechungen = 6110104;
constexpr int kTextBefristung = 6134802;
constexpr int kTextUntGru = 1106204;
constexpr int kTextPeriodeDauer = 601801;

}  // namespace

CSchuljKalWerteAllgTexte SchuljKalWerteAllg(const CZeitbereich& schuljahr, const CZeitbereich* unterricht,
                                            const CGru* gru, const CSchuljKalenderBereiche* kalender,
                                            const std::vector<const CFerien*>& ferien, const CPeriodenSpanne* periode)
{
    CSchuljKalWerteAllgTexte texte;
    texte.m_sTageSchuljahr = SchuljKalZaehlText(kTextAnzahlTage, schuljahr.m_nTage);
    texte.m_sTageMitUnterricht = SchuljKalZaehlText(kTextAnzahlTage, schuljahr.m_nSchultage);
    texte.m_sUntWochenSchuljahr = SchuljKalZaehlText(kTextAnzahlWochen, schuljahr.m_nSchulwochen);
    texte.m_sWochenSchuljahr = SchuljKalZaehlText(kTextAnzahlWochen, schuljahr.m_nWochen);

    const bool gruppe = gru != nullptr && kalender != nullptr;
    if (unterricht == nullptr && !gruppe) {
        const CFerienZahlen zahlen = SchuljKalFerienZaehlen(ferien);
        texte.m_sUnterbrechungen = SchuljKalZaehlText(kTextAnzahlFerien, zahlen.m_nFerien);
        texte.m_sDauer = SchuljKalZaehlText(kTextAnzahlFerientage, zahlen.m_nFerientage);
        texte.m_sFeiertage = SchuljKalZaehlText(kTextAnzahlFeiertage, zahlen.m_nFeiertage);
        return texte;
    }
    if (gruppe) {
        texte.m_sUnterbrechungen = SchuljKalZaehlText(kTextAnzahlUnterbrechungen, kalender->AnzahlBereiche());
        CGru kopie(*gru);
        kopie.m_Von = kalender->m_Von;
        kopie.m_Bis = kalender->m_Bis;
        kopie.m_aUnterbrechungen.clear();
        for (const CKalBereich& b : kalender->Bereiche())
            kopie.m_aUnterbrechungen.push_back(CTeilbereich{b.m_Von, b.m_Bis});
        CZeitbereich bereich;
        kopie.SetZeitbereich(bereich);
        texte.m_sDauer = SchuljKalDauerText(kTextUntGru, bereich.m_nSchulwochen);
    } else if (unterricht->m_nSchulwochen != schuljahr.m_nSchulwochen) {
        texte.m_sDauer = SchuljKalDauerText(kTextBefristung, unterricht->m_nSchulwochen);
    }
    if (periode != nullptr) {
        CZeitbereich bereich;
        bereich.m_Von = periode->m_Von;
        bereich.m_Bis = periode->m_Bis;
        bereich.Recount();
        texte.m_sWochenPeriode = SchuljKalDauerText(kTextPeriodeDauer, bereich.m_nWochen);
    }
    return texte;
}

CSchuljKalWertrechTexte SchuljKalWertrech(const CZeitbereich& schuljahr, const CZeitbereich& unterricht,
                                          bool nurSchultage)
{
    const int tageSj = nurSchultage ? schuljahr.m_nSchultage : schuljahr.m_nTage;
    const int tageUnt = nurSchultage ? unterricht.m_nSchultage : unterricht.m_nTage;
    const int w = nurSchultage ? schuljahr.m_nSchulwochen : schuljahr.m_nWochen;
    const int u = nurSchultage ? unterricht.m_nSchulwochen : unterricht.m_nWochen;
    const CWertrechFaktor faktor = SchuljKalFaktor(u, w);
    CSchuljKalWertrechTexte texte;
    texte.m_sTageSchuljahr = SchuljKalZaehlText(kTextAnzahlTage, tageSj);
    texte.m_sTageUnterricht = SchuljKalZaehlText(kTextAnzahlTage, tageUnt);
    texte.m_sWochenSchuljahr = SchuljKalZaehlText(kTextAnzahlWochen, w);
    texte.m_sWochenUnterricht = SchuljKalZaehlText(kTextAnzahlWochen, u);
    texte.m_sFaktor = faktor.FaktorText();
    texte.m_sRechnung = faktor.Rechnung();
    return texte;
}
