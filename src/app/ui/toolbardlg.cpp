#include "app/ui/toolbardlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/benutzerleisten.h"
#include "base/standardbefehle.h"
#include "document/hauptleisten.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbaranpassen.h"
#include "document/ui/toolbarex.h"
#include "base/inidatei.h"
#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace {

constexpr int kHinweisStil = 48;  // exclamation
constexpr int kHakenBreite = 16;  // 240 twips
constexpr int kSpalteHaken = 0;
constexpr int kSpalteName = 1;
constexpr int kErsterBenutzerBefehl = befehl::kBenutzerleisteAnpassenErste;

QPushButton* NeuerKnopf(QWidget* eltern, int id, const QString& text)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QString::number(id));
    knopf->setAutoDefault(false);
    return knopf;
}

}  // namespace

// ---- CDlgNewUserToolbar ------------------------------------------------------------

CDlgNewUserToolbar::CDlgNewUserToolbar(std::vector<std::string> vergeben, int nummer, bool umbenennen, QWidget* parent)
    : QDialog(parent), m_Vergeben(std::move(vergeben))
{
    setWindowTitle(QtText(LinguaText(umbenennen ? 40284 : 40281, 1)));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QtText(LinguaText(40282, 1)), this);
    label->setObjectName(QStringLiteral("18366"));
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(kIdName));
    label->setBuddy(m_pName);
    layout->addWidget(label);
    layout->addWidget(m_pName);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
    if (!umbenennen) SetName(NeueBenutzerleisteName(nummer));
    m_pName->setFocus();
}

void CDlgNewUserToolbar::SetName(const std::string& name)
{
    m_strName = name;
    m_pName->setText(QtText(name));
    m_pName->selectAll();
}

void CDlgNewUserToolbar::accept()
{
    const std::string name = m_pName->text().toStdString();
    if (BenutzerleisteNameVergeben(m_Vergeben, name)) {
        CNachfrage(0, kHinweisStil).Show(LinguaText(40286, 1));
        m_pName->setFocus();
        return;
    }
    m_strName = name;
    QDialog::accept();
}

// ---- CToolbarDlg -------------------------------------------------------------------

CToolbarDlg::CToolbarDlg(CMainFrame& rahmen) : QDialog(&rahmen), m_Rahmen(rahmen)
{
    setWindowTitle(QtText(LinguaText(61475, 1)));
    m_pListe = new QTableWidget(this);
    m_pListe->setObjectName(QString::number(kIdListe));
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(NeuerKnopf(this, kIdNeu, QtText(LinguaText(9036, 1))));
    knoepfe->addWidget(NeuerKnopf(this, kIdUmbenennen, QtText(LinguaText(40240, 1))));
    knoepfe->addWidget(NeuerKnopf(this, kIdLoeschen, QtText(LinguaText(9036, 3))));
    knoepfe->addWidget(NeuerKnopf(this, kIdAnpassen, QtText(LinguaText(41112, 1))));
    knoepfe->addStretch();
    QPushButton* schliessen = NeuerKnopf(this, 1, QtText(LinguaText(8029, 1)));
    knoepfe->addWidget(schliessen);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pListe, 1);
    layout->addLayout(knoepfe);
    resize(380, 300);

    connect(&Knopf(kIdNeu), &QPushButton::clicked, this, &CToolbarDlg::OnNew);
    connect(&Knopf(kIdUmbenennen), &QPushButton::clicked, this, &CToolbarDlg::OnRename);
    connect(&Knopf(kIdLoeschen), &QPushButton::clicked, this, &CToolbarDlg::OnDelete);
    connect(&Knopf(kIdAnpassen), &QPushButton::clicked, this, &CToolbarDlg::OnCustomize);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pListe, &QTableWidget::itemChanged, this, &CToolbarDlg::OnAfterEdit);
    connect(m_pListe, &QTableWidget::currentCellChanged, this, [this] { OnRowChange(); });

    FillGrid();
    Knopf(kIdUmbenennen).setEnabled(false);
    Knopf(kIdLoeschen).setEnabled(false);
}

QPushButton& CToolbarDlg::Knopf(int id) const
{
    return *findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void CToolbarDlg::SetStartBar(int wert)
{
    m_bStartBenutzer = wert >= kErsterBenutzerBefehl;
    m_nStartBar = m_bStartBenutzer ? wert - kErsterBenutzerBefehl : wert;
    const CToolBarEx* leiste = nullptr;
    if (m_bStartBenutzer) {
        const auto& benutzer = m_Rahmen.Benutzerleisten();
        if (m_nStartBar >= 0 && m_nStartBar < static_cast<int>(benutzer.size()))
            leiste = benutzer[static_cast<std::size_t>(m_nStartBar)];
    } else {
        leiste = m_Rahmen.Leiste(m_nStartBar);
    }
    ZeileZeigen(leiste);
}

void CToolbarDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    OnRowChange();
}

void CToolbarDlg::FillGrid()
{
    const CToolBarEx* vorher = ZeilenLeiste(m_pListe->currentRow());
    m_bFuellen = true;
    m_pListe->clear();
    m_pListe->setColumnCount(2);
    m_pListe->setRowCount(0);
    m_pListe->horizontalHeader()->setVisible(false);
    m_pListe->verticalHeader()->setVisible(false);
    m_pListe->horizontalHeader()->setStretchLastSection(true);
    m_pListe->setColumnWidth(kSpalteHaken, kHakenBreite + 8);
    m_pListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    std::vector<CToolBarEx*> leisten;
    for (int i = 0; i < 6; ++i) {
        CToolBarEx* leiste = m_Rahmen.Leiste(i);
        if (leiste != nullptr && m_Rahmen.LeisteAngeboten(*leiste)) leisten.push_back(leiste);
    }
    if (!CProgModus::IsLightModus()) {
        for (CToolBarEx* leiste : m_Rahmen.Benutzerleisten()) leisten.push_back(leiste);
    }
    m_pListe->setRowCount(static_cast<int>(leisten.size()));
    for (int zeile = 0; zeile < static_cast<int>(leisten.size()); ++zeile) {
        CToolBarEx* leiste = leisten[static_cast<std::size_t>(zeile)];
        auto* haken = new QTableWidgetItem;
        haken->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        haken->setCheckState(leiste->isHidden() ? Qt::Unchecked : Qt::Checked);
        haken->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(leiste)));
        m_pListe->setItem(zeile, kSpalteHaken, haken);
        auto* name = new QTableWidgetItem(QtText(leiste->Basis().GetDisplayName()));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_pListe->setItem(zeile, kSpalteName, name);
    }
    m_bFuellen = false;
    ZeileZeigen(vorher);
}

CToolBarEx* CToolbarDlg::ZeilenLeiste(int zeile) const
{
    const QTableWidgetItem* haken = zeile >= 0 ? m_pListe->item(zeile, kSpalteHaken) : nullptr;
    return haken != nullptr ? static_cast<CToolBarEx*>(haken->data(Qt::UserRole).value<void*>()) : nullptr;
}

void CToolbarDlg::ZeileZeigen(const CToolBarEx* leiste)
{
    for (int zeile = 0; zeile < m_pListe->rowCount(); ++zeile) {
        if (ZeilenLeiste(zeile) == leiste && leiste != nullptr) {
            m_pListe->setCurrentCell(zeile, kSpalteName);
            return;
        }
    }
}

CToolBarEx* CToolbarDlg::AktuelleBenutzerleiste() const
{
    CToolBarEx* leiste = ZeilenLeiste(m_pListe->currentRow());
    return leiste != nullptr && IstBenutzerleiste(leiste->Basis().GetBarId()) ? leiste : nullptr;
}

std::vector<std::string> CToolbarDlg::BenutzerNamen() const
{
    std::vector<std::string> namen;
    for (const CToolBarEx* leiste : m_Rahmen.Benutzerleisten()) namen.push_back(leiste->Basis().GetDisplayName());
    return namen;
}

void CToolbarDlg::OnRowChange()
{
    const bool benutzer = AktuelleBenutzerleiste() != nullptr;
    Knopf(kIdUmbenennen).setEnabled(benutzer);
    Knopf(kIdLoeschen).setEnabled(benutzer);
}

void CToolbarDlg::OnAfterEdit(QTableWidgetItem* item)
{
    if (m_bFuellen || item == nullptr || item->column() != kSpalteHaken) return;
    CToolBarEx* leiste = ZeilenLeiste(item->row());
    if (leiste == nullptr) return;
    const bool zeigen = item->checkState() == Qt::Checked;
    // The frame's toggle command shows or hides the bar and stores it.
    if (zeigen == leiste->isHidden()) m_Rahmen.OnToolbarCommand(leiste->Basis().GetBarId());
}

void CToolbarDlg::OnNew()
{
    const int n = static_cast<int>(m_Rahmen.Benutzerleisten().size());
    if (n >= leiste::kMaxBenutzer) {
        CNachfrage(0, kHinweisStil).Show(LinguaText(40285, 1));
        return;
    }
    CDlgNewUserToolbar dlg(BenutzerNamen(), n, false, this);
    if (dlg.exec() != QDialog::Accepted) return;
    CToolBarEx* neu = m_Rahmen.BenutzerleisteNeu(dlg.GetName());
    FillGrid();
    ZeileZeigen(neu);
    m_Rahmen.UpdateToolbars();
}

void CToolbarDlg::OnRename()
{
    CToolBarEx* leiste = AktuelleBenutzerleiste();
    if (leiste == nullptr) return;
    CDlgNewUserToolbar dlg(BenutzerNamen(), 0, true, this);
    dlg.SetName(leiste->Basis().GetDisplayName());
    if (dlg.exec() != QDialog::Accepted) return;
    m_Rahmen.BenutzerleisteUmbenennen(*leiste, dlg.GetName());
    FillGrid();
}

void CToolbarDlg::OnDelete()
{
    CToolBarEx* leiste = AktuelleBenutzerleiste();
    if (leiste == nullptr) return;
    if (ShowMeldung(40287, leiste->Basis().GetDisplayName(), 0, {}, 0, MB_YESNO) != IDYES) return;
    m_Rahmen.BenutzerleisteLoeschen(*leiste);
    FillGrid();
    OnRowChange();
}

void CToolbarDlg::OnCustomize()
{
    CToolBarEx* leiste = ZeilenLeiste(m_pListe->currentRow());
    if (leiste == nullptr) return;
    ToolbarAnpassen(*leiste, ToolbarDatei(), this);
    m_Rahmen.UpdateToolbars();
}
