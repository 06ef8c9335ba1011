#include "document/ui/toolbaranpassen.h"

#include <algorithm>
#include <array>

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/toolbarbase.h"
#include "document/ui/toolbarbilder.h"
#include "document/ui/toolbarex.h"
#include "base/inidatei.h"

namespace {

// The texts of the customisation dialog, which the system's toolbar
// control brought along rather than the program's text table.
constexpr const char* kTitel = "Symbolleiste anpassen";
constexpr const char* kVerfuegbar = "&Verfügbare Schaltflächen:";
constexpr const char* kAktuell = "&Aktuelle Schaltflächen:";
constexpr const char* kTrennzeichen = "Trennzeichen";
constexpr std::array<const char*, 7> kKnoepfe{"&Hinzufügen ->", "<- &Entfernen", "Nach &oben", "Nach &unten",
                                              "&Zurücksetzen", "&Hilfe", "&Schließen"};

constexpr int kEndeZeile = -1;  // the command of the empty last row

int Befehl(const QListWidgetItem* item) { return item != nullptr ? item->data(Qt::UserRole).toInt() : kEndeZeile; }

QListWidgetItem* Eintrag(int befehl)
{
    auto* item = new QListWidgetItem;
    item->setData(Qt::UserRole, befehl);
    if (befehl == 0) {
        item->setText(QString::fromUtf8(kTrennzeichen));
    } else if (befehl > 0) {
        const std::string text = CToolBarBase::GetButtonText(befehl);
        item->setText(text.empty() ? QString::number(befehl) : QString::fromStdString(text));
        item->setIcon(ButtonBild(befehl));
    }
    return item;
}

}  // namespace

CToolbarAnpassenDlg::CToolbarAnpassenDlg(CToolBarEx& leiste, QWidget* parent) : QDialog(parent), m_Leiste(leiste)
{
    const std::string& name = leiste.Basis().GetDisplayName();
    setWindowTitle(QString::fromUtf8(kTitel) + (name.empty() ? QString() : QStringLiteral(" - ") + QString::fromStdString(name)));
    m_pVerfuegbar = new QListWidget(this);
    m_pAktuell = new QListWidget(this);
    auto* raster = new QGridLayout(this);
    auto* links = new QLabel(QString::fromUtf8(kVerfuegbar), this);
    links->setBuddy(m_pVerfuegbar);
    auto* rechts = new QLabel(QString::fromUtf8(kAktuell), this);
    rechts->setBuddy(m_pAktuell);
    raster->addWidget(links, 0, 0);
    raster->addWidget(rechts, 0, 2);
    raster->addWidget(m_pVerfuegbar, 1, 0, 2, 1);
    raster->addWidget(m_pAktuell, 1, 2, 2, 1);
    auto* mitte = new QVBoxLayout;
    auto* seite = new QVBoxLayout;
    for (std::size_t i = 0; i < m_Knoepfe.size(); ++i) {
        m_Knoepfe[i] = new QPushButton(QString::fromUtf8(kKnoepfe[i]), this);
        m_Knoepfe[i]->setAutoDefault(false);
        (static_cast<int>(i) <= kEntfernen ? mitte : seite)->addWidget(m_Knoepfe[i]);
    }
    seite->addStretch();
    mitte->addStretch();
    raster->addLayout(mitte, 1, 1, 2, 1);
    raster->addLayout(seite, 1, 3, 2, 1);
    // There is no help file to open the toolbar topic in.
    m_Knoepfe[kHilfe]->setEnabled(false);
    m_Knoepfe[kSchliessen]->setDefault(true);

    connect(m_Knoepfe[kHinzufuegen], &QPushButton::clicked, this, &CToolbarAnpassenDlg::Hinzufuegen);
    connect(m_Knoepfe[kEntfernen], &QPushButton::clicked, this, &CToolbarAnpassenDlg::Entfernen);
    connect(m_Knoepfe[kHoch], &QPushButton::clicked, this, &CToolbarAnpassenDlg::Hoch);
    connect(m_Knoepfe[kRunter], &QPushButton::clicked, this, &CToolbarAnpassenDlg::Runter);
    connect(m_Knoepfe[kZuruecksetzen], &QPushButton::clicked, this, &CToolbarAnpassenDlg::Zuruecksetzen);
    connect(m_Knoepfe[kSchliessen], &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pVerfuegbar, &QListWidget::itemDoubleClicked, this, &CToolbarAnpassenDlg::Hinzufuegen);
    connect(m_pAktuell, &QListWidget::itemDoubleClicked, this, &CToolbarAnpassenDlg::Entfernen);
    connect(m_pVerfuegbar, &QListWidget::currentRowChanged, this, &CToolbarAnpassenDlg::KnoepfeFreigeben);
    connect(m_pAktuell, &QListWidget::currentRowChanged, this, &CToolbarAnpassenDlg::KnoepfeFreigeben);
    Fuellen(0, 0);
}

QPushButton& CToolbarAnpassenDlg::Knopf(int nr) const { return *m_Knoepfe.at(static_cast<std::size_t>(nr)); }

void CToolbarAnpassenDlg::Fuellen(int aktuellZeile, int verfuegbarZeile)
{
    const CToolBarBase& basis = m_Leiste.Basis();
    m_pVerfuegbar->clear();
    m_pVerfuegbar->addItem(Eintrag(0));
    for (const int befehl : basis.AvailableButtons()) m_pVerfuegbar->addItem(Eintrag(befehl));
    m_pAktuell->clear();
    for (const int befehl : basis.Buttons()) m_pAktuell->addItem(Eintrag(befehl));
    m_pAktuell->addItem(Eintrag(kEndeZeile));
    m_pAktuell->setCurrentRow(std::clamp(aktuellZeile, 0, m_pAktuell->count() - 1));
    m_pVerfuegbar->setCurrentRow(std::clamp(verfuegbarZeile, 0, m_pVerfuegbar->count() - 1));
    KnoepfeFreigeben();
}

void CToolbarAnpassenDlg::KnoepfeFreigeben()
{
    const CToolBarBase& basis = m_Leiste.Basis();
    const int zeile = m_pAktuell->currentRow();
    const int befehl = Befehl(m_pAktuell->currentItem());
    const int letzte = static_cast<int>(basis.Buttons().size()) - 1;  // the last button's row
    const bool knopf = befehl != kEndeZeile;
    m_Knoepfe[kHinzufuegen]->setEnabled(m_pVerfuegbar->currentItem() != nullptr && basis.CanInsertByUser());
    m_Knoepfe[kEntfernen]->setEnabled(knopf && basis.QueryDelete(befehl));
    m_Knoepfe[kHoch]->setEnabled(knopf && zeile > 0);
    m_Knoepfe[kRunter]->setEnabled(knopf && zeile < letzte);
}

void CToolbarAnpassenDlg::Geaendert(int aktuellZeile, int verfuegbarZeile)
{
    m_Leiste.Basis().ToolbarChanged();
    m_Leiste.Aufbauen();
    Fuellen(aktuellZeile, verfuegbarZeile);
}

void CToolbarAnpassenDlg::Hinzufuegen()
{
    const int befehl = Befehl(m_pVerfuegbar->currentItem());
    if (befehl == kEndeZeile) return;
    const int zeile = m_pAktuell->currentRow();
    if (!m_Leiste.Basis().InsertByUser(zeile, befehl)) return;
    // The new button stays selected, the offer moves to the next row.
    Geaendert(zeile, m_pVerfuegbar->currentRow());
}

void CToolbarAnpassenDlg::Entfernen()
{
    const int zeile = m_pAktuell->currentRow();
    if (Befehl(m_pAktuell->currentItem()) == kEndeZeile || !m_Leiste.Basis().RemoveByUser(zeile)) return;
    Geaendert(zeile, m_pVerfuegbar->currentRow());
}

void CToolbarAnpassenDlg::Hoch()
{
    const int zeile = m_pAktuell->currentRow();
    if (zeile <= 0 || Befehl(m_pAktuell->currentItem()) == kEndeZeile) return;
    m_Leiste.Basis().MoveButton(zeile, zeile - 1);
    Geaendert(zeile - 1, m_pVerfuegbar->currentRow());
}

void CToolbarAnpassenDlg::Runter()
{
    const int zeile = m_pAktuell->currentRow();
    if (zeile + 1 >= static_cast<int>(m_Leiste.Basis().Buttons().size())) return;
    m_Leiste.Basis().MoveButton(zeile, zeile + 1);
    Geaendert(zeile + 1, m_pVerfuegbar->currentRow());
}

void CToolbarAnpassenDlg::Zuruecksetzen()
{
    m_Leiste.Basis().Reset();
    m_Leiste.Aufbauen();
    Fuellen(0, 0);
}

bool ToolbarAnpassen(CToolBarEx& leiste, const CIniDatei& datei, QWidget* parent)
{
    const std::vector<int> vorher = leiste.Basis().Buttons();
    CToolbarAnpassenDlg dlg(leiste, parent);
    dlg.exec();
    leiste.SaveState(datei);
    leiste.Aufbauen();
    return leiste.Basis().Buttons() != vorher;
}
