#pragma once
// The small details dialogs of the course print dialogs, shared with the
// course-choice, band-matrix and exam prints:
// - CListenDetailDlg: lists per page (1 to 99) and up to four options,
//   captions and visibility by list type (0, 1, 200, 201, 204);
// - CListenZeilenDlg: entries per line (1 to 1000) of lists 4, 5 and 7;
// - CBelegungslisteDlg: label and cell widths, statistics code and the
//   repeated first column of the occupancy list (6) and the band-matrix
//   lists (100 to 102).
// Cancel leaves every value as it was.

#include <array>
#include <string>

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class CListenDetailDlg final : public QDialog {
    Q_OBJECT
public:
    CListenDetailDlg(int typ, QWidget* parent = nullptr);

    // The values; the opener sets them before exec() and reads them after OK.
    int m_nTyp = 0;
    int m_nProSeite = 1;
    std::array<bool, 4> m_aOptionen{};

    int exec() override;
    void accept() override;

    [[nodiscard]] QSpinBox& ProSeite() const { return *m_pProSeite; }
    [[nodiscard]] QLabel& ProSeiteLabel() const { return *m_pLabel; }
    [[nodiscard]] QCheckBox& Option(int i) const { return *m_apOptionen[static_cast<std::size_t>(i)]; }

    // The dialog's values shown in the widgets (exec does this).
    void WerteZeigen();

private:
    QLabel* m_pLabel = nullptr;
    QSpinBox* m_pProSeite = nullptr;
    std::array<QCheckBox*, 4> m_apOptionen{};
};

class CListenZeilenDlg final : public QDialog {
    Q_OBJECT
public:
    CListenZeilenDlg(int art, int wert, QWidget* parent = nullptr);
    // 0 for a list other than 4, 5 and 7 (nothing shown); else the dialog
    // over the value, which OK stores; 1.
    static int Run(int art, int& wert, QWidget* parent = nullptr);

    [[nodiscard]] QSpinBox& Anzahl() const { return *m_pAnzahl; }
    [[nodiscard]] QLabel& Label() const { return *m_pLabel; }

private:
    QLabel* m_pLabel = nullptr;
    QSpinBox* m_pAnzahl = nullptr;
};

// The values CBelegungslisteDlg edits; the first number is carried through.
struct CBelegungsWerte {
    int nErste = 0;
    int nBeschriftung = 0;  // label width in characters
    int nZellen = 0;        // cell width in characters
    std::string strStatistik;
    bool bErsteWiederholen = false;
};

class CBelegungslisteDlg final : public QDialog {
    Q_OBJECT
public:
    // Variant 6, 100, 101 or 102; OK copies the values into `werte` (when given).
    CBelegungslisteDlg(int variante, CBelegungsWerte* werte, QWidget* parent = nullptr);
    void accept() override;

    [[nodiscard]] QSpinBox& Beschriftung() const { return *m_pBeschriftung; }
    [[nodiscard]] QSpinBox& Zellen() const { return *m_pZellen; }
    [[nodiscard]] QLineEdit& Statistik() const { return *m_pStatistik; }
    [[nodiscard]] QLabel& StatistikLabel() const { return *m_pStatistikLabel; }
    [[nodiscard]] QCheckBox& Wiederholen() const { return *m_pWiederholen; }

private:
    int m_nVariante = 6;
    CBelegungsWerte* m_pWerte = nullptr;  // not owned
    QSpinBox* m_pBeschriftung = nullptr;
    QSpinBox* m_pZellen = nullptr;
    QLineEdit* m_pStatistik = nullptr;
    QLabel* m_pStatistikLabel = nullptr;
    QCheckBox* m_pWiederholen = nullptr;
};
