#pragma once
// The first page of the Irish returns sheet: the import of the
// Department's subject file.

#include "interfaces/ui/imexsheet.h"

class CImportTLRPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportTLRPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};
