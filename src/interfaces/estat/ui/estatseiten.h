#pragma once
// The sheet of command befehl::kEStat "Schnittstelle E-Stat": the import of the
// value package, the export of the statistics package, the import of a
// correction package and the import of classes and students from the
// school administration program. Each page keeps its file or folder under
// its key of "BW-EStat" (with the school number); the sheet remembers its
// page under "BW-EStat".

#include "interfaces/ui/imexsheet.h"

class QCheckBox;
class QPushButton;
struct SEStatSeitenLauf;

class CEStatWertepaketPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CEStatWertepaketPage(QWidget* parent = nullptr);
    int Transfer() override;

    [[nodiscard]] QCheckBox& StundentafelnBox() const { return *m_pStundentafeln; }
    [[nodiscard]] QCheckBox& BefaehigungenBox() const { return *m_pBefaehigungen; }
    [[nodiscard]] QCheckBox& FachFilterBox() const { return *m_pFachFilter; }

private:
    QCheckBox* m_pStundentafeln = nullptr;
    QCheckBox* m_pBefaehigungen = nullptr;
    QCheckBox* m_pFachFilter = nullptr;
};

class CEStatExportPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CEStatExportPage(QWidget* parent = nullptr);
    int Transfer() override;

    [[nodiscard]] QCheckBox& StudentenBox() const { return *m_pStudenten; }

private:
    QCheckBox* m_pStudenten = nullptr;
};

class CEStatKorrekturPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CEStatKorrekturPage(QWidget* parent = nullptr);
    int Transfer() override;
    // The button of the debug mode.
    void OnPermanenteIdsLoeschen();

    [[nodiscard]] QPushButton& LoeschenKnopf() const { return *m_pLoeschen; }

private:
    QPushButton* m_pLoeschen = nullptr;
};

class CEStatSchuelerPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CEStatSchuelerPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void EStatSheetFuellen(CImExPropertySheet& sheet);
// The sheet of command befehl::kEStat, run modally.
void EStatSheetZeigen(QWidget* owner);
