#pragma once
// The sheet of command befehl::kMvStatistik "DE Meckl.-Vorp. Statistik": the import of
// the statistics side's teacher, class, student and catalogue files from a
// folder, each file's entries matched with the school's elements, and the
// export of the lesson units and of the students' units into a folder.

#include <array>

#include "interfaces/germany/mvstattransfer.h"
#include "interfaces/ui/imexsheet.h"

class QCheckBox;
class QLineEdit;

class CImportMVStatPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportMVStatPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    // The file-name fields take the first matching file of the folder.
    void OrdnerDurchsuchen();

    [[nodiscard]] QCheckBox& Schalter(int teil) const { return *m_apSchalter[static_cast<std::size_t>(teil)]; }
    [[nodiscard]] QLineEdit& DateiFeld(int teil) const { return *m_apDatei[static_cast<std::size_t>(teil)]; }

private:
    std::array<QCheckBox*, mvstat::kTeile> m_apSchalter{};
    std::array<QLineEdit*, mvstat::kTeile> m_apDatei{};
};

class CExportMVStatPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportMVStatPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;

    [[nodiscard]] QCheckBox& EinheitenSchalter() const { return *m_pEinheiten; }
    [[nodiscard]] QCheckBox& SchuelerSchalter() const { return *m_pSchueler; }
    [[nodiscard]] QLineEdit& EinheitenDatei() const { return *m_pEinheitenDatei; }
    [[nodiscard]] QLineEdit& SchuelerDatei() const { return *m_pSchuelerDatei; }

private:
    QCheckBox* m_pEinheiten = nullptr;
    QCheckBox* m_pSchueler = nullptr;
    QLineEdit* m_pEinheitenDatei = nullptr;
    QLineEdit* m_pSchuelerDatei = nullptr;
};

void MVStatSheetFuellen(CImExPropertySheet& sheet);
void OnMVStat(QWidget* owner);
