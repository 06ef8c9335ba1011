// The control form of the week and week-hour headings.

#include "timetable/ui/uebwochform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "timetable/stp.h"
#include "timetable/stpzeichenoptionen.h"

namespace {

constexpr std::array<std::pair<int, std::uint32_t>, 3> kWochStundenOptionen{{
    {CUebWochForm::kIdMitBeginn, stpopt::kStundeMitBeginn},
    {CUebWochForm::kIdBeginnEnde, stpopt::kStundeMitZeiten},
    {CUebWochForm::kIdNurBeginn, stpopt::kStundeAlsBeginn},
}};

}  // namespace

CUebWochForm::CUebWochForm(QWidget* parent)
    : CEinstFormBasis(einstform::kUebWoch, SIds{10080, 10081, 10082, 10083, {10087, 10088, 10089}, false, 0}, parent)
{
    setObjectName("1027");
    auto* textZeile = Neu<QCheckBox>(kIdTextZeile);
    Bereich()->addWidget(textZeile, 0, 0, 1, 2);
    connect(textZeile, &QCheckBox::clicked, this, &CUebWochForm::OnTextZeile);
    auto* tagDatum = Neu<QCheckBox>(kIdTagDatum);
    Bereich()->addWidget(tagDatum, 1, 0, 1, 2);
    connect(tagDatum, &QCheckBox::clicked, this, [this] {
        if (CStp* stp = Arbeitskopie()) stp->SetFlag(stpopt::kTagMitDatum, Control<QCheckBox>(kIdTagDatum)->isChecked());
        if (GetSicht() != nullptr) GetSicht()->Neuzeichnen();
    });
    Bereich()->addWidget(Neu<QGroupBox>(kIdWochenGruppe), 2, 0);
    Bereich()->addWidget(Neu<QGroupBox>(kIdStundenGruppe), 2, 1);
    int zeile = 3;
    for (const int id : {kIdSchulwoche, kIdKalenderwoche, kIdDatum}) {
        auto* radio = Neu<QRadioButton>(id);
        radio->setAutoExclusive(false);
        Bereich()->addWidget(radio, zeile++, 0);
        connect(radio, &QRadioButton::clicked, this, [this, id] { OnWoche(id); });
    }
    zeile = 3;
    for (const int id : {kIdWochenstunde, kIdMitBeginn, kIdBeginnEnde, kIdNurBeginn}) {
        auto* radio = Neu<QRadioButton>(id);
        radio->setAutoExclusive(false);
        Bereich()->addWidget(radio, zeile++, 1);
        connect(radio, &QRadioButton::clicked, this, [this, id] { OnWochenstunde(id); });
    }
    Bereich()->addWidget(Neu<QGroupBox>(kIdSchrift), 7, 0, 1, 2);
}

bool CUebWochForm::IstWochenstunde() const
{
    return GetSicht() != nullptr && GetSicht()->GetEditorKind() == einstart::kWochenstunde;
}

int CUebWochForm::GetHilfeThema() const
{
    if (GetSicht() == nullptr) return TheDaten().m_nHilfeKontext;
    return IstWochenstunde() ? kHilfeWochenstunde : kHilfeWoche;
}

void CUebWochForm::OnInitialUpdate()
{
    // The view linked itself when it was made.
    ProtokollInit(false);
    auto* tagDatum = Control<QCheckBox>(kIdTagDatum);
    tagDatum->setText(QtLinguaText(19046, 1));
    Control<QGroupBox>(kIdWochenGruppe)->setTitle(QtLinguaText(6048, 1) + " / " + QtLinguaText(6056, 1));
    Control<QRadioButton>(kIdSchulwoche)->setText(QtLinguaText(6048, 2));
    Control<QRadioButton>(kIdKalenderwoche)->setText(QtLinguaText(6048, 3));
    Control<QRadioButton>(kIdDatum)->setText(QtLinguaText(6056, 1));
    Control<QGroupBox>(kIdStundenGruppe)->setTitle(QtLinguaText(1000, 3));
    Control<QRadioButton>(kIdWochenstunde)->setText(QtLinguaText(1000, 3));
    Control<QRadioButton>(kIdMitBeginn)->setText(QtLinguaText(1000, 4));
    Control<QRadioButton>(kIdBeginnEnde)->setText(QtLinguaText(1000, 5));
    Control<QRadioButton>(kIdNurBeginn)->setText(QtLinguaText(16135, 1));
    if (const CStp* stp = Arbeitskopie()) tagDatum->setVisible(stp->m_nFormat != 11);
    auto* textZeile = Control<QCheckBox>(kIdTextZeile);
    if (IstWochenstunde()) {
        if (GetSicht()->IstZeilenKopf()) {
            textZeile->setVisible(false);
        } else {
            textZeile->setText(QtLinguaText(19042, 1));
        }
        for (const int id : {kIdWochenGruppe, kIdSchulwoche, kIdKalenderwoche, kIdDatum}) {
            Control<QWidget>(id)->setVisible(false);
        }
    } else {
        textZeile->setText(QtLinguaText(19041, 1));
        for (const int id : {kIdStundenGruppe, kIdWochenstunde, kIdMitBeginn, kIdBeginnEnde, kIdNurBeginn}) {
            Control<QWidget>(id)->setVisible(false);
        }
    }
    if (GetSicht() != nullptr) {
        GetSicht()->FitScale();
        GetSicht()->LayoutFields();
    }
}

void CUebWochForm::OnTextZeile()
{
    if (GetSicht() == nullptr) return;
    GetSicht()->SetTextLine(Control<QCheckBox>(kIdTextZeile)->isChecked());
    SetTextZeile();
    GetSicht()->Neuzeichnen();
    Refresh();
}

void CUebWochForm::SetTextZeile()
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr) return;
    // In the minute timetable a week-hour column heading keeps its text line.
    if (TheMinutenEinstellungen().m_bMinutenModus && IstWochenstunde() && !sicht->IstZeilenKopf()) {
        sicht->SetTextLine(true);
    }
    const bool zeile = sicht->GetTextLine();
    sicht->SetItemChoice(sicht->GetOverrideIndex(), zeile ? 2 : 1, 0);
}

void CUebWochForm::OnWoche(int id)
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr) return;
    if (id == kIdDatum) {
        sicht->SetDateFlag(true);
        sicht->SetSampleText("30.10.");
    } else {
        sicht->SetCalendarWeek(id == kIdKalenderwoche);
        sicht->SetDateFlag(false);
        sicht->SetSampleText("24");
    }
    sicht->Neuzeichnen();
    Refresh();
}

void CUebWochForm::OnWochenstunde(int id)
{
    if (CStp* stp = Arbeitskopie()) {
        for (const auto& [knopf, option] : kWochStundenOptionen) stp->SetFlag(option, knopf == id);
    }
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr) return;
    sicht->BuildWeekHourHeading();
    sicht->Neuzeichnen();
    Refresh();
}

void CUebWochForm::Refresh()
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr) return;
    const CStp* stp = Arbeitskopie();
    Control<QCheckBox>(kIdTextZeile)->setChecked(sicht->GetTextLine());
    Control<QCheckBox>(kIdTagDatum)->setChecked(stp != nullptr && stp->HatFlag(stpopt::kTagMitDatum));
    const bool datum = sicht->GetDateFlag();
    const bool kalender = !datum && sicht->GetCalendarWeek();
    Control<QRadioButton>(kIdDatum)->setChecked(datum);
    Control<QRadioButton>(kIdKalenderwoche)->setChecked(kalender);
    Control<QRadioButton>(kIdSchulwoche)->setChecked(!datum && !kalender);
    int gesetzt = kIdWochenstunde;
    for (const auto& [knopf, option] : kWochStundenOptionen) {
        if (gesetzt == kIdWochenstunde && stp != nullptr && stp->HatFlag(option)) gesetzt = knopf;
    }
    for (const int id : {kIdWochenstunde, kIdMitBeginn, kIdBeginnEnde, kIdNurBeginn}) {
        Control<QRadioButton>(id)->setChecked(id == gesetzt);
    }
    ProtokollRefresh(Control<QGroupBox>(kIdSchrift));
}
