#include "database/ui/userverwdlg.h"

#include <string>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/winstil.h"
#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "database/dbsitzung.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/ui/listenknoepfe.h"
#include "database/ui/neueruserdlg.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"

namespace {

enum Spalte : int { kId, kName, kGruppe, kPasswort, kSpalten };

constexpr int kMeldungVerwerfen = 10263;  // "Alle Änderungen ... werden wieder verworfen."

}  // namespace

CDb_UserVerwDlg::CDb_UserVerwDlg(CDbSitzung& sitzung, QWidget* parent)
    : QDialog(parent), m_Sitzung(sitzung), m_Verw(sitzung)
{
    setWindowTitle(QtText(LinguaText(201301, 1)));
    auto* layout = new QVBoxLayout(this);
    m_pGrid = new CVSFlexGrid(this);
    layout->addWidget(m_pGrid);
    const CListenKnoepfe knoepfe = ListenKnoepfe(*this, *layout);
    m_pNeu = knoepfe.neu;
    m_pLoeschen = knoepfe.loeschen;
    connect(m_pNeu, &QPushButton::clicked, this, &CDb_UserVerwDlg::OnNew);
    connect(m_pLoeschen, &QPushButton::clicked, this, &CDb_UserVerwDlg::OnDelete);
    connect(m_pGrid, &CVSFlexGrid::klick, this, &CDb_UserVerwDlg::OnKlick);
    connect(m_pGrid, &CVSFlexGrid::pruefeBearbeitung, this, &CDb_UserVerwDlg::OnPruefen);
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, &CDb_UserVerwDlg::OnNachBearbeiten);
    m_Verw.Laden();
}

void CDb_UserVerwDlg::showEvent(QShowEvent* event)
{
    Aktivieren();
    QDialog::showEvent(event);
}

void CDb_UserVerwDlg::Aktivieren()
{
    m_Verw.Uebernehmen();
    CVSFlexGrid& g = *m_pGrid;
    g.SetRows(static_cast<int>(m_Verw.Benutzer().size()) + 1);
    g.SetCols(kSpalten);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetAllowUserResizing(1);
    g.SetEditable(1);
    g.SetTextMatrix(0, kId, LinguaText(11617, 3));
    g.SetTextMatrix(0, kName, LinguaText(1001, 2));
    g.SetTextMatrix(0, kGruppe, LinguaText(201320, 1));
    g.SetTextMatrix(0, kPasswort, LinguaText(11632, 1));
    FillRows();
}

void CDb_UserVerwDlg::FillRows()
{
    CVSFlexGrid& g = *m_pGrid;
    const auto& gelistet = m_Sitzung.UserTab().m_aUsers;
    const auto& gruppen = m_Sitzung.UserGroupTab();
    for (std::size_t i = 0; i < m_Verw.Benutzer().size(); ++i) {
        const int zeile = static_cast<int>(i) + 1;
        const CDbUser& user = m_Verw.Benutzer()[i];
        g.SetTextMatrix(zeile, kId, i < gelistet.size() ? std::to_string(gelistet[i].m_USER_ID) : std::string());
        g.SetTextMatrix(zeile, kName, user.m_Name);
        g.SetTextMatrix(zeile, kGruppe, gruppen.GetUserGroupName(user.m_USER_GROUP_ID));
        g.SetTextMatrix(zeile, kPasswort, m_Verw.PasswortText(static_cast<int>(i)));
        g.SetCell(grid::Zelle::Durchgestrichen, zeile, kId, zeile, kPasswort, CGridWert(m_Verw.IsMarkiert(static_cast<int>(i))));
    }
    g.AutoSize(0, kSpalten - 1);
}

void CDb_UserVerwDlg::OnKlick()
{
    CVSFlexGrid& g = *m_pGrid;
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    g.SetComboList({});
    if (zeile < 1) return;
    if (spalte == kGruppe) {
        std::string liste;
        for (const CDbUserGroup& gruppe : m_Sitzung.UserGroupTab().m_aGruppen) {
            if (!liste.empty()) liste += "|";
            liste += gruppe.m_Name;
        }
        g.SetComboList(liste);
    } else if (spalte == kPasswort) {
        if (!m_Verw.HatPasswort(zeile - 1)) return;
        g.SetComboList(LinguaText(11632, 2) + "|" + LinguaText(11632, 4));
    } else if (spalte != kName) {
        return;
    }
    g.EditCell();
}

void CDb_UserVerwDlg::OnPruefen(int zeile, int spalte, bool& abbrechen)
{
    if (zeile < 1 || m_pGrid->GetEditText() == m_pGrid->GetTextMatrix(zeile, spalte)) return;
    if (!m_Verw.DarfAendern(zeile - 1)) abbrechen = true;
}

void CDb_UserVerwDlg::OnNachBearbeiten(int zeile, int spalte)
{
    if (zeile < 1) return;
    const int i = zeile - 1;
    const int index = m_pGrid->GetComboIndex();
    const auto& gruppen = m_Sitzung.UserGroupTab().m_aGruppen;
    if (spalte == kName) {
        m_Verw.SetName(i, m_pGrid->GetTextMatrix(zeile, spalte));
    } else if (spalte == kGruppe && index >= 0 && static_cast<std::size_t>(index) < gruppen.size()) {
        m_Verw.SetGruppe(i, gruppen[static_cast<std::size_t>(index)].m_USER_GROUP_ID);
    } else if (spalte == kPasswort) {
        m_Verw.SetPasswortZuruecksetzen(i, index == 1);
    }
    FillRows();
}

void CDb_UserVerwDlg::OnDelete()
{
    const int zeile = m_pGrid->GetRow();
    if (zeile < 1) return;
    m_Verw.Loeschen(zeile - 1);
    FillRows();
}

void CDb_UserVerwDlg::OnNew()
{
    CDb_NeuerUserDlg dialog(m_Sitzung, this);
    dialog.exec();
    Aktivieren();
}

void CDb_UserVerwDlg::accept()
{
    if (m_Verw.Speichern()) QDialog::accept();
}

void CDb_UserVerwDlg::reject()
{
    // One question per changed user; Cancel keeps the dialog open at once.
    for (int i = 0; i < m_Verw.AnzahlGeaendert(); ++i) {
        if (ShowMeldungKurz(kMeldungVerwerfen, MB_OKCANCEL) == IDCANCEL) return;
    }
    QDialog::reject();
}
