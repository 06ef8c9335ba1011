#pragma once
// CStpElementAuswahlDlg: the element selection of timetable prints. It
// offers the elements by the print choice's filter (subjects always; while
// the layout shows only changed elements, only those; then the current
// department).

#include "grid/ui/elementauswahldlg.h"

class CStpLayout;

class CStpElementAuswahlDlg final : public CElementAuswahlDlg {
    Q_OBJECT
public:
    CStpElementAuswahlDlg(CElementPtrListe& auswahl, int flags, QWidget* parent = nullptr);

    void SetLayout(CStpLayout* layout) { m_pLayout = layout; }
    bool FilterElement(CElement& element) override;

private:
    CStpLayout* m_pLayout = nullptr;  // not owned
};
