#pragma once
// CDb_UserGroupVerwDlg: the user groups (dialog 1126). The groups grid
// shows one column per group (the user count or "wird gelöscht", the name,
// seven check boxes, eight levels) and, with the edit flag, an empty column
// that makes a new group; the scope grid shows the current group's scope
// rows and, with the edit flag, an empty row that adds one. The rules are
// CUserGroupVerw's; nothing is written before OK. The level list offers
// "keine Rechte", "alle ansehen" and "alle bearbeiten" as a plain list.

#include <QDialog>

#include "database/usergroupverw.h"

class CDbSitzung;
class CVSFlexGrid;
class QCheckBox;
class QLabel;
class QPushButton;

class CDb_UserGroupVerwDlg : public QDialog {
    Q_OBJECT
public:
    CDb_UserGroupVerwDlg(CDbSitzung& sitzung, bool bearbeiten, QWidget* parent = nullptr);

    // The tables could be read (otherwise the dialog closes as cancelled
    // when shown).
    [[nodiscard]] bool IsGeladen() const { return m_bGeladen; }

    void OnNewGroup();
    void OnDeleteGroup();
    void OnAlle();
    void OnDeleteZeile();
    void OnElementeZeigen();

    [[nodiscard]] CVSFlexGrid& Gruppen() const { return *m_pGruppen; }
    [[nodiscard]] CVSFlexGrid& Bereiche() const { return *m_pBereiche; }
    [[nodiscard]] QLabel& Ueberschrift() const { return *m_pUeberschrift; }
    [[nodiscard]] QPushButton& Neu() const { return *m_pNeu; }
    [[nodiscard]] QPushButton& Loeschen() const { return *m_pLoeschen; }
    [[nodiscard]] QPushButton& Alle() const { return *m_pAlle; }
    [[nodiscard]] QPushButton& ZeileLoeschen() const { return *m_pZeileLoeschen; }
    [[nodiscard]] QCheckBox& ElementeZeigen() const { return *m_pElemente; }
    [[nodiscard]] const CUserGroupVerw& Verw() const { return m_Verw; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillGroupGrid();
    void FillScopeGrid();
    void OnGruppenKlick();
    void OnGruppenPruefen(int zeile, int spalte, bool& abbrechen);
    void OnGruppenNachBearbeiten(int zeile, int spalte);
    void OnBereichKlick();
    void OnBereichPruefen(int zeile, int spalte, bool& abbrechen);
    void OnBereichNachBearbeiten(int zeile, int spalte);

    CDbSitzung& m_Sitzung;
    CUserGroupVerw m_Verw;
    bool m_bGeladen = false;
    bool m_bElemente = false;
    CVSFlexGrid* m_pGruppen = nullptr;
    CVSFlexGrid* m_pBereiche = nullptr;
    QLabel* m_pUeberschrift = nullptr;
    QPushButton* m_pNeu = nullptr;
    QPushButton* m_pLoeschen = nullptr;
    QPushButton* m_pAlle = nullptr;
    QPushButton* m_pZeileLoeschen = nullptr;
    QCheckBox* m_pElemente = nullptr;
};
