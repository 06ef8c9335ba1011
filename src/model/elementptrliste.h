#pragma once
// CElementPtrListe: a selection of elements of one kind, the form in which
// lists, reports, exports, grids and dialogs pass the elements they work on.
// It holds the element pointers in selection order (the elements belong to
// their lists), the kind letter and the period the selection refers to
// (-1: the current data). Besides the element kinds the letter may be 'b'
// (course bands), 'f' and 'w' (the other lesson-group types), whose
// selection holds lesson groups, or 'c', whose selection holds courses.

#include <string>
#include <string_view>
#include <vector>

class CElement;
class CKurs;
class CUntFolg;

class CElementPtrListe {
public:
    explicit CElementPtrListe(char art = 0, int wert = -1) : m_cArt(art), m_nWert(wert) {}

    void SetArt(char art) { m_cArt = art; }
    [[nodiscard]] char GetArt() const { return m_cArt; }
    // The period index the selection refers to; -1 for the current data.
    [[nodiscard]] int GetWert() const { return m_nWert; }

    // True when that very element is in the selection.
    [[nodiscard]] bool Contains(const CElement* element) const;
    // True when an element of exactly that short name (case-sensitive) is in
    // the selection.
    [[nodiscard]] bool ContainsName(std::string_view name) const;
    // The short names of all entries joined without separator.
    [[nodiscard]] std::string GetNamen() const;
    // The entries of the selection's kind: lesson groups for 'b', 'f' and
    // 'w', courses for 'c', elements otherwise.
    [[nodiscard]] int GetAnzahl() const;
    // The lesson-group type of a kind letter ('2' for 'b', '3' for 'f', '1'
    // for 'w'); 0 for every other kind.
    [[nodiscard]] static char GruppenTyp(char art);

    // The element pointers, in selection order; not owned.
    std::vector<CElement*> m_apElemente;
    // Of kinds 'b', 'f', 'w' the lesson groups, of kind 'c' the courses, in
    // selection order; not owned.
    std::vector<CUntFolg*> m_apGruppen;
    std::vector<CKurs*> m_apKurse;

private:
    char m_cArt = 0;
    int m_nWert = -1;
};
