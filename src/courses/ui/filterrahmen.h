#pragma once
// CFilterRahmen: a window of the course and exam frames that exists once
// (CEinzelRahmen) with the grade and class filter boxes in its own toolbar:
// the grade box lists the grades of the course classes, the class box the
// course classes of the chosen grade (CKursFilter). The grade and class the
// boxes choose belong to the window's descriptor, which the frame binds.

#include "courses/ui/kursfilter.h"
#include "document/ui/einzelrahmen.h"

class CFilterRahmen : public CEinzelRahmen {
    Q_OBJECT
public:
    using CEinzelRahmen::CEinzelRahmen;
    ~CFilterRahmen() override;

    // The grade and the class filter box in the own toolbar; null without
    // them.
    [[nodiscard]] CElementFilterCombo* GetJahrgangCombo() const { return m_Filter.pJahrgang; }
    [[nodiscard]] CElementFilterCombo* GetKlassenCombo() const { return m_Filter.pKlasse; }
    // A grade or a class was chosen in the filter boxes: the bound grade and
    // class (FilterBinden) take it, and FilterGewechselt follows when they
    // changed. Without a binding nothing.
    virtual void OnGradeSelected();
    virtual void OnClassSelected();

protected:
    // Puts a grade and a class filter box into the own toolbar in place of
    // the buttons `jahrgangId` and `klassenId`, at the widths given; a choice
    // in them calls OnGradeSelected or OnClassSelected. False (and no boxes)
    // when the toolbar has no place for them.
    bool FilterEinsetzen(int jahrgangId, int jahrgangBreite, int klassenId, int klassenBreite);
    // The filter boxes with their toolbar places.
    [[nodiscard]] const CKursFilter& Filter() const { return m_Filter; }
    // The grade and the class the boxes choose; they belong to the window's
    // descriptor, which outlives the frame.
    void FilterBinden(int& jahrgang, CKla*& klasse)
    {
        m_pJahrgangWahl = &jahrgang;
        m_pKlassenWahl = &klasse;
    }
    // Both boxes filled afresh with the bound grade and class selected.
    void FilterFuellen() const;
    // The bound grade or class changed through the boxes; by default nothing.
    virtual void FilterGewechselt() {}

private:
    CKursFilter m_Filter;
    int* m_pJahrgangWahl = nullptr;   // bound by the frame
    CKla** m_pKlassenWahl = nullptr;
};
