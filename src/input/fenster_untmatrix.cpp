// The lesson matrix window's descriptor and its options record.

#include "input/fenster_untmatrix.h"

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/kennbuchstaben.h"
#include "document/fensterliste.h"
#include "model/fensterspalten.h"
#include "document/fenstertypen.h"
#include "model/levorschlagoptionen.h"
#include "model/umatrixoptionen.h"

namespace {

constexpr int kOptionenSchreibSpalte = 24;
constexpr int kOptionenLeseSpalte = 22;

}  // namespace

CFensterUntMatrix::CFensterUntMatrix() : CDruckFenster("UM", 'U', CSchrift())
{
    m_nX = 10;
    m_nY = 10;
    m_nBreite = 900;
    m_nHoehe = 550;
    m_aPane = {150, 250, 100, 0};
    GrundstellungMerken();
}

void CFensterUntMatrix::OptionenGrundstellung()
{
    m_nDruckSpalten = 0;
    m_nDruckSpaltenBreite = 0;
    m_bMehrzeilig = 0;
    m_bSpaltenFilter = 0;
    m_bZeilenFilter = 0;
    m_bZellFilter = 0;
    m_bSchraegDruck = 0;
    m_nSpaltenWh = 0;
    m_bAufSeite = 0;
}

void CFensterUntMatrix::Grundstellung()
{
    CDruckFenster::Grundstellung();
    OptionenGrundstellung();
    TheUMatrixOptionen().Reset();
    TheLeVorschlagOptionen() = CLeVorschlagOptionen();
}

bool CFensterUntMatrix::IstGrundstellung() const
{
    const CUMatrixOptionen& o = TheUMatrixOptionen();
    const CUMatrixOptionen vorgabe;
    const CLeVorschlagOptionen& lv = TheLeVorschlagOptionen();
    return CDruckFenster::IstGrundstellung() && m_nDruckSpalten == 0 && m_nDruckSpaltenBreite == 0 &&
           m_bMehrzeilig == 0 && m_bSpaltenFilter == 0 && m_bZeilenFilter == 0 && m_bZellFilter == 0 &&
           m_bSchraegDruck == 0 && m_nSpaltenWh == 0 && m_bAufSeite == 0 && o.m_cZeilenArt == vorgabe.m_cZeilenArt &&
           o.m_cSpaltenArt == vorgabe.m_cSpaltenArt && o.m_cZellArt == vorgabe.m_cZellArt && o.m_bFachgruppen == 0 &&
           o.m_bKlaStundentafel == 0 && o.m_bKlaAbteilung == 0 && o.m_bWoche == 0 && o.m_nZeilenSumme == 0 &&
           o.m_nSpaltenSumme == 0 && o.m_bWerte == 0 && o.m_bKopplungen == 0 && o.m_nWoche == 0 && o.m_bUnr == 0 &&
           !lv.bNurLehrbef && !lv.bJahreswerte && o.m_bNeuerUnt == 0 && o.m_bLeereAusblenden == 0;
}

void CFensterUntMatrix::ReadZusatzSatz(std::string_view line) { ReadOptionen(line); }

void CFensterUntMatrix::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    CStatischesFenster::WriteRecords(zeilen);
    WriteOptionen('1', zeilen);
    m_Schrift1.WriteRecord(zeilen);
    m_Schrift2.WriteRecord(zeilen);
    m_Layout.WriteRecord(zeilen);
}

void CFensterUntMatrix::WriteOptionen(char variante, CAsciZeilen& zeilen) const
{
    const CUMatrixOptionen& o = TheUMatrixOptionen();
    const CLeVorschlagOptionen& lv = TheLeVorschlagOptionen();
    const int index = zeilen.AddLine(std::string("0DU") + variante, kOptionenBreite);
    int spalte = zeilen.PutFeld(index, kOptionenSchreibSpalte, kPutLeer);
    auto zahl16 = [&](int n) { spalte = zeilen.PutFeld(index, spalte, kPutZahl, {}, static_cast<std::int16_t>(n)); };
    auto zahl32 = [&](int n) { spalte = zeilen.PutFeld(index, spalte, kPutZahl, {}, n); };
    auto art = [&](char c) { spalte = zeilen.PutFeld(index, spalte, kPutText, std::string(1, c)); };
    zahl16(m_nDruckSpalten);
    zahl16(m_nDruckSpaltenBreite);
    zahl16(m_bMehrzeilig);
    zahl16(m_bZeilenFilter);
    zahl16(m_bSpaltenFilter);
    zahl16(m_bZellFilter);
    art(o.m_cZeilenArt);
    art(o.m_cSpaltenArt);
    art(o.m_cZellArt);
    zahl16(o.m_bFachgruppen);
    zahl16(o.m_bKlaStundentafel);
    zahl16(o.m_bKlaAbteilung);
    zahl16(o.m_bWoche);
    zahl32(o.m_nZeilenSumme);
    zahl32(o.m_nSpaltenSumme);
    zahl16(o.m_bWerte);
    zahl16(o.m_bKopplungen);
    zahl32(o.m_nWoche);
    zahl16(o.m_bUnr);
    zahl16(lv.bNurLehrbef ? 1 : 0);
    zahl16(lv.bJahreswerte ? 1 : 0);
    zahl16(o.m_bNeuerUnt);
    zahl16(o.m_bLeereAusblenden);
    zahl16(m_bSchraegDruck);
    zahl16(m_nSpaltenWh);
    zahl16(m_bAufSeite);
}

void CFensterUntMatrix::ReadOptionen(std::string_view line)
{
    // A 0 is written as an empty field: every option starts from its
    // default so that an empty field means 0 again, whatever the file read
    // before held.
    OptionenGrundstellung();
    CUMatrixOptionen& o = TheUMatrixOptionen();
    o.Reset();
    CLeVorschlagOptionen& lv = TheLeVorschlagOptionen();
    lv = CLeVorschlagOptionen();
    if (line.size() <= static_cast<std::size_t>(kOptionenLeseSpalte)) return;
    const std::string_view felder = line.substr(kOptionenLeseSpalte);
    for (int n = 1; n <= kOptionenFelder; ++n) {
        const std::string feld = GetFeld(felder, n);
        if (feld.empty()) continue;
        const int zahl = TextToInt(feld);
        const auto zahl16 = static_cast<std::int16_t>(zahl);
        switch (n) {
            case 1: m_nDruckSpalten = zahl16; break;
            case 2: m_nDruckSpaltenBreite = zahl16; break;
            case 3: m_bMehrzeilig = zahl16; break;
            case 4: m_bZeilenFilter = zahl16; break;
            case 5: m_bSpaltenFilter = zahl16; break;
            case 6: m_bZellFilter = zahl16; break;
            case 7: o.m_cZeilenArt = feld.front(); break;
            case 8: o.m_cSpaltenArt = feld.front(); break;
            case 9: o.m_cZellArt = feld.front(); break;
            case 10: o.m_bFachgruppen = zahl16; break;
            case 11: o.m_bKlaStundentafel = zahl16; break;
            case 12: o.m_bKlaAbteilung = zahl16; break;
            case 13: o.m_bWoche = zahl16; break;
            case 14:
                o.m_nZeilenSumme = zahl;
                if (zahl > 0) o.m_nKopfSpalten = 2;
                break;
            case 15:
                o.m_nSpaltenSumme = zahl;
                if (zahl > 0) o.m_nKopfZeilen = 2;
                break;
            case 16: o.m_bWerte = zahl16; break;
            case 17: o.m_bKopplungen = zahl16; break;
            case 18: o.m_nWoche = zahl; break;
            case 19: o.m_bUnr = zahl16; break;
            case 20: lv.bNurLehrbef = zahl16 != 0; break;
            case 21: lv.bJahreswerte = zahl16 != 0; break;
            case 22: o.m_bNeuerUnt = zahl16; break;
            case 23: o.m_bLeereAusblenden = zahl16; break;
            case 24: m_bSchraegDruck = zahl16; break;
            case 25: m_nSpaltenWh = zahl16; break;
            case 26: m_bAufSeite = zahl16; break;
            default: break;
        }
    }
    o.KindsPruefen();
}

CFensterUntMatrix* GetUntMatrixFenster() { return FindEigenesFenster<CFensterUntMatrix>("UM"); }

CFensterUntMatrix& TheUntMatrixFenster() { return dynamic_cast<CFensterUntMatrix&>(*FindStatischesFenster(FensterTyp("UM"))); }

void CFensterUntMatrix::SpaltenTauschen(IFensterSpalten& spalten)
{
    CUMatrixOptionen& o = TheUMatrixOptionen();
    CLeVorschlagOptionen& lv = TheLeVorschlagOptionen();
    const bool lesen = spalten.Lesen();
    std::string arten = lesen ? std::string() : CharText(o.m_cZeilenArt) + CharText(o.m_cSpaltenArt) + CharText(o.m_cZellArt);
    // A text of two characters or less leaves the three letters alone.
    if (spalten.Text(arten) && lesen && arten.size() > 2) {
        o.m_cZeilenArt = arten[0];
        o.m_cSpaltenArt = arten[1];
        o.m_cZellArt = arten[2];
        o.KindsPruefen();
    }
    fensterspalte::Schrift(spalten, m_Schrift1);
    fensterspalte::Schrift(spalten, m_Schrift2);
    fensterspalte::Layout(spalten, m_Layout);

    for (int* schalter : {&m_bMehrzeilig, &m_bZeilenFilter, &m_bSpaltenFilter, &m_bZellFilter, &o.m_bFachgruppen,
                          &o.m_bKlaStundentafel, &o.m_bKlaAbteilung, &o.m_bWoche, &o.m_bWerte, &o.m_bKopplungen, &o.m_bUnr,
                          &o.m_bNeuerUnt, &o.m_bLeereAusblenden, &m_bSchraegDruck}) {
        fensterspalte::Schalter(spalten, *schalter);
    }
    spalten.Schalter(lv.bNurLehrbef);
    spalten.Schalter(lv.bJahreswerte);

    fensterspalte::Zahl(spalten, m_nSpaltenWh);
    fensterspalte::Zahl(spalten, m_bAufSeite);
    fensterspalte::Zahl(spalten, m_nDruckSpalten);
    fensterspalte::Zahl(spalten, m_nDruckSpaltenBreite);
    fensterspalte::Zahl(spalten, o.m_nZeilenSumme);
    fensterspalte::Zahl(spalten, o.m_nSpaltenSumme);
    fensterspalte::Zahl(spalten, o.m_nWoche);
    if (lesen) {
        // The header counts follow the sums, as after reading the record.
        o.m_nKopfSpalten = o.m_nZeilenSumme > 0 ? 2 : 1;
        o.m_nKopfZeilen = o.m_nSpaltenSumme > 0 ? 2 : 1;
    }
}
