#pragma once
// CKalTagesTexteWerte: what the day-texts window edits: the texts of one
// calendar day, the entry being edited (a working copy of its text, kind and
// addressed elements) and the rules of storing it: trailing blanks and line
// feeds are cut, a non-empty text typed into the new-text row is appended,
// and nothing is stored without the right to edit day texts. Empty texts
// stay until the list is filled again.

#include <string>
#include <vector>

#include "calendar/kalender.h"

class CElement;

class CKalTagesTexteWerte {
public:
    // The right's sub-item of the day texts.
    static constexpr int kRechtTagesTexte = 58;

    // The day whose texts are edited (null: none); the first entry is loaded.
    void SetTag(CKalTag* tag);
    [[nodiscard]] CKalTag* GetTag() const { return m_pTag; }
    // The entry at m_nIndex into the working copy (an empty one for the
    // new-text row).
    void LadeEintrag();
    // The working copy into the day; false when nothing was stored (no day,
    // or the user may not edit day texts).
    bool Speichern();
    // Removes the day's empty texts, the last first.
    void EntferneLeere();
    // The day's empty texts are dropped and the first entry loaded.
    void Neu();

    // The addressee text of a row: the element-set text, else the kind word
    // ("Klassen", "Lehrer", "Alle"); empty for the new-text row.
    [[nodiscard]] std::string ZeilenText(int index) const;
    [[nodiscard]] static std::string EintragText(const CKalTagText& eintrag);
    // A new kind for the entry (' ', 'K', 'L'): another kind forgets the
    // elements.
    void SetArt(char art);
    // The elements chosen in the selection of `angeboten` elements; choosing
    // all of them leaves the entry without elements (all of the kind).
    void SetElemente(const std::vector<CElement*>& gewaehlt, int angeboten);

    int m_nAnzahl = 0;  // the day's texts when the list was last filled
    int m_nIndex = 0;   // the entry edited; m_nAnzahl for the new-text row
    CKalTagText m_Eintrag;
    std::string m_Text;  // the edit's text

private:
    CKalTag* m_pTag = nullptr;
};
