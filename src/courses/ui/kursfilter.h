#pragma once
// The grade and class filter of the course windows' toolbars: the grade
// combo lists the grades of the course classes, the class combo the course
// classes of the chosen grade. The window keeps the chosen grade and class.

class CElementFilterCombo;
class CKla;

struct CKursFilter {
    CElementFilterCombo* pJahrgang = nullptr;  // in the toolbar at `jahrgangId`
    CElementFilterCombo* pKlasse = nullptr;    // in the toolbar at `klassenId`
    int jahrgangId = 0;
    int klassenId = 0;

    // Both combos filled afresh; the grade and the class selected.
    void Fuellen(int jahrgang, CKla* klasse) const;
    // The grade combo changed: a different grade becomes `jahrgang`, the
    // class combo is refilled for it and its selection becomes `klasse`.
    // True when the grade changed.
    bool JahrgangGewaehlt(int& jahrgang, CKla*& klasse) const;
    // The class combo changed: true when its class differs from `klasse`,
    // which takes it.
    bool KlasseGewaehlt(CKla*& klasse) const;

private:
    void KlassenFuellen(int jahrgang) const;
};
