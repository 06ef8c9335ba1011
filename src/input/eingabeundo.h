#pragma once
// CEingabeUndo: the undo list of the all-master-data grid. It records a
// field changed (with the text it had before), an element deleted and an
// element created, grouped by change number; UndoLast takes back the newest
// group. Entries keep their element by kind letter and short name, so that
// a deleted and restored element is found again; a field entry is recorded
// after the store, so it holds the name after a rename.

#include <cstdint>
#include <memory>
#include <string>

#include "model/undofolge.h"

class CElement;

class CEingabeUndoEintrag {
public:
    static constexpr int kFeld = 1;
    static constexpr int kGeloescht = 2;
    static constexpr int kAngelegt = 3;

    CEingabeUndoEintrag(int aenderung, int aktion, std::string name, char art, int spalte, std::string alt);
    virtual ~CEingabeUndoEintrag() = default;
    CEingabeUndoEintrag(const CEingabeUndoEintrag&) = delete;
    CEingabeUndoEintrag& operator=(const CEingabeUndoEintrag&) = delete;

    // Takes the change back through the kind's field store (a field), the
    // deleted bit (deleted: cleared, created: set); nothing when the element
    // is not found or the user may not change it. A change made is queued
    // and marks the document modified.
    virtual void Undo();

    int m_nAenderung = 0;
    int m_nAktion = 0;
    std::string m_strName;
    char m_cArt = 0;
    int m_nSpalte = -1;  // the catalogue column of a field; -1 otherwise
    std::string m_strAlt;
    // A deleted element: its first flag byte before the deletion, which
    // marked it ignored and not printed.
    std::uint8_t m_nFlagsVorher = 0;
};

class CEingabeUndo : public CUndoFolge<CEingabeUndoEintrag> {
public:
    // A field (catalogue column) of the element and its text before the change.
    void AddFeldAenderung(int aktion, const CElement& element, int spalte, std::string alt);
    // The element deleted (with its first flag byte before) or created.
    void AddElementAktion(int aktion, const CElement& element, std::uint8_t flagsVorher = 0);
};
