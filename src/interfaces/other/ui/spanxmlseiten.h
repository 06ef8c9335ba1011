#pragma once
// The sheets of the Spanish XML interfaces: "ES GestIB" (command befehl::kGestIB)
// with an import and an export page, and "ES Saga" (command befehl::kSaga) with an
// import page and an export page that only says "not implemented yet",
// "ES Seneca" (command befehl::kSeneca) with an import and an export page. The pages
// keep their paths in the sections "GestIB", "Saga" and "Seneca"; the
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

class CSenecaImportPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CSenecaImportPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CSenecaExportPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CSenecaExportPage(QWidget* parent = nullptr);
    int Transfer() override;
};

// What a page lends its run: the progress bar, the wait pointer and the
// matching dialog (shown with the normal pointer).
[[nodiscard]] SpanXmlUmgebung SpanXmlSeitenUmgebung(CImExPage& seite);

void GestIBSheetFuellen(CImExPropertySheet& sheet);
void SagaSheetFuellen(CImExPropertySheet& sheet);
void SenecaSheetFuellen(CImExPropertySheet& sheet);
// Commands befehl::kGestIB, befehl::kSaga and befehl::kSeneca.
void OnGestIB(QWidget* owner);
void OnSaga(QWidget* owner);
void OnSeneca(QWidget* owner);
