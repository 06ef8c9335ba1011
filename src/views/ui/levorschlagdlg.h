#pragma once
// CLeVorschlagDlg: the modeless dialog "Lehrer-Vorschlag" that proposes
// teachers for one teacher position of the program's current lesson, the
// most free capacity first; "Übernahme" (or a double click) puts the chosen
// teacher into the lesson. At most one dialog exists per opening window: it
// is a child of that window and is found there again.
//
// The lesson matrix opens it for its current cell (32039) and keeps an open
// dialog in step with that cell.

#include <array>
#include <vector>

#include <QDialog>

#include "views/lehrervorschlag.h"

class CElementCombo;
class CUnt;
class CVSFlexGridEx;
class QCheckBox;

class CLeVorschlagDlg : public QDialog {
    Q_OBJECT
public:
    CLeVorschlagDlg(int lehrerPos, int koppZeile, QWidget* parent);
    ~CLeVorschlagDlg() override;

    // Shows the window's dialog (made when it has none) for the position.
    static CLeVorschlagDlg& Zeigen(QWidget& fenster, int lehrerPos, int koppZeile);

    void SetPosition(int lehrerPos, int koppZeile);
    void SetUnt(int lehrerPos, CUnt* unt, const int* koppZeile);
    void OnUebernahme();

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QCheckBox& NurLehrbefaehigt() const { return *m_pNurLehrbef; }
    [[nodiscard]] QCheckBox& Jahreswerte() const { return *m_pJahreswerte; }
    [[nodiscard]] const std::vector<CLeVorschlagEintrag>& Eintraege() const { return m_aEintraege; }
    // A click on the heading of the teacher column sorts by it, ascending
    // and descending in turn.
    void OnKopfKlick(int spalte);
    [[nodiscard]] int GetSortierung() const { return m_nSortierung; }

private:
    static constexpr int kSpalten = 4;
    void Berechne();
    void FillHeader();
    void FillRows();

    int m_nLehrerPos = 0;
    int m_nKoppZeile = 0;
    CUnt* m_pUnt = nullptr;  // not owned
    std::vector<CLeVorschlagEintrag> m_aEintraege;
    CVSFlexGridEx* m_pGrid = nullptr;  // children of the dialog
    QCheckBox* m_pNurLehrbef = nullptr;
    QCheckBox* m_pJahreswerte = nullptr;
    CElementCombo* m_pAbteilung = nullptr;
    // The column layout of the views settings ("ProposedTeacher").
    std::array<int, kSpalten> m_aReihenfolge{};
    std::array<int, kSpalten> m_aBreiten{};
    int m_nZeilenHoehe = -1;
    int m_nSortierung = 0;  // 7 ascending, 8 descending by the teacher; 0 none yet
    bool m_bBeschaeftigt = false;
};
