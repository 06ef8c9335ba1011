#pragma once
// The sheet of command befehl::kSPlan "Schnittstelle S-Plan" with its one page: the
// six standard interface files written into a folder remembered under
// "S-Plan".

#include "interfaces/ui/imexsheet.h"

class CExportSPlanPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportSPlanPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void SPlanSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kSPlan.
void OnSPlan(QWidget* owner);
