// The row and column sums of the lesson matrix.

#include <vector>

#include "base/minutentext.h"
#include "base/werttext.h"
#include "base/zahltext.h"
#include "input/umatrix.h"
#include "model/minuteneinstellungen.h"
#include "model/umatrixoptionen.h"
#include "model/untsummen.h"

void CUMatrix::SummenBerechnen(bool zeilen)
{
    const int modus = zeilen ? Opt().m_nZeilenSumme : Opt().m_nSpaltenSumme;
    if (modus == 0 || IsLeer()) return;
    const int linien = zeilen ? GetDatenZeilen() : GetDatenSpalten();
    const int quer = zeilen ? GetDatenSpalten() : GetDatenZeilen();
    for (int i = 0; i < linien; ++i) {
        int stunden = 0;
        int wert = 0;
        std::vector<int> nummern;
        for (int j = 0; j < quer; ++j) {
            const CUMatrixZelle* zelle = zeilen ? GetZelle(i, j) : GetZelle(j, i);
            if (zelle == nullptr) continue;
            stunden += zelle->m_nStunden;
            wert += zelle->m_nWert;
            nummern.insert(nummern.end(), zelle->m_Unr.begin(), zelle->m_Unr.end());
        }
        SetKopfSumme(i, SummenText(stunden, UntStundenSumme(nummern), wert, zeilen), zeilen);
    }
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
