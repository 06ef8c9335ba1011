// The row and column sums of the lesson matrix.

#include <functional>
#include <vector>

#include "base/minutentext.h"
#include "base/werttext.h"
#include "base/zahltext.h"
#include "input/umatrix.h"
#include "model/minuteneinstellungen.h"
#include "model/umatrixoptionen.h"
#include "model/untsummen.h"

std::string CUMatrix::LinienSumme(int linie, bool zeilen, const std::function<bool(int, int)>& zaehlt) const
{
    const int quer = zeilen ? GetDatenSpalten() : GetDatenZeilen();
    int stunden = 0;
    int wert = 0;
    std::vector<int> nummern;
    for (int j = 0; j < quer; ++j) {
        const int zeile = zeilen ? linie : j;
        const int spalte = zeilen ? j : linie;
        if (zaehlt && !zaehlt(zeile, spalte)) continue;
        const CUMatrixZelle* zelle = GetZelle(zeile, spalte);
        if (zelle == nullptr) continue;
        stunden += zelle->m_nStunden;
        wert += zelle->m_nWert;
        nummern.insert(nummern.end(), zelle->m_Unr.begin(), zelle->m_Unr.end());
    }
    return SummenText(stunden, UntStundenSumme(nummern), wert, zeilen);
}

void CUMatrix::SummenBerechnen(bool zeilen)
{
    const int modus = zeilen ? Opt().m_nZeilenSumme : Opt().m_nSpaltenSumme;
    if (modus == 0 || IsLeer()) return;
    const int linien = zeilen ? GetDatenZeilen() : GetDatenSpalten();
    for (int i = 0; i < linien; ++i) SetKopfSumme(i, LinienSumme(i, zeilen, {}), zeilen);
}

void CUMatrix::CalcZeilenSummen() { SummenBerechnen(true); }

void CUMatrix::CalcSpaltenSummen() { SummenBerechnen(false); }

std::string CUMatrix::SummenText(int stunden, int stundenKoppl, int wert, bool zeilen) const
{
    const int modus = zeilen ? Opt().m_nZeilenSumme : Opt().m_nSpaltenSumme;
    if (modus == 1 || modus == 2) {
        const int summe = modus == 1 ? stunden : stundenKoppl;
        return TheMinutenEinstellungen().m_bMinutenModus ? MinutenText(summe) : TenthsText(summe);
    }
    if (modus == 3) return WertText(wert, 2);
    return {};
}

std::string CUMatrix::MinutenText(int minuten) { return MinutesToText(minuten); }
