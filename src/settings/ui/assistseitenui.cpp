#include "settings/ui/assistseitenui.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/datum.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/datumfeld.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/zeitraster.h"
#include "settings/assistfortschritt.h"
#include "settings/assistseiten.h"
#include "settings/ui/assistent_untseiten.h"

namespace {

QDate AssistQDate(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    return QDate(ymd / 10000, ymd / 100 % 100, ymd % 100);
}

CDatum AssistCDatum(const QDate& datum)
{
    CDatum result;
    result.Set(datum.year() * 10000 + datum.month() * 100 + datum.day(), 1);
    return result;
}

// Done items green, open ones light red.
void AssistFortschrittFarbe(QCheckBox& box, bool erledigt)
{
    box.setChecked(erledigt);
    box.setStyleSheet(erledigt ? QStringLiteral("QCheckBox { background: rgb(0, 255, 0); }")
                               : QStringLiteral("QCheckBox { background: rgb(255, 192, 192); }"));
}

void AssistBoxWaehlen(QComboBox& box, int wert)
{
    const int index = box.findText(QString::number(wert));
    if (index >= 0) box.setCurrentIndex(index);
}

}  // namespace

void CAssistSeiteUi::ErstesFeldFokus()
{
    // The first widget of the focus chain inside the page that takes the
    // Tab key, shown and enabled.
    for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w) || !w->isVisibleTo(this) || !w->isEnabled() || (w->focusPolicy() & Qt::TabFocus) == 0)
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

// ---- start page --------------------------------------------------------------------

CAssistStartPage::CAssistStartPage(QWidget* parent) : CAssistSeiteUi(parent)
{
    auto* layout = new QGridLayout(this);
    // The tasks as proposed: school year, master data, core times, lessons.
    const std::array<EAssistAufgabe, 4> reihe{EAssistAufgabe::Schuljahr, EAssistAufgabe::Stammdaten,
                                              EAssistAufgabe::Kernzeiten, EAssistAufgabe::Unterricht};
    const std::array<int, 4> zeilen{1, 2, 4, 3};  // lines of text 61513 by task
    QFont fett = font();
    fett.setFamily(QStringLiteral("Arial"));
    fett.setPointSize(14);
    fett.setBold(true);
    // The progress boxes under each task: school year, time grid | rooms,
    // classes, teachers, subjects | core times | lessons.
    const std::array<std::pair<int, int>, 8> texte{{{61515, 1}, {61539, 1}, {61518, 1}, {61527, 1}, {61528, 1},
                                                     {61529, 1}, {61513, 4}, {61513, 3}}};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        m_apFortschritt[i] = new QCheckBox(QtText(LinguaText(texte[i].first, texte[i].second)), this);
        m_apFortschritt[i]->setEnabled(false);
    }
    const std::array<std::vector<int>, 4> boxenJeAufgabe{{{0, 1}, {2, 3, 4, 5}, {6}, {7}}};
    int zeile = 0;
    for (std::size_t n = 0; n < reihe.size(); ++n) {
        const auto aufgabe = static_cast<std::size_t>(reihe[n]);
        auto* nummer = new QLabel(QString::number(static_cast<int>(n) + 1), this);
        nummer->setFont(fett);
        layout->addWidget(nummer, zeile, 0);
        m_apAufgaben[aufgabe] = new QRadioButton(QtText(LinguaText(61513, zeilen[n])), this);
        layout->addWidget(m_apAufgaben[aufgabe], zeile++, 1, 1, 2);
        for (int box : boxenJeAufgabe[n]) layout->addWidget(m_apFortschritt[static_cast<std::size_t>(box)], zeile++, 2);
    }
    layout->setRowStretch(zeile, 1);
    m_apAufgaben[0]->setChecked(true);
}

EAssistAufgabe CAssistStartPage::Aufgabe() const
{
    for (std::size_t i = 0; i < m_apAufgaben.size(); ++i) {
        if (m_apAufgaben[i]->isChecked()) return static_cast<EAssistAufgabe>(i);
    }
    return EAssistAufgabe::Schuljahr;
}

void CAssistStartPage::SetAufgabe(EAssistAufgabe aufgabe) { m_apAufgaben[static_cast<std::size_t>(aufgabe)]->setChecked(true); }

void CAssistStartPage::ErstesFeldFokus() { m_apAufgaben[static_cast<std::size_t>(Aufgabe())]->setFocus(Qt::TabFocusReason); }

void CAssistStartPage::Aktivieren()
{
    const SAssistFortschritt f = SAssistFortschritt::Lesen();
    const std::array<bool, 8> flags{f.bSchuljahr || m_bSchuljahrGewaehlt, f.bZeitraster, f.bRaeume, f.bKlassen,
                                    f.bLehrer,    f.bFaecher,    f.bKernzeiten, f.bUnterricht};
    for (std::size_t i = 0; i < flags.size(); ++i) AssistFortschrittFarbe(*m_apFortschritt[i], flags[i]);
}

// ---- school year ------------------------------------------------------------------

CAssistDatumPage::CAssistDatumPage(QWidget* parent) : CAssistSeiteUi(parent)
{
    auto* layout = new QGridLayout(this);
    m_pVon = new CDatumFeld(QDate(), QStringLiteral("18300"), this);
    m_pBis = new CDatumFeld(QDate(), QStringLiteral("18301"), this);
    layout->addWidget(new QLabel(QtText(LinguaText(61514, 1)), this), 0, 0);
    layout->addWidget(m_pVon, 0, 1);
    layout->addWidget(new QLabel(QtText(LinguaText(61514, 2)), this), 1, 0);
    layout->addWidget(m_pBis, 1, 1);
    layout->setRowStretch(2, 1);
    connect(m_pVon, &QDateEdit::dateChanged, this, [this] {
        if (!m_bLaden) m_Werte.OnStartChange(AssistCDatum(m_pVon->date()), AssistCDatum(m_pBis->date()));
    });
    connect(m_pBis, &QDateEdit::dateChanged, this, [this] {
        if (!m_bLaden) m_Werte.OnEndeChange(AssistCDatum(m_pVon->date()), AssistCDatum(m_pBis->date()));
    });
    Aktivieren();
}

void CAssistDatumPage::Aktivieren()
{
    m_Werte.Laden();
    m_bLaden = true;
    m_pVon->setDate(AssistQDate(m_Werte.m_Beginn));
    m_pBis->setDate(AssistQDate(m_Werte.m_Ende));
    m_bLaden = false;
}

void CAssistDatumPage::Verlassen() { m_Werte.CommitDates(); }

// ---- time grid -------------------------------------------------------------------

CAssistZeitrasterPage::CAssistZeitrasterPage(QWidget* parent) : CAssistSeiteUi(parent)
{
    auto* layout = new QGridLayout(this);
    m_pTage = new QComboBox(this);
    m_pPerioden = new QComboBox(this);
    m_pNachmittag = new QComboBox(this);
    for (int i = 1; i <= 7; ++i) m_pTage->addItem(QString::number(i));
    for (int i = 1; i <= 50; ++i) m_pPerioden->addItem(QString::number(i));
    const std::array<QComboBox*, 3> boxen{m_pTage, m_pPerioden, m_pNachmittag};
    for (int i = 0; i < 3; ++i) {
        layout->addWidget(new QLabel(QtText(LinguaText(61533, i + 1)), this), i, 0);
        layout->addWidget(boxen[static_cast<std::size_t>(i)], i, 1);
    }
    layout->setRowStretch(3, 1);
    connect(m_pTage, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!m_bLaden) m_Werte.OnDaysChange(text.toInt());
    });
    connect(m_pPerioden, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (m_bLaden) return;
        m_Werte.OnPeriodsChange(text.toInt());
        NachmittagFuellen();
    });
    connect(m_pNachmittag, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (m_bLaden || m_Werte.OnAfternoonChange(text.toInt())) return;
        // A refused count: the box shows the grid's value again.
        if (text.toInt() > (m_Werte.m_nPerioden != -1 ? m_Werte.m_nPerioden : TheZeitraster().m_nStundenProTag)) {
            m_bLaden = true;
            AssistBoxWaehlen(*m_pNachmittag, TheZeitraster().m_nNachmittag);
            m_bLaden = false;
        }
    });
    Aktivieren();
}

void CAssistZeitrasterPage::Aktivieren()
{
    // Pending values survive; the boxes show the grid's values.
    const CZeitraster& raster = TheZeitraster();
    m_bLaden = true;
    AssistBoxWaehlen(*m_pTage, m_Werte.m_nTage != -1 ? m_Werte.m_nTage : raster.m_nTage);
    AssistBoxWaehlen(*m_pPerioden, m_Werte.m_nPerioden != -1 ? m_Werte.m_nPerioden : raster.m_nStundenProTag);
    m_bLaden = false;
    NachmittagFuellen();
}

void CAssistZeitrasterPage::NachmittagFuellen()
{
    // The afternoon can hold at most the periods of the day.
    const CZeitraster& raster = TheZeitraster();
    const int perioden = m_Werte.m_nPerioden != -1 ? m_Werte.m_nPerioden : raster.m_nStundenProTag;
    int wahl = m_Werte.m_nNachmittag != -1 ? m_Werte.m_nNachmittag : raster.m_nNachmittag;
    if (wahl > perioden) {
        // A pending count above the new periods falls back to what fits.
        wahl = std::min(raster.m_nNachmittag, perioden);
        m_Werte.m_nNachmittag = wahl == raster.m_nNachmittag ? -1 : wahl;
    }
    m_bLaden = true;
    m_pNachmittag->clear();
    for (int i = 0; i <= std::max(perioden, 0); ++i) m_pNachmittag->addItem(QString::number(i));
    AssistBoxWaehlen(*m_pNachmittag, wahl);
    m_bLaden = false;
}

void CAssistZeitrasterPage::Verlassen() { m_Werte.CommitZeitraster(); }

// ---- names ------------------------------------------------------------------------

CAssistNamePage::CAssistNamePage(QWidget* parent, char art) : CAssistSeiteUi(parent), m_Namen(art)
{
    auto* layout = new QGridLayout(this);
    m_pKurz = new QLineEdit(this);
    m_pLang = new QLineEdit(this);
    m_pAnlegen = new QPushButton(QtText(LinguaText(61634, 1)), this);
    m_pGrid = new CVSFlexGridEx(this);
    layout->addWidget(new QLabel(QtText(m_Namen.KurzLabel()), this), 0, 0);
    layout->addWidget(m_pKurz, 0, 1);
    layout->addWidget(new QLabel(QtText(m_Namen.LangLabel()), this), 1, 0);
    layout->addWidget(m_pLang, 1, 1);
    layout->addWidget(m_pAnlegen, 2, 1, Qt::AlignRight);
    layout->addWidget(m_pGrid, 3, 0, 1, 2);
    layout->setRowStretch(3, 1);
    m_pGrid->InitStandardStyle();
    m_pGrid->SetCols(2);
    m_pGrid->SetEditable(0);
    for (QWidget* w : {static_cast<QWidget*>(m_pKurz), static_cast<QWidget*>(m_pLang),
                       static_cast<QWidget*>(m_pAnlegen), static_cast<QWidget*>(m_pGrid)})
        w->installEventFilter(this);
    connect(m_pAnlegen, &QPushButton::clicked, this, [this] {
        if (CreateElement()) m_pKurz->setFocus();
        m_pAnlegen->setDown(false);
    });
    FillGrid();
}

void CAssistNamePage::FillGrid()
{
    const auto zeilen = m_Namen.Zeilen();
    m_pGrid->SetRows(static_cast<int>(zeilen.size()) + 1);
    m_pGrid->SetTextMatrix(0, 0, LinguaText(1001, 1));
    m_pGrid->SetTextMatrix(0, 1, LinguaText(1002, 1));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        m_pGrid->SetTextMatrix(static_cast<int>(i) + 1, 0, zeilen[i].first);
        m_pGrid->SetTextMatrix(static_cast<int>(i) + 1, 1, zeilen[i].second);
    }
    // The columns take their longest name.
    AssistSpaltenAnpassen(*m_pGrid, {800, 2000});
    m_pGrid->SetTopRow(static_cast<int>(zeilen.size()));
}

void CAssistNamePage::Aktivieren() { FillGrid(); }

void CAssistNamePage::Fokus()
{
    if (m_Namen.m_eFokus == EAssistNameFeld::Kurz) m_pKurz->setFocus();
    if (m_Namen.m_eFokus == EAssistNameFeld::Lang) m_pLang->setFocus();
}

bool CAssistNamePage::CreateElement()
{
    if (!m_Namen.CreateElement(m_pKurz->text().toStdString(), m_pLang->text().toStdString())) {
        Fokus();
        return false;
    }
    FillGrid();
    m_pKurz->clear();
    m_pLang->clear();
    return true;
}

void CAssistNamePage::Verlassen()
{
    if (m_Namen.Verlassen(m_pKurz->text().toStdString(), m_pLang->text().toStdString())) {
        m_pKurz->clear();
        m_pLang->clear();
        FillGrid();
    }
}

bool CAssistNamePage::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_pGrid) {
        if (ereignis->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Delete) {
            const int zeile = m_pGrid->GetRow();
            if (zeile >= 1 && zeile < m_pGrid->GetRows() && m_Namen.Loeschen(m_pGrid->GetTextMatrix(zeile, 0)))
                FillGrid();
        }
        return false;
    }
    if (ereignis->type() != QEvent::KeyPress) return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    const int key = taste->key();
    if (objekt == m_pKurz || objekt == m_pLang) {
        // Special characters are refused as they are typed.
        for (const char32_t zeichen : taste->text().toUcs4()) {
            if (!AssistZeichenErlaubt(zeichen)) {
                ShowMeldung(61581);
                static_cast<QWidget*>(objekt)->setFocus();
                return true;
            }
        }
    }
    const bool zurueck = key == Qt::Key_Backtab;
    if (key == Qt::Key_Tab || zurueck) {
        if (objekt == m_pKurz) m_pLang->setFocus();
        if (objekt == m_pLang) {
            m_pAnlegen->setFocus();
            m_pAnlegen->setDown(true);
        }
        if (objekt == m_pAnlegen) {
            m_pAnlegen->setDown(false);
            m_pKurz->setFocus();
        }
        return objekt != m_pGrid;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Return on the empty fields goes on to the next page.
        if (objekt == m_pKurz && m_pKurz->text().isEmpty() && m_pLang->text().isEmpty()) return false;
        if (objekt == m_pKurz) {
            if (m_Namen.KurznameOk(m_pKurz->text().toStdString())) m_pLang->setFocus();
            return true;
        }
        if (objekt == m_pLang || objekt == m_pAnlegen) {
            // Consumed here: the button sees no Return and no click.
            if (CreateElement()) m_pKurz->setFocus();
            m_pAnlegen->setDown(false);
            return true;
        }
    }
    if ((key == Qt::Key_PageUp || key == Qt::Key_Up) && objekt == m_pLang) {
        m_pKurz->setFocus();
        return true;
    }
    if ((key == Qt::Key_PageDown || key == Qt::Key_Down) && objekt == m_pKurz) {
        m_pLang->setFocus();
        return true;
    }
    return false;
}
