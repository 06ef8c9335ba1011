#include "database/ui/schulverwdlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/linguaformat.h"
#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "database/dbsitzung.h"
#include "database/dbtabschool.h"
#include "database/dbtabversion.h"
#include "database/ui/listenknoepfe.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"
#include "model/schuljahr.h"

CDbVerwListeDlg::CDbVerwListeDlg(CDbSitzung& sitzung, SchulVerwArt art, bool aenderungen, QWidget* parent)
    : QDialog(parent), m_Sitzung(sitzung), m_Liste(sitzung, art), m_bAenderungen(aenderungen)
{
    auto* layout = new QVBoxLayout(this);
    m_pKopf = new QLabel(this);
    layout->addWidget(m_pKopf);
    m_pGrid = new CVSFlexGrid(this);
    m_pGrid->SetGroesseNachInhalt(true);
    layout->addWidget(m_pGrid);
    const CListenKnoepfe knoepfe = ListenKnoepfe(*this, *layout);
    m_pNeu = knoepfe.neu;
    m_pLoeschen = knoepfe.loeschen;
    connect(m_pNeu, &QPushButton::clicked, this, &CDbVerwListeDlg::OnNew);
    connect(m_pLoeschen, &QPushButton::clicked, this, &CDbVerwListeDlg::OnDelete);
    connect(m_pGrid, &CVSFlexGrid::klick, this, &CDbVerwListeDlg::OnKlick);
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, &CDbVerwListeDlg::OnNachBearbeiten);
    OnInitDialog();
}

void CDbVerwListeDlg::OnInitDialog()
{
    m_Liste.Kopieren();
    setWindowTitle(QtText(m_Liste.Titel()));
    m_pKopf->setText(QtText(m_Liste.Kopftext()));
    FillGrid();
    if (m_Liste.Art() != SchulVerwArt::Schulen) {
        m_pNeu->setVisible(m_bAenderungen);
        m_pLoeschen->setVisible(m_bAenderungen);
        m_bGewaehlt = false;
        m_strErsteZelle.clear();
        m_strZweiteZelle.clear();
    }
}

void CDbVerwListeDlg::showEvent(QShowEvent* event)
{
    FillGrid();
    QDialog::showEvent(event);
}

void CDbVerwListeDlg::FillGrid()
{
    CVSFlexGrid& g = *m_pGrid;
    const int spalten = m_Liste.Spalten();
    const int zeilen = static_cast<int>(m_Liste.Zeilen().size());
    g.SetRows(zeilen + 1);
    g.SetCols(spalten);
    g.SetFixedRows(1);
    g.SetFixedCols(m_Liste.FesteSpalten());
    g.SetAllowUserResizing(1);
    g.SetEditable(1);
    for (int s = 0; s < spalten; ++s) {
        g.SetColAlignment(s, s == m_Liste.TextSpalte() ? grid::kLinks : grid::kRechts);
        g.SetTextMatrix(0, s, m_Liste.Ueberschrift(s));
        for (int z = 0; z < zeilen; ++z) g.SetTextMatrix(z + 1, s, m_Liste.Zelle(z, s));
    }
    g.AutoSize(0, spalten - 1);
}

void CDbVerwListeDlg::OnKlick()
{
    if (m_Liste.Art() != SchulVerwArt::Schulen) m_bGewaehlt = true;
    if (m_pGrid->GetRow() >= 1 && m_pGrid->GetCol() == m_Liste.TextSpalte()) m_pGrid->EditCell();
}

void CDbVerwListeDlg::OnNachBearbeiten(int zeile, int spalte)
{
    if (zeile < 1 || spalte != m_Liste.TextSpalte()) return;
    m_Liste.SetText(zeile - 1, m_pGrid->GetTextMatrix(zeile, spalte));
}

int CDbVerwListeDlg::GewaehlteZeile() const { return m_pGrid->GetRowSel(); }

void CDbVerwListeDlg::OnNew()
{
    CDbSitzung& s = m_Sitzung;
    switch (m_Liste.Art()) {
        case SchulVerwArt::Schulen: {
            CDb_NeueSchuleDlg dialog(s, this);
            dialog.exec();
            s.SchoolTab().ReadSchools();
            break;
        }
        case SchulVerwArt::Schuljahre: {
            CDb_NeuesSchuljDlg dialog(s, this);
            dialog.exec();
            s.SchoolYearTab().LoadRows();
            break;
        }
        case SchulVerwArt::Versionen: {
            CDb_NeueVersionDlg dialog(s, this);
            dialog.exec();
            s.VersionTab().ReadVersions();
            break;
        }
    }
    OnInitDialog();
}

void CDbVerwListeDlg::OnDelete()
{
    const int zeile = GewaehlteZeile();
    if (zeile < 1) return;
    if (m_Liste.Loeschen(zeile - 1)) FillGrid();
}

void CDbVerwListeDlg::accept()
{
    if (!m_Liste.Speichern()) return;
    if (m_Liste.Art() != SchulVerwArt::Schulen) {
        const int zeile = GewaehlteZeile();
        if (zeile < 1) m_bGewaehlt = false;
        if (m_bGewaehlt) {
            m_strErsteZelle = m_pGrid->GetTextMatrix(zeile, 0);
            m_strZweiteZelle = m_pGrid->GetTextMatrix(zeile, 1);
        }
    }
    QDialog::accept();
}

// ---- The entry dialogs ----------------------------------------------------

namespace {

struct CEintragTexte {
    int titel[2];
    int nummer[2];
    int idKopf[2];
    int hinweis[2];
};

CEintragTexte TexteVon(SchulVerwArt art)
{
    switch (art) {
        case SchulVerwArt::Schulen: return {{11617, 4}, {1024, 1}, {11617, 2}, {11617, 1}};
        case SchulVerwArt::Schuljahre: return {{11618, 4}, {11618, 1}, {11618, 2}, {6058, 8}};
        case SchulVerwArt::Versionen: break;
    }
    return {{11619, 5}, {11619, 1}, {0, 0}, {11619, 2}};
}

std::string Bezeichnung(const int (&nr)[2]) { return nr[0] == 0 ? std::string() : LinguaText(nr[0], nr[1]); }

}  // namespace

CDbNeuerEintragDlg::CDbNeuerEintragDlg(CDbSitzung& sitzung, SchulVerwArt art, QWidget* parent)
    : QDialog(parent), m_Sitzung(sitzung), m_Art(art)
{
    const CEintragTexte texte = TexteVon(art);
    setWindowTitle(QtText(Bezeichnung(texte.titel)));
    auto* layout = new QVBoxLayout(this);
    auto* felder = new QGridLayout;
    m_pNummer = new QLineEdit(this);
    m_pText = new QLineEdit(this);
    m_pId = new QLabel(this);
    m_pText->setMinimumWidth(320);
    felder->addWidget(new QLabel(QtText(Bezeichnung(texte.nummer)), this), 0, 0);
    felder->addWidget(m_pNummer, 0, 1);
    felder->addWidget(new QLabel(QtText(Bezeichnung(texte.idKopf)), this), 0, 2);
    felder->addWidget(m_pId, 0, 3);
    felder->addWidget(new QLabel(QtText(Bezeichnung(texte.hinweis)), this), 1, 1, 1, 3);
    felder->addWidget(new QLabel(QtText(FormatLinguaText(11615, 4, static_cast<int>(CSchulVerwListe::kTextLaenge))), this),
                      2, 0);
    felder->addWidget(m_pText, 2, 1, 1, 3);
    layout->addLayout(felder);
    layout->addWidget(OkAbbrechenKnoepfe(*this));
    if (art != SchulVerwArt::Versionen) connect(m_pNummer, &QLineEdit::textChanged, this, &CDbNeuerEintragDlg::OnNummer);
    // A new school year starts from the open school's years.
    if (art == SchulVerwArt::Schuljahre && CHDoc::GetAktuell() != nullptr) {
        const CSchuljahr& sj = TheSchuljahr();
        m_pNummer->setText(QtText(std::string(sj.m_szBeginn.data(), 4) + "/" + std::string(sj.m_szEnde.data(), 4)));
    }
}

void CDbNeuerEintragDlg::OnNummer() { m_pId->setText(QtText(SchulVerwIdText(m_pNummer->text().toStdString()))); }

void CDbNeuerEintragDlg::accept()
{
    const CSchulVerwEingabe eingabe{m_pNummer->text().toStdString(), m_pText->text().toStdString()};
    bool ok = false;
    switch (m_Art) {
        case SchulVerwArt::Schulen: ok = NeueSchuleAnlegen(m_Sitzung, eingabe); break;
        case SchulVerwArt::Schuljahre: ok = NeuesSchuljahrAnlegen(m_Sitzung, eingabe); break;
        case SchulVerwArt::Versionen: ok = NeueVersionAnlegen(m_Sitzung, eingabe); break;
    }
    if (ok) QDialog::accept();
}
