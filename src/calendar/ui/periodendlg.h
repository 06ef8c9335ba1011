#pragma once
// CPeriodenDlg: the periods dialog. A grid of all periods with their names,
// dates, fixed mark, school days and mother, the fields of the selected
// period, and buttons for a new daughter period, deleting and printing.
// OK makes the selected period the active one. The rules live in
// CPeriodenDlgDaten; the dialog shows them.

#include <functional>
#include <string>
#include <utility>

#include <QDialog>

#include "calendar/periodendlgdaten.h"

class CVSFlexGrid;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class CPeriodenDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGridId = 16474;
    static constexpr int kNameId = 16460;
    static constexpr int kLangnameId = 16463;
    static constexpr int kVonId = 16459;
    static constexpr int kBisId = 16471;
    static constexpr int kFixiertId = 16470;
    static constexpr int kTageId = 16473;
    static constexpr int kLoeschenId = 16461;
    static constexpr int kNeuId = 16467;
    static constexpr int kDruckId = 16469;
    static constexpr int kPruefenId = 16468;

    CPeriodenDlg(CPeriodenVerw& verw, QWidget* parent = nullptr);

    // Command befehl::kPeriodenBefehl: the change begins, the dialog runs, the change ends.
    static void OnPerioden(QWidget* parent);

    [[nodiscard]] CPeriodenDlgDaten& Daten() { return m_Daten; }
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLineEdit* Name() const { return m_pName; }
    [[nodiscard]] QLineEdit* Langname() const { return m_pLangname; }
    [[nodiscard]] QDateEdit* Von() const { return m_pVon; }
    [[nodiscard]] QDateEdit* Bis() const { return m_pBis; }
    [[nodiscard]] QCheckBox* Fixiert() const { return m_pFixiert; }
    [[nodiscard]] QLabel* Tage() const { return m_pTage; }
    [[nodiscard]] QPushButton* Loeschen() const { return m_pLoeschen; }
    [[nodiscard]] QPushButton* Neu() const { return m_pNeu; }
    [[nodiscard]] QPushButton* Druck() const { return m_pDruck; }
    [[nodiscard]] QPushButton* Ok() const { return m_pOk; }
    // What OK does to the current term when another one is chosen.
    [[nodiscard]] QLabel* AktivHinweis() const { return m_pAktivHinweis; }

    // The grid and the fields anew from the period list.
    void Fuellen();
    // The buttons of the dialog; the new period asks for its names in the
    // short-name dialog.
    void OnNeu();
    void OnLoeschen();
    void OnDruck();
    void accept() override;
    void reject() override;

    // Asks for the new period's short and long name with the proposal;
    // false on Cancel. The short-name dialog unless a test replaces it.
    using NamenFrage = std::function<bool(std::string&, std::string&)>;
    void SetNamenFrage(NamenFrage frage) { m_fnNamenFrage = std::move(frage); }

private:
    void GridEinrichten();
    void ZeileFuellen(int index);
    void FelderFuellen();
    void FeldUebernehmen(int spalte, const std::string& text);
    // After an edit of a date column: the change applied and every row
    // filled anew; false for other columns or when the check refused.
    bool DatumAnwenden(int spalte);
    void Rechte();

    CPeriodenDlgDaten m_Daten;
    NamenFrage m_fnNamenFrage;
    bool m_bFuellt = false;
    CVSFlexGrid* m_pGrid = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pLangname = nullptr;
    QDateEdit* m_pVon = nullptr;
    QDateEdit* m_pBis = nullptr;
    QCheckBox* m_pFixiert = nullptr;
    QLabel* m_pTage = nullptr;
    QLabel* m_pAktivHinweis = nullptr;
    QPushButton* m_pLoeschen = nullptr;
    QPushButton* m_pNeu = nullptr;
    QPushButton* m_pDruck = nullptr;
    QPushButton* m_pPruefen = nullptr;
    QPushButton* m_pOk = nullptr;
};
