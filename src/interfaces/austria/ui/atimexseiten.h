#pragma once
// The sheets of three Austrian exchanges: command befehl::kPdak "AT PDAK" (the
// teaching assignment from a PDAK file), command befehl::kJanos "AT Janos" (the
// four files of a Janos folder) and command befehl::kZeus "AT Zeus" (the import
// file from Zeus and the export file for it). The sheets remember their
// page under "AT-PDAK", "Janos" and "Zeus".

#include <string>

#include "interfaces/ui/imexsheet.h"

class CPPPdakImport : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CPPPdakImport(QWidget* parent = nullptr);
    int Transfer() override;
};

class CPPJanosImport : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CPPJanosImport(QWidget* parent = nullptr);
    int Transfer() override;
};

class CImportZeusPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportZeusPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportZeusPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportZeusPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

// A menu or button text as a title: its mnemonic mark goes ("AT &Zeus").
[[nodiscard]] std::string AlsTitel(std::string text);

void PdakSheetFuellen(CImExPropertySheet& sheet);
void JanosSheetFuellen(CImExPropertySheet& sheet);
void ZeusSheetFuellen(CImExPropertySheet& sheet);
// The sheets of commands befehl::kPdak, befehl::kJanos and befehl::kZeus, run modally.
void PdakSheetZeigen(QWidget* owner);
void JanosSheetZeigen(QWidget* owner);
void ZeusSheetZeigen(QWidget* owner);
