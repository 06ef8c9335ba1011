#include "settings/ui/ppdateiablage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"

namespace {

// The rows of HTML files and department files are hidden in Light mode.
constexpr int kLightVerborgen1 = 5;
constexpr int kLightVerborgen2 = 6;

std::optional<std::string> OrdnerDialog(QWidget* owner, const std::string& titel, const std::string& start)
{
    COrdnerDlg dlg(owner, titel, start);
    if (dlg.DoModal() != 1) return std::nullopt;
    return dlg.GetPath();
}

}  // namespace

CPPDateiablage::CPPDateiablage(QWidget* parent, OrdnerWahl wahl) : CDlgPropertyPage(parent), m_fnWahl(std::move(wahl))
{
    setWindowTitle(QStringLiteral("Dateiablage"));
    for (int art = 0; art < kAblageArten; ++art) m_aOrdner[static_cast<std::size_t>(art)] = GetDateiablagePfad(art);
    if (!m_fnWahl) {
        m_fnWahl = [this](const std::string& titel, const std::string& start) { return OrdnerDialog(this, titel, start); };
    }

    auto* layout = new QVBoxLayout(this);
    m_pTabelle = new QTableWidget(kAblageArten, 2, this);
    m_pTabelle->setObjectName(QStringLiteral("16224"));
    m_pTabelle->setHorizontalHeaderLabels({QtText(LinguaText(9082, 1)), QtText(LinguaText(9082, 2))});
    m_pTabelle->verticalHeader()->setVisible(false);
    m_pTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTabelle->installEventFilter(this);
    for (int art = 0; art < kAblageArten; ++art) {
        m_pTabelle->setItem(art, 0, new QTableWidgetItem(QtText(LinguaText(9078, art + 1))));
        ZeileSetzen(art);
    }
    if (CProgModus::IsLightModus()) {
        m_pTabelle->setRowHidden(kLightVerborgen1, true);
        m_pTabelle->setRowHidden(kLightVerborgen2, true);
    }
    m_pTabelle->resizeColumnsToContents();
    m_pTabelle->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_pTabelle);

    auto* knoepfe = new QHBoxLayout;
    auto* bearbeiten = new QPushButton(QtText(LinguaText(9072, 8)), this);
    bearbeiten->setObjectName(QStringLiteral("16225"));
    auto* loeschen = new QPushButton(QtText(LinguaText(41104, 1)), this);
    loeschen->setObjectName(QStringLiteral("16405"));
    knoepfe->addWidget(bearbeiten);
    knoepfe->addWidget(loeschen);
    knoepfe->addStretch(1);
    layout->addLayout(knoepfe);
    connect(bearbeiten, &QPushButton::clicked, this, &CPPDateiablage::OnBearbeiten);
    connect(loeschen, &QPushButton::clicked, this, &CPPDateiablage::OnLoeschen);
}

void CPPDateiablage::ZeileSetzen(int art)
{
    m_pTabelle->setItem(art, 1, new QTableWidgetItem(QtText(m_aOrdner[static_cast<std::size_t>(art)])));
}

int CPPDateiablage::AktuelleArt() const
{
    const int zeile = m_pTabelle->currentRow();
    return zeile >= 0 && zeile < kAblageArten ? zeile : -1;
}

void CPPDateiablage::OnBearbeiten()
{
    const int art = AktuelleArt();
    if (art < 0) return;
    const std::string titel = LinguaText(40160, 1) + ": " + LinguaText(9078, art + 1);
    if (const auto ordner = m_fnWahl(titel, m_aOrdner[static_cast<std::size_t>(art)])) {
        m_aOrdner[static_cast<std::size_t>(art)] = *ordner;
        ZeileSetzen(art);
    }
}

void CPPDateiablage::OnLoeschen()
{
    const int art = AktuelleArt();
    if (art < 0) return;
    m_aOrdner[static_cast<std::size_t>(art)].clear();
    ZeileSetzen(art);
}

bool CPPDateiablage::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == m_pTabelle && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnLoeschen();
        return true;
    }
    return CDlgPropertyPage::eventFilter(objekt, event);
}

void CPPDateiablage::Speichern()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    for (int art = 0; art < kAblageArten; ++art)
        app->WriteSettingString(kAblageSektion, DateiablageSchluessel(art), m_aOrdner[static_cast<std::size_t>(art)], 1);
}
