#include "publishing/ui/webbuchung_fenster.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "publishing/webraumbuchung_datei.h"

namespace {

constexpr const char* kRbSektion = "RBImport";
constexpr int kAnsichtenSpeicher = 3;

QString RbKopf(int spalte)
{
    switch (spalte) {
    case 0: return QtText(LinguaText(3000, 2));
    case 1: return QtText(LinguaText(11617, 3));
    case 2: return {};
    case 3: return QtText(LinguaText(6056, 1));
    case 4:
    case 5: return QtText(LinguaText(9035, 3));
    case 6: return QtText(LinguaText(1052, 2));
    case 7: return QtText(LinguaText(1053, 2));
    case 8: return QtText(LinguaText(1054, 2));
    default: return QtText(LinguaText(1003, 2));
    }
}

// "6.3.2006": day, month and year without leading zeros.
QString RbDatum(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    if (ymd == 0) return {};
    return QStringLiteral("%1.%2.%3").arg(ymd % 100).arg(ymd / 100 % 100).arg(ymd / 10000);
}

QString RbZelle(const CRaumBuchung& b, int spalte)
{
    switch (spalte) {
    case 0: return QString::number(b.m_nFehler);
    case 1: return QString::number(b.m_nNummer);
    case 2: return QtText(b.m_cArt == 'R' ? LinguaText(22109, 2) : LinguaText(22108, 2));
    case 3: return RbDatum(b.m_Datum);
    case 4: return QString::number(b.m_nVonStunde);
    case 5: return QString::number(b.m_nBisStunde);
    case 6: return QtText(b.m_Lehrer);
    case 7: return QtText(b.m_Fach);
    case 8: return QtText(b.m_Raum);
    default: return QtText(b.m_Text);
    }
}

}  // namespace

CRBImportWnd::CRBImportWnd(std::vector<CRaumBuchung> buchungen, QWidget* owner)
    : QWidget(owner, Qt::Window), m_aBuchungen(std::move(buchungen))
{
    setObjectName(QString::fromLatin1(kRbSektion));
    setProperty("fensterTyp", kFensterTyp);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("RB Import"));
    auto* layout = new QVBoxLayout(this);
    m_pGrid = new QTableWidget(this);
    m_pGrid->setObjectName(QStringLiteral("grid"));
    m_pGrid->setColumnCount(kSpalten);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->horizontalHeader()->setSectionsMovable(true);
    layout->addWidget(m_pGrid, 1);
    auto* knoepfe = new QHBoxLayout;
    auto* schliessen = new QPushButton(QtText(LinguaText(9072, 1)), this);
    schliessen->setObjectName(QStringLiteral("schliessen"));
    m_pUebernehmen = new QPushButton(QStringLiteral("&Übernehmen"), this);
    m_pUebernehmen->setObjectName(QStringLiteral("uebernehmen"));
    auto* aktualisieren = new QPushButton(QStringLiteral("Aktualisieren"), this);
    aktualisieren->setObjectName(QStringLiteral("refresh"));
    knoepfe->addWidget(m_pUebernehmen);
    knoepfe->addWidget(aktualisieren);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    layout->addLayout(knoepfe);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pUebernehmen, &QPushButton::clicked, this, &CRBImportWnd::OnUebernehmen);
    connect(aktualisieren, &QPushButton::clicked, this, &CRBImportWnd::Refresh);
    auto* kopieren = new QAction(QStringLiteral("Kopieren"), this);
    kopieren->setShortcut(QKeySequence::Copy);
    addAction(kopieren);
    connect(kopieren, &QAction::triggered, this, &CRBImportWnd::Kopieren);

    int links = 50;
    int oben = 50;
    int rechts = 400;
    int unten = 600;
    if (const CHApp* app = CHApp::Get()) {
        const std::string text = app->GetSettingString(kRbSektion, "WinSize", "", kAnsichtenSpeicher);
        std::sscanf(text.c_str(), "%d,%d,%d,%d", &links, &oben, &rechts, &unten);
    }
    if (rechts - links < 100) rechts = links + 350;
    if (unten - oben < 100) unten = oben + 550;
    setGeometry(links, oben, rechts - links, unten - oben);
    Fuellen();
    SpaltenfolgeLesen();
}

CRBImportWnd::~CRBImportWnd()
{
    if (const CHApp* app = CHApp::Get()) {
        const QRect r = geometry();
        const std::string text = std::to_string(r.left()) + "," + std::to_string(r.top()) + "," +
                                 std::to_string(r.left() + r.width()) + "," + std::to_string(r.top() + r.height());
        app->WriteSettingString(kRbSektion, "WinSize", text, kAnsichtenSpeicher);
    }
    SpaltenfolgeSchreiben();
}

void CRBImportWnd::Fuellen()
{
    m_pGrid->clearContents();
    m_pGrid->setRowCount(static_cast<int>(m_aBuchungen.size()));
    QStringList kopf;
    for (int s = 0; s < kSpalten; ++s) kopf << RbKopf(s);
    m_pGrid->setHorizontalHeaderLabels(kopf);
    for (int z = 0; z < static_cast<int>(m_aBuchungen.size()); ++z) {
        for (int s = 0; s < kSpalten; ++s)
            m_pGrid->setItem(z, s, new QTableWidgetItem(RbZelle(m_aBuchungen[static_cast<std::size_t>(z)], s)));
    }
    m_pGrid->resizeColumnsToContents();
}

void CRBImportWnd::Refresh()
{
    m_aBuchungen.clear();
    Fuellen();
}

void CRBImportWnd::SpaltenfolgeLesen()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    const std::string folge = app->GetSettingString(kRbSektion, "DiagColOrder", "", kAnsichtenSpeicher);
    if (folge.size() != kSpalten) return;
    QHeaderView* kopf = m_pGrid->horizontalHeader();
    // Each column to its stored position, in the order of the positions.
    for (int position = 0; position < kSpalten; ++position) {
        const auto spalte = folge.find(static_cast<char>('0' + position));
        if (spalte == std::string::npos) return;
        kopf->moveSection(kopf->visualIndex(static_cast<int>(spalte)), position);
    }
}

void CRBImportWnd::SpaltenfolgeSchreiben() const
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    std::string folge;
    for (int s = 0; s < kSpalten; ++s) folge += static_cast<char>('0' + m_pGrid->horizontalHeader()->visualIndex(s));
    app->WriteSettingString(kRbSektion, "DiagColOrder", folge, kAnsichtenSpeicher);
}

std::string CRBImportWnd::GridText() const
{
    const QHeaderView* kopf = m_pGrid->horizontalHeader();
    auto zeile = [&](auto zelle) {
        QString text;
        for (int v = 0; v < kSpalten; ++v) {
            if (v > 0) text += QLatin1Char('\t');
            text += zelle(kopf->logicalIndex(v));
        }
        return text + QStringLiteral("\r\n");
    };
    QString text = zeile([this](int s) { return m_pGrid->horizontalHeaderItem(s)->text(); });
    for (int z = 0; z < m_pGrid->rowCount(); ++z) {
        if (!m_pGrid->selectionModel()->isRowSelected(z, {})) continue;
        text += zeile([this, z](int s) { return m_pGrid->item(z, s) != nullptr ? m_pGrid->item(z, s)->text() : QString(); });
    }
    return text.toStdString();
}

void CRBImportWnd::Kopieren() const { CopyToClipboard(GridText(), 0); }

void CRBImportWnd::OnUebernehmen() { WebBuchungenUebernehmen(m_aBuchungen); }

CRBImportWnd* FindRBImportWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* fenster = qobject_cast<CRBImportWnd*>(w); fenster != nullptr && fenster->property("fensterTyp") == CRBImportWnd::kFensterTyp)
            return fenster;
    }
    return nullptr;
}

CRBImportWnd* OpenRBImportWindow(std::vector<CRaumBuchung> buchungen, QWidget* owner)
{
    if (CRBImportWnd* alt = FindRBImportWindow()) {
        delete alt;
        QApplication::processEvents();
    }
    auto* fenster = new CRBImportWnd(std::move(buchungen), owner);
    fenster->show();
    return fenster;
}
