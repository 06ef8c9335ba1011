#include "views/ui/koppelndlg.h"

#include <algorithm>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "views/untkopplung.h"

namespace {

constexpr int kHilfeKontext = 133102;
// "Kurzname nicht definiert"
constexpr int kKeinUnterricht = 2;
// Update hints: the current lesson changed; course choices changed.
constexpr std::uint32_t kHintAktUnt = 0x1;
constexpr std::uint32_t kHintKurswahlen = 0xA0000;

template <class T>
std::string Namen(const std::vector<T*>& elemente)
{
    std::string text;
    for (const T* element : elemente) {
        if (element == nullptr) continue;
        if (!text.empty()) text += ',';
        text += element->m_strName;
    }
    return text;
}

// The lesson is still one of the list and not deleted.
bool Lebt(const CUnt* unt)
{
    CUntListe* liste = GetUntListe();
    return unt != nullptr && liste != nullptr && liste->IndexOf(unt) >= 0 && !unt->IsGeloescht();
}

}  // namespace

CKoppelnDlg::CKoppelnDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("2030");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QtText(LinguaText(6604, 1)));
    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    auto* label = new QLabel(QtText(LinguaText(19054, 2)), this);
    label->setObjectName("12910");
    m_pNummer = new QLineEdit(this);
    m_pNummer->setObjectName("12124");
    kopf->addWidget(label);
    kopf->addWidget(m_pNummer);
    kopf->addStretch(1);
    haupt->addLayout(kopf);

    m_pGitter = new CVSFlexGridEx(this);
    m_pGitter->setObjectName("12008");
    m_pGitter->InitStandardStyle();
    m_pGitter->SetCols(5);
    m_pGitter->SetFixedRows(1);
    m_pGitter->SetFixedCols(0);
    m_pGitter->SetSelectionMode(grid::kAuswahlZeilen);
    const int koepfe[5][2] = {{19054, 2}, {1000, 2}, {6021, 1}, {6020, 1}, {6023, 1}};
    m_pGitter->SetRows(1);
    for (int spalte = 0; spalte < 5; ++spalte) {
        m_pGitter->SetColAlignment(spalte, grid::kLinks);
        m_pGitter->SetTextMatrix(0, spalte, LinguaText(koepfe[spalte][0], koepfe[spalte][1]));
    }
    m_pGitter->SetColWidth(0, 500);
    m_pGitter->SetColWidth(1, 500);
    haupt->addWidget(m_pGitter, 1);

    auto* knoepfe = new QHBoxLayout;
    const auto knopf = [&](int id, int text, int zeile) {
        auto* k = new QPushButton(QtText(LinguaText(text, zeile)), this);
        k->setObjectName(QString::number(id));
        k->setAutoDefault(false);
        knoepfe->addWidget(k);
        return k;
    };
    m_pDazu = knopf(12911, 21004, 1);
    m_pWegnehmen = knopf(12912, 21005, 1);
    QPushButton* hilfe = knopf(12156, 8083, 1);
    m_pOk = knopf(12202, 9002, 1);
    QPushButton* abbrechen = knopf(12203, 9001, 1);
    haupt->addLayout(knoepfe);

    connect(m_pDazu, &QPushButton::clicked, this, &CKoppelnDlg::OnDazu);
    connect(m_pWegnehmen, &QPushButton::clicked, this, &CKoppelnDlg::OnWegnehmen);
    connect(hilfe, &QPushButton::clicked, this, [] { TheDaten().m_nHilfeKontext = kHilfeKontext; });
    connect(m_pOk, &QPushButton::clicked, this, &CKoppelnDlg::OnOK);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pNummer, &QLineEdit::editingFinished, this, &CKoppelnDlg::OnKillFocusUnr);
    connect(m_pGitter, &CVSFlexGrid::klick, this, &CKoppelnDlg::OnGridClick);
    resize(420, 260);
}

CKoppelnDlg* CKoppelnDlg::Offen()
{
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<CKoppelnDlg*>(fenster)) return dialog;
    }
    return nullptr;
}

CKoppelnDlg* CKoppelnDlg::OpenKoppelnDlg(CUnt* unt, QWidget* parent)
{
    if (unt == nullptr || CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 0, 2) == 0) return nullptr;
    CKoppelnDlg* dialog = Offen();
    if (dialog == nullptr) dialog = new CKoppelnDlg(parent);
    dialog->SetUnt(unt);
    dialog->FillGrid();
    dialog->showNormal();
    dialog->raise();
    return dialog;
}

void CKoppelnDlg::SetUnt(CUnt* unt)
{
    m_pKandidat = unt;
    m_aUnt.clear();
    if (unt != nullptr) m_aUnt.push_back(unt);
    ZeigeKandidat();
}

int CKoppelnDlg::IndexOf(const CUnt* unt) const
{
    const auto it = std::ranges::find(m_aUnt, unt);
    return it == m_aUnt.end() ? -1 : static_cast<int>(it - m_aUnt.begin());
}

void CKoppelnDlg::ZeigeKandidat()
{
    m_pNummer->setText(m_pKandidat != nullptr ? QString::number(m_pKandidat->m_nNummer) : QString());
}

void CKoppelnDlg::FillGrid()
{
    // Lessons taken out of the list meanwhile are no longer offered.
    std::erase_if(m_aUnt, [](const CUnt* unt) { return !Lebt(unt); });
    const int anzahl = static_cast<int>(m_aUnt.size());
    m_pGitter->SetRows(anzahl + 2);
    for (int i = 0; i < anzahl; ++i) {
        const CUnt& unt = *m_aUnt[static_cast<std::size_t>(i)];
        m_pGitter->SetTextMatrix(i + 1, 0, std::to_string(unt.m_nNummer));
        m_pGitter->SetTextMatrix(i + 1, 1, std::to_string(unt.m_nStunden));
        m_pGitter->SetTextMatrix(i + 1, 2, Namen(unt.m_apLe));
        m_pGitter->SetTextMatrix(i + 1, 3, Namen(unt.m_apKla));
        m_pGitter->SetTextMatrix(i + 1, 4, Namen(unt.m_apFa));
    }
    for (int spalte = 0; spalte < 5; ++spalte) m_pGitter->SetTextMatrix(anzahl + 1, spalte, "");
}

void CKoppelnDlg::TakeAktUnt()
{
    CUnt* akt = TheDaten().m_pAktUnt;
    if (!Lebt(akt) || IndexOf(akt) >= 0) return;
    m_pKandidat = akt;
    ZeigeKandidat();
}

void CKoppelnDlg::OnKillFocusUnr()
{
    bool ok = false;
    const int nummer = m_pNummer->text().trimmed().toInt(&ok);
    CUntListe* liste = GetUntListe();
    m_pKandidat = ok && liste != nullptr ? liste->FindByNr(nummer, 0) : nullptr;
}

void CKoppelnDlg::OnGridClick()
{
    const int zeile = m_pGitter->GetRow();
    if (zeile < 1 || zeile > static_cast<int>(m_aUnt.size())) return;
    m_pKandidat = m_aUnt[static_cast<std::size_t>(zeile - 1)];
    ZeigeKandidat();
}

void CKoppelnDlg::OnDazu()
{
    if (m_pKandidat == nullptr || !Lebt(m_pKandidat)) {
        ShowMeldung(kKeinUnterricht);
        return;
    }
    if (IndexOf(m_pKandidat) >= 0) return;
    m_aUnt.push_back(m_pKandidat);
    FillGrid();
}

void CKoppelnDlg::OnWegnehmen()
{
    const int index = IndexOf(m_pKandidat);
    if (index < 0) return;
    m_aUnt.erase(m_aUnt.begin() + index);
    FillGrid();
}

void CKoppelnDlg::OnOK()
{
    std::erase_if(m_aUnt, [](const CUnt* unt) { return !Lebt(unt); });
    CUnt* erste = nullptr;
    bool kurswahlen = false;
    if (m_aUnt.size() > 1) {
        erste = UntKoppeln(m_aUnt, kKoppelnSchuelerPruefen);
        kurswahlen = erste != nullptr && TheUntListe().HatAenderung(CUntListe::kKurswahlen);
    }
    accept();
    if (erste != nullptr) TheDaten().m_pAktUnt = erste;
    if (CHDoc* doc = CHDoc::GetAktuell()) {
        if (kurswahlen) doc->UpdateAllViews(nullptr, kHintKurswahlen);
        doc->UpdateAllViews(nullptr, kHintAktUnt);
    }
    close();
}

void CKoppelnDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) TakeAktUnt();
}
