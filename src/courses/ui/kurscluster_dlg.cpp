#include "courses/ui/kurscluster_dlg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kurslaeufe.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/kurs.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kClusterRecht = 251;  // "Kursoptimierung"
constexpr int kClusterPumpMs = 50;

const QString kClusterStartText = QStringLiteral("$Optimierung starten");
const QString kClusterStopText = QStringLiteral("$Optimierung abbrechen");

}  // namespace

CClusterOptDlg::CClusterOptDlg(QWidget* parent)
    : QDialog(parent),
      m_pGrid(new CVSFlexGridEx(this)),
      m_pStart(new QPushButton(kClusterStartText, this)),
      m_pUebernehmen(new QPushButton(QStringLiteral("Übernehmen"), this)),
      m_pLoesung(new QComboBox(this))
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QStringLiteral("$Clusteroptimierung"));
    m_Daten.Aufbauen();

    m_pGrid->setObjectName(QString::number(kGridId));
    m_pGrid->SetFixedRows(1);
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetSelectionMode(grid::kAuswahlListe);
    m_pGrid->SetEditable(0);
    m_pGrid->SetExplorerBar(grid::kKopfSortieren | grid::kKopfSpaltenZiehen);
    m_pStart->setObjectName(QString::number(kStartId));
    m_pLoesung->setObjectName(QString::number(kLoesungId));
    m_pLoesung->setEnabled(false);
    m_pStart->setAutoDefault(false);
    m_pUebernehmen->setAutoDefault(false);
    connect(m_pStart, &QPushButton::clicked, this, &CClusterOptDlg::OnStarten);
    connect(m_pUebernehmen, &QPushButton::clicked, this, &CClusterOptDlg::accept);
    connect(m_pLoesung, qOverload<int>(&QComboBox::activated), this, &CClusterOptDlg::OnLoesung);
    connect(m_pGrid, &CVSFlexGrid::mausRunter, this, [this](short taste, short, float, float) {
        const Qt::MouseButton knopf = taste == 2 ? Qt::RightButton : taste == 4 ? Qt::MiddleButton : Qt::LeftButton;
        Klick(m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol(), knopf);
    });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) {
        if (taste == ' ' || taste == 0xBE || taste == 0x6E) {
            Taste(taste == ' ' ? ' ' : '.');
            taste = 0;
        } else if (taste == 0xBD || taste == 0x6D) {
            Taste('-');
            taste = 0;
        }
    });

    // Options the search does not read yet; they start cleared.
    const char* optionen[3] = {"$Vorhandene Bänder löschen", "$Vorhandene Kurs - zuordnungen beibehalten",
                               "$Vorhandene Bänder ergänzen"};
    const char* regler[3] = {"$Einhaltung Mindest - Studentenzahl je Kurs", "$Einhaltung Maximal - Studentenzahl je Kurs",
                             "$Zusätzliche Bänder statt Kollisionen"};
    auto* einstellungen = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        m_apOption[i] = new QCheckBox(QString::fromUtf8(optionen[i]), this);
        m_apOption[i]->setObjectName(QString::number(kOptionIds[i]));
        einstellungen->addWidget(m_apOption[i], i, 0);
        m_apSlider[i] = new QSlider(Qt::Horizontal, this);
        m_apSlider[i]->setObjectName(QString::number(kSliderIds[i]));
        einstellungen->addWidget(new QLabel(QString::fromUtf8(regler[i]), this), i, 1);
        einstellungen->addWidget(m_apSlider[i], i, 2);
    }
    for (int i = 0; i < 2; ++i) {
        m_apAnzeige[i] = new QCheckBox(this);
        m_apAnzeige[i]->setObjectName(QString::number(kAnzeigeIds[i]));
    }
    auto* zahlen = new QHBoxLayout;
    zahlen->addWidget(new QLabel(QStringLiteral("$Anzahl selektierter Kurse:"), this));
    zahlen->addWidget(m_apAnzeige[0]);
    zahlen->addWidget(new QLabel(QStringLiteral("$Minimalzahl an erforderlichen Bändern:"), this));
    zahlen->addWidget(m_apAnzeige[1]);
    zahlen->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_pStart);
    knoepfe->addWidget(m_pLoesung, 1);
    knoepfe->addStretch();
    knoepfe->addWidget(m_pUebernehmen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(einstellungen);
    layout->addLayout(zahlen);
    layout->addWidget(m_pGrid, 1);
    layout->addLayout(knoepfe);
    resize(760, 520);
    Aktualisieren();
}

int CClusterOptDlg::Spalte(int fest) const { return m_pGrid->GetColIndex(kSpalten[fest]); }

void CClusterOptDlg::Aktualisieren()
{
    const CKursClusterLoesung* gezeigt =
        m_nGezeigt >= 0 && m_nGezeigt < static_cast<int>(m_aLoesungen.size()) ? &m_aLoesungen[static_cast<std::size_t>(m_nGezeigt)] : nullptr;
    const int baender = static_cast<int>(m_Daten.m_aBaender.size());
    const int loesung = gezeigt != nullptr ? static_cast<int>(gezeigt->m_aBaender.size()) : 0;
    const int spalten = 5 + baender + loesung;
    const bool neueSpalten = spalten != m_pGrid->GetCols();
    m_pGrid->SetRows(1 + static_cast<int>(m_Daten.m_apCluster.size()));
    m_pGrid->SetCols(spalten);
    // The fixed columns where the user moved them.
    int positionen[5];
    for (int f = 0; f < 5; ++f) {
        const int p = Spalte(f);
        positionen[f] = p >= 0 ? p : f;
    }
    const char* koepfe[5] = {"", "Fa.", "Anz.", "Wst.", "Kla."};
    for (int f = 0; f < 5; ++f) {
        m_pGrid->SetColKey(positionen[f], kSpalten[f]);
        m_pGrid->SetTextMatrix(0, positionen[f], koepfe[f]);
    }
    m_pGrid->SetColDataType(positionen[0], grid::kTypBool);
    std::vector<int> frei;
    for (int c = 0; c < spalten; ++c) {
        if (std::find(std::begin(positionen), std::end(positionen), c) == std::end(positionen)) frei.push_back(c);
    }
    for (int b = 0; b < baender; ++b) m_pGrid->SetTextMatrix(0, frei[static_cast<std::size_t>(b)], m_Daten.m_aBaender[static_cast<std::size_t>(b)].m_strName);
    for (int b = 0; b < loesung; ++b) {
        const std::string& name = gezeigt->m_aBaender[static_cast<std::size_t>(b)].m_strName;
        // The search leaves its bands unnamed: their number stands instead.
        m_pGrid->SetTextMatrix(0, frei[static_cast<std::size_t>(baender + b)], name.empty() ? std::to_string(b + 1) : name);
    }
    for (std::size_t r = 0; r < m_Daten.m_apCluster.size(); ++r) {
        const CKursCluster& c = *m_Daten.m_apCluster[r];
        const int zeile = static_cast<int>(r) + 1;
        m_pGrid->SetRowDataPtr(zeile, &c);
        m_pGrid->SetCell(grid::Zelle::Haken, zeile, positionen[0], zeile, positionen[0],
                         CGridWert(c.m_bGewaehlt ? grid::kHakenGesetzt : grid::kHakenLeer));
        m_pGrid->SetTextMatrix(zeile, positionen[1], c.m_strStamm);
        m_pGrid->SetTextMatrix(zeile, positionen[2], std::to_string(c.m_apKurse.size()));
        m_pGrid->SetTextMatrix(zeile, positionen[3], std::to_string(c.m_nStunden));
        m_pGrid->SetTextMatrix(zeile, positionen[4], c.m_strKlasse);
        for (int b = 0; b < baender; ++b) {
            const auto& kurse = m_Daten.m_aBaender[static_cast<std::size_t>(b)].m_apKurse;
            std::string text;
            for (std::size_t i = 0; i < c.m_apKurse.size(); ++i) {
                if (std::find(kurse.begin(), kurse.end(), c.m_apKurse[i]) == kurse.end()) continue;
                if (!text.empty()) text += ", ";
                text += std::to_string(i + 1);
            }
            m_pGrid->SetTextMatrix(zeile, frei[static_cast<std::size_t>(b)], text);
        }
        for (int b = 0; b < loesung; ++b) {
            m_pGrid->SetTextMatrix(zeile, frei[static_cast<std::size_t>(baender + b)],
                                   gezeigt->m_aBaender[static_cast<std::size_t>(b)].Nummern(&c));
        }
    }
    if (neueSpalten) m_pGrid->AutoSizeCols(0, spalten - 1, false, 0);
}

void CClusterOptDlg::Umschalten(int zeile, int art)
{
    auto* cluster = static_cast<CKursCluster*>(const_cast<void*>(m_pGrid->GetRowDataPtr(zeile)));
    if (cluster == nullptr) return;
    cluster->m_bGewaehlt = art < 0 ? !cluster->m_bGewaehlt : art == 1;
    m_pGrid->SetCell(grid::Zelle::Haken, zeile, Spalte(0), zeile, Spalte(0),
                     CGridWert(cluster->m_bGewaehlt ? grid::kHakenGesetzt : grid::kHakenLeer));
}

void CClusterOptDlg::Klick(int zeile, int spalte, Qt::MouseButton taste)
{
    if (zeile < 1 || zeile >= m_pGrid->GetRows()) return;
    if (spalte == Spalte(0)) {
        if (m_pGrid->GetIsSelected(zeile)) {
            const int art = taste == Qt::RightButton ? 0 : taste == Qt::MiddleButton ? -1 : 1;
            for (int z = 1; z < m_pGrid->GetRows(); ++z) {
                if (m_pGrid->GetIsSelected(z)) Umschalten(z, art);
            }
        } else {
            Umschalten(zeile, -1);
        }
        return;
    }
    for (int f = 1; f < 5; ++f) {
        if (spalte == Spalte(f)) {
            Umschalten(zeile, -1);
            return;
        }
    }
}

void CClusterOptDlg::Taste(char zeichen)
{
    const int art = zeichen == ' ' ? 1 : zeichen == '.' ? 0 : -1;
    for (int z = 1; z < m_pGrid->GetRows(); ++z) {
        if (m_pGrid->GetIsSelected(z)) Umschalten(z, art);
    }
}

void CClusterOptDlg::Schalten(bool an)
{
    for (QCheckBox* o : m_apOption) o->setEnabled(an);
    for (QSlider* s : m_apSlider) s->setEnabled(an);
    m_pUebernehmen->setEnabled(an);
}

void CClusterOptDlg::OnStarten()
{
    if (m_bSucht) {
        m_bStop = true;
        return;
    }
    m_bSucht = true;
    m_bStop = false;
    m_pStart->setText(kClusterStopText);
    Schalten(false);
    CClusterSuche suche;
    QElapsedTimer uhr;
    uhr.start();
    suche.m_Weiter = [this, &uhr] {
        if (uhr.elapsed() >= kClusterPumpMs) {
            QCoreApplication::processEvents();
            uhr.restart();
        }
        return !m_bStop;
    };
    suche.m_Neu = [this](const CKursClusterLoesung& loesung) {
        Zeigen(loesung);
        QCoreApplication::processEvents();
    };
    const int code = suche.Suchen(m_Daten);
    if (code == CClusterSuche::kKeineLoesung) {
        ShowMeldungText("No Solution Found");
    } else if (code != 0) {
        ShowMeldungText("Unknown Error " + std::to_string(code));
    }
    m_pStart->setText(kClusterStartText);
    Schalten(true);
    m_bStop = true;
    m_bSucht = false;
}

void CClusterOptDlg::Zeigen(const CKursClusterLoesung& loesung)
{
    m_aLoesungen.insert(m_aLoesungen.begin(), loesung);
    m_nGezeigt = 0;
    m_nGezeigteBaender = static_cast<int>(loesung.m_aBaender.size());
    m_pLoesung->addItem(QString::number(m_aLoesungen.size()));
    m_pLoesung->setEnabled(true);
    Aktualisieren();
}

void CClusterOptDlg::OnLoesung(int zeile)
{
    if (zeile < 0 || zeile >= static_cast<int>(m_aLoesungen.size())) return;
    m_nGezeigt = zeile;
    m_nGezeigteBaender = static_cast<int>(m_aLoesungen[static_cast<std::size_t>(zeile)].m_aBaender.size());
    Aktualisieren();
}

void CClusterOptDlg::accept()
{
    if (m_bSucht) return;
    if (m_nGezeigt >= 0 && m_nGezeigt < static_cast<int>(m_aLoesungen.size())) {
        // The new bands change the model: refused while the course
        // optimisation runs, and only with its right.
        if (KursLaeufe().kursOptimierung) {
            ShowMeldung(-(10133 * 100 + 2));
            return;
        }
        if (CDbTabUser::CheckRecht(kClusterRecht) == 0) return;
        KursClusterUebernehmen(m_aLoesungen[static_cast<std::size_t>(m_nGezeigt)]);
    }
    QDialog::accept();
}

void CClusterOptDlg::reject()
{
    // A running search is stopped first; the dialog stays until it unwound.
    if (m_bSucht) {
        m_bStop = true;
        return;
    }
    QDialog::reject();
}

void CClusterOptDlg::closeEvent(QCloseEvent* ereignis)
{
    if (m_bSucht) {
        m_bStop = true;
        ereignis->ignore();
        return;
    }
    QDialog::closeEvent(ereignis);
}
