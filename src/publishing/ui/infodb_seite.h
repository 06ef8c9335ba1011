#pragma once
// The "Datenbank" page of the Info sheet: folder, start date with its
// choice, the number of weeks, the lesson-0 box and the InfoDB export.

#include "interfaces/ui/imexsheet.h"
#include "publishing/ui/infoeinst_seiten.h"

class QCheckBox;
class QSpinBox;

class CInfoDbPage final : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CInfoDbPage(QWidget* parent = nullptr);
    // The page's values stored, then the export: 0 after a run, 2 for a
    // start outside the school year, -1 without a teacher.
    int Transfer() override;

    [[nodiscard]] QSpinBox& Wochen() const { return *m_pWochen; }
    [[nodiscard]] QCheckBox& Stunde0() const { return *m_pStunde0; }
    [[nodiscard]] CInfoStartDatum& Start() { return m_Start; }

private:
    // A changed number of weeks into the Info record (document modified).
    void Uebernehmen();

    CInfoSeitenAnzeige m_Anzeige;
    CInfoStartDatum m_Start;
    QSpinBox* m_pWochen = nullptr;
    QCheckBox* m_pStunde0 = nullptr;
    int m_bStopp = 0;
};
