#pragma once
// CPPStpInfo: the HTML page of the timetable format sheet (dialog 4151
// "HTML"). OK stores the page into the sheet's working copy and lets the
// sheet apply and close, "Übernahme" stores and applies, Cancel is the
// sheet's. StpInfoSeiteAnmelden makes the sheet add it as its last page.

#include "timetable/ui/einstpropsheet.h"

class CPPStpInfo final : public CEinstSeite {
    Q_OBJECT
public:
    static constexpr int kDialog = 4151;
    static constexpr int kHilfeKontext = 135223;

    CPPStpInfo(CEinstPropSheet& sheet, QWidget* parent);

    // The page's controls into the working copy.
    // Gap: the HTML settings of a format come with the school settings;
    // the page has no controls of its own yet.
    bool Store() override { return true; }
    void OnOK();
    void OnUebernahme();
    void OnHilfe();

private:
    CEinstPropSheet& m_Sheet;
};

// The sheet's HTML page is this one from now on.
void StpInfoSeiteAnmelden();
