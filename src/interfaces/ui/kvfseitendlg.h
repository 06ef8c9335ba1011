#pragma once
// The pages of the format transfer (command befehl::kFormate): import of timetable
// formats, of masks and of screen layouts, and the export; and the sheet
// that holds them.

#include <cstdint>
#include <string>

#include "interfaces/kvfseiten.h"
#include "interfaces/ui/imexsheet.h"

class QCheckBox;

// An import page of one list (formats, masks or screen layouts).
class CKvfImportPage : public CImportPropertyPage {
    Q_OBJECT

public:
    CKvfImportPage(std::uint16_t code, QWidget* parent = nullptr);
    int Transfer() override;

    // The list dialog; tests put their own choice here.
    KvfWahlFn m_Waehlen;

private:
    std::uint16_t m_nCode;
};

class CImportStpPropertyPage : public CKvfImportPage {
    Q_OBJECT

public:
    explicit CImportStpPropertyPage(QWidget* parent = nullptr) : CKvfImportPage(CKvfFile::kFormate, parent) {}
};

class CImportMskPropertyPage : public CKvfImportPage {
    Q_OBJECT

public:
    explicit CImportMskPropertyPage(QWidget* parent = nullptr) : CKvfImportPage(CKvfFile::kMasken, parent) {}
};

class CImportScreenPropertyPage : public CKvfImportPage {
    Q_OBJECT

public:
    explicit CImportScreenPropertyPage(QWidget* parent = nullptr) : CKvfImportPage(CKvfFile::kScreens, parent) {}
};

// The export page: three lists, each with its check box and its choice.
class CKvfExportPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CKvfExportPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] CKvfExport& Export() { return m_Export; }

    KvfWahlFn m_Waehlen;

private:
    void Auswaehlen(std::uint16_t code, int titel);

    CKvfExport m_Export;
    QCheckBox* m_pFormate = nullptr;
    QCheckBox* m_pMasken = nullptr;
    QCheckBox* m_pScreens = nullptr;
};

// The sheet of command befehl::kFormate: the format import page, and outside Light
// mode the mask import, export and screen-layout import pages.
void KvfSheetFuellen(CImExPropertySheet& sheet);
void FormateImportExport(QWidget* owner);
