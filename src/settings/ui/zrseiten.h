#pragma once
// The pages of the time-grid window: general values and period kinds
// (CZrAllgSeite), lunch break and break marks (CZrPausenSeite), the times of
// each day (CZrTageSeite) and the slots of substitution planning
// (CZrVtrSeite). Each page shows and edits its part of the window's
// working copy (CZrBearbeitung); the window's OK and Apply take it over.

#include "settings/ui/dlgpropertysheet.h"

class CZrBearbeitung;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class CZrAllgSeite : public CPropertyPageHorix {
    Q_OBJECT
public:
    CZrAllgSeite(CZrBearbeitung& bearbeitung, QWidget* parent);

    void Speichern() override {}
    // Leaving the page and OK: the fields are taken over and the period
    // definitions must pass the check.
    bool Anwenden() override;
    // Shows the working copy again.
    void Fuellen();
    // A field lost the focus: its value is taken over (while an
    // optimisation runs the working copy is reset instead).
    void UpdateGrunddaten();
    // The kind for the selected day cells (buttons, Delete, typed letters).
    void SetAuswahlArt(int art);

    [[nodiscard]] QTableWidget& Raster() const { return *m_pRaster; }
    [[nodiscard]] QLineEdit& TageFeld() const { return *m_pTage; }
    [[nodiscard]] QLineEdit& StundenFeld() const { return *m_pStunden; }
    [[nodiscard]] QLineEdit& ErsteNummerFeld() const { return *m_pErste; }
    [[nodiscard]] QComboBox& ErsterTagCombo() const { return *m_pErsterTag; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void ZelleGeaendert(QTableWidgetItem* zelle);
    void Doppelklick(int zeile, int spalte);
    [[nodiscard]] int ErsteTagesZeile() const;

    CZrBearbeitung& m_Bearbeitung;
    QLineEdit* m_pTage = nullptr;
    QLineEdit* m_pStunden = nullptr;
    QLineEdit* m_pErste = nullptr;
    QComboBox* m_pErsterTag = nullptr;
    QTableWidget* m_pRaster = nullptr;
    bool m_bFuellen = false;
};

class CZrPausenSeite : public CDlgPropertyPage {
    Q_OBJECT
public:
    CZrPausenSeite(CZrBearbeitung& bearbeitung, QWidget* parent);

    void Speichern() override {}
    // The lunch-break check (message 40200 keeps the user), then the marks.
    bool Anwenden() override;
    void Fuellen();

    [[nodiscard]] QTableWidget& Raster() const { return *m_pRaster; }
    [[nodiscard]] QLineEdit& MittagFeld() const { return *m_pMittag; }
    [[nodiscard]] QLineEdit& KlassenFeld() const { return *m_pKlassen; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void ZelleGeaendert(QTableWidgetItem* zelle);
    void FelderUebernehmen();

    CZrBearbeitung& m_Bearbeitung;
    QLineEdit* m_pMittag = nullptr;
    QLineEdit* m_pKlassen = nullptr;
    QTableWidget* m_pRaster = nullptr;
    bool m_bFuellen = false;
};

class CZrTageSeite : public CDlgPropertyPage {
    Q_OBJECT
public:
    CZrTageSeite(CZrBearbeitung& bearbeitung, QWidget* parent);

    void Speichern() override {}
    // The chosen day's times must pass the check.
    bool Anwenden() override;
    void Fuellen();
    // Copy (befehl::kKopieren) and Paste (befehl::kEinfuegen) of the window.
    void Kopieren();
    void Einfuegen();
    // "Zeiten aus Zeitraster" after question 40085.
    void ZeitenAusZeitraster();

    [[nodiscard]] QTableWidget& Raster() const { return *m_pRaster; }
    [[nodiscard]] QComboBox& TagCombo() const { return *m_pTag; }

private:
    void ZelleGeaendert(QTableWidgetItem* zelle);
    void TagGewaehlt(int index);

    CZrBearbeitung& m_Bearbeitung;
    QComboBox* m_pTag = nullptr;
    QPushButton* m_pAusRaster = nullptr;
    QTableWidget* m_pRaster = nullptr;
    bool m_bFuellen = false;
};

class CZrVtrSeite : public CDlgPropertyPage {
    Q_OBJECT
public:
    CZrVtrSeite(CZrBearbeitung& bearbeitung, QWidget* parent);

    void Speichern() override {}
    void Fuellen();
    // Sets (1) or clears (0) the flag of the selected cells.
    void AuswahlSetzen(int wert);

    [[nodiscard]] QTableWidget& Raster() const { return *m_pRaster; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    CZrBearbeitung& m_Bearbeitung;
    QTableWidget* m_pRaster = nullptr;
};
