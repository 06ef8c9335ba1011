#include "planning/ui/raumlehrerfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/qttext.h"
#include "grid/bereich.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "planning/raumlehrerdlg.h"
#include "planning/raumlehrerfenster.h"
#include "planning/ui/plandlgtexte.h"

namespace {

constexpr short kRaumFensterTasteF6 = 0x75;
constexpr std::uint32_t kRaumFensterMarkiert = 0xFFE0C0;  // the chosen candidate's row
// The tick of the mark columns (a heavy check mark).
constexpr const char* kRaumFensterHaken = "\xE2\x9C\x94";

// The widgets as the planning core sees them.
class CRaumZuordnungSicht final : public IRaumZuordnungSicht {
public:
    explicit CRaumZuordnungSicht(CRaumZuordnungFenster* fenster) : m_pFenster(fenster) {}
    ~CRaumZuordnungSicht() override
    {
        if (m_pFenster == nullptr || QCoreApplication::instance() == nullptr) return;
        // The window may be in one of its own handlers: it goes later.
        m_pFenster->Loesen();
        m_pFenster->hide();
        m_pFenster->deleteLater();
    }
    CRaumZuordnungSicht(const CRaumZuordnungSicht&) = delete;
    CRaumZuordnungSicht& operator=(const CRaumZuordnungSicht&) = delete;

    void Aktualisieren() override
    {
        if (m_pFenster != nullptr) m_pFenster->Aktualisieren();
    }
    void Zeigen(const CRect* rechteck) override
    {
        if (m_pFenster == nullptr) return;
        if (rechteck != nullptr) {
            m_pFenster->setGeometry(rechteck->left, rechteck->top, rechteck->right - rechteck->left,
                                    rechteck->bottom - rechteck->top);
        }
        m_pFenster->SetHerkunft(QApplication::activeWindow());
        m_pFenster->show();
        m_pFenster->raise();
        m_pFenster->activateWindow();
    }
    void Verbergen() override
    {
        if (m_pFenster != nullptr) m_pFenster->hide();
    }
    [[nodiscard]] CRect Rechteck() const override
    {
        if (m_pFenster == nullptr) return {};
        const QRect r = m_pFenster->geometry();
        return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    }
    [[nodiscard]] bool HatFokus() const override
    {
        const QWidget* fokus = QApplication::focusWidget();
        return m_pFenster != nullptr && fokus != nullptr && (fokus == m_pFenster || m_pFenster->isAncestorOf(fokus));
    }
    [[nodiscard]] bool StrgGehalten() const override
    {
        return (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
    }

private:
    QPointer<CRaumZuordnungFenster> m_pFenster;
};

CVSFlexGridEx* RaumFensterGrid(QWidget* parent, int id)
{
    auto* grid = PlanId(new CVSFlexGridEx(parent), id);
    GridSetEditable(*grid, 0);
    grid->SetFixedCols(0);
    grid->SetSelectionMode(1);
    return grid;
}

}  // namespace

CRaumZuordnungFenster::CRaumZuordnungFenster(CRaumZuordnungDlg& dlg, QWidget* parent) : QDialog(parent), m_pDlg(&dlg)
{
    setObjectName(QStringLiteral("1049"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* umfang = new QHBoxLayout;
    m_pUmfangLabel = PlanId(new QLabel(this), 10754);
    m_pUmfang = PlanId(new QComboBox(this), 10766);
    umfang->addWidget(m_pUmfangLabel);
    umfang->addWidget(m_pUmfang, 1);
    layout->addLayout(umfang);
    m_pUnt = PlanId(new QLabel(this), 10321);
    layout->addWidget(m_pUnt);
    auto* mitte = new QHBoxLayout;
    m_pZeilen = RaumFensterGrid(this, 10091);
    mitte->addWidget(m_pZeilen, 1);
    auto* rechts = new QVBoxLayout;
    m_pBenoetigt = PlanId(new QLabel(this), 10329);
    rechts->addWidget(m_pBenoetigt);
    m_pGruppe = PlanId(new QGroupBox(this), 10324);
    auto* gruppe = new QVBoxLayout(m_pGruppe);
    m_pLangname = PlanId(new QLabel(m_pGruppe), 10325);
    m_pKapazitaet = PlanId(new QLabel(m_pGruppe), 10327);
    m_pBeschreibung = PlanId(new QLabel(m_pGruppe), 10326);
    gruppe->addWidget(m_pLangname);
    gruppe->addWidget(m_pKapazitaet);
    gruppe->addWidget(m_pBeschreibung);
    rechts->addWidget(m_pGruppe);
    m_pLoeschen = PlanId(new QPushButton(this), 10320);
    m_pZuordnen = PlanId(new QPushButton(this), 10319);
    m_pSchliessen = PlanId(new QPushButton(this), 1);
    rechts->addWidget(m_pLoeschen);
    rechts->addWidget(m_pZuordnen);
    rechts->addWidget(m_pSchliessen);
    rechts->addStretch(1);
    mitte->addLayout(rechts);
    layout->addLayout(mitte);
    m_pKandidatenLabel = PlanId(new QLabel(this), 10323);
    layout->addWidget(m_pKandidatenLabel);
    m_pKandidaten = RaumFensterGrid(this, 10322);
    // The candidates grid takes what the window grows by.
    layout->addWidget(m_pKandidaten, 1);

    connect(m_pZuordnen, &QPushButton::clicked, this, [this] {
        if (m_pDlg != nullptr) m_pDlg->OnAssign();
    });
    connect(m_pKandidaten, &CVSFlexGrid::doppelklick, this, [this] {
        if (m_pDlg != nullptr) m_pDlg->OnAssign();
    });
    connect(m_pKandidaten, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short /*shift*/) {
        if (m_pDlg == nullptr) return;
        if (taste == grid::kTasteEnter) {
            taste = 0;
            m_pDlg->OnEnterCandidates();
        } else if (taste == kRaumFensterTasteF6) {
            taste = 0;
            // Back to the window it was opened from: the planning grid's,
            // or in the substitution use the substitution window.
            QWidget* ziel = m_pHerkunft != nullptr ? m_pHerkunft.data() : parentWidget();
            if (ziel != nullptr) {
                ziel->activateWindow();
                ziel->setFocus();
            }
        }
    });
    connect(m_pLoeschen, &QPushButton::clicked, this, [this] {
        if (m_pDlg != nullptr) m_pDlg->OnDelete();
    });
    connect(m_pZeilen, &CVSFlexGrid::doppelklick, this, [this] {
        if (m_pDlg != nullptr) m_pDlg->OnDelete();
    });
    connect(m_pZeilen, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int spalte) {
        if (m_pDlg != nullptr && !m_bFuellen) m_pDlg->OnSelChangeLines(zeile, spalte);
    });
    connect(m_pKandidaten, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int spalte) {
        if (m_pDlg != nullptr && !m_bFuellen) m_pDlg->OnSelChangeCandidates(zeile, spalte);
    });
    connect(m_pUmfang, &QComboBox::activated, this, [this](int index) {
        if (m_pDlg != nullptr && !m_bFuellen) m_pDlg->OnSelChangeScope(index);
    });
    connect(m_pSchliessen, &QPushButton::clicked, this, &CRaumZuordnungFenster::OnOK);
}

void CRaumZuordnungFenster::SetHerkunft(QWidget* fenster)
{
    if (fenster != nullptr && fenster != this) m_pHerkunft = fenster;
}

void CRaumZuordnungFenster::FillGrid(CVSFlexGridEx& grid, const CRaumLehrerTabelle& tabelle, int zeile)
{
    GridSetRedraw(grid, 0);
    grid.SetCols(std::max(1, tabelle.Spalten()));
    grid.SetFixedRows(1);
    grid.SetRows(std::max(1, tabelle.Zeilen()));
    for (int z = 0; z < tabelle.Zeilen(); ++z) {
        for (int s = 0; s < tabelle.Spalten(); ++s) {
            const std::string text = tabelle.Text(z, s);
            const bool haken = z > 0 && static_cast<std::size_t>(s) < tabelle.aHaken.size() &&
                               tabelle.aHaken[static_cast<std::size_t>(s)] && text == CRaumZuordnungDlg::kHaken;
            grid.SetTextMatrix(z, s, haken ? std::string(kRaumFensterHaken) : text);
        }
    }
    for (int s = 0; s < tabelle.Spalten(); ++s) {
        grid.SetColHidden(s, static_cast<std::size_t>(s) < tabelle.aVerborgen.size() &&
                                 tabelle.aVerborgen[static_cast<std::size_t>(s)]);
    }
    if (tabelle.Zeilen() > 1 && tabelle.Spalten() > 0) {
        grid.SetCellProperty(grid::Zelle::Hintergrund, 1, 0, tabelle.Zeilen() - 1, tabelle.Spalten() - 1,
                             static_cast<int>(grid::kWeiss));
        if (zeile > 0 && zeile < tabelle.Zeilen()) {
            grid.SetCellProperty(grid::Zelle::Hintergrund, zeile, 0, zeile, tabelle.Spalten() - 1,
                                 static_cast<int>(kRaumFensterMarkiert));
            grid.SetRow(zeile);
        }
    }
    grid.AutoSize(0, tabelle.Spalten() - 1);
    GridSetRedraw(grid, 1);
}

void CRaumZuordnungFenster::Aktualisieren()
{
    if (m_pDlg == nullptr) return;
    m_bFuellen = true;
    const CRaumLehrerTexte& t = m_pDlg->Texte();
    setWindowTitle(QtText(t.strTitel));
    m_pZuordnen->setText(QtText(t.strZuordnen));
    m_pLoeschen->setText(QtText(t.strLoeschen));
    m_pLoeschen->setVisible(t.bLoeschenSichtbar);
    m_pLoeschen->setEnabled(t.bLoeschenFrei);
    m_pSchliessen->setText(QtText(t.strSchliessen));
    m_pKandidatenLabel->setText(QtText(t.strKandidaten));
    m_pUmfangLabel->setText(QtText(t.strUmfangLabel));
    m_pUmfang->clear();
    for (const std::string& eintrag : t.aUmfang) m_pUmfang->addItem(QtText(eintrag));
    m_pUmfang->setCurrentIndex(t.nUmfang);
    m_pUmfang->setVisible(!t.aUmfang.empty());
    m_pUnt->setText(QtText(t.strUnt));
    m_pGruppe->setTitle(QtText(t.strElement));
    m_pLangname->setText(QtText(t.strLangname));
    m_pKapazitaet->setText(QtText(t.strKapazitaet));
    m_pBeschreibung->setText(QtText(t.strBeschreibung));
    m_pBenoetigt->setText(QtText(t.strBenoetigt));
    FillGrid(*m_pZeilen, m_pDlg->Zeilen(), m_pDlg->GetZeilenZeile());
    FillGrid(*m_pKandidaten, m_pDlg->Kandidaten(), m_pDlg->GetKandidatenZeile());
    m_bFuellen = false;
}

void CRaumZuordnungFenster::OnOK()
{
    // The window may be deleted by it: nothing of it is touched afterwards.
    if (m_pDlg != nullptr) m_pDlg->OnOK();
}

void CRaumZuordnungFenster::reject() { close(); }

void CRaumZuordnungFenster::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    QDialog::closeEvent(ereignis);
    if (m_pDlg != nullptr) m_pDlg->OnClose();
}

void CRaumZuordnungFenster::changeEvent(QEvent* ereignis)
{
    QDialog::changeEvent(ereignis);
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow() && m_pDlg != nullptr) {
        TheDaten().m_nHilfeKontext = m_pDlg->HilfeKontext();
    }
}

QMetaObject::Connection RaumSichtAnmelden()
{
    SetRaumSichtFabrik([](CRaumZuordnungDlg& dlg) -> std::unique_ptr<IRaumZuordnungSicht> {
        auto* fenster = new CRaumZuordnungFenster(dlg, QApplication::activeWindow());
        return std::make_unique<CRaumZuordnungSicht>(fenster);
    });
    // The windows close (and keep their rectangle) before the program ends.
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return {};
    return QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { CloseRoomWindows(); });
}
