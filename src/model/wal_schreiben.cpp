// Writing one course choice as its "Sw" line.

#include <algorithm>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/elementfeld.h"
#include "model/fa.h"
#include "model/unt.h"
#include "model/wal.h"

namespace {

constexpr int kSwBreite = 209;
constexpr int kLayoutSpalte = 2;  // always '2': the item layout of data version 2
constexpr int kNurKursSpalte = 3;
constexpr int kWalErstesKomma = 9;
// The item of an entry without a usable lesson that has a second entry.
constexpr std::string_view kLeererTeil = "~~~";

}  // namespace

std::string CWal::WriteRecord(const CAsciZeilen& zeilen) const
{
    CAsciZeilen satz(zeilen.GetCodepage());
    const int zeile = satz.AddLine("Sw", kSwBreite);
    satz.InsertLineChar(zeile, '2', kLayoutSpalte);
    if ((m_nFlags & kNurKurs) != 0) satz.InsertLineChar(zeile, '1', kNurKursSpalte);
    int spalte = satz.PutFeld(zeile, kWalErstesKomma, kPutLeer);
    spalte = satz.PutFeld(zeile, spalte, kPutZahl, {}, m_pKurs != nullptr ? m_pKurs->m_nNummer : 0);
    spalte = PutElementFeld(satz, m_pFa, zeile, spalte, kElFeldName);
    spalte = satz.PutFeld(zeile, spalte, kPutText, m_strText);
    spalte = satz.PutFeld(zeile, spalte, kPutLeer);  // field 4

    // One item per index of the longer entry array; the second array's
    // entry follows after "~".
    const std::size_t anzahl = std::max(m_aEintraege.size(), m_aUnterEintraege.size());
    for (std::size_t i = 0; i < anzahl; ++i) {
        std::string item = i < m_aEintraege.size() ? m_aEintraege[i].GetText() : std::string();
        if (i < m_aUnterEintraege.size()) {
            if (item.empty()) item = kLeererTeil;
            item += '~';
            item += m_aUnterEintraege[i].GetText();
        }
        if (item.empty() || item == kLeererTeil) continue;
        spalte = satz.PutFeld(zeile, spalte, kPutText, item);
    }
    satz.FinishLines();
    return satz.Zeilen().front();
}
