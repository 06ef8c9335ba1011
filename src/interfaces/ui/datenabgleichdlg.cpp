#include "interfaces/ui/datenabgleichdlg.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <string>

#include "base/happ.h"
#include "base/helfertexte.h"
#include "base/rechtecktext.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"

namespace {

constexpr const char* kAbgleichSektion = "DATACOMPAREDLG";
constexpr const char* kAbgleichSchluessel = "WinSize";
constexpr int kAnsichten = 3;  // the views file

constexpr int kGruen = 0x00FF00;
constexpr int kRot = 0x0000FF;  // red in the grid's colour order
constexpr int kOhneFarbe = 0;

constexpr int kSpalteHaken = 1;
constexpr int kSpalteSchluessel = 1;
constexpr int kSpalteElement = 3;

constexpr int kGridOben = 28;

// The kind in the caption.
std::string ArtText(char art)
{
    switch (art) {
    case 'F': return LinguaText(6033, 1);
    case 'K': return LinguaText(6030, 1);
    case 'L': return LinguaText(6031, 1);
    case 'R': return LinguaText(6032, 1);
    case 'S': return LinguaText(11208, 3);
    case 'T': return LinguaText(6019, 3);
    default: return {};
    }
}

QPushButton* Knopf(QWidget* eltern, const std::string& text, const char* name)
{
    auto* knopf = new QPushButton(QtText(text), eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setAutoDefault(false);
    return knopf;
}

CVSFlexGridEx* Gitter(QWidget* eltern, const char* name)
{
    auto* grid = new CVSFlexGridEx(eltern);
    grid->setObjectName(QString::fromLatin1(name));
    grid->InitStandardStyle();
    grid->SetSelectionMode(grid::kAuswahlListe);
    return grid;
}

}  // namespace

CDatenabgleichDlg::CDatenabgleichDlg(std::vector<CDatenabgleichEintrag*> eintraege, QWidget* parent)
    : QDialog(parent), m_Abgleich(std::move(eintraege))
{
    m_pImport = Gitter(this, "importdaten");
    m_pElemente = Gitter(this, "elemente");
    m_pImportLabel = new QLabel(QtText(LinguaText(41222, 1)), this);
    m_pElementLabel = new QLabel(QtText(LinguaText(41222, 2)), this);
    m_pOk = Knopf(this, LinguaText(9002, 1), "ok");
    m_pAbbrechen = Knopf(this, LinguaText(9001, 1), "abbrechen");
    m_pLink = Knopf(this, "<--->", "link");
    m_pAuto = Knopf(this, LinguaText(41221, 1), "autoabgleich");
    m_pUnlink = Knopf(this, "<--> Löschen", "unlink");
    m_pOk->setDefault(true);

    connect(m_pOk, &QPushButton::clicked, this, &CDatenabgleichDlg::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CDatenabgleichDlg::reject);
    connect(m_pLink, &QPushButton::clicked, this, [this] { OnLink(); });
    connect(m_pAuto, &QPushButton::clicked, this, [this] { OnAutoAbgleich(); });
    connect(m_pUnlink, &QPushButton::clicked, this, [this] { OnUnlink(); });
    connect(m_pImport, &CVSFlexGrid::doppelklick, this, [this] { OnLink(); });
    connect(m_pElemente, &CVSFlexGrid::doppelklick, this, [this] { OnLink(); });
    connect(m_pImport, &CVSFlexGrid::vorBearbeiten, this, [](int, int spalte, bool& abbrechen) {
        if (spalte != kSpalteHaken) abbrechen = true;
    });
    connect(m_pImport, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) { OnImportAfterEdit(zeile, spalte); });
    connect(m_pImport, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short shift) { OnImportKeyDown(taste, shift); });
    connect(m_pElemente, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short shift) { OnElementKeyDown(taste, shift); });
}

CDatenabgleichDlg::~CDatenabgleichDlg() = default;

int CDatenabgleichDlg::exec()
{
    if (m_Abgleich.Eintraege().empty()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void CDatenabgleichDlg::Initialisieren()
{
    if (m_bInitialisiert) return;
    m_bInitialisiert = true;
    setWindowTitle(QtText(LinguaText(41220, 1) + " " + ArtText(GetArt())));
    SetupGrids();
    FillElementGrid();
    FillEntryGrid();
    m_pAuto->hide();
    m_pUnlink->hide();
    if (m_pImport->GetRows() < 2 || m_pElemente->GetRows() < 2) m_pLink->setEnabled(false);
    CRect rect{200, 200, 600, 600};
    if (const CHApp* app = CHApp::Get()) RectFromText(app->GetSettingString(kAbgleichSektion, kAbgleichSchluessel, RectText(rect), kAnsichten), rect);
    setGeometry(rect.left, rect.top, std::max(rect.right - rect.left, 0), std::max(rect.bottom - rect.top, 0));
}

void CDatenabgleichDlg::showEvent(QShowEvent* ereignis)
{
    Initialisieren();
    QDialog::showEvent(ereignis);
}

void CDatenabgleichDlg::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    const int cx = width();
    const int cy = height();
    const int breite = std::max((cx - 100) / 2, 0);
    m_pImportLabel->move(5, 6);
    m_pImport->setGeometry(5, kGridOben, breite, std::max(cy - kGridOben, 0));
    m_pElemente->setGeometry(cx - breite - 5, kGridOben, breite, std::max(cy - kGridOben, 0));
    m_pElementLabel->move(cx - breite - 5, 6);
    const int knopfBreite = std::min(m_pOk->sizeHint().width(), 90);
    const int x = (cx - knopfBreite) / 2;
    const auto setzen = [&](QPushButton* knopf, int unten) {
        knopf->setGeometry(x, unten - knopf->sizeHint().height(), knopfBreite, knopf->sizeHint().height());
    };
    setzen(m_pAbbrechen, cy - 8);
    setzen(m_pOk, cy - 38);
    setzen(m_pLink, 80);
    setzen(m_pAuto, 110);
    setzen(m_pUnlink, 140);
}

CDatenabgleichEintrag* CDatenabgleichDlg::EintragInZeile(int zeile) const
{
    const void* daten = m_pImport->GetRowDataPtr(zeile);
    for (CDatenabgleichEintrag* eintrag : m_Abgleich.Eintraege()) {
        if (eintrag != nullptr && eintrag == daten) return eintrag;
    }
    return nullptr;
}

CElement* CDatenabgleichDlg::ElementInZeile(int zeile) const
{
    const void* daten = m_pElemente->GetRowDataPtr(zeile);
    const CElListe* liste = daten != nullptr ? TheDaten().GetListe(GetArt()) : nullptr;
    if (liste == nullptr) return nullptr;
    for (int i = 0; i < liste->GetSize(); ++i) {
        if (liste->GetAt(i) == daten) return liste->GetAt(i);
    }
    return nullptr;
}

void CDatenabgleichDlg::ZeileFaerben(CVSFlexGridEx& grid, int zeile, int farbe)
{
    if (zeile > 0 && zeile < grid.GetRows() && grid.GetCols() > 0)
        grid.SetCellProperty(grid::Zelle::Hintergrund, zeile, 0, zeile, grid.GetCols() - 1, farbe);
}

void CDatenabgleichDlg::ImportZeileZeigen(int zeile, const CDatenabgleichEintrag& eintrag)
{
    if (eintrag.m_pElement != nullptr) {
        ZeileFaerben(*m_pImport, zeile, kGruen);
        if (m_pImport->GetCols() > kSpalteElement) m_pImport->SetTextMatrix(zeile, kSpalteElement, eintrag.m_pElement->m_strName);
    } else {
        ZeileFaerben(*m_pImport, zeile, kOhneFarbe);
        if (m_pImport->GetCols() > kSpalteElement) m_pImport->SetTextMatrix(zeile, kSpalteElement, eintrag.Feld(0));
    }
}

void CDatenabgleichDlg::OnLink()
{
    const int zeile = m_pImport->GetRow();
    if (zeile <= 0) return;
    CDatenabgleichEintrag* eintrag = EintragInZeile(zeile);
    if (eintrag == nullptr) return;
    std::vector<CElement*> elemente;
    std::vector<int> zeilen;
    for (int i = 0; i < m_pElemente->GetSelectedRows(); ++i) {
        const int z = m_pElemente->GetSelectedRow(i);
        if (CElement* element = ElementInZeile(z)) {
            elemente.push_back(element);
            zeilen.push_back(z);
        }
    }
    m_Abgleich.Link(*eintrag, elemente);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        m_pElemente->SetTextMatrix(zeilen[i], kSpalteSchluessel, elemente[i]->m_strFremdschluessel);
        ZeileFaerben(*m_pElemente, zeilen[i], kGruen);
    }
    if (eintrag->m_pElement != nullptr) ImportZeileZeigen(zeile, *eintrag);
}

void CDatenabgleichDlg::UnlinkImportRows()
{
    for (int i = 0; i < m_pImport->GetSelectedRows(); ++i) {
        const int zeile = m_pImport->GetSelectedRow(i);
        CDatenabgleichEintrag* eintrag = EintragInZeile(zeile);
        if (eintrag == nullptr || eintrag->m_pElement == nullptr) continue;
        const CElement* element = eintrag->m_pElement;
        for (int z = 1; z < m_pElemente->GetRows(); ++z) {
            if (m_pElemente->GetRowDataPtr(z) != element) continue;
            ZeileFaerben(*m_pElemente, z, kOhneFarbe);
            m_pElemente->SetTextMatrix(z, kSpalteSchluessel, "");
        }
        m_Abgleich.UnlinkEintrag(*eintrag);
        ImportZeileZeigen(zeile, *eintrag);
    }
}

void CDatenabgleichDlg::UnlinkElementRows()
{
    for (int i = 0; i < m_pElemente->GetSelectedRows(); ++i) {
        const int zeile = m_pElemente->GetSelectedRow(i);
        CElement* element = ElementInZeile(zeile);
        if (element == nullptr || element->m_strFremdschluessel.empty()) continue;
        ZeileFaerben(*m_pElemente, zeile, kOhneFarbe);
        m_pElemente->SetTextMatrix(zeile, kSpalteSchluessel, "");
        m_Abgleich.UnlinkElement(*element);
        for (int z = 1; z < m_pImport->GetRows(); ++z) {
            if (const CDatenabgleichEintrag* eintrag = EintragInZeile(z); eintrag != nullptr && eintrag->m_pElement == nullptr)
                ImportZeileZeigen(z, *eintrag);
        }
    }
}

void CDatenabgleichDlg::OnUnlink()
{
    if (m_pElemente->GetSelectedRows() == 0 && m_pElemente->GetRow() > 0) m_pElemente->SetIsSelected(m_pElemente->GetRow(), true);
    UnlinkElementRows();
}

void CDatenabgleichDlg::SelectAll(CVSFlexGridEx& grid)
{
    for (int z = 1; z < grid.GetRows(); ++z) grid.SetIsSelected(z, true);
}

void CDatenabgleichDlg::OnImportKeyDown(short taste, short shift)
{
    if (taste == grid::kTasteEntf) {
        UnlinkImportRows();
    } else if ((shift & grid::kStrg) != 0 && taste == GetLocaleLangLetter()) {
        SelectAll(*m_pImport);
    }
}

void CDatenabgleichDlg::OnElementKeyDown(short taste, short shift)
{
    if (taste == grid::kTasteEntf) {
        UnlinkElementRows();
    } else if ((shift & grid::kStrg) != 0 && taste == GetLocaleLangLetter()) {
        SelectAll(*m_pElemente);
    }
}

void CDatenabgleichDlg::OnImportAfterEdit(int zeile, int spalte)
{
    const int anzahl = m_pImport->GetSelectedRows();
    if (anzahl == 0) return;
    const int erste = m_pImport->GetSelectedRow(0);
    const int letzte = m_pImport->GetSelectedRow(anzahl - 1);
    if (zeile < erste || zeile > letzte) return;
    const int haken = m_pImport->GetCellCheckedAt(zeile, spalte);
    for (int z = erste; z <= letzte; ++z) m_pImport->SetCellPropertyAt(grid::Zelle::Haken, z, spalte, haken);
}

void CDatenabgleichDlg::OnAutoAbgleich()
{
    AutoAbgleich();
    FillElementGrid();
    FillEntryGrid();
}

void CDatenabgleichDlg::AutoAbgleich()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_Abgleich.AutoAbgleich();
    QApplication::restoreOverrideCursor();
}

bool CDatenabgleichDlg::HasDuplicateKeys()
{
    std::vector<CElement*> elemente;
    for (int z = 1; z < m_pElemente->GetRows(); ++z) elemente.push_back(ElementInZeile(z));
    const std::vector<int> doppelt = m_Abgleich.DoppelteSchluessel(elemente);
    for (const int i : doppelt) ZeileFaerben(*m_pElemente, i + 1, kRot);
    return !doppelt.empty();
}

void CDatenabgleichDlg::accept()
{
    if (HasDuplicateKeys()) return;
    QDialog::accept();
}

void CDatenabgleichDlg::reject()
{
    // Nothing of the matching stays: every changed key is put back.
    m_Abgleich.Zuruecknehmen();
    QDialog::reject();
}

void CDatenabgleichDlg::done(int ergebnis)
{
    for (int z = 1; z < m_pImport->GetRows(); ++z) {
        if (CDatenabgleichEintrag* eintrag = EintragInZeile(z))
            eintrag->m_bChecked = m_pImport->GetCols() > kSpalteHaken && m_pImport->GetCellCheckedAt(z, kSpalteHaken) == grid::kHakenGesetzt ? 1 : 0;
    }
    if (const CHApp* app = CHApp::Get(); app != nullptr && m_bInitialisiert) {
        const QRect lage = normalGeometry().isValid() ? normalGeometry() : geometry();
        app->WriteSettingString(kAbgleichSektion, kAbgleichSchluessel, RectText({lage.left(), lage.top(), lage.right() + 1, lage.bottom() + 1}), kAnsichten);
    }
    QDialog::done(ergebnis);
}
