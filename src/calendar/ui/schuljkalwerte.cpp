#include "calendar/ui/schuljkalwerte.h"

#include <optional>

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/ui/titeltip.h"
#include "base/zeitbereich.h"
#include "calendar/kalenderbereiche.h"
#include "calendar/kalenderwerte.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/schuljahr.h"
#include "model/unt.h"

namespace {

// The school year's own range, counted.
CZeitbereich SjWerteSchuljahr()
{
    CZeitbereich bereich = TheSchuljahr().m_Bereich;
    bereich.Recount();
    return bereich;
}

std::vector<const CFerien*> SjWerteProgrammFerien()
{
    std::vector<const CFerien*> liste;
    for (const auto& element : TheFerienListe().Elemente()) {
        const auto* ferien = dynamic_cast<const CFerien*>(element.get());
        if (ferien != nullptr && !ferien->IsGeloescht()) liste.push_back(ferien);
    }
    return liste;
}

constexpr int kSjWerteTipBreite = 80;

}  // namespace

// ---- CSchuljKalSeite ---------------------------------------------------------

CSchuljKalSeite::CSchuljKalSeite(const QString& titel, const std::vector<std::vector<int>>& spalten, QWidget* parent)
    : QWidget(parent), m_pTip(new CTitleTip(this))
{
    setWindowTitle(titel);
    setMouseTracking(true);
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(4, 2, 4, 2);
    raster->setVerticalSpacing(0);
    for (std::size_t spalte = 0; spalte < spalten.size(); ++spalte) {
        for (std::size_t zeile = 0; zeile < spalten[spalte].size(); ++zeile) {
            const int id = spalten[spalte][zeile];
            if (id == 0) continue;
            auto* label = new QLabel(this);
            label->setObjectName(QString::number(id));
            // The page sees the mouse over its labels for the tooltips.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            raster->addWidget(label, static_cast<int>(zeile), static_cast<int>(spalte));
            m_Labels.emplace(id, label);
        }
    }
}

QLabel* CSchuljKalSeite::Label(int id) const
{
    const auto it = m_Labels.find(id);
    return it == m_Labels.end() ? nullptr : it->second;
}

QString CSchuljKalSeite::Text(int id) const
{
    const QLabel* label = Label(id);
    return label == nullptr ? QString() : label->text();
}

void CSchuljKalSeite::SetText(int id, const std::string& text)
{
    if (QLabel* label = Label(id)) label->setText(QtText(text));
}

int CSchuljKalSeite::ControlAt(const QPoint& punkt) const
{
    for (const auto& [id, label] : m_Labels) {
        if (!label->isHidden() && label->geometry().contains(punkt)) return id;
    }
    return 0;
}

void CSchuljKalSeite::mouseMoveEvent(QMouseEvent* event)
{
    const int id = ControlAt(event->position().toPoint());
    if (id != 0) {
        const QString text = Tooltip(id);
        if (!text.isEmpty()) m_pTip->Show(Label(id)->geometry(), text, QPoint(2, 0), kSjWerteTipBreite);
    }
    QWidget::mouseMoveEvent(event);
}

// ---- CSchuljKalWerteAllg -----------------------------------------------------

CSchuljKalWerteAllg::CSchuljKalWerteAllg(CUnt* unt, CGru* gru, int gruppe, const CSchuljKalenderBereiche* kalender,
                                         QWidget* parent)
    : CSchuljKalSeite(QStringLiteral("Allgemeine Daten"),
                      {{kIdSchuljahr, kIdTageSchuljahr, kIdTageUnterricht, kIdFeiertage},
                       {0, kIdUntWochenSchuljahr, kIdWochenSchuljahr, kIdUnterbrechungen},
                       {kIdUnterricht, kIdDauer, kIdWochenPeriode}},
                      parent),
      m_pUnt(unt),
      m_pGru(gru),
      m_nGruppe(gruppe),
      m_pKalender(kalender),
      m_aFerien(SjWerteProgrammFerien())
{
    Compute();
}

void CSchuljKalWerteAllg::Compute()
{
    const CZeitbereich schuljahr = SjWerteSchuljahr();
    std::optional<CZeitbereich> unterricht;
    if (m_pUnt != nullptr && m_nGruppe == 0) {
        unterricht.emplace();
        m_pUnt->FillZeitbereich(*unterricht);
    }
    const CGru* gru = m_nGruppe != 0 ? m_pGru : nullptr;
    const std::optional<CPeriodenSpanne> periode = AktuellePeriodenSpanne();
    const CSchuljKalWerteAllgTexte t =
        SchuljKalWerteAllg(schuljahr, unterricht ? &*unterricht : nullptr, gru, gru != nullptr ? m_pKalender : nullptr,
                           m_aFerien, periode ? &*periode : nullptr);
    SetText(kIdSchuljahr, LinguaText(6058, 1));
    SetText(kIdUnterricht, LinguaText(6024, 1));
    SetText(kIdTageSchuljahr, t.m_sTageSchuljahr);
    SetText(kIdTageUnterricht, t.m_sTageMitUnterricht);
    SetText(kIdUnterbrechungen, t.m_sUnterbrechungen);
    SetText(kIdUntWochenSchuljahr, t.m_sUntWochenSchuljahr);
    SetText(kIdWochenSchuljahr, t.m_sWochenSchuljahr);
    SetText(kIdDauer, t.m_sDauer);
    SetText(kIdWochenPeriode, t.m_sWochenPeriode);
    SetText(kIdFeiertage, t.m_sFeiertage);
}

QString CSchuljKalWerteAllg::Tooltip(int id) const
{
    const bool leer = Text(id).isEmpty();
    switch (id) {
    case kIdTageSchuljahr:
        return QtLinguaText(61107, 7);
    case kIdTageUnterricht:
        return QtLinguaText(61107, 8);
    case kIdUntWochenSchuljahr:
        return QtLinguaText(61112, 7);
    case kIdWochenSchuljahr:
        return QtLinguaText(61112, 6);
    case kIdDauer:
        if (FerienModus()) return QtLinguaText(61111, 2);
        return leer ? QString() : QtLinguaText(61112, 9);
    case kIdWochenPeriode:
        return leer ? QString() : QtLinguaText(61109, 8);
    case kIdFeiertage:
        return leer ? QString() : QtLinguaText(61112, 3);
    default:
        return {};
    }
}

// ---- CSchuljKalWertrechSeite -------------------------------------------------

CSchuljKalWertrechSeite::CSchuljKalWertrechSeite(const QString& titel, CUnt& unt, bool nurSchultage, QWidget* parent)
    : CSchuljKalSeite(titel,
                      {{kIdSchuljahr, kIdTageSchuljahr, kIdWochenSchuljahr},
                       {kIdUnterricht, kIdTageUnterricht, kIdDauer},
                       {kIdErgebnis, kIdFaktor}},
                      parent),
      m_Unt(unt),
      m_bNurSchultage(nurSchultage)
{
    Compute();
}

void CSchuljKalWertrechSeite::Compute()
{
    CZeitbereich unterricht;
    m_Unt.FillZeitbereich(unterricht);
    const CSchuljKalWertrechTexte t = SchuljKalWertrech(SjWerteSchuljahr(), unterricht, m_bNurSchultage);
    SetText(kIdSchuljahr, LinguaText(6058, 1));
    SetText(kIdUnterricht, LinguaText(6024, 1));
    SetText(kIdTageSchuljahr, t.m_sTageSchuljahr);
    SetText(kIdTageUnterricht, t.m_sTageUnterricht);
    SetText(kIdWochenSchuljahr, t.m_sWochenSchuljahr);
    SetText(kIdDauer, t.m_sWochenUnterricht);
    SetText(kIdErgebnis, LinguaText(61109, 5));
    SetText(kIdFaktor, t.m_sFaktor);
    m_strRechnung = QtText(t.m_sRechnung);
}

QString CSchuljKalWertrechSeite::Tooltip(int id) const
{
    switch (id) {
    case kIdTageSchuljahr:
        return QtLinguaText(61107, 7);
    case kIdTageUnterricht:
        return QtLinguaText(61107, 8);
    case kIdWochenSchuljahr:
        return QtLinguaText(61112, m_bNurSchultage ? 7 : 6);
    case kIdDauer:
        return QtLinguaText(61112, m_bNurSchultage ? 9 : 8);
    case kIdErgebnis:
        return QtLinguaText(61116, 3) + QLatin1Char('\n') + QtLinguaText(61116, 2);
    case kIdFaktor:
        return m_strRechnung;
    default:
        return {};
    }
}

CSchuljKalWertrechDaten::CSchuljKalWertrechDaten(CUnt& unt, QWidget* parent)
    : CSchuljKalWertrechSeite(QStringLiteral("Daten für Wertrechnung"), unt, false, parent)
{
}

CSchuljKalWertrechNurST::CSchuljKalWertrechNurST(CUnt& unt, QWidget* parent)
    : CSchuljKalWertrechSeite(QStringLiteral("Wertrechnung nur Schultage"), unt, true, parent)
{
}

// ---- CSchuljKalWerteSchwerp --------------------------------------------------

CSchuljKalWerteSchwerp::CSchuljKalWerteSchwerp(const CSchuljKalenderBereiche& kalender, QWidget* parent)
    : CSchuljKalSeite(QString(),
                      {{kIdSchuljahr, kIdTageSchuljahr, kIdWochenSchuljahr},
                       {kIdSchwerpunkt, kIdTageSchwerpunkt, kIdWochenSchwerpunkt}},
                      parent),
      m_Kalender(kalender)
{
    setWindowTitle(QtLinguaText(61825, 1));
    Compute(0);
}

void CSchuljKalWerteSchwerp::Compute(int index)
{
    const CZeitbereich schuljahr = SjWerteSchuljahr();
    const CDatum von = schuljahr.m_Von;
    const CDatum bis = schuljahr.m_Bis;
    // The focus index of every day of the school year, however long it is.
    std::vector<int> fokus;
    for (int tag = von.GetTag(); tag <= bis.GetTag(); ++tag) fokus.push_back(m_Kalender.FokusIndex(CDatum::FromTag(tag)));
    const CSchwerpunktZahlen zahlen = SchuljKalSchwerpunktZaehlen(fokus, von, bis, SjWerteProgrammFerien(), index);
    SetText(kIdTageSchuljahr, SchuljKalZaehlText(6110602, schuljahr.m_nTage));
    SetText(kIdTageSchwerpunkt, SchuljKalZaehlText(6110602, zahlen.m_nTage));
    SetText(kIdWochenSchuljahr, SchuljKalZaehlText(6110204, schuljahr.m_nWochen));
    SetText(kIdWochenSchwerpunkt, SchuljKalZaehlText(6110204, zahlen.m_nWochen));
    SetText(kIdSchuljahr, LinguaText(6058, 1));
    SetText(kIdSchwerpunkt, LinguaText(61825, 1));
}

QString CSchuljKalWerteSchwerp::Tooltip(int id) const
{
    switch (id) {
    case kIdTageSchuljahr:
        return QtLinguaText(61107, 7);
    case kIdWochenSchuljahr:
        return QtLinguaText(61112, 7);
    case kIdTageSchwerpunkt:
        return QtLinguaText(61826, 1);
    case kIdWochenSchwerpunkt:
        return QtLinguaText(61826, 2);
    default:
        return {};
    }
}

// ---- CSchuljKalenderPropSheet --------------------------------------------------

CSchuljKalenderPropSheet::CSchuljKalenderPropSheet(CUnt* unt, CGru* gru, int gruppe,
                                                   const CSchuljKalenderBereiche* kalender, QWidget* parent)
    : QTabWidget(parent)
{
    m_pAllg = new CSchuljKalWerteAllg(unt, gru, gruppe, kalender, this);
    addTab(m_pAllg, m_pAllg->windowTitle());
    if (unt != nullptr) {
        m_pDaten = new CSchuljKalWertrechDaten(*unt, this);
        addTab(m_pDaten, m_pDaten->windowTitle());
        m_pNurST = new CSchuljKalWertrechNurST(*unt, this);
        addTab(m_pNurST, m_pNurST->windowTitle());
    }
}

CSchuljKalenderPropSheet::CSchuljKalenderPropSheet(const CSchuljKalenderBereiche& kalender, QWidget* parent)
    : QTabWidget(parent)
{
    m_pSchwerp = new CSchuljKalWerteSchwerp(kalender, this);
    addTab(m_pSchwerp, m_pSchwerp->windowTitle());
}

void CSchuljKalenderPropSheet::SetPosition(int y)
{
    const QWidget* eltern = parentWidget();
    const int breite = eltern != nullptr ? eltern->width() - 350 : width();
    // At least as high as its pages' texts need.
    setGeometry(0, y + 3, std::max(breite, 0), std::max(87, sizeHint().height()));
}

void CSchuljKalenderPropSheet::SetFerien(const std::vector<const CFerien*>& ferien,
                                         const std::vector<const CFerien*>& feiertage)
{
    if (m_pAllg == nullptr) return;
    std::vector<const CFerien*> alle = ferien;
    alle.insert(alle.end(), feiertage.begin(), feiertage.end());
    m_pAllg->SetFerien(std::move(alle));
}

void CSchuljKalenderPropSheet::SetGruppe(CGru* gru)
{
    if (m_pAllg != nullptr) m_pAllg->SetGruppe(gru);
}

void CSchuljKalenderPropSheet::Compute()
{
    if (m_pAllg != nullptr) m_pAllg->Compute();
    if (m_pDaten != nullptr) m_pDaten->Compute();
    if (m_pNurST != nullptr) m_pNurST->Compute();
    if (m_pSchwerp != nullptr) m_pSchwerp->Compute(m_nFokusIndex);
}

void CSchuljKalenderPropSheet::SetFokusIndex(int index)
{
    m_nFokusIndex = index;
    if (m_pSchwerp != nullptr) m_pSchwerp->Compute(index);
}
