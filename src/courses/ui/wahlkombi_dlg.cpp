#include "courses/ui/wahlkombi_dlg.h"

#include <algorithm>
#include <utility>

#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/anzeigefarben.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/broadcast.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "courses/kurswahl_kurse.h"
#include "courses/wahlkombi.h"
#include "document/hdoc.h"
#include "grid/griderweiterung.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/student.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kWahlKombiTitel = 40800;       // "Mögliche Kurswahlkombinationen"
constexpr int kKeineKombination = -4047201;  // "Es wurde keine mögliche Kurskombination gefunden !"
constexpr int kWahlKombiRecht = 250;
constexpr std::uint32_t kElementFensterLeeren = 0x800A;
constexpr std::intptr_t kDialogeSchliessen = 0x2000000;
constexpr std::uint32_t kHintKurswahl = 0x82000;
constexpr const char* kBreiteSchluessel = "CombColWidth";
constexpr int kBreiteVorgabe = 1000;

int GespeicherteBreite()
{
    const CHApp* app = CHApp::Get();
    const int breite =
        app != nullptr ? app->GetSettingInt(kurswahlkurse::kAbschnitt, kBreiteSchluessel, kBreiteVorgabe, kurswahlkurse::kAnsichtenSpeicher) : kBreiteVorgabe;
    return std::max(breite, CStudentWahlLoesungDlg::kMinBreite);
}

void BreiteSpeichern(int breite)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt(kurswahlkurse::kAbschnitt, kBreiteSchluessel, breite, kurswahlkurse::kAnsichtenSpeicher);
}

std::uint32_t ZellFarbe(WahlKombiFarbe farbe)
{
    switch (farbe) {
    case WahlKombiFarbe::Kollision: return wahlkombi::kFarbeKollision;
    case WahlKombiFarbe::Wechsel: return wahlkombi::kFarbeWechsel;
    case WahlKombiFarbe::Standard: break;
    }
    return AnzeigeFarben().m_nKurswahlNormal;
}

}  // namespace

CStudentWahlLoesungDlg::CStudentWahlLoesungDlg(CStudent& student, std::vector<CWahlKombination> kombinationen,
                                               CWahlKombiUmgebung umgebung, QWidget* parent)
    : QDialog(parent), m_pStudent(&student), m_aKombinationen(std::move(kombinationen)),
      m_apZeilen(student.m_apWahlen), m_Umgebung(std::move(umgebung))
{
    setObjectName(QString::number(kDialogId));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QtText(LinguaText(kWahlKombiTitel, 1)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pGrid->InitStandardStyle();
    m_pGrid->SetEditable(0);
    m_pGrid->SetAllowUserResizing(1);
    layout->addWidget(m_pGrid, 1);
    QDialogButtonBox* knoepfe = OkAbbrechenKnoepfe(*this);
    m_pOk = knoepfe->button(QDialogButtonBox::Ok);
    layout->addWidget(knoepfe);
    connect(m_pGrid, &CVSFlexGrid::klick, this, &CStudentWahlLoesungDlg::OnKlick);
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, [this](int /*zeile*/, int spalte) { OnSpaltenGroesse(spalte); });
    resize(500, 300);
    FillGrid();
}

CStudentWahlLoesungDlg::~CStudentWahlLoesungDlg() = default;

void CStudentWahlLoesungDlg::FillGrid()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRedraw(0);
    g.SetFixedCols(0);
    g.SetCols(static_cast<int>(m_aKombinationen.size()));
    g.SetRows(1 + static_cast<int>(m_apZeilen.size()));
    g.SetFixedRows(1);
    const int breite = GespeicherteBreite();
    for (std::size_t spalte = 0; spalte < m_aKombinationen.size(); ++spalte) {
        const int s = static_cast<int>(spalte);
        g.SetColWidth(s, breite);
        g.SetTextMatrix(0, s, std::to_string(spalte + 1));
        const CWahlKombination& kombination = m_aKombinationen[spalte];
        for (std::size_t zeile = 0; zeile < m_apZeilen.size() && zeile < kombination.size(); ++zeile) {
            const CWahlKombiZelle zelle = WahlKombiZelle(*m_apZeilen[zeile], kombination[zeile]);
            const int z = static_cast<int>(zeile) + 1;
            g.SetTextMatrix(z, s, zelle.m_strText);
            g.SetCellPropertyAt(grid::Zelle::Hintergrund, z, s, static_cast<int>(ZellFarbe(zelle.m_eFarbe)));
        }
    }
    g.SetRedraw(1);
    m_pOk->setEnabled(!m_aKombinationen.empty());
}

void CStudentWahlLoesungDlg::Neuaufbau()
{
    m_aKombinationen.clear();
    m_apZeilen.clear();
    m_pStudent = m_Umgebung.m_fnStudent ? m_Umgebung.m_fnStudent() : nullptr;
    if (m_pStudent != nullptr) {
        m_apZeilen = m_pStudent->m_apWahlen;
        FindWahlKombinationen(*m_pStudent, m_aKombinationen);
    }
    FillGrid();
}

void CStudentWahlLoesungDlg::OnKlick()
{
    CVSFlexGridEx& g = *m_pGrid;
    if (g.GetCols() == 0 || g.GetRows() <= 1) return;
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    const CAnzeigeFarben& farben = AnzeigeFarben();
    CGridErweiterung::DrawRangeBorder(g, 1, 0, g.GetRows() - 1, g.GetCols() - 1, farben.m_nKurswahlRahmen, 4);
    if (spalte < 0 || spalte >= static_cast<int>(m_aKombinationen.size()) || zeile < 1) return;
    const CWahlKombination& kombination = m_aKombinationen[static_cast<std::size_t>(spalte)];
    const std::vector<int> partner = WahlKombiPartner(kombination, zeile - 1);
    if (partner.empty()) return;
    CGridErweiterung::DrawRangeBorder(g, zeile, spalte, zeile, spalte, farben.m_nKurswahlBlau, 2);
    for (const int p : partner) CGridErweiterung::DrawRangeBorder(g, p + 1, spalte, p + 1, spalte, farben.m_nKurswahlBlau, 2);
}

void CStudentWahlLoesungDlg::OnSpaltenGroesse(int spalte)
{
    CVSFlexGridEx& g = *m_pGrid;
    if (spalte != 0 || g.GetCols() == 0) {
        BreiteSpeichern(kMinBreite);
        return;
    }
    const int breite = std::max(g.GetColWidth(0), kMinBreite);
    for (int s = 0; s < g.GetCols(); ++s) g.SetColWidth(s, breite);
    BreiteSpeichern(breite);
}

void CStudentWahlLoesungDlg::accept()
{
    const int spalte = m_pGrid->GetCol();
    if (m_pStudent == nullptr || spalte < 0 || spalte >= static_cast<int>(m_aKombinationen.size())) return;
    if (!WahlKombinationZuordnen(*m_pStudent, m_apZeilen, m_aKombinationen[static_cast<std::size_t>(spalte)])) {
        // The lines changed since the combinations were made: show the new ones.
        Neuaufbau();
        return;
    }
    if (m_Umgebung.m_fnZugeordnet) m_Umgebung.m_fnZugeordnet();
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kHintKurswahl);
    QDialog::accept();
}

bool CStudentWahlLoesungDlg::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::WindowActivate) Neuaufbau();
    const CFensterNachricht* update = CFensterNachricht::Als(ereignis, CDaten::kUpdateNachricht);
    const bool schliessen = (update != nullptr && (update->LParam() & kDialogeSchliessen) != 0) ||
                            CFensterNachricht::Als(ereignis, kElementFensterLeeren) != nullptr;
    if (schliessen) {
        QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
        return true;
    }
    if (update != nullptr) return true;
    return QDialog::event(ereignis);
}

void ShowKombinationen(CStudent* student, QPointer<CStudentWahlLoesungDlg>& offen, CWahlKombiUmgebung umgebung)
{
    if (CDbTabUser::CheckRecht(kWahlKombiRecht) == 0 || student == nullptr) return;
    std::vector<CWahlKombination> kombinationen;
    if (FindWahlKombinationen(*student, kombinationen) == 0) {
        ShowMeldung(kKeineKombination);
        return;
    }
    delete offen.data();
    offen = new CStudentWahlLoesungDlg(*student, std::move(kombinationen), std::move(umgebung));
    offen->show();
}
