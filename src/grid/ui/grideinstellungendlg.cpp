#include "grid/ui/grideinstellungendlg.h"

#include <QAction>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolBar>

#include "base/meldung.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/einstellungsbesitzer.h"
#include "grid/ui/einstellungnamedlg.h"
#include "grid/ui/vsflexgridex.h"

namespace {

struct CGedAnpassenFnHaken {
    using Typ = CGridEinstellungenDlg::AnpassenFn;
};

CGridEinstellungenDlg::AnpassenFn& GedAnpassenFn() { return TheDienste().Wert<CGedAnpassenFnHaken>(); }

struct GedKnopf {
    int id;
    int text;
    int zeile;
};
constexpr GedKnopf kGedKnoepfe[] = {{32068, 9036, 3}, {35305, 61812, 1}, {35307, 61507, 1}, {35304, 11532, 5}};

}  // namespace

void CGridEinstellungenDlg::SetAnpassenFn(AnpassenFn fn)
{
    GedAnpassenFn() = std::move(fn);
}

const std::vector<int>& CGridEinstellungenDlg::RessourceKnoepfe()
{
    static const std::vector<int> ids = {kIdLoeschen, kIdSpeichern, kIdSpeichernUnter, kIdAnzeigen};
    return ids;
}

CGridEinstellungenDlg::CGridEinstellungenDlg(QWidget* parent) : CDialogEx(parent)
{
    SetSection(kFensterAbschnitt, nullptr);
    m_pLeiste = new QToolBar(this);
    m_pGrid = new CVSFlexGridEx(this);
    m_pOk = new QPushButton(this);
    m_pSchrift = new QPushButton(QtText(LinguaText(9021, 1)), this);
    m_pSchrift->hide();
    connect(m_pOk, &QPushButton::clicked, this, &CGridEinstellungenDlg::accept);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int neueZeile, int) { OnRowChange(neueZeile); });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] { OnDblClick(m_pGrid->GetMouseRow()); });
    resize(300, 300);
}

void CGridEinstellungenDlg::SetOwner(IEinstellungsBesitzer& besitzer, std::string_view abschnitt, int anzahl,
                                     std::string_view aktName)
{
    m_pBesitzer = &besitzer;
    m_strAbschnitt = abschnitt;
    m_Liste.m_nAnzahl = anzahl;
    m_Liste.m_strAktName = aktName;
}

void CGridEinstellungenDlg::LeisteAufbauen(const std::vector<int>& ids)
{
    m_pLeiste->clear();
    for (const int id : ids) {
        if (id == 0) {
            m_pLeiste->addSeparator();
            continue;
        }
        for (const GedKnopf& knopf : kGedKnoepfe) {
            if (knopf.id != id) continue;
            QAction* aktion = m_pLeiste->addAction(QtText(LinguaText(knopf.text, knopf.zeile)));
            aktion->setToolTip(aktion->text());
            aktion->setData(id);
            connect(aktion, &QAction::triggered, this, [this, id] {
                switch (id) {
                case kIdLoeschen: OnDelete(); break;
                case kIdSpeichern: OnSave(); break;
                case kIdSpeichernUnter: OnSaveAs(); break;
                default: OnShow(); break;
                }
            });
        }
    }
}

std::vector<int> CGridEinstellungenDlg::KnopfIds() const
{
    std::vector<int> ids;
    for (const QAction* aktion : m_pLeiste->actions()) ids.push_back(aktion->isSeparator() ? 0 : aktion->data().toInt());
    return ids;
}

void CGridEinstellungenDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    setWindowTitle(QtText(LinguaText(16117, 1)));
    m_pOk->setText(QtText(LinguaText(8029, 1)));
    m_pSchrift->hide();
    const std::vector<int> ordnung = KnopfOrdnungLesen(AnsichtText(kLeistenAbschnitt, "ORDER_IDS"));
    LeisteAufbauen(KnopfOrdnungAnwenden(RessourceKnoepfe(), ordnung));
    m_Liste.LoadList(m_strAbschnitt, m_Liste.m_nAnzahl);
    m_bFuellen = true;
    m_pGrid->InitStandardStyle();
    m_pGrid->SetFixedRows(0);
    m_pGrid->SetCols(1);
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetSelectionMode(3);
    m_pGrid->SetProp88(true);
    m_bFuellen = false;
    FillGrid();
}

void CGridEinstellungenDlg::FillGrid()
{
    m_bFuellen = true;
    m_pGrid->SetRows(static_cast<int>(m_Liste.m_aEintraege.size()));
    for (std::size_t i = 0; i < m_Liste.m_aEintraege.size(); ++i)
        m_pGrid->SetTextMatrix(static_cast<int>(i), 0, m_Liste.m_aEintraege[i].strName);
    const int zeile = m_Liste.FillGrid();
    if (zeile >= 0) m_pGrid->Select(zeile, 0);
    m_bFuellen = false;
}

void CGridEinstellungenDlg::OnRowChange(int zeile)
{
    if (m_bFuellen || zeile == -1) return;
    m_Liste.ZeileWaehlen(zeile);
}

void CGridEinstellungenDlg::OnShow()
{
    if (m_Liste.ZeileWaehlen(m_pGrid->GetRow())) accept();
}

void CGridEinstellungenDlg::OnDblClick(int zeile)
{
    if (m_Liste.ZeileWaehlen(zeile)) accept();
}

void CGridEinstellungenDlg::Anwenden()
{
    if (m_pBesitzer == nullptr || !m_Liste.AnwendenNoetig()) return;
    const int n = m_Liste.m_nGewaehlteNr;
    m_pBesitzer->SelectSetting(n, m_Liste.m_aEintraege[static_cast<std::size_t>(n - 1)].strName);
}

void CGridEinstellungenDlg::accept()
{
    Anwenden();
    CDialogEx::accept();
}

void CGridEinstellungenDlg::OnSave()
{
    const int zeile = m_pGrid->GetRow();
    if (m_pBesitzer == nullptr || zeile < 0 || zeile >= static_cast<int>(m_Liste.m_aEintraege.size())) return;
    const EinstellungEintrag& eintrag = m_Liste.m_aEintraege[static_cast<std::size_t>(zeile)];
    m_pBesitzer->SaveSetting(eintrag.strName, eintrag.nNummer);
}

void CGridEinstellungenDlg::OnSaveAs()
{
    if (m_pBesitzer == nullptr) return;
    const auto ausfuehren = [](QDialog& dialog) { return dialog.exec(); };
    if (EinstellungSpeichernUnter(*m_pBesitzer, m_Liste, ausfuehren, this)) FillGrid();
}

void CGridEinstellungenDlg::OnDelete()
{
    std::string naechsterName;
    int naechsteNr = 0;
    switch (m_Liste.LoeschPlan(naechsterName, naechsteNr)) {
    case CEinstellungsListe::Loeschen::Nichts:
        return;
    case CEinstellungsListe::Loeschen::Geschuetzt:
        ShowMeldungKurz(61505);
        return;
    case CEinstellungsListe::Loeschen::Fragen:
        break;
    }
    if (ShowMeldungText(LinguaText(6502, 1) + "\n" + m_Liste.m_strAktName, MB_YESNO) != IDYES) return;
    if (m_pBesitzer != nullptr)
        m_pBesitzer->DeleteSetting(m_Liste.m_strAktName, m_Liste.m_nGewaehlteNr, naechsterName, naechsteNr);
    m_Liste.m_nGewaehlteNr = naechsteNr;
    m_Liste.m_strAktName = naechsterName;
    m_Liste.LoadList(m_strAbschnitt, m_Liste.m_nAnzahl);
    FillGrid();
}

void CGridEinstellungenDlg::OnCustomize()
{
    std::vector<int> ids = KnopfIds();
    if (!GedAnpassenFn() || !GedAnpassenFn()(this, ids, RessourceKnoepfe())) return;
    LeisteAufbauen(ids);
    AnsichtSchreiben(kLeistenAbschnitt, "ORDER_IDS", KnopfOrdnungText(KnopfIds()));
}

void CGridEinstellungenDlg::resizeEvent(QResizeEvent* ereignis)
{
    CDialogEx::resizeEvent(ereignis);
    const int breite = ereignis->size().width();
    const int hoehe = ereignis->size().height();
    if (hoehe < kMinHoehe) return;
    const int oben = m_pLeiste->sizeHint().height();
    m_pLeiste->setGeometry(0, 0, breite, oben);
    m_pGrid->setGeometry(10, oben + 10, std::max(breite - 20, 10), std::max(hoehe - 46 - oben - 10, 10));
    m_pOk->move(m_pOk->x(), hoehe - 12 - m_pOk->height());
    m_pSchrift->move(m_pSchrift->x(), hoehe - 12 - m_pSchrift->height());
}
