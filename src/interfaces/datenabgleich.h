#pragma once
// The data matching of an import: imported entities (rooms, subjects,
// teachers, classes, students, curricula) are paired with elements of the
// school. A pair lives in the element itself: its foreign key takes the
// entry's key, so that later imports find the element by it. CDatenabgleich
// holds the entries and the pairing rules without any window; the dialog
// shows it, and tests and batch runs use it directly.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "interfaces/imexsatz.h"

class CElement;

// One imported entity. Each interface derives its own entry that takes the
// entry over into the model (Apply).
class CDatenabgleichEintrag {
public:
    // Copies the record; the key is its raw line, the kind letter follows
    // its record kind.
    explicit CDatenabgleichEintrag(const CImExSatz& satz);
    virtual ~CDatenabgleichEintrag() = default;
    CDatenabgleichEintrag(const CDatenabgleichEintrag&) = delete;
    CDatenabgleichEintrag& operator=(const CDatenabgleichEintrag&) = delete;

    virtual void Apply() = 0;

    // The record field `n` as the interface read it.
    [[nodiscard]] std::string Feld(CImExFeld n) const { return m_Satz.GetFeld(n); }

    CImExSatz m_Satz;
    std::string m_strKey;
    char m_cArt = 0;                 // 'R', 'F', 'L', 'K', 'T' or 'S'
    CElement* m_pElement = nullptr;  // the paired element; not owned
    int m_bChecked = 0;              // the entry's check box when the dialog closed
    int m_nRow = -1;                 // the interface's own row position
    int m_nZeile = 0;                // the line of the file the item begins in (0 none)
};

// The kind letter of a record kind: 1 'R', 2 'F', 3 'L', 4 'K', 10 'T',
// 18 'S'; 0 for every other kind.
[[nodiscard]] char DatenabgleichArt(int satzArt);

// A subject short name with its number cut off: the trailing digits and,
// when the character before them is neither letter nor digit, that one too
// ("Ma2" and "Ma_2" give "Ma"). Empty when the name ends in no digit.
[[nodiscard]] std::string NameOhneNummer(const std::string& name);

class CDatenabgleich {
public:
    // The entries stay the caller's; the kind letter is the first entry's
    // (0 for none).
    explicit CDatenabgleich(std::vector<CDatenabgleichEintrag*> eintraege);

    [[nodiscard]] char GetArt() const { return m_cArt; }
    [[nodiscard]] const std::vector<CDatenabgleichEintrag*>& Eintraege() const { return m_apEintraege; }

    // The first entry paired with the element, or null.
    [[nodiscard]] CDatenabgleichEintrag* FindEintrag(const CElement* element) const;

    // Every element gets the entry's key; the first becomes its pair.
    void Link(CDatenabgleichEintrag& eintrag, const std::vector<CElement*>& elemente);
    // The entry's element loses its key and the entry its pair.
    void UnlinkEintrag(CDatenabgleichEintrag& eintrag);
    // The element loses its key and every entry paired with it its pair.
    void UnlinkElement(CElement& element);

    // The rows (indexes into `elemente`) whose elements share a non-empty
    // foreign key with another; none for subjects, which may share one.
    [[nodiscard]] std::vector<int> DoppelteSchluessel(const std::vector<CElement*>& elemente) const;

    // The automatic pairing over the names of the kind's elements; rooms
    // and curricula are never paired.
    void AutoAbgleich();

    // The foreign keys changed since construction get their old values back.
    void Zuruecknehmen();

private:
    void SetSchluessel(CElement& element, const std::string& schluessel);
    [[nodiscard]] bool Passt(const CDatenabgleichEintrag& eintrag, CElement& element, int durchgang) const;

    std::vector<CDatenabgleichEintrag*> m_apEintraege;
    char m_cArt = 0;
    std::map<CElement*, std::string> m_Vorher;  // the keys before the first change
};
