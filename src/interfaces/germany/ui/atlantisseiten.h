#pragma once
// The sheet of command 30221 "DE Atlantis": the import of "ATLANHO.TXT",
// the export of "HOATLAN.TXT" and the statistics file "STDPLAN.TXT" in its
// Atlantis variant. The import and export pages show the status text of the
// record code being read and the line number.

#include "interfaces/germany/imexatlantis.h"
#include "interfaces/ui/imexsheet.h"

class QLabel;

// The $Info and $Zeilennummer texts of a page.
class CAtlantisStatusTexte : public IAtlantisStatus {
public:
    void Anlegen(CImExPage& seite);
    void SetInfo(const std::string& text) override;
    void SetZeilennummer(const std::string& text) override;
    [[nodiscard]] QLabel& Info() const { return *m_pInfo; }
    [[nodiscard]] QLabel& Zeilennummer() const { return *m_pZeile; }

private:
    QLabel* m_pInfo = nullptr;
    QLabel* m_pZeile = nullptr;
};

class CImportAtlantisPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportAtlantisPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] CAtlantisStatusTexte& Status() { return m_Status; }

private:
    CAtlantisStatusTexte m_Status;
};

class CExportAtlantisPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportAtlantisPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] CAtlantisStatusTexte& Status() { return m_Status; }

private:
    CAtlantisStatusTexte m_Status;
};

// A folder is chosen; "STDPLAN.TXT" is written into it.
class CStatistikAtlantisPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CStatistikAtlantisPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void AtlantisSheetFuellen(CImExPropertySheet& sheet);
void OnAtlantis(QWidget* owner);
