#pragma once
// CLeVorschlagDlg: the modeless dialog "Lehrer-Vorschlag" that proposes
// teachers for one teacher position of the program's current lesson, the
// most free capacity first; "Übernahme" (or a double click) puts the chosen
// teacher into the lesson. At most one dialog exists per opening window: it
// is a child of that window and is found there again.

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

private:
    void Berechne();
    void FillRows();

    int m_nLehrerPos = 0;
    int m_nKoppZeile = 0;
    CUnt* m_pUnt = nullptr;  // not owned
    std::vector<CLeVorschlagEintrag> m_aEintraege;
    CVSFlexGridEx* m_pGrid = nullptr;  // children of the dialog
    QCheckBox* m_pNurLehrbef = nullptr;
    QCheckBox* m_pJahreswerte = nullptr;
    CElementCombo* m_pAbteilung = nullptr;
};
