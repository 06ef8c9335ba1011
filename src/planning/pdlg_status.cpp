// The status text of the planning grid's current cell.

#include <string>

#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "model/unt.h"
#include "planning/pdlg.h"

std::string CPDlg::StatusText() const
{
    constexpr int kStatusText = 16128;
    constexpr int kStatusZeile = 4;
    constexpr int kTageText = 9031;
    constexpr int kTageZeile = 4;
    std::string text = LinguaText(kStatusText, kStatusZeile);
    const CUnt* unt = GetFirstUnt();
    const CZrStunde* stunde = GetSlotRecord(m_nAktSlot);
    if (unt == nullptr || unt->m_pZeitbereich == nullptr || stunde == nullptr) return text;
    const CZeitbereich& bereich = *unt->m_pZeitbereich;
    // The dates of the slot's weekday inside the range, a week apart.
    const int wochentag = GetRaster().GetErsterWochentag() + stunde->m_nTag - 1;
    int tage = 0;
    CDatum datum = bereich.m_Von;
    if (!datum.IsEmpty()) {
        for (int i = 0; i < 7 && ((datum.GetWochentag() - 1) % 7) != ((wochentag - 1) % 7); ++i) datum.AddTage(1);
        for (; datum.GetTag() <= bereich.m_Bis.GetTag(); datum.AddTage(7)) {
            if (bereich.ContainsDay(datum.GetTag())) ++tage;
        }
    }
    text += "  -  " + stunde->m_strTag + ": " + bereich.VonText() + " - " + bereich.BisText() + ": " +
            LinguaText(kTageText, kTageZeile) + ": " + std::to_string(tage);
    return text;
}
