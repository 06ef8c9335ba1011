#pragma once
// CElementAuswahlDlg: the modal element selection over a grid of the
// elements of the selection's kind, with buttons for all, marked and
// inverted selection and a class (students) or department (teachers)
// pre-filter. The rules are those of CElementAuswahl; derived dialogs
// override its filter and the column hooks below.

#include <QDialog>

#include "grid/elementauswahl.h"

class CElementFilterCombo;
class CVSFlexGridEx;
class QLabel;
class QPushButton;

class CElementAuswahlDlg : public QDialog, public CElementAuswahl {
    Q_OBJECT
public:
    static constexpr int kGridId = 16234;

    CElementAuswahlDlg(CElementPtrListe& auswahl, int flags, QWidget* parent = nullptr);

    // Builds the grid and the filter (done before the dialog shows).
    void Vorbereiten();
    // Selects rows: 1 all, 2 marked, 5 inverted.
    virtual void SelectRows(int typ);

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QPushButton* Alle() const { return m_pAlle; }
    [[nodiscard]] QPushButton* Markierte() const { return m_pMarkierte; }
    [[nodiscard]] QPushButton* Invers() const { return m_pInvers; }
    [[nodiscard]] CElementFilterCombo* Filter() const { return m_pFilter; }
    [[nodiscard]] bool IsFilterSichtbar() const { return m_bFilter; }

    void accept() override;

protected:
    // After the headings, before the rows: a derived dialog shows one of
    // the hidden columns 3 to 6 here.
    virtual void InitSpalten() {}
    // After each element row's standard cells.
    virtual void FillZeile(int zeile, CElement& element) { (void)zeile, (void)element; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ZeilenFuellen();
    void KursZeilenFuellen();
    // Selects a filled row the fill type chose, unless the dialog only shows; true when selected.
    bool ZeileVorwaehlen(int zeile, bool waehlen);
    void GruppenZeilenFuellen();
    void FilterAnlegen();
    void OnFilter();
    [[nodiscard]] bool ZeileErlaubt(const CElement& element) const;

    CVSFlexGridEx* m_pGrid = nullptr;
    QPushButton* m_pAlle = nullptr;
    QPushButton* m_pMarkierte = nullptr;
    QPushButton* m_pInvers = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QLabel* m_pLabel = nullptr;
    CElementFilterCombo* m_pFilter = nullptr;
    bool m_bFilter = false;
    bool m_bVorbereitet = false;
};

// The teacher choice of the salary reports: the teachers employed in a
// month, with their home school in column 3.
class CLehrerMonatDlg final : public CElementAuswahlDlg {
    Q_OBJECT
public:
    CLehrerMonatDlg(CElementPtrListe& auswahl, int optionen, QWidget* parent = nullptr);
    void SetMonat(int monat) { m_nMonat = monat; }

    bool FilterElement(CElement& element) override;

protected:
    void InitSpalten() override;
    void FillZeile(int zeile, CElement& element) override;

private:
    int m_nOptionen;
    int m_nMonat = 0;
};
