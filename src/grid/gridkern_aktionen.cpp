// The user's actions on a grid with their events in the order the handlers
// rely on, and the cancel flags they may set.
#include <algorithm>

#include "grid/gridkern.h"

#include "base/meldung.h"
#include "base/texttabelle.h"

namespace {

// "The text holds a NUL character and is not taken."
constexpr int kTextNullzeichen = 10276;

}  // namespace

bool CGridKern::ZelleWaehlen(int zeile, int spalte)
{
    if (!ZeileGueltig(zeile) || !SpalteGueltig(spalte))
        return false;
    const int alteZeile = m_nZeile;
    const int alteSpalte = m_nSpalte;
    if (zeile != alteZeile || spalte != alteSpalte) {
        bool abbrechen = false;
        if (m_pEreignisse)
            m_pEreignisse->VorZellwechsel(alteZeile, alteSpalte, zeile, spalte, abbrechen);
        if (abbrechen)
            return false;
    }
    m_nZeile = m_nZeileSel = zeile;
    m_nSpalte = m_nSpalteSel = spalte;
    if (m_nAuswahlArt == grid::kAuswahlZeilen) {
        m_nSpalte = m_nFesteSpalten < GetCols() ? std::max(spalte, m_nFesteSpalten) : spalte;
        m_nSpalteSel = GetCols() - 1;
    }
    Melden(Aenderung::Auswahl);
    if ((zeile != alteZeile || spalte != alteSpalte) && m_pEreignisse)
        m_pEreignisse->NachZellwechsel(alteZeile, alteSpalte, zeile, spalte);
    return true;
}

// Opens the editor on the current cell: only on a data cell of an editable
// grid, not in a check-box column, and only when neither event 21 nor 22
// cancels. The editor starts with the cell's text, all of it selected.
bool CGridKern::BearbeitungBeginnen()
{
    if (m_nEditierbar == 0 || m_nZeile < m_nFesteZeilen || m_nSpalte < m_nFesteSpalten ||
        !ZeileGueltig(m_nZeile) || !SpalteGueltig(m_nSpalte) || GetColDataType(m_nSpalte) == grid::kTypBool)
        return false;
    if (m_bBearbeitung)
        return true;
    bool abbrechen = false;
    if (m_pEreignisse)
        m_pEreignisse->VorBearbeiten(m_nZeile, m_nSpalte, abbrechen);
    if (!abbrechen && m_pEreignisse)
        m_pEreignisse->BeginnBearbeiten(m_nZeile, m_nSpalte, abbrechen);
    if (abbrechen)
        return false;
    m_bBearbeitung = true;
    m_nEditZeile = m_nZeile;
    m_nEditSpalte = m_nSpalte;
    m_strEditText = TextRef(m_nZeile, m_nSpalte);
    m_nEditSelStart = 0;
    m_nEditSelLaenge = static_cast<int>(m_strEditText.size());
    m_nAuswahlIndex = -1;
    Melden(Aenderung::Editor);
    return true;
}

short CGridKern::BearbeitungTaste(short taste, short shift)
{
    if (m_bBearbeitung && m_pEreignisse)
        m_pEreignisse->TasteBearbeiten(m_nEditZeile, m_nEditSpalte, taste, shift);
    return taste;
}

// Ends editing. Taking the text over asks event 23 first, with the editor
// still open; a cancel there drops the typed text and closes the editor
// (handlers reopen it with EditCell). A taken text is stored in the cell,
// then event 24 follows. Ending without taking over raises no event.
bool CGridKern::BearbeitungBeenden(bool uebernehmen)
{
    if (!m_bBearbeitung)
        return false;
    const int zeile = m_nEditZeile;
    const int spalte = m_nEditSpalte;
    bool abbrechen = !uebernehmen;
    // A NUL character would cut the text in the database and in the data
    // file: such a text is refused, the cell keeps what it had.
    if (uebernehmen && m_strEditText.find('\0') != std::string::npos) {
        ShowMeldungText(LinguaText(kTextNullzeichen, 1));
        abbrechen = true;
        uebernehmen = false;
    }
    if (uebernehmen && m_pEreignisse)
        m_pEreignisse->PruefeBearbeitung(zeile, spalte, abbrechen);
    if (!m_bBearbeitung || m_nEditZeile != zeile || m_nEditSpalte != spalte)
        return false;  // the handler ended or moved the edit itself
    m_bBearbeitung = false;
    m_nEditZeile = m_nEditSpalte = -1;
    m_strAuswahlListe.clear();
    if (!abbrechen)
        SetTextMatrix(zeile, spalte, m_strEditText);
    Melden(Aenderung::Editor);
    if (!abbrechen && m_pEreignisse)
        m_pEreignisse->NachBearbeiten(zeile, spalte);
    return !abbrechen;
}

// A click on a heading cell sorts by its column when the grid sorts on
// heading clicks: ascending, or descending when the column is already
// sorted ascending. Event 13 may change the order (0 cancels); event 14
// follows the sort.
bool CGridKern::KopfKlick(int spalte)
{
    if (!(m_nKopfKlick & grid::kKopfSortieren) || !SpalteGueltig(spalte))
        return false;
    short ordnung = (spalte == m_nSortSpalte && m_nSortOrdnung == grid::kSortAuf) ? grid::kSortAb : grid::kSortAuf;
    if (m_pEreignisse)
        m_pEreignisse->VorSortieren(spalte, ordnung);
    if (ordnung == grid::kSortKeine)
        return false;
    m_nSortSpalte = spalte;
    m_nSortOrdnung = ordnung;
    Sortieren(ordnung, spalte, spalte);
    if (m_pEreignisse)
        m_pEreignisse->NachSortieren(spalte, ordnung);
    return true;
}

// The user drags a heading to another column: event 15 may change the
// position (below 0 cancels); event 16 reports the column and where it went.
bool CGridKern::SpalteZiehen(int spalte, int position)
{
    if (!(m_nKopfKlick & grid::kKopfSpaltenZiehen) || !SpalteGueltig(spalte) || spalte < m_nFesteSpalten)
        return false;
    if (m_pEreignisse)
        m_pEreignisse->VorSpaltenZug(spalte, position);
    if (position < m_nFesteSpalten || position >= GetCols() || position == spalte)
        return false;
    SetColPosition(spalte, position);
    if (m_pEreignisse)
        m_pEreignisse->NachSpaltenZug(spalte, position);
    return true;
}

// The user drags a row to another place: event 44 may change the position
// (below the first data row cancels); event 45 follows the move.
bool CGridKern::ZeileZiehen(int zeile, int position)
{
    if (!(m_nKopfKlick & grid::kKopfZeilenZiehen) || !ZeileGueltig(zeile) || zeile < m_nFesteZeilen)
        return false;
    if (m_pEreignisse)
        m_pEreignisse->VorZeilenZug(zeile, position);
    if (position < m_nFesteZeilen || position >= GetRows() || position == zeile)
        return false;
    SetRowPosition(zeile, position);
    if (m_pEreignisse)
        m_pEreignisse->NachZeilenZug(zeile, position);
    return true;
}

// A click on a check box of an editable grid toggles it, with the edit
// events a typed edit raises (21 may refuse it; 24 follows).
bool CGridKern::HakenUmschalten(int zeile, int spalte)
{
    if (m_nEditierbar == 0 || zeile < m_nFesteZeilen || spalte < m_nFesteSpalten)
        return false;
    auto* zelle = Zelle(zeile, spalte);
    if (!zelle || (zelle->nHaken == grid::kKeinHaken && GetColDataType(spalte) != grid::kTypBool))
        return false;
    bool abbrechen = false;
    if (m_pEreignisse)
        m_pEreignisse->VorBearbeiten(zeile, spalte, abbrechen);
    if (abbrechen)
        return false;
    zelle->nHaken = zelle->nHaken == grid::kHakenGesetzt ? grid::kHakenLeer : grid::kHakenGesetzt;
    Melden(Aenderung::Zelle, zeile, spalte);
    if (m_pEreignisse)
        m_pEreignisse->NachBearbeiten(zeile, spalte);
    return true;
}
