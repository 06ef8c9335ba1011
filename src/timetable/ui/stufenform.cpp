// The control form of the lesson-field editor.

#include "timetable/ui/stufenform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minuteneinstellungen.h"
#include "timetable/stp.h"
#include "timetable/ui/stundenfelddlg.h"

namespace {


// The working copy's time format as the kind dialog's bits.
int StufenZeitBits(const CStp& stp)
{
    int bits = 0;
    if ((stp.m_nZeitOptionen & CStp::kZeitOption5) != 0) bits |= CStundenfeldDlg::kNurBeginn;
    if ((stp.m_nZeitOptionen & CStp::kZeitOption6) != 0) bits |= CStundenfeldDlg::kBeginnDauer;
    return bits;
}

// A chosen time field sets exactly one of the two time formats.
void StufenZeitFormat(CStp& stp, int flags)
{
    stp.m_nZeitOptionen &= static_cast<std::uint8_t>(~(CStp::kZeitOption5 | CStp::kZeitOption6));
    stp.m_nZeitOptionen |= (flags & CStundenfeldDlg::kNurBeginn) != 0 ? CStp::kZeitOption5 : CStp::kZeitOption6;
}

}  // namespace

CStufenForm::CStufenForm(QWidget* parent)
    : CEinstFormBasis(einstform::kStufen, SIds{10062, 10063, 10075, 10064, {10066, 10067, 10068}, true, 0}, parent)
{
    setObjectName("1029");
    auto* plan = Neu<QGroupBox>(kIdPlanGruppe);
    auto* art = Neu<QGroupBox>(kIdFeldart);
    Bereich()->addWidget(plan, 0, 0, 3, 1);
    int zeile = 0;
    for (const int id : {kIdKlassenplan, kIdLehrerplan, kIdRaumplan}) {
        auto* radio = Neu<QRadioButton>(id);
        Bereich()->addWidget(radio, zeile++, 1);
        const char planArt = id == kIdKlassenplan ? 'K' : id == kIdLehrerplan ? 'L' : 'R';
        connect(radio, &QRadioButton::clicked, this, [this, planArt] {
            if (GetSicht() != nullptr) GetSicht()->SetPlanKind(planArt);
        });
    }
    Bereich()->addWidget(art, 3, 0, 1, 2);
    Bereich()->addWidget(Neu<QLabel>(kIdSchrift), 4, 0, 1, 2);
    Bereich()->addWidget(Neu<QLabel>(kIdKopplung), 5, 0, 1, 2);
    zeile = 0;
    const std::array<std::pair<int, void (CStufenForm::*)()>, 3> befehle{{
        {kIdNeu, &CStufenForm::OnNeuesFeld},
        {kIdAendern, &CStufenForm::OnFeldAendern},
        {kIdLoeschen, &CStufenForm::OnFeldLoeschen},
    }};
    for (const auto& [id, befehl] : befehle) {
        auto* knopf = Neu<QPushButton>(id);
        Bereich()->addWidget(knopf, zeile++, 2);
        connect(knopf, &QPushButton::clicked, this, befehl);
    }
    auto* ausrichten = Neu<QPushButton>(kIdAusrichten);
    Bereich()->addWidget(ausrichten, zeile++, 2);
    connect(ausrichten, &QPushButton::clicked, this, [this] {
        if (GetSicht() != nullptr) GetSicht()->AlignFields();
    });
    auto* beginnEnde = Neu<QCheckBox>(kIdBeginnEnde);
    Bereich()->addWidget(beginnEnde, zeile++, 2);
    connect(beginnEnde, &QCheckBox::clicked, this, &CStufenForm::OnBeginnEndzeiten);
    AusrichtungAnlegen(0, 3, true);
}

bool CStufenForm::Dialog(CStundenfeldDlg& dialog)
{
    if (m_DialogLauf) return m_DialogLauf(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void CStufenForm::OnInitialUpdate()
{
    ProtokollInit();
    QString klassen = QtLinguaText(19050, 2);
    const CElListe* studenten = TheDaten().GetListe('T');
    if (studenten != nullptr && studenten->GetSize() > 0) klassen += " (" + QtLinguaText(6019, 1) + ")";
    Control<QRadioButton>(kIdKlassenplan)->setText(klassen);
    Control<QRadioButton>(kIdLehrerplan)->setText(QtLinguaText(19050, 3));
    Control<QRadioButton>(kIdRaumplan)->setText(QtLinguaText(19050, 4));
    Control<QGroupBox>(kIdPlanGruppe)->setTitle(QtLinguaText(19050, 1));
    Control<QPushButton>(kIdNeu)->setText(QtLinguaText(9037, 1));
    Control<QPushButton>(kIdAendern)->setText(QtLinguaText(9037, 2));
    Control<QPushButton>(kIdLoeschen)->setText(QtLinguaText(9037, 3));
    Control<QPushButton>(kIdAusrichten)->setText(QtLinguaText(9037, 4));
    Control<QCheckBox>(kIdBeginnEnde)->setText(QtLinguaText(16135, 8));
    AusrichtungBeschriften();
    CStp* stp = Arbeitskopie();
    if (stp != nullptr && stp->m_cArt == 'F') {
        Control<QRadioButton>(kIdRaumplan)->setText(QtLinguaText(19050, 5));
        Control<QRadioButton>(kIdKlassenplan)->setEnabled(false);
        Control<QRadioButton>(kIdLehrerplan)->setEnabled(false);
    }
    auto* beginnEnde = Control<QCheckBox>(kIdBeginnEnde);
    beginnEnde->setChecked(GetBlatt() != nullptr && GetBlatt()->GetFormat().HatFlag(CStp::kBeginnEnde));
    if (TheMinutenEinstellungen().m_bMinutenModus) {
        beginnEnde->setVisible(false);
        beginnEnde->setChecked(true);
    } else if (CProgModus::IsLightModus()) {
        beginnEnde->setVisible(false);
        beginnEnde->setChecked(false);
    }
    if (GetSicht() != nullptr) {
        GetSicht()->FitScale();
        GetSicht()->LayoutFields();
    }
}

void CStufenForm::Refresh()
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr) return;
    sicht->SyncSampleField();
    const char plan = sicht->GetPlanKind();
    Control<QRadioButton>(kIdKlassenplan)->setChecked(plan == 'K');
    Control<QRadioButton>(kIdLehrerplan)->setChecked(plan == 'L');
    Control<QRadioButton>(kIdRaumplan)->setChecked(plan == 'R' || plan == 'F');
    const std::optional<SEinstFeldInfo> feld = sicht->GetCurField();
    FeldZeigen(feld);
    QString kopplung;
    if (feld && (feld->flags & SEinstFeldInfo::kElement) != 0) {
        kopplung = QtLinguaText(16003, 1) + ": " + QString::number(feld->koppNr);
    }
    Control<QLabel>(kIdKopplung)->setText(kopplung);
    Control<QLabel>(kIdStellenLabel)->setText(QtLinguaText(9013, 2));
    ProtokollRefresh(Control<QLabel>(kIdSchrift));
}

void CStufenForm::OnNeuesFeld()
{
    IEinstSicht* sicht = GetSicht();
    CStp* stp = Arbeitskopie();
    if (sicht == nullptr || stp == nullptr) return;
    CStundenfeldDlg dialog(this);
    dialog.m_pStp = stp;
    dialog.m_nTitel = -903701;
    dialog.m_cPlanArt = sicht->GetPlanKind();
    dialog.m_cArt = 0;
    dialog.m_nFlags = StufenZeitBits(*stp);
    dialog.m_nAlias = 0;
    if (!Dialog(dialog)) return;

    const char art = dialog.m_cArt;
    const bool lang = (dialog.m_nFlags & CStundenfeldDlg::kLang) != 0;
    if (art == 'B') StufenZeitFormat(*stp, dialog.m_nFlags);
    SEinstFeldNeu neu;
    neu.art = art;
    neu.stellen = art == 'U' || art == ')' ? 3 : 5;
    neu.flags = lang ? SEinstFeldInfo::kLang : 0;
    if (dialog.m_nAlias == 0) neu.flags |= SEinstFeldInfo::kOhneAlias;
    const auto [zelleBreite, zelleHoehe] = sicht->GetFrameSize();
    if (art == 'H') {
        // Break supervision: centred, 70 % high, across the cell's top edge.
        const auto [breite, hoehe] = sicht->GetCharSize(70);
        neu.prozent = 70;
        neu.breite = neu.stellen * breite;
        neu.hoehe = hoehe;
        neu.x = (zelleBreite - neu.breite) / 2;
        neu.y = neu.hoehe / 2;
        neu.ausrichtung = 128;
    } else {
        // In the cell's bottom-right corner.
        const auto [breite, hoehe] = sicht->GetCharSize(100);
        neu.breite = neu.stellen * breite;
        neu.hoehe = hoehe;
        neu.x = zelleBreite - neu.breite;
        neu.y = neu.hoehe - zelleHoehe;
    }
    const int index = sicht->AddField(neu);
    sicht->SetSelectedIndex(index);
    sicht->SetCurFieldKind(art);
    sicht->SetCurFieldTimeDefaults((dialog.m_nFlags & CStundenfeldDlg::kNurBeginn) != 0);
    sicht->DeriveCurFieldFont();
    sicht->SyncFieldDefs();
    sicht->NumberFields(art, lang);
    sicht->SetSelectedIndex(sicht->GetFieldCount() - 1);
    sicht->MeasureFieldFonts();
    sicht->LayoutFields();
    sicht->Neuzeichnen();
    Refresh();
}

void CStufenForm::OnFeldAendern()
{
    IEinstSicht* sicht = GetSicht();
    CStp* stp = Arbeitskopie();
    if (sicht == nullptr || stp == nullptr) return;
    sicht->SyncFieldDefs();
    if (sicht->GetSelectedIndex() <= 0 && sicht->GetShownCount() > 1) {
        ShowMeldung(10002);
        return;
    }
    const std::optional<SEinstFeldInfo> feld = sicht->GetCurField();
    if (!feld) return;
    const bool altLang = (feld->flags & SEinstFeldInfo::kLang) != 0;
    CStundenfeldDlg dialog(this);
    dialog.m_pStp = stp;
    dialog.m_nTitel = -903702;
    dialog.m_cPlanArt = sicht->GetPlanKind();
    dialog.m_cArt = feld->art;
    dialog.m_nFlags = (altLang ? CStundenfeldDlg::kLang : 0) | StufenZeitBits(*stp);
    dialog.m_nAlias = (feld->flags & SEinstFeldInfo::kOhneAlias) == 0 ? 1 : 0;
    if (!Dialog(dialog)) return;

    const char art = dialog.m_cArt;
    const bool lang = (dialog.m_nFlags & CStundenfeldDlg::kLang) != 0;
    sicht->SetCurFieldFlags(lang, dialog.m_nAlias != 0);
    if (art == 'B') StufenZeitFormat(*stp, dialog.m_nFlags);
    sicht->NumberFields(art, lang);
    sicht->NumberFields(feld->art, altLang);
    sicht->SetCurFieldKind(art);
    if (art != feld->art) {
        sicht->SetCurFieldTimeDefaults((dialog.m_nFlags & CStundenfeldDlg::kNurBeginn) != 0);
        sicht->DeriveCurFieldFont();
    }
    sicht->Neuzeichnen();
    Refresh();
}

void CStufenForm::OnFeldLoeschen()
{
    IEinstSicht* sicht = SichtZumLoeschen();
    if (sicht == nullptr) return;
    const int index = sicht->GetSelectedIndex();
    const std::optional<SEinstFeldInfo> feld = sicht->GetCurField();
    if (index <= 0 || !feld) {
        ShowMeldung(10002);
        return;
    }
    // Field 0 is the cell itself: field i stands for definition i - 1.
    sicht->RemoveField(index, index - 1, false);
    sicht->NumberFields(feld->art, (feld->flags & SEinstFeldInfo::kLang) != 0);
    sicht->SetSelectedIndex(sicht->GetDefinitionCount() > 1 ? 1 : 0);
    sicht->LayoutFields();
    sicht->Neuzeichnen();
    Refresh();
}

void CStufenForm::OnBeginnEndzeiten()
{
    const bool an = Control<QCheckBox>(kIdBeginnEnde)->isChecked();
    if (GetBlatt() != nullptr) {
        // The edited format changes at once, without Apply.
        GetBlatt()->GetFormat().SetFlag(CStp::kBeginnEnde, an);
        GetBlatt()->Arbeitskopie().SetFlag(CStp::kBeginnEnde, an);
    }
    if (GetSicht() != nullptr) GetSicht()->RebuildCell();
}
