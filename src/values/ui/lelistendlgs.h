#pragma once
// The dialogs of a teacher's three record lists on the shared record grid
// (values/ui/lelistendlg.h): functions (dialog 4228, grid 16977, section
// "FunktionDlg"), events (dialog 4229, grid 16978, "VorgangDlg") and
// reductions (dialog 4219, "ReduktionDlg"), with the plain cell rules
// unless the caller gives others: the E-Stat dialogs
// (values/ui/estatlelistendlgs.h) derive from them with rules of their own.

#include <memory>

#include "values/ui/lelistendlg.h"

class CFunktionDlg : public CLeListenDlg {
    Q_OBJECT
public:
    CFunktionDlg(CLe& le, QWidget* parent, std::unique_ptr<CLeListenRegeln> regeln = std::make_unique<CLeListenRegeln>());
};

class CVorgangDlg : public CLeListenDlg {
    Q_OBJECT
public:
    CVorgangDlg(CLe& le, QWidget* parent, std::unique_ptr<CLeListenRegeln> regeln = std::make_unique<CLeListenRegeln>());
};

class CReduktionDlg : public CLeListenDlg {
    Q_OBJECT
public:
    CReduktionDlg(CLe& le, QWidget* parent, std::unique_ptr<CLeListenRegeln> regeln = std::make_unique<CLeListenRegeln>());
};
