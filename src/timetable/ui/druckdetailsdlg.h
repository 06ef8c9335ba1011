#pragma once
// CDruckDetailsDlg: the print details of single timetables (formats 01 and
// 10): plans per sheet, where legend, lesson list and abbreviations stand
// (no two share a position), the abbreviation kind, frames, aliases, one
// plan per week and a new page per element. The positions and the lesson
// view are written into the format at once (Cancel keeps them); OK writes
// the rest.

#include <vector>

#include <QDialog>

#include "timetable/stpdetails.h"

class CMask0;
class CStp;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class CDruckDetailsDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdLegendenLage = 10623;
    static constexpr int kIdUntLage = 10621;
    static constexpr int kIdKuerzelLage = 10627;
    static constexpr int kIdKuerzelArt = 10626;
    static constexpr int kIdNebeneinander = 10777;
    static constexpr int kIdUntereinander = 10778;
    static constexpr int kIdLegendenSpalten = 10198;
    static constexpr int kIdKuerzelSpalten = 10635;
    static constexpr int kIdAlias = 10464;
    static constexpr int kIdLegendeRahmen = 10486;
    static constexpr int kIdKuerzelRahmen = 10642;
    static constexpr int kIdWoche = 10668;
    static constexpr int kIdNeueSeite = 10793;
    static constexpr int kIdAnsicht = 10620;

    explicit CDruckDetailsDlg(QWidget* parent = nullptr);
    ~CDruckDetailsDlg() override;

    void OnInitDialog();
    // A position list changed.
    void OnLageGewaehlt(StpLage lage);
    // Button 10620: choose the lesson view.
    void OnAnsicht();
    void accept() override;

    [[nodiscard]] QComboBox* Combo(StpLage lage) const { return m_apCombo[static_cast<int>(lage)]; }
    [[nodiscard]] CMask0* GetAnsicht() const { return m_pAnsicht; }

    CStp* m_pStp = nullptr;  // set by the caller; not owned

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FillLageCombo(StpLage lage);

    QComboBox* m_apCombo[4] = {};
    QLineEdit* m_pNebeneinander = nullptr;
    QLineEdit* m_pUntereinander = nullptr;
    QLineEdit* m_pLegendenSpalten = nullptr;
    QLineEdit* m_pKuerzelSpalten = nullptr;
    QCheckBox* m_pAlias = nullptr;
    QCheckBox* m_pLegendeRahmen = nullptr;
    QCheckBox* m_pKuerzelRahmen = nullptr;
    QCheckBox* m_pWoche = nullptr;
    QCheckBox* m_pNeueSeite = nullptr;
    QPushButton* m_pAnsichtKnopf = nullptr;
    std::vector<CMask0*> m_apAnsichten;  // the lesson views of the format's kind
    CMask0* m_pAnsicht = nullptr;
    bool m_bInitialisiert = false;
    bool m_bFuellen = false;
};

// The choice of a lesson view (the views of one kind), preselecting the
// current one.
class CUntAnsichtWahlDlg final : public QDialog {
    Q_OBJECT
public:
    CUntAnsichtWahlDlg(std::vector<CMask0*> ansichten, CMask0* aktuell, QWidget* parent = nullptr);
    [[nodiscard]] CMask0* GetAuswahl() const;
    [[nodiscard]] QListWidget* Liste() const { return m_pListe; }

private:
    std::vector<CMask0*> m_apAnsichten;
    QListWidget* m_pListe = nullptr;
};
