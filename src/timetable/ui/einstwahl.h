#pragma once
// CEinstWahl: the range page of a timetable format ("Auswahl (Bereich)"):
// the periods of the day and the hours of the week shown (in the minute
// timetable the times of day and the days), and the dates with the quick
// choices one week, whole school year, whole period and one day. It edits
// the format it is given and stores into it on OK or "Übernahme" when the
// input is valid. Used as a modal dialog, and as the Range page of the
// format sheet, where its buttons are the sheet's.

#include <array>

#include <QDialog>

#include "timetable/einstwahlwerte.h"

class CEinstPropSheet;
class CSpinButtonEx;
class CStp;
class CStundeEdit;
class CZrStundeEdit;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

class CEinstWahl : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdGruppe = 10159;
    static constexpr int kIdZeile1 = 10160;
    static constexpr int kIdZeile2 = 10166;
    static constexpr int kIdVon1 = 10163;
    static constexpr int kIdBis1 = 10164;
    static constexpr int kIdVon2 = 10169;
    static constexpr int kIdBis2 = 10170;
    static constexpr int kIdDatum = 10165;
    static constexpr int kIdVonDatum = 10171;
    static constexpr int kIdBisDatum = 10172;
    static constexpr int kIdVonSpin = 10371;
    static constexpr int kIdBisSpin = 10372;
    static constexpr int kIdWoche = 10167;
    static constexpr int kIdSchuljahr = 10168;
    static constexpr int kIdEinTag = 10763;
    static constexpr int kIdPeriode = 10188;
    static constexpr int kIdOk = 10049;
    static constexpr int kIdAbbrechen = 10084;
    static constexpr int kIdUebernahme = 10052;
    static constexpr int kIdHilfe = 10074;
    static constexpr int kHilfeKontext = 132081;

    // The format is the caller's and must outlive the dialog.
    explicit CEinstWahl(CStp* stp, QWidget* parent = nullptr);
    // The Range page of the sheet over its working copy: OK stores and
    // lets the sheet apply and close, "Übernahme" stores and applies,
    // Cancel is the sheet's.
    CEinstWahl(CEinstPropSheet* sheet, CStp* kopie, QWidget* parent);
    ~CEinstWahl() override;

    // Captions, the values of the format and the quick choices offered;
    // done once, when the dialog shows.
    virtual void OnInitDialog();
    // Checks the four fields and the rows, then writes the rows and dates
    // into the format: 1 stored, 0 refused (the message was shown).
    int Store();
    // Every field shows its value again, then the dates.
    void Refresh();
    // The dates, their day information and the quick-choice states.
    void UpdateDates();
    // OK: stores and closes; "Übernahme": stores.
    void OnOK();
    void OnUebernahme();
    void OnAbbrechen();
    // The quick choices.
    void OnSchnell(int schnell);
    // A date chosen in its field, or a step of its arrows.
    void OnDatum(bool bisDatum);
    void OnSpin(bool bisDatum, int delta);
    // The help of the page.
    void OnHilfe();

    [[nodiscard]] CEinstWahlWerte& Werte() { return m_Werte; }
    [[nodiscard]] CStundeEdit& Von1() const { return *m_pVon1; }
    [[nodiscard]] CStundeEdit& Bis1() const { return *m_pBis1; }
    [[nodiscard]] CZrStundeEdit& Von2() const { return *m_pVon2; }
    [[nodiscard]] CZrStundeEdit& Bis2() const { return *m_pBis2; }
    [[nodiscard]] QDateEdit& Datum(bool bisDatum) const { return *m_aDatum[bisDatum ? 1 : 0]; }
    [[nodiscard]] QRadioButton& Schnell(int schnell) const { return *m_aSchnell[static_cast<std::size_t>(schnell)]; }
    [[nodiscard]] QLabel& TagInfo(bool bisDatum, int n) const;
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    // The situation the page opens in; the range dialog changes it first.
    SEinstWahlLage m_Lage;
    CStp* m_pStp;
    CEinstWahlWerte m_Werte;

private:
    void ShowDayInfo(int tag, int seite);

    CStundeEdit* m_pVon1 = nullptr;
    CStundeEdit* m_pBis1 = nullptr;
    CZrStundeEdit* m_pVon2 = nullptr;
    CZrStundeEdit* m_pBis2 = nullptr;
    QLabel* m_pZeile1 = nullptr;
    QLabel* m_pZeile2 = nullptr;
    std::array<QDateEdit*, 2> m_aDatum{};
    std::array<CSpinButtonEx*, 2> m_aSpin{};
    std::array<std::array<QLabel*, 4>, 2> m_aTagInfo{};
    std::array<QRadioButton*, 4> m_aSchnell{};
    QPushButton* m_pOk = nullptr;
    CEinstPropSheet* m_pSheet = nullptr;
    bool m_bInitialisiert = false;
    bool m_bRefresh = false;  // guards against re-entry while fields are set
};
