#include "settings/ui/ppwarnungen.h"

#include <set>
#include <string>

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/warnungstabelle.h"

namespace {

constexpr int kWarnHakenBreite = 47;  // 700 twips

}  // namespace

CPPWarnungen::CPPWarnungen(QWidget* parent, CWarnungsTabelle& tabelle) : CDlgPropertyPage(parent), m_Tabelle(tabelle)
{
    setWindowTitle(QStringLiteral("Warnungen"));
    auto* layout = new QVBoxLayout(this);
    m_pTabelle = new QTableWidget(this);
    m_pTabelle->setObjectName(QStringLiteral("18222"));
    layout->addWidget(m_pTabelle);
    InitGrid();
    FillGrid();
    connect(m_pTabelle, &QTableWidget::itemChanged, this, &CPPWarnungen::OnAfterEdit);
}

CPPWarnungen::~CPPWarnungen() { m_Tabelle.DropEdits(); }

void CPPWarnungen::InitGrid()
{
    m_pTabelle->setColumnCount(2);
    m_pTabelle->horizontalHeader()->setVisible(false);
    m_pTabelle->verticalHeader()->setVisible(false);
    m_pTabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTabelle->setColumnWidth(kSpalteHaken, kWarnHakenBreite);
    m_pTabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void CPPWarnungen::FillGrid()
{
    m_bFuellen = true;
    const auto& eintraege = m_Tabelle.Eintraege();
    m_pTabelle->setRowCount(kErsteZeile + static_cast<int>(eintraege.size()));
    auto kopf = [this](int spalte, const std::string& text) {
        auto* item = new QTableWidgetItem(QtText(text));
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(palette().button());
        m_pTabelle->setItem(0, spalte, item);
    };
    kopf(kSpalteHaken, LinguaText(61445, 1));
    kopf(kSpalteText, LinguaText(61445, 2));
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const int zeile = kErsteZeile + static_cast<int>(i);
        auto* haken = new QTableWidgetItem;
        haken->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        haken->setCheckState(eintraege[i].an ? Qt::Checked : Qt::Unchecked);
        haken->setTextAlignment(Qt::AlignCenter);
        m_pTabelle->setItem(zeile, kSpalteHaken, haken);
        // Only the check boxes can be edited.
        auto* text = new QTableWidgetItem(QtText(CNachfrage::AskText(eintraege[i].nr, {})));
        text->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        text->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pTabelle->setItem(zeile, kSpalteText, text);
    }
    m_pTabelle->resizeColumnToContents(kSpalteText);
    m_bFuellen = false;
}

void CPPWarnungen::OnAfterEdit(QTableWidgetItem* item)
{
    if (m_bFuellen || item == nullptr || item->column() != kSpalteHaken || item->row() < kErsteZeile) return;
    const bool an = item->checkState() == Qt::Checked;
    std::set<int> zeilen;
    if (item->isSelected()) {
        for (const QModelIndex& index : m_pTabelle->selectionModel()->selectedRows()) zeilen.insert(index.row());
    }
    zeilen.insert(item->row());
    m_bFuellen = true;
    for (const int zeile : zeilen) {
        if (zeile < kErsteZeile) continue;
        if (QTableWidgetItem* haken = m_pTabelle->item(zeile, kSpalteHaken)) haken->setCheckState(an ? Qt::Checked : Qt::Unchecked);
        m_Tabelle.SetBearbeitet(zeile - kErsteZeile, an);
    }
    m_bFuellen = false;
}

void CPPWarnungen::Speichern() { m_Tabelle.TakeEdits(); }
