#pragma once
// CBwEStatSttUntDlg: the dialog "Unterricht zur Stundentafel" of a
// curriculum line: the lessons of the class that the E-Stat export counts
// for the line, a row per subject group and per lesson, and the five sums
// of target and actual hours. It changes nothing; its rectangle is kept in
// the views file under "BWESTATSTTUNTDLG".

#include <memory>

#include <QDialog>

class CEStatKlassen;
class CKla;
class CSttFach;
class CVSFlexGridEx;
class QLabel;
class QPushButton;

class CBwEStatSttUntDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSummenId = 17013;
    static constexpr int kDetailsId = 17082;
    static constexpr int kFachId = 17014;

    // `jahresWochen`: the teaching weeks of the year the sums count.
    explicit CBwEStatSttUntDlg(int jahresWochen, QWidget* parent = nullptr);
    ~CBwEStatSttUntDlg() override;

    // Collects the line's lessons of the class.
    void SetZeile(CSttFach& zeile, CKla& kla);
    // Fills both grids and places the dialog: at the stored rectangle, or
    // with `standardRechteck` at the default one.
    void Einrichten(bool standardRechteck);

    [[nodiscard]] CVSFlexGridEx& Summen() const { return *m_pSummen; }
    [[nodiscard]] CVSFlexGridEx& Details() const { return *m_pDetails; }
    [[nodiscard]] QLabel& Fach() const { return *m_pFach; }

    void done(int ergebnis) override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Anzeigen();

    int m_nJahresWochen;
    CSttFach* m_pZeile = nullptr;
    std::unique_ptr<CEStatKlassen> m_pGruppen;
    CVSFlexGridEx* m_pSummen = nullptr;
    CVSFlexGridEx* m_pDetails = nullptr;
    QLabel* m_pFach = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    bool m_bEingerichtet = false;
};

// Registers the dialog as the curriculum view's opener of a line's lessons.
void EStatSttUntAnmelden();
