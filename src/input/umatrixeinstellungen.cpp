#include "input/umatrixeinstellungen.h"

#include <array>
#include <string>

#include "input/fenster_untmatrix.h"
#include "grid/ansichtseinstellungen.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "model/levorschlagoptionen.h"
#include "model/umatrixoptionen.h"

namespace {

constexpr std::array<std::string_view, kUMatrixOptionenAnzahl> kUMatrixSchluessel{
    "SEL_ZEILE",   "SEL_SPALTE", "SEL_ZELLE",    "ART_ZEILEN",     "ART_SPALTEN",   "ART_ZELLE",  "FACH_GRUPPE",
    "UNT_FORM",    "ABTEILUNG",  "AKT_WOCHE",    "SUM_ROWS",       "SUM_COLS",      "WERTE_ZEIGEN", "KOPPL_IN_SUMME",
    "TAG_DER_WOCHE", "UNR_ZEIGEN", "NUR_LEHRBEF", "JAHRESWERTE",  "ADD_WHEN_EDIT", "FILTER_EMPTY",
};
constexpr int kUMatrixErsteArt = 3;  // ART_ZEILEN; the three kinds are strings

// The int holder of option i; null for the kinds and the two proposal options.
int* UMatrixOptionWert(int i)
{
    CFensterUntMatrix& f = TheUntMatrixFenster();
    CUMatrixOptionen& o = TheUMatrixOptionen();
    switch (i) {
        case 0: return &f.m_bZeilenFilter;
        case 1: return &f.m_bSpaltenFilter;
        case 2: return &f.m_bZellFilter;
        case 6: return &o.m_bFachgruppen;
        case 7: return &o.m_bKlaStundentafel;
        case 8: return &o.m_bKlaAbteilung;
        case 9: return &o.m_bWoche;
        case 10: return &o.m_nZeilenSumme;
        case 11: return &o.m_nSpaltenSumme;
        case 12: return &o.m_bWerte;
        case 13: return &o.m_bKopplungen;
        case 14: return &o.m_nWoche;
        case 15: return &o.m_bUnr;
        case 18: return &o.m_bNeuerUnt;
        case 19: return &o.m_bLeereAusblenden;
        default: return nullptr;
    }
}

char& UMatrixArt(int i)
{
    CUMatrixOptionen& o = TheUMatrixOptionen();
    return i == kUMatrixErsteArt ? o.m_cZeilenArt : (i == kUMatrixErsteArt + 1 ? o.m_cSpaltenArt : o.m_cZellArt);
}

}  // namespace

std::string_view UMatrixOptionSchluessel(int i) { return kUMatrixSchluessel.at(static_cast<std::size_t>(i)); }

void UMatrixOptionenSpeichern(CGridEinstellungen& s, const CRect* fenster)
{
    CFensterUntMatrix& f = TheUntMatrixFenster();
    const CLeVorschlagOptionen& lv = TheLeVorschlagOptionen();
    s.m_nAnzahlSpalten = f.m_nDruckSpalten;
    s.m_nSpaltenBreite = f.m_nDruckSpaltenBreite;
    s.m_bExtendedCell = f.m_bMehrzeilig;
    for (int i = 0; i < kUMatrixOptionenAnzahl; ++i) {
        const std::string schluessel = s.Schluessel(kUMatrixSchluessel[static_cast<std::size_t>(i)]);
        if (i >= kUMatrixErsteArt && i < kUMatrixErsteArt + 3) {
            AnsichtSchreiben(s.m_strAbschnitt, schluessel, std::string(1, UMatrixArt(i)));
        } else if (i == 16 || i == 17) {
            AnsichtSchreibenZahl(s.m_strAbschnitt, schluessel, (i == 16 ? lv.bNurLehrbef : lv.bJahreswerte) ? 1 : 0);
        } else {
            AnsichtSchreibenZahl(s.m_strAbschnitt, schluessel, *UMatrixOptionWert(i));
        }
    }
    s.m_bSchraegDruck = f.m_bSchraegDruck;
    s.m_nAnzSpaltenWh = f.m_nSpaltenWh;
    s.m_bRestrictToPage = f.m_bAufSeite;
    s.m_nHoehe1 = f.m_aPane[0];
    s.m_nHoehe2 = f.m_aPane[1];
    s.m_nHoehe3 = f.m_aPane[2];
    if (fenster != nullptr) s.m_Fenster = *fenster;
    s.m_strGridFont = f.m_Schrift1.ToString();
    s.m_strDruckFont = f.m_Schrift2.ToString();
    s.m_strDrucker = f.m_Layout.RecordText();
}

void UMatrixOptionenLaden(const CGridEinstellungen& s)
{
    CFensterUntMatrix& f = TheUntMatrixFenster();
    CUMatrixOptionen& o = TheUMatrixOptionen();
    CLeVorschlagOptionen& lv = TheLeVorschlagOptionen();
    f.m_nDruckSpalten = s.m_nAnzahlSpalten;
    f.m_nDruckSpaltenBreite = s.m_nSpaltenBreite;
    f.m_bMehrzeilig = s.m_bExtendedCell;
    const CUMatrixOptionen vorgabe;
    for (int i = 0; i < kUMatrixOptionenAnzahl; ++i) {
        const std::string schluessel = s.Schluessel(kUMatrixSchluessel[static_cast<std::size_t>(i)]);
        if (i >= kUMatrixErsteArt && i < kUMatrixErsteArt + 3) {
            const char standard = i == kUMatrixErsteArt ? vorgabe.m_cZeilenArt
                                                        : (i == kUMatrixErsteArt + 1 ? vorgabe.m_cSpaltenArt : vorgabe.m_cZellArt);
            const std::string text = AnsichtText(s.m_strAbschnitt, schluessel, std::string(1, standard));
            UMatrixArt(i) = text.empty() ? standard : text.front();
        } else if (i == 16 || i == 17) {
            const bool an = AnsichtZahl(s.m_strAbschnitt, schluessel, 0) != 0;
            (i == 16 ? lv.bNurLehrbef : lv.bJahreswerte) = an;
        } else {
            *UMatrixOptionWert(i) = AnsichtZahl(s.m_strAbschnitt, schluessel, 0);
        }
    }
    o.KindsPruefen();
    o.m_nKopfSpalten = static_cast<std::int16_t>(o.m_nZeilenSumme >= 1 ? 2 : 1);
    o.m_nKopfZeilen = static_cast<std::int16_t>(o.m_nSpaltenSumme >= 1 ? 2 : 1);
    f.m_bSchraegDruck = s.m_bSchraegDruck;
    f.m_nSpaltenWh = s.m_nAnzSpaltenWh;
    f.m_bAufSeite = s.m_bRestrictToPage;
}

void UMatrixOptionenLoeschen(const CGridEinstellungen& s)
{
    for (const std::string_view schluessel : kUMatrixSchluessel) AnsichtEntfernen(s.m_strAbschnitt, s.Schluessel(schluessel));
}
