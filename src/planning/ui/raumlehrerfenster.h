#pragma once
// CRaumZuordnungFenster: the widgets of the room and teacher window
// (dialog 1049), a modeless dialog over the main window. It draws the texts
// and tables of its CRaumZuordnungDlg and hands the user's actions to it;
// RaumSichtAnmelden registers the factory the planning core creates the
// widgets with.

#include <QDialog>
#include <QPointer>

class CRaumZuordnungDlg;
class CVSFlexGridEx;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class CRaumZuordnungFenster final : public QDialog {
public:
    CRaumZuordnungFenster(CRaumZuordnungDlg& dlg, QWidget* parent);

    // Draws everything anew from the window's state.
    void Aktualisieren();
    // The core window is gone: the widgets answer nothing any more.
    void Loesen() { m_pDlg = nullptr; }
    // Shown for a window (the planning grid's, or the substitution window
    // that opened it): F6 in the candidates gives it the focus back.
    void SetHerkunft(QWidget* fenster);

    [[nodiscard]] CVSFlexGridEx& ZeilenGrid() const { return *m_pZeilen; }
    [[nodiscard]] CVSFlexGridEx& KandidatenGrid() const { return *m_pKandidaten; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void reject() override;

private:
    static void FillGrid(CVSFlexGridEx& grid, const struct CRaumLehrerTabelle& tabelle, int zeile);
    void OnOK();

    CRaumZuordnungDlg* m_pDlg;
    QPointer<QWidget> m_pHerkunft;
    bool m_bFuellen = false;
    QLabel* m_pUmfangLabel;
    QComboBox* m_pUmfang;
    QLabel* m_pUnt;
    CVSFlexGridEx* m_pZeilen;
    QLabel* m_pBenoetigt;
    QGroupBox* m_pGruppe;
    QLabel* m_pLangname;
    QLabel* m_pKapazitaet;
    QLabel* m_pBeschreibung;
    QPushButton* m_pLoeschen;
    QPushButton* m_pZuordnen;
    QPushButton* m_pSchliessen;
    QLabel* m_pKandidatenLabel;
    CVSFlexGridEx* m_pKandidaten;
};

// Registers the widgets' factory with the planning core; the windows close
// before the program ends through the returned connection.
QMetaObject::Connection RaumSichtAnmelden();
