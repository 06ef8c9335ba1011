#pragma once
// CPPStundenplan: the page "Stundenplan" of the miscellaneous settings: the
// timetable version of the print header, the options of the timetable
// comparison and its window split, date synchronisation, the period start
// and drag and drop in timetables. The page writes when the sheet applies
// it or the user leaves it.

#include <array>

#include "settings/ui/dlgpropertysheet.h"

class CHDoc;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class CPPStundenplan : public CDlgPropertyPage {
    Q_OBJECT
public:
    // Bits of [Settings] StpVglOptions.
    static constexpr int kOhneRaeume = 1;
    static constexpr int kKopplungenDetail = 4;
    static constexpr int kKlassenNichtAufKlassen = 8;

    CPPStundenplan(QWidget* parent, CHDoc* doc);

    // The range check of the version (0-9999), then the values are written.
    bool Anwenden() override;
    void Speichern() override { Anwenden(); }

    [[nodiscard]] QLineEdit& Version() const { return *m_pVersion; }
    [[nodiscard]] QCheckBox& OhneRaeume() const { return *m_pOhneRaeume; }
    [[nodiscard]] QCheckBox& Kopplungen() const { return *m_pKopplungen; }
    [[nodiscard]] QCheckBox& KlassenUnterschiede() const { return *m_pKlassen; }
    [[nodiscard]] QRadioButton& Teilung(int index) const { return *m_apTeilung[static_cast<std::size_t>(index)]; }
    [[nodiscard]] QCheckBox& DatumSync() const { return *m_pDatumSync; }
    [[nodiscard]] QCheckBox& PeriodenStart() const { return *m_pPeriodenStart; }
    [[nodiscard]] QCheckBox& Ziehen() const { return *m_pZiehen; }

private:
    CHDoc* m_pDoc = nullptr;
    QLineEdit* m_pVersion = nullptr;
    QCheckBox* m_pOhneRaeume = nullptr;
    QCheckBox* m_pKopplungen = nullptr;
    QCheckBox* m_pKlassen = nullptr;
    std::array<QRadioButton*, 3> m_apTeilung{};
    QCheckBox* m_pDatumSync = nullptr;
    QCheckBox* m_pPeriodenStart = nullptr;
    QCheckBox* m_pZiehen = nullptr;
};
