#pragma once
// The sheets of the Spanish XML interfaces: "ES GestIB" (command 30294)
// with an import and an export page, and "ES Saga" (command 30245) with an
// import page and an export page that only says "not implemented yet".
// The pages keep their paths in the sections "GestIB" and "Saga"; the
// sheets remember their page under the same keys.

#include "interfaces/ui/imexsheet.h"

struct SpanXmlUmgebung;

class CGestIBImportPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CGestIBImportPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CGestIBExportPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CGestIBExportPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CSagaImportPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CSagaImportPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CSagaExportPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CSagaExportPage(QWidget* parent = nullptr);
    // Only the box "not implemented yet"; nothing is stored or written.
    int Transfer() override;
};

// What a page lends its run: the progress bar, the wait pointer and the
// matching dialog (shown with the normal pointer).
[[nodiscard]] SpanXmlUmgebung SpanXmlSeitenUmgebung(CImExPage& seite);

void GestIBSheetFuellen(CImExPropertySheet& sheet);
void SagaSheetFuellen(CImExPropertySheet& sheet);
// Commands 30294 and 30245.
void OnGestIB(QWidget* owner);
void OnSaga(QWidget* owner);
