// What the lesson matrix window's commands need of the matrix: the lessons
// of a marked range, deleting them, and the matrix as a tab-separated text
// for the clipboard, and the print lists of elements.

#include <algorithm>
#include <string>
#include <vector>

#include "base/helfertexte.h"
#include "input/umatrix.h"
#include "model/umatrixoptionen.h"
#include "model/abt.h"
#include "model/dokumentaenderung.h"
#include "model/elementptrliste.h"
#include "model/element.h"
#include "model/sttafel.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "views/untkopplung.h"

std::vector<CUnt*> CUMatrix::GetBereichUnt(int zeile1, int spalte1, int zeile2, int spalte2)
{
    std::vector<CUnt*> liste;
    const int zVon = std::max(0, std::min(zeile1, zeile2));
    const int zBis = std::min(GetDatenZeilen() - 1, std::max(zeile1, zeile2));
    const int sVon = std::max(0, std::min(spalte1, spalte2));
    const int sBis = std::min(GetDatenSpalten() - 1, std::max(spalte1, spalte2));
    for (int r = zVon; r <= zBis; ++r) {
        for (int c = sVon; c <= sBis; ++c) {
            const int anzahl = GetZellUntAnzahl(r, c);
            for (int p = 0; p < anzahl; ++p) {
                CUnt* unt = nullptr;
                GetZellUnt(r, p, c, unt, true);
                // A lesson spanning several cells is listed once.
                if (unt != nullptr && std::ranges::find(liste, unt) == liste.end()) liste.push_back(unt);
            }
        }
    }
    return liste;
}

bool CUMatrix::LoescheUnt(const std::vector<CUnt*>& liste)
{
    if (liste.empty() || !UntRechtFuerAlle(liste)) return false;
    for (CUnt* unt : liste) {
        unt->m_nFlags2 |= CUnt::kGeloescht;
    }
    if (GetUntListe() != nullptr) GetUntListe()->SetAenderung(CUntListe::kGeaendert);
    MarkDokumentGeaendert();
    return true;
}

CElement* CUMatrix::GetLinienElement(int linie, bool zeilen, CUMatrixGruppe** gruppe) const
{
    CElement* element = nullptr;
    CFachAuswahl* fachgruppe = nullptr;
    CUMatrixGruppe* klassen = nullptr;
    if (zeilen) {
        GetZeilenElement(linie + 1, element, fachgruppe, klassen);
    } else {
        GetSpaltenElement(linie + 1, element, fachgruppe, klassen);
    }
    if (gruppe != nullptr) *gruppe = klassen;
    return element;
}

bool CUMatrix::IstNichtGedruckt(int linie, bool zeilen) const
{
    const CElement* element = GetLinienElement(linie, zeilen);
    return element != nullptr && (element->m_nFlags1 & CElement::kNichtDrucken) != 0;
}

std::string CUMatrix::GetKopierText(const std::vector<int>& zeilen, const std::vector<int>& spalten, bool summenSpalte,
                                    bool summenZeile) const
{
    std::string text;
    // The fields before the cells: the row heading and the row sum.
    const auto kopfFelder = [&text, summenSpalte](const std::string& kopf, const std::string& summe) {
        text += kopf;
        if (summenSpalte) text += '\t' + summe;
    };
    const auto zeileEnde = [&text] { text += '\n'; };
    kopfFelder({}, {});
    for (const int c : spalten) text += '\t' + GetKopfName(c, false);
    zeileEnde();
    if (summenZeile) {
        kopfFelder({}, {});
        for (const int c : spalten) text += '\t' + GetKopfSumme(c, false);
        zeileEnde();
    }
    for (const int r : zeilen) {
        // A cell of several lessons continues on further lines.
        int teile = 1;
        for (const int c : spalten) {
            if (const CUMatrixZelle* zelle = GetZelle(r, c)) teile = std::max(teile, zelle->m_nTeile);
        }
        for (int n = 0; n < teile; ++n) {
            if (n == 0) {
                kopfFelder(GetKopfName(r, true), GetKopfSumme(r, true));
            } else {
                kopfFelder({}, {});
            }
            for (const int c : spalten) {
                const CUMatrixZelle* zelle = GetZelle(r, c);
                text += '\t';
                if (zelle != nullptr && n < zelle->m_nTeile) text += GetField(zelle->m_strText, n + 1, '\t');
            }
            zeileEnde();
        }
    }
    return text;
}

char CUMatrix::DruckArt(char art)
{
    if (art == 'K' && Opt().m_bKlaStundentafel != 0) return 'S';
    if (art == 'K' && Opt().m_bKlaAbteilung != 0) return 'M';
    return art;
}

namespace {

// The element a print list holds for a matrix line; null for a
// subject-group line or none.
CElement* UMatrixDruckElement(CElement* element, const CUMatrixGruppe* gruppe)
{
    if (element != nullptr) return element;
    if (gruppe == nullptr) return nullptr;
    if (gruppe->m_pStundentafel != nullptr) return gruppe->m_pStundentafel;
    return gruppe->m_pAbteilung;
}

}  // namespace

void CUMatrix::FillDruckListe(int von, int bis, bool zeilen, CElementPtrListe& liste) const
{
    std::vector<CElement*> elemente;
    for (int linie = von; linie <= bis; ++linie) {
        CUMatrixGruppe* gruppe = nullptr;
        CElement* element = GetLinienElement(linie, zeilen, &gruppe);
        CElement* druck = UMatrixDruckElement(element, gruppe);
        if (linie == von && druck == nullptr) return;
        if (druck != nullptr) elemente.push_back(druck);
    }
    liste.m_apElemente = std::move(elemente);
}

bool CUMatrix::GetDruckSpalten(const CElementPtrListe& liste, int& von, int& bis) const
{
    const auto inListe = [this, &liste](int spalte) {
        CUMatrixGruppe* gruppe = nullptr;
        CElement* element = GetLinienElement(spalte, false, &gruppe);
        const CElement* druck = UMatrixDruckElement(element, gruppe);
        return druck != nullptr && liste.Contains(druck);
    };
    int erste = von;
    while (erste <= bis && !inListe(erste)) ++erste;
    if (erste > bis) return false;
    int letzte = bis;
    while (letzte > erste && !inListe(letzte)) --letzte;
    von = erste;
    bis = letzte;
    return true;
}
