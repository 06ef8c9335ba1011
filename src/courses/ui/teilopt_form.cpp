// The form of the partial optimisation's window (dialog 1086).

#include "courses/ui/teilopt_panes.h"

#include <cstdio>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/aktivierung.h"
#include "base/ui/qttext.h"
#include "courses/teilopt_anzeige.h"
#include "document/hdoc.h"
#include "document/teilopt_fenster.h"
#include "model/daten.h"

namespace {

constexpr int kTeilOptOkText = 9002;
constexpr int kTeilOptAbbrechenText = 9001;
constexpr int kTeilOptGuenstigText = 16076;
constexpr int kTeilOptAktuellText = 16075;
constexpr int kTeilOptAktuellZeile = 3;
constexpr int kTeilOptKollisionenZeile = 4;
constexpr int kTeilOptDauerText = 16135;
constexpr int kTeilOptDauerZeile = 6;
constexpr int kTeilOptKombiText = 11579;
constexpr int kTeilOptKombiZeile = 2;

QLabel* TeilOptLabel(QWidget* eltern, int id)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::number(id));
    return label;
}

// The number with its thousands in groups separated by ".".
std::string TeilOptGruppiert(std::int64_t zahl)
{
    std::string ziffern = std::to_string(zahl < 0 ? -zahl : zahl);
    for (int i = static_cast<int>(ziffern.size()) - 3; i > 0; i -= 3) ziffern.insert(static_cast<std::size_t>(i), ".");
    return zahl < 0 ? "-" + ziffern : ziffern;
}

}  // namespace

CTeilOptForm::CTeilOptForm(QWidget* parent)
    : QWidget(parent),
      m_pOk(new QPushButton(this)),
      m_pAbbrechen(new QPushButton(this)),
      m_pOptimierung(new QPushButton(QStringLiteral("Optimierung"), this)),
      m_pErweitert(new QPushButton(QStringLiteral("Erw.Optimierung"), this)),
      m_pGuenstig(new QCheckBox(this)),
      m_pLoesungen(new QComboBox(this))
{
    setObjectName(QString::number(kDialogId));
    m_pOk->setObjectName(QStringLiteral("IDOK"));
    m_pAbbrechen->setObjectName(QStringLiteral("IDCANCEL"));
    m_pOptimierung->setObjectName(QString::number(kOptimierungId));
    m_pErweitert->setObjectName(QString::number(kErweitertId));
    m_pGuenstig->setObjectName(QString::number(kGuenstigId));
    m_pLoesungen->setObjectName(QString::number(kLoesungenId));

    auto* knoepfe = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(m_pOk), static_cast<QWidget*>(m_pAbbrechen),
                       static_cast<QWidget*>(m_pOptimierung), static_cast<QWidget*>(m_pErweitert),
                       static_cast<QWidget*>(m_pGuenstig), static_cast<QWidget*>(m_pLoesungen)}) {
        knoepfe->addWidget(w);
    }
    knoepfe->addStretch();

    auto* zahlen = new QGridLayout;
    zahlen->addWidget(new QLabel(QtText(LinguaText(kTeilOptAktuellText, kTeilOptKollisionenZeile)), this), 0, 1);
    zahlen->addWidget(new QLabel(QStringLiteral("über Maximum"), this), 0, 2);
    zahlen->addWidget(new QLabel(QStringLiteral("unter Minimum"), this), 0, 3);
    zahlen->addWidget(new QLabel(QStringLiteral("Beste Lösung"), this), 1, 0);
    zahlen->addWidget(TeilOptLabel(this, kAktuellId), 2, 0);
    for (int i = 0; i < 3; ++i) {
        zahlen->addWidget(TeilOptLabel(this, kBesteIds[i]), 1, i + 1);
        zahlen->addWidget(TeilOptLabel(this, kAktuelleIds[i]), 2, i + 1);
    }
    zahlen->addWidget(TeilOptLabel(this, kDauerId), 0, 4);
    zahlen->addWidget(TeilOptLabel(this, kKombinationenId), 1, 4);
    for (int i = 0; i < 3; ++i) zahlen->addWidget(TeilOptLabel(this, kDiagnoseIds[i]), i, 5);
    zahlen->setColumnStretch(6, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addLayout(knoepfe);
    layout->addLayout(zahlen);

    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(m_pAbbrechen, &QPushButton::clicked, this, [this] { OnAbbrechen(); });
    connect(m_pOptimierung, &QPushButton::clicked, this, [this] {
        if (m_Aktionen.befehl) m_Aktionen.befehl(31038);
    });
    connect(m_pErweitert, &QPushButton::clicked, this, [this] {
        if (m_Aktionen.befehl) m_Aktionen.befehl(31041);
    });
    connect(m_pGuenstig, &QCheckBox::toggled, this, [this](bool an) {
        if (an && m_pPanes != nullptr && m_pPanes->matrix != nullptr) m_pPanes->matrix->OnCellChanged();
    });
    connect(m_pLoesungen, &QComboBox::activated, this, [this](int index) { LoesungGewaehlt(index); });
    BeiAktivierung(*this, [] { TheDaten().m_nHilfeKontext = kHilfe; });
}

CTeilOptForm::~CTeilOptForm()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
}

void CTeilOptForm::SetDokument(CHDoc* doc)
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = doc;
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

void CTeilOptForm::OnInitialUpdate()
{
    m_pOk->setText(QtText(LinguaText(kTeilOptOkText, 1)));
    m_pAbbrechen->setText(QtText(LinguaText(kTeilOptAbbrechenText, 1)));
    m_pGuenstig->setText(QtText(LinguaText(kTeilOptGuenstigText, 1)));
    m_pGuenstig->setChecked(false);
    for (QLabel* label : findChildren<QLabel*>()) {
        if (!label->objectName().isEmpty()) label->clear();
    }
    m_pLoesungen->hide();
    m_bAbbrechen = false;
    m_bOkFrei = false;
    SetLaufend(false);
    Label(kAktuellId)->show();
}

void CTeilOptForm::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (m_Aktionen.layoutHinweis) m_Aktionen.layoutHinweis(hint);
}

QLabel* CTeilOptForm::Label(int id) const { return findChild<QLabel*>(QString::number(id)); }

void CTeilOptForm::SetOkFrei(bool frei)
{
    m_bOkFrei = frei;
    m_pOk->setEnabled(m_bOkFrei && !m_bLaufend);
}

void CTeilOptForm::SetLaufend(bool laufend)
{
    m_bLaufend = laufend;
    m_pOk->setEnabled(m_bOkFrei && !laufend);
    m_pOptimierung->setEnabled(!laufend);
    m_pErweitert->setEnabled(!laufend);
    m_pGuenstig->setEnabled(!laufend);
    if (laufend) m_pLoesungen->hide();
}

bool CTeilOptForm::GuenstigGruen() const { return m_pGuenstig->isChecked(); }

void CTeilOptForm::SetBeste(const CTeilOptLoesung& loesung)
{
    Label(kBesteIds[0])->setNum(loesung.m_nKollisionen);
    Label(kBesteIds[1])->setNum(loesung.m_nUeberMaximum);
    Label(kBesteIds[2])->setNum(loesung.m_nUnterMinimum);
}

void CTeilOptForm::SetAktuelle(const CTeilOptLoesung& loesung, int nummer)
{
    Label(kAktuelleIds[0])->setNum(loesung.m_nKollisionen);
    Label(kAktuelleIds[1])->setNum(loesung.m_nUeberMaximum);
    Label(kAktuelleIds[2])->setNum(loesung.m_nUnterMinimum);
    QLabel* aktuell = Label(kAktuellId);
    if (nummer == 0) {
        aktuell->clear();
        return;
    }
    char nr[32];
    std::snprintf(nr, sizeof nr, " %.4d", nummer);
    aktuell->setText(QtText(LinguaText(kTeilOptAktuellText, kTeilOptAktuellZeile) + nr));
}

void CTeilOptForm::SetStatus(const STeilOptStatus& status, bool diagnose)
{
    Label(kDauerId)->setText(QtText(LinguaText(kTeilOptDauerText, kTeilOptDauerZeile) + ": " + status.dauer));
    Label(kKombinationenId)->setText(
        QtText(LinguaText(kTeilOptKombiText, kTeilOptKombiZeile) + ": " + TeilOptGruppiert(status.kombinationen)));
    if (!diagnose) {
        for (const int id : kDiagnoseIds) Label(id)->clear();
        return;
    }
    Label(kDiagnoseIds[0])->setText(QStringLiteral("JO-Grenze: %1").arg(status.joGrenze));
    Label(kDiagnoseIds[1])->setText(QStringLiteral("nJO: %1").arg(status.joAnzahl));
    Label(kDiagnoseIds[2])->setText(QStringLiteral("iSMax:%1/%2/%3/%4")
                                        .arg(status.tiefsteSuche)
                                        .arg(status.tiefsteZeile)
                                        .arg(status.blockZeile)
                                        .arg(status.zeilen));
}

void CTeilOptForm::LoesungenAuflisten(const std::vector<CTeilOptLoesung>& loesungen)
{
    m_pLoesungen->clear();
    m_aSlots.clear();
    for (std::size_t slot = 0; slot < loesungen.size(); ++slot) {
        const CTeilOptLoesung& l = loesungen[slot];
        if (l.m_nNummer == 0) continue;
        char text[64];
        std::snprintf(text, sizeof text, "%d.  (%d/%d/%d)", static_cast<int>(slot) + 1, l.m_nKollisionen, l.m_nUeberMaximum,
                      l.m_nUnterMinimum);
        m_pLoesungen->addItem(QtText(text));
        m_aSlots.push_back(static_cast<int>(slot));
    }
    m_pLoesungen->setVisible(!m_aSlots.empty());
    if (!m_aSlots.empty()) m_pLoesungen->setCurrentIndex(0);
}

void CTeilOptForm::LoesungGewaehlt(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_aSlots.size() || m_pPanes == nullptr || m_pPanes->fenster == nullptr) {
        return;
    }
    const int slot = m_aSlots[static_cast<std::size_t>(index)];
    const auto& loesungen = m_pPanes->fenster->m_aLoesungen;
    if (static_cast<std::size_t>(slot) < loesungen.size()) SetAktuelle(loesungen[static_cast<std::size_t>(slot)], 0);
    if (m_Aktionen.loesung) m_Aktionen.loesung(slot);
}

void CTeilOptForm::OnOk()
{
    if (m_bLaufend) return;
    if (m_Aktionen.ok) m_Aktionen.ok();
}

void CTeilOptForm::OnAbbrechen()
{
    m_bAbbrechen = true;
    if (m_Aktionen.abbrechen) m_Aktionen.abbrechen();
}
