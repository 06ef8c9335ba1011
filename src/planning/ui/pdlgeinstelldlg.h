#pragma once
// The planning settings dialog (command "Einstellungen" of a planning
// window): zoom of columns and rows, the font, what the cells of class,
// teacher, room and student rows show, the range of periods (or minutes),
// student display switches, band mode and whether the window may stay in
// the background. OK writes the values back; the caller stores them and
// rebuilds its grid.

#include <functional>

#include <QDialog>

#include "planning/pdlgeinstellwerte.h"

class CSchrift;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class CPDlgEinstellDlg final : public QDialog {
    Q_OBJECT
public:
    // What the dialog needs besides the values.
    struct Lage {
        bool bDialog = true;     // planning dialog (false: planning timetable)
        bool bMinuten = false;   // minute mode: the range is minutes
        bool bLight = false;
        bool bBandDa = false;    // a band of at least two lessons exists
        bool bMaximiert = false;  // the planning window's frame is maximised
        int nGanzVon = 1;        // the whole day: first and last period (minute)
        int nGanzBis = 1;
    };

    CPDlgEinstellDlg(CPDlgEinstellWerte& werte, CSchrift& schrift, const Lage& lage, QWidget* parent = nullptr);
    void accept() override;
    void OnSchrift();

    // Called after a font was chosen: the caller applies it at once.
    std::function<void()> m_fnSchriftAngewandt;

    [[nodiscard]] QLineEdit* Breite() const { return m_pBreite; }
    [[nodiscard]] QLineEdit* Hoehe() const { return m_pHoehe; }
    [[nodiscard]] QSpinBox* Von() const { return m_pVon; }
    [[nodiscard]] QSpinBox* Bis() const { return m_pBis; }
    [[nodiscard]] QComboBox* Inhalt(int i) const { return m_apInhalt[i]; }  // class, teacher, room, student
    [[nodiscard]] QCheckBox* Check(int id) const;

private:
    CPDlgEinstellWerte& m_Werte;
    CSchrift& m_Schrift;
    Lage m_Lage;
    QLineEdit* m_pBreite = nullptr;
    QLineEdit* m_pHoehe = nullptr;
    QSpinBox* m_pVon = nullptr;
    QSpinBox* m_pBis = nullptr;
    QLabel* m_pSchrift = nullptr;
    QComboBox* m_apInhalt[4] = {};
};
