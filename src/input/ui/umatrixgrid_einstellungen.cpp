// The lesson matrix's settings dialog, its named settings in the views
// settings and the column layout of its grid pane.

#include <array>

#include <QComboBox>
#include <QDialog>
#include <QMdiSubWindow>

#include "grid/ansichtseinstellungen.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/einstellungsliste.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/einstellungnamedlg.h"
#include "grid/ui/grideinstellungendlg.h"
#include "input/umatrix.h"
#include "input/umatrixeinstellungen.h"
#include "input/ui/umatrixeinstdlg.h"
#include "input/ui/umatrixgrid.h"
#include "input/ui/umatrixpanes.h"
#include "model/umatrixoptionen.h"

namespace {

constexpr std::string_view kUMatrixZeilenHoehe = "RowHeight";

}  // namespace

void CUMatrixGridView::OnEinstellungen()
{
    if (m_pEinstDlg == nullptr) m_pEinstDlg = std::make_unique<CUMatrixEinstDlg>(this);
    m_pEinstDlg->SetGrid(m_pGrid);
    if (m_pEinstDlg->exec() != QDialog::Accepted) return;
    if (TheUMatrix().TestOptionenGeaendert()) Refresh();
    if (m_pForm != nullptr) {
        m_pForm->UpdateWoche();
        m_pForm->UpdateAuswahl();
    }
}

void CUMatrixGridView::OnEinstellungenDlg()
{
    CGridEinstellungenDlg dialog(this);
    dialog.SetOwner(*this, kUMatrixAbschnitt, Speicher().m_nAnzahl, Speicher().m_strAktName);
    m_fnDialog(dialog);
}

void CUMatrixGridView::OnEinstellungenSpeichern()
{
    CEinstellungsListe liste;
    liste.LoadList(kUMatrixAbschnitt, Speicher().m_nAnzahl);
    liste.m_strAktName = Speicher().m_strAktName;
    EinstellungSpeichernUnter(*this, liste, m_fnDialog, this);
}

void CUMatrixGridView::SaveOptionen()
{
    // A maximised or minimised window keeps the rectangle stored before.
    const QMdiSubWindow* rahmen = FensterRahmen();
    const bool normal = rahmen != nullptr && !rahmen->isMaximized() && !rahmen->isMinimized();
    const QRect r = normal ? rahmen->geometry() : QRect();
    const CRect fenster{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    UMatrixOptionenSpeichern(Speicher(), r.isValid() ? &fenster : nullptr);
}

void CUMatrixGridView::LoadOptionen() { UMatrixOptionenLaden(Speicher()); }

void CUMatrixGridView::DeleteOptionen() { UMatrixOptionenLoeschen(Speicher()); }

void CUMatrixGridView::AlleSpeichern()
{
    CGridEinstellungen& s = Speicher();
    s.SaveCurrent();
    SaveOptionen();
    s.SavePrintLayout();
    s.SavePaneHeights();
    s.SaveWindowRect();
    s.SaveGridFont();
    s.SaveDruckFont();
    s.SaveDrucker();
}

void CUMatrixGridView::LoadLayout()
{
    std::array<int, 3> breiten{-1, -1, -1};
    CSpaltenLayout(std::string(kUMatrixLayoutAbschnitt)).Load(3, m_aReihenfolge, breiten, kStandardBreite);
    m_aKopfBreite = {breiten[0] > 0 ? breiten[0] : kStandardBreite, breiten[1] > 0 ? breiten[1] : kStandardBreite};
    m_nDatenBreite = breiten[2] > 0 ? breiten[2] : kStandardBreite;
    m_nZeilenHoehe = AnsichtZahl(kUMatrixLayoutAbschnitt, kUMatrixZeilenHoehe, -1);
}

void CUMatrixGridView::SaveLayout() const
{
    const std::array<int, 3> breiten{m_aKopfBreite[0], m_aKopfBreite[1], m_nDatenBreite};
    CSpaltenLayout(std::string(kUMatrixLayoutAbschnitt)).Save(3, m_aReihenfolge, breiten);
    AnsichtSchreibenZahl(kUMatrixLayoutAbschnitt, kUMatrixZeilenHoehe, m_nZeilenHoehe);
}

void CUMatrixGridView::FillEinstellungenCombo()
{
    CGridEinstellungen& s = Speicher();
    s.LoadNames();
    if (m_pCombo == nullptr) return;
    const QSignalBlocker sperre(m_pCombo);
    m_pCombo->clear();
    for (std::size_t i = 0; i < s.m_aNamen.size(); ++i) {
        m_pCombo->addItem(QString::fromStdString(s.m_aNamen[i]), static_cast<int>(i) + 1);
        if (static_cast<int>(i) + 1 == s.m_nAktNr) m_pCombo->setCurrentIndex(static_cast<int>(i));
    }
}

void CUMatrixGridView::SaveSetting(std::string_view name, int nummer)
{
    CGridEinstellungen& s = Speicher();
    s.m_strAktName = name;
    s.m_strAktEintrag = name;
    s.m_nAktNr = nummer;
    AlleSpeichern();
    FillEinstellungenCombo();
}

void CUMatrixGridView::SaveSettingAs(std::string_view name)
{
    if (name.empty()) return;
    ++Speicher().m_nAnzahl;
    SaveSetting(name, Speicher().m_nAnzahl);
}

void CUMatrixGridView::SelectSetting(int nummer, std::string_view name)
{
    CGridEinstellungen& s = Speicher();
    if (nummer > s.m_nAnzahl) return;
    s.m_nAktNr = nummer;
    s.m_strAktName = name;
    s.m_strAktEintrag = name;
    s.SaveCurrent();
    s.LoadPrintLayout();
    s.LoadPaneHeights();
    s.LoadGridFont();
    s.LoadDruckFont();
    s.LoadDrucker();
    LoadOptionen();
    // The window takes the setting's rectangle (its own when none is stored).
    if (QMdiSubWindow* rahmen = FensterRahmen()) {
        const QRect jetzt = rahmen->geometry();
        s.LoadWindowRect(CRect{jetzt.left(), jetzt.top(), jetzt.right() + 1, jetzt.bottom() + 1});
        const CRect& r = s.m_Fenster;
        if (r.right > r.left && r.bottom > r.top) rahmen->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    Refresh();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    if (TheUMatrix().IsLeer()) {
        SetAktuell(0, 0);
    } else {
        SetAktuell(o.m_nKopfZeilen, o.m_nKopfSpalten);
    }
    if (m_pForm != nullptr) m_pForm->ResetAnzeige();
    FillEinstellungenCombo();
}

void CUMatrixGridView::DeleteSetting(std::string_view name, int nummer, std::string_view naechsterName, int naechsteNr)
{
    CGridEinstellungen& s = Speicher();
    if (s.m_nAnzahl < 2) return;
    s.m_strAktName = name;
    s.m_strAktEintrag = name;
    s.RemoveName(nummer);
    DeleteOptionen();
    s.DeletePrintLayout();
    s.DeletePaneHeights();
    s.DeleteWindowRect();
    s.DeleteGridFont();
    s.DeleteDruckFont();
    s.DeleteDrucker();
    s.NachEntfernen(naechsterName, naechsteNr);
    SelectSetting(naechsteNr, naechsterName);
}

void CUMatrixGridView::OnEinstellungWahl(int index)
{
    if (m_pCombo == nullptr || index < 0) return;
    SelectSetting(m_pCombo->itemData(index).toInt(), m_pCombo->itemText(index).toStdString());
}
