// The control forms of the weekday, period and short-name headings.

#include "timetable/ui/kopfformen.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "base/meldung.h"
#include "base/ui/qttext.h"
#include "base/ui/zahlaustausch.h"
#include "model/minuteneinstellungen.h"
#include "timetable/stp.h"
#include "timetable/stpzeichenoptionen.h"

namespace {

bool KopfMinuten() { return TheMinutenEinstellungen().m_bMinutenModus; }

void KopfNeu(IEinstSicht* sicht)
{
    if (sicht != nullptr) sicht->Neuzeichnen();
}

void KopfEinpassen(IEinstSicht* sicht)
{
    if (sicht == nullptr) return;
    sicht->FitScale();
    sicht->LayoutFields();
}

}  // namespace

void KopfAuswahlSetzen(IEinstSicht& sicht, int override)
{
    if (override == 1 || override == 2) {
        sicht.SetItemChoice(override, 1, 0);
    } else {
        sicht.SetItemChoice(0, 3, 1);
    }
}

// ---- Weekday heading --------------------------------------------------

CUebwForm01::CUebwForm01(QWidget* parent)
    : CEinstFormBasis(einstform::kUebw, SIds{10050, 10051, 10075, 10053, {10055, 10056, 10057}, false, 3}, parent)
{
    setObjectName("1006");
    Bereich()->addWidget(Neu<QGroupBox>(kIdSchrift), 0, 0, 1, 2);
    Bereich()->addWidget(Neu<QLabel>(kIdStellenLabel), 1, 0);
    auto* stellen = Neu<QLineEdit>(kIdStellen);
    Bereich()->addWidget(stellen, 1, 1);
    connect(stellen, &QLineEdit::textEdited, this, &CUebwForm01::OnStellenJeTag);
    auto* tagDatum = Neu<QCheckBox>(kIdTagDatum);
    Bereich()->addWidget(tagDatum, 2, 0, 1, 2);
    connect(tagDatum, &QCheckBox::clicked, this, &CUebwForm01::OnTagDatum);
}

void CUebwForm01::OnInitialUpdate()
{
    ProtokollInit();
    Control<QLabel>(kIdStellenLabel)->setText(QtLinguaText(9013, 1));
    auto* tagDatum = Control<QCheckBox>(kIdTagDatum);
    tagDatum->setText(QtLinguaText(19046, 1));
    if (GetSicht() != nullptr) Control<QLineEdit>(kIdStellen)->setText(QString::number(GetSicht()->GetWeekdayPlaces()));
    if (const CStp* stp = Arbeitskopie()) {
        tagDatum->setChecked(stp->HatFlag(stpopt::kTagMitDatum));
        tagDatum->setVisible(stp->m_nFormat != 11);
    }
    KopfEinpassen(GetSicht());
}

void CUebwForm01::Refresh()
{
    // The places per weekday are not read again.
    ProtokollRefresh(Control<QGroupBox>(kIdSchrift));
}

void CUebwForm01::OnStellenJeTag()
{
    const std::optional<int> stellen = ZahlAusEdit(*Control<QLineEdit>(kIdStellen));
    if (!stellen || GetSicht() == nullptr) return;
    GetSicht()->SetWeekdayPlaces(*stellen);
    GetSicht()->Neuzeichnen();
}

void CUebwForm01::OnTagDatum()
{
    if (CStp* stp = Arbeitskopie()) stp->SetFlag(stpopt::kTagMitDatum, Control<QCheckBox>(kIdTagDatum)->isChecked());
    KopfNeu(GetSicht());
}

// ---- Period heading ---------------------------------------------------

CUebSForm01::CUebSForm01(QWidget* parent)
    : CEinstFormBasis(einstform::kUebS, SIds{10062, 10063, 10075, 10064, {10066, 10067, 10068}, false, 3}, parent)
{
    setObjectName("1007");
    auto* artGruppe = Neu<QGroupBox>(kIdArtGruppe);
    Bereich()->addWidget(artGruppe, 0, 0, 1, 2);
    auto* art = Neu<QComboBox>(kIdArt);
    Bereich()->addWidget(art, 1, 0, 1, 2);
    connect(art, &QComboBox::activated, this, &CUebSForm01::OnArtChange);
    Bereich()->addWidget(Neu<QGroupBox>(kIdZeitGruppe), 2, 0, 1, 2);
    Bereich()->addWidget(Neu<QLabel>(kIdZeilenLabel), 3, 0);
    auto* zeilen = Neu<QLineEdit>(kIdZeilen);
    Bereich()->addWidget(zeilen, 3, 1);
    connect(zeilen, &QLineEdit::textEdited, this, &CUebSForm01::OnZeilen);
    auto* nurBeginn = Neu<QRadioButton>(kIdNurBeginn);
    auto* beginnEnde = Neu<QRadioButton>(kIdBeginnEnde);
    Bereich()->addWidget(nurBeginn, 4, 0);
    Bereich()->addWidget(beginnEnde, 4, 1);
    connect(nurBeginn, &QRadioButton::clicked, this, [this] {
        if (GetSicht() == nullptr) return;
        GetSicht()->SetBeginEnd(false);
        GetSicht()->SetEditableCount(1);
        GetSicht()->Neuzeichnen();
        Refresh();
    });
    connect(beginnEnde, &QRadioButton::clicked, this, [this] {
        if (GetSicht() == nullptr) return;
        GetSicht()->SetBeginEnd(true);
        GetSicht()->Neuzeichnen();
        Refresh();
    });
    Bereich()->addWidget(Neu<QGroupBox>(kIdSchrift), 5, 0, 1, 2);
}

void CUebSForm01::OnInitialUpdate()
{
    ProtokollInit();
    Control<QGroupBox>(kIdArtGruppe)->setTitle(QtLinguaText(9018, 1));
    Control<QGroupBox>(kIdZeitGruppe)->setTitle(QtLinguaText(19037, 1));
    Control<QLabel>(kIdZeilenLabel)->setText(QtLinguaText(9029, 1) + " (1-3)");
    Control<QRadioButton>(kIdNurBeginn)->setText(QtLinguaText(19039, 1));
    Control<QRadioButton>(kIdBeginnEnde)->setText(QtLinguaText(19040, 1));
    FillArtCombo();
    if (KopfMinuten()) {
        for (const int id : {kIdZeitGruppe, kIdZeilen, kIdNurBeginn, kIdBeginnEnde}) Control<QWidget>(id)->setVisible(false);
        Control<QLabel>(kIdZeilenLabel)->clear();
        if (IEinstSicht* sicht = GetSicht()) {
            // The time item alone: the begin time on one line.
            sicht->SetItemChoice(2, 1, 0);
            sicht->SetBeginEnd(false);
            sicht->SetLineCount(1);
        }
    }
    KopfEinpassen(GetSicht());
}

void CUebSForm01::FillArtCombo()
{
    auto* combo = Control<QComboBox>(kIdArt);
    combo->clear();
    const CStp* stp = Arbeitskopie();
    int auswahl = 0;
    for (const SKopfArt& art : kArten) {
        if (art.text == 0 || combo->count() >= 99) break;
        combo->addItem(art.text < 0 ? QtText(MeldungText(art.text)) : QtLinguaText(art.text, 1), art.wert);
        if (stp != nullptr && stp->m_nKopfArt == art.wert) auswahl = combo->count() - 1;
    }
    combo->setCurrentIndex(auswahl);
}

void CUebSForm01::OnArtChange()
{
    const int wert = Control<QComboBox>(kIdArt)->currentData().toInt();
    if (CStp* stp = Arbeitskopie()) stp->m_nKopfArt = static_cast<std::uint8_t>(wert);
    if (IEinstSicht* sicht = GetSicht()) {
        KopfAuswahlSetzen(*sicht, wert == 1 || wert == 4 ? 1 : wert == 2 ? 2 : 0);
        sicht->Neuzeichnen();
    }
    Refresh();
}

void CUebSForm01::OnZeilen()
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr) return;
    // Not a number, or outside 1..3: limited to 1..3; the edit keeps the
    // typed text.
    sicht->SetLineCount(std::clamp(Control<QLineEdit>(kIdZeilen)->text().trimmed().toInt(), 1, 3));
    sicht->Neuzeichnen();
}

void CUebSForm01::Refresh()
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr) return;
    const bool beginnEnde = sicht->GetBeginEnd();
    Control<QRadioButton>(kIdBeginnEnde)->setChecked(beginnEnde);
    Control<QRadioButton>(kIdNurBeginn)->setChecked(!beginnEnde);
    sicht->SyncSampleField();
    Control<QLineEdit>(kIdZeilen)->setText(QString::number(sicht->GetLineCount()));
    ProtokollRefresh(Control<QGroupBox>(kIdSchrift));
}

// ---- Short-name heading -----------------------------------------------

CUebNamForm::CUebNamForm(QWidget* parent)
    : CEinstFormBasis(einstform::kUebNam, SIds{10096, 10097, 10098, 10099, {10106, 10107, 10108}, true, 0}, parent)
{
    setObjectName("1028");
    Bereich()->addWidget(Neu<QGroupBox>(kIdArtGruppe), 0, 0, 1, 3);
    int spalte = 0;
    for (const auto& [id, override] : {std::pair{kIdNurKurz, 1}, std::pair{kIdNurName, 2}, std::pair{kIdBeide, 0}}) {
        auto* radio = Neu<QRadioButton>(id);
        radio->setAutoExclusive(false);
        Bereich()->addWidget(radio, 1, spalte++);
        const int wahl = override;
        connect(radio, &QRadioButton::clicked, this, [this, wahl] { OnAuswahl(wahl); });
    }
    for (const int id : {kIdLinks, kIdZentriert}) {
        auto* radio = Neu<QRadioButton>(id);
        radio->setAutoExclusive(false);
        Bereich()->addWidget(radio, 2, id == kIdLinks ? 0 : 1);
        connect(radio, &QRadioButton::clicked, this, [this, id] { OnAusrichtung(id == kIdZentriert); });
    }
    Bereich()->addWidget(Neu<QGroupBox>(kIdSchrift), 3, 0, 1, 3);
}

void CUebNamForm::OnInitialUpdate()
{
    ProtokollInit();
    Control<QGroupBox>(kIdArtGruppe)->setTitle(QtLinguaText(9018, 1));
    Control<QRadioButton>(kIdNurKurz)->setText(QtLinguaText(19043, 1));
    Control<QRadioButton>(kIdNurName)->setText(QtLinguaText(19044, 1));
    Control<QRadioButton>(kIdBeide)->setText(QtLinguaText(19045, 1));
    Control<QRadioButton>(kIdLinks)->setText(QtLinguaText(9039, 1));
    Control<QRadioButton>(kIdZentriert)->setText(QtLinguaText(9039, 3));
    KopfEinpassen(GetSicht());
}

void CUebNamForm::OnAuswahl(int override)
{
    if (IEinstSicht* sicht = GetSicht()) {
        KopfAuswahlSetzen(*sicht, override);
        sicht->Neuzeichnen();
    }
    Refresh();
}

void CUebNamForm::OnAusrichtung(bool zentriert)
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr) return;
    sicht->SetNamesCentred(zentriert);
    // The current item's alignment word becomes 132.
    sicht->SetFieldStyle(Control<QCheckBox>(10106)->isChecked() ? 1 : 0, 8);
    Refresh();
}

void CUebNamForm::Refresh()
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr) return;
    const bool zentriert = sicht->GetNamesCentred();
    Control<QRadioButton>(kIdLinks)->setChecked(!zentriert);
    Control<QRadioButton>(kIdZentriert)->setChecked(zentriert);
    const int override = sicht->GetOverrideIndex();
    Control<QRadioButton>(kIdNurKurz)->setChecked(override == 1);
    Control<QRadioButton>(kIdNurName)->setChecked(override == 2);
    Control<QRadioButton>(kIdBeide)->setChecked(override != 1 && override != 2);
    Control<QLabel>(kIdStellenLabel)->setText(QtLinguaText(9013, 2));
    ProtokollRefresh(Control<QGroupBox>(kIdSchrift));
}
