#include "timetable/ui/einstwahl.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/datum.h"
#include "grid/ui/datumfeld.h"
#include "grid/ui/kurzedits.h"
#include "grid/ui/spinbuttonex.h"
#include "model/daten.h"
#include "timetable/stp.h"
#include "timetable/ui/einstpropsheet.h"
#include "timetable/ui/stpdlgtexte.h"

namespace {

QDate EinstWahlQDate(int tag)
{
    const int ymd = CDatum::FromTag(tag).GetYmd();
    return QDate(ymd / 10000, ymd / 100 % 100, ymd % 100);
}

int EinstWahlTag(const QDate& datum)
{
    CDatum tag;
    tag.Set(datum.year() * 10000 + datum.month() * 100 + datum.day(), 1);
    return tag.GetTag();
}

QString EinstWahlMitDoppelpunkt(int nr, int zeile) { return QtLinguaText(nr, zeile) + QLatin1Char(':'); }

}  // namespace

CEinstWahl::CEinstWahl(CStp* stp, QWidget* parent) : QDialog(parent), m_pStp(stp)
{
    setWindowTitle(QStringLiteral("Auswahl (Bereich)"));
    auto* haupt = new QVBoxLayout(this);
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    auto* bereich = StpDlgId(new QGroupBox(QStringLiteral("$"), this), kIdGruppe);
    auto* raster = new QGridLayout(bereich);
    raster->addWidget(StpDlgId(new QLabel(QStringLiteral("$Von"), bereich), 10161), 0, 1);
    raster->addWidget(StpDlgId(new QLabel(QStringLiteral("$Bis"), bereich), 10162), 0, 2);
    m_pZeile1 = StpDlgId(new QLabel(bereich), kIdZeile1);
    m_pVon1 = StpDlgId(new CStundeEdit(bereich), kIdVon1);
    m_pBis1 = StpDlgId(new CStundeEdit(bereich), kIdBis1);
    m_pZeile2 = StpDlgId(new QLabel(bereich), kIdZeile2);
    m_pVon2 = StpDlgId(new CZrStundeEdit(bereich), kIdVon2);
    m_pBis2 = StpDlgId(new CZrStundeEdit(bereich), kIdBis2);
    raster->addWidget(m_pZeile1, 1, 0);
    raster->addWidget(m_pVon1, 1, 1);
    raster->addWidget(m_pBis1, 1, 2);
    raster->addWidget(m_pZeile2, 2, 0);
    raster->addWidget(m_pVon2, 2, 1);
    raster->addWidget(m_pBis2, 2, 2);
    haupt->addWidget(bereich);

    auto* datum = StpDlgId(new QGroupBox(QStringLiteral("$Datum"), this), kIdDatum);
    auto* daten = new QGridLayout(datum);
    constexpr std::array<std::array<int, 4>, 2> kInfoIds{{{10173, 10175, 10176, 10177}, {10174, 10792, 10760, 10761}}};
    for (int seite = 0; seite < 2; ++seite) {
        const bool bis = seite == 1;
        auto* feld = StpDlgId(new CDatumFeld(datum), bis ? kIdBisDatum : kIdVonDatum);
        feld->setCalendarPopup(true);
        feld->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        auto* spin = StpDlgId(new CSpinButtonEx(datum), bis ? kIdBisSpin : kIdVonSpin);
        m_aDatum[static_cast<std::size_t>(seite)] = feld;
        m_aSpin[static_cast<std::size_t>(seite)] = spin;
        daten->addWidget(feld, 0, seite * 2);
        daten->addWidget(spin, 0, seite * 2 + 1);
        for (int n = 0; n < 4; ++n) {
            auto* info = StpDlgId(new QLabel(datum), kInfoIds[static_cast<std::size_t>(seite)][static_cast<std::size_t>(n)]);
            m_aTagInfo[static_cast<std::size_t>(seite)][static_cast<std::size_t>(n)] = info;
            daten->addWidget(info, n + 1, seite * 2, 1, 2);
        }
        connect(feld, &QDateEdit::dateChanged, this, [this, bis] { OnDatum(bis); });
        connect(spin->Hoch(), &QToolButton::clicked, this, [this, bis] { OnSpin(bis, 1); });
        connect(spin->Runter(), &QToolButton::clicked, this, [this, bis] { OnSpin(bis, -1); });
    }
    constexpr std::array<int, 4> kSchnellIds{kIdSchuljahr, kIdWoche, kIdPeriode, kIdEinTag};
    auto* schnell = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* radio = StpDlgId(new QRadioButton(datum), kSchnellIds[static_cast<std::size_t>(i)]);
        // The states follow the dates; none may be checked.
        radio->setAutoExclusive(false);
        m_aSchnell[static_cast<std::size_t>(i)] = radio;
        schnell->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this, i] { OnSchnell(i); });
    }
    daten->addLayout(schnell, 5, 0, 1, 4);
    haupt->addWidget(datum);

    auto* knoepfe = new QHBoxLayout;
    const auto knopf = [this, knoepfe](int id) {
        auto* neu = StpDlgId(new QPushButton(this), id);
        neu->setAutoDefault(false);
        knoepfe->addWidget(neu);
        return neu;
    };
    m_pOk = knopf(kIdOk);
    m_pOk->setDefault(true);
    auto* abbrechen = knopf(kIdAbbrechen);
    auto* uebernahme = knopf(kIdUebernahme);
    auto* hilfe = knopf(kIdHilfe);
    haupt->addLayout(knoepfe);
    connect(m_pOk, &QPushButton::clicked, this, &CEinstWahl::OnOK);
    connect(abbrechen, &QPushButton::clicked, this, &CEinstWahl::OnAbbrechen);
    connect(uebernahme, &QPushButton::clicked, this, &CEinstWahl::OnUebernahme);
    connect(hilfe, &QPushButton::clicked, this, &CEinstWahl::OnHilfe);
    m_Lage = SEinstWahlLage::Aktuell();
}

CEinstWahl::CEinstWahl(CEinstPropSheet* sheet, CStp* kopie, QWidget* parent) : CEinstWahl(kopie, parent)
{
    m_pSheet = sheet;
    // A page of the sheet, not a window of its own.
    setWindowFlags(Qt::Widget);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
}

CEinstWahl::~CEinstWahl() = default;

void CEinstWahl::showEvent(QShowEvent* ereignis)
{
    if (!m_bInitialisiert) OnInitDialog();
    QDialog::showEvent(ereignis);
}

QLabel& CEinstWahl::TagInfo(bool bisDatum, int n) const
{
    return *m_aTagInfo[bisDatum ? 1 : 0][static_cast<std::size_t>(n)];
}

void CEinstWahl::OnInitDialog()
{
    m_bInitialisiert = true;
    StpDlgControl<QGroupBox>(*this, kIdGruppe)->setTitle(QtLinguaText(6052, 1));
    StpDlgControl<QLabel>(*this, 10161)->setText(EinstWahlMitDoppelpunkt(6054, 1));
    StpDlgControl<QLabel>(*this, 10162)->setText(EinstWahlMitDoppelpunkt(6054, 2));
    m_pZeile1->setText(m_Lage.bMinuten ? QtLinguaText(16135, 4) : QtLinguaText(19035, 1));
    m_pZeile2->setText(m_Lage.bMinuten ? QtLinguaText(9031, 2) : QtLinguaText(1000, 1));
    StpDlgControl<QGroupBox>(*this, kIdDatum)->setTitle(QtLinguaText(6056, 1));
    Schnell(CEinstWahlWerte::kWoche).setText(QtLinguaText(6048, 3));
    Schnell(CEinstWahlWerte::kSchuljahr).setText(QtLinguaText(6058, 2));
    Schnell(CEinstWahlWerte::kEinTag).setText(QtLinguaText(9031, 5));
    Schnell(CEinstWahlWerte::kPeriode).setText(QtLinguaText(6018, 5));
    m_pOk->setText(QtLinguaText(9002, 1));
    StpDlgControl<QPushButton>(*this, kIdAbbrechen)->setText(QtLinguaText(9001, 1));
    StpDlgControl<QPushButton>(*this, kIdUebernahme)->setText(QtLinguaText(9000, 1));
    StpDlgControl<QPushButton>(*this, kIdHilfe)->setText(QtLinguaText(8083, 1));

    if (m_pStp == nullptr) return;
    m_Werte.Laden(*m_pStp, m_Lage);
    if (m_Lage.bMinuten) {
        m_pVon1->m_nZeit = m_Werte.aZeile1[0];
        m_pBis1->m_nZeit = m_Werte.aZeile1[1];
        m_pVon2->m_nTag = m_Werte.aZeile2[0];
        m_pBis2->m_nTag = m_Werte.aZeile2[1];
    } else {
        m_pVon1->m_nStunde = m_Werte.aZeile1[0];
        m_pBis1->m_nStunde = m_Werte.aZeile1[1];
        m_pVon2->m_nStunde = m_Werte.aZeile2[0];
        m_pBis2->m_nStunde = m_Werte.aZeile2[1];
    }
    const bool mitDatum = !m_Lage.bVertretung;
    for (std::size_t i = 0; i < 2; ++i) {
        m_aDatum[i]->setVisible(mitDatum);
        m_aSpin[i]->setVisible(mitDatum);
        const bool refresh = std::exchange(m_bRefresh, true);
        m_aDatum[i]->setDateRange(EinstWahlQDate(m_Werte.nErsterTag), EinstWahlQDate(m_Werte.nLetzterTag));
        m_bRefresh = refresh;
    }
    Refresh();
}

void CEinstWahl::Refresh()
{
    if (m_bRefresh) return;
    m_bRefresh = true;
    m_pVon1->ShowValue();
    m_pBis1->ShowValue();
    m_pVon2->ShowValue();
    m_pBis2->ShowValue();
    m_bRefresh = false;
    UpdateDates();
}

void CEinstWahl::UpdateDates()
{
    const bool refresh = std::exchange(m_bRefresh, true);
    m_Werte.UpdateDates();
    m_aDatum[0]->setDate(EinstWahlQDate(m_Werte.nVonTag));
    m_aDatum[1]->setDate(EinstWahlQDate(m_Werte.nBisTag));
    ShowDayInfo(m_Werte.nVonTag, 0);
    ShowDayInfo(m_Werte.nBisTag, 1);
    for (std::size_t i = 0; i < 4; ++i) {
        m_aSchnell[i]->setChecked(m_Werte.aSchnell[i] == CEinstWahlWerte::kGewaehlt);
        m_aSchnell[i]->setEnabled(m_Werte.aAn[i]);
        if (!m_Werte.aSichtbar[i]) m_aSchnell[i]->hide();
    }
    m_bRefresh = refresh;
}

void CEinstWahl::ShowDayInfo(int tag, int seite)
{
    const std::array<std::string, 4> texte = EinstWahlTagInfo(tag);
    for (std::size_t n = 0; n < texte.size(); ++n) {
        m_aTagInfo[static_cast<std::size_t>(seite)][n]->setText(QtText(texte[n]));
    }
}

int CEinstWahl::Store()
{
    if (m_pStp == nullptr) return 0;
    // A page never shown has nothing of its own to store.
    if (!m_bInitialisiert) return 1;
    if (m_pVon1->CheckText() == 0 || m_pBis1->CheckText() == 0 || m_pVon2->CheckText() == 0 ||
        m_pBis2->CheckText() == 0) {
        return 0;
    }
    if (m_Lage.bMinuten) {
        m_Werte.aZeile1 = {m_pVon1->m_nZeit, m_pBis1->m_nZeit};
        m_Werte.aZeile2 = {m_pVon2->m_nTag, m_pBis2->m_nTag};
    } else {
        m_Werte.aZeile1 = {m_pVon1->m_nStunde, m_pBis1->m_nStunde};
        m_Werte.aZeile2 = {m_pVon2->m_nStunde, m_pBis2->m_nStunde};
    }
    if (!m_Lage.bVertretung) {
        m_Werte.nVonTag = EinstWahlTag(m_aDatum[0]->date());
        m_Werte.nBisTag = EinstWahlTag(m_aDatum[1]->date());
    }
    return m_Werte.Speichern(*m_pStp, {m_pVon1->text().toStdString(), m_pBis1->text().toStdString()},
                             {m_pVon2->text().toStdString(), m_pBis2->text().toStdString()});
}

void CEinstWahl::OnOK()
{
    if (Store() == 0) return;
    if (m_pSheet != nullptr) {
        m_pSheet->OkAndClose();
    } else {
        accept();
    }
}

void CEinstWahl::OnUebernahme()
{
    if (Store() != 0 && m_pSheet != nullptr) m_pSheet->Apply();
}

void CEinstWahl::OnAbbrechen()
{
    if (m_pSheet != nullptr) {
        m_pSheet->Cancel();
    } else {
        reject();
    }
}

void CEinstWahl::OnSchnell(int schnell)
{
    switch (schnell) {
    case CEinstWahlWerte::kSchuljahr: m_Werte.GanzesSchuljahr(); break;
    case CEinstWahlWerte::kWoche: m_Werte.EineWoche(); break;
    case CEinstWahlWerte::kEinTag: m_Werte.EinTag(); break;
    case CEinstWahlWerte::kPeriode: m_Werte.GanzePeriode(); break;
    default: return;
    }
    Refresh();
}

void CEinstWahl::OnDatum(bool bisDatum)
{
    if (m_bRefresh) return;
    const int tag = EinstWahlTag(m_aDatum[bisDatum ? 1 : 0]->date());
    if (tag == (bisDatum ? m_Werte.nBisTag : m_Werte.nVonTag)) return;
    if (bisDatum)
        m_Werte.NeuesBisDatum(tag);
    else
        m_Werte.NeuesVonDatum(tag);
    Refresh();
}

void CEinstWahl::OnSpin(bool bisDatum, int delta)
{
    m_Werte.Spin(bisDatum, delta);
    Refresh();
}

void CEinstWahl::OnHilfe()
{
    // The central help routing skips once. Gap: no rule describes a help
    // viewer; the topic is only recorded.
    TheDaten().m_nHilfeKontext = kHilfeKontext;
    TheDaten().m_bHilfeUnterdruecken = 1;
}
