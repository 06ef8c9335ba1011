#pragma once
// The sheet of command befehl::kRheinlandPfalz "D-Rheinland-Pfalz" with its one page: the
// folder the six statistics tables are written into.

#include "interfaces/ui/imexsheet.h"

class CExportRhpfPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportRhpfPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void RhpfSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kRheinlandPfalz.
void OnExportRhpf(QWidget* owner);
