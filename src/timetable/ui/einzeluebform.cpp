// The control form of the single-timetable heading editor.

#include "timetable/ui/einzeluebform.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "base/ui/qttext.h"
#include "timetable/ui/einzeluebfelddlg.h"

namespace {


}  // namespace

CEinzelUebForm::CEinzelUebForm(QWidget* parent)
    : CEinstFormBasis(einstform::kEinzelUeb, SIds{10062, 10063, 10075, 10064, {10066, 10067, 10068}, true, 0}, parent)
{
    setObjectName("1032");
    int spalte = 0;
    const std::array<std::pair<int, void (CEinzelUebForm::*)()>, 4> befehle{{
        {kIdNeu, &CEinzelUebForm::OnNeuesFeld},
        {kIdAendern, &CEinzelUebForm::OnFeldAendern},
        {kIdLoeschen, &CEinzelUebForm::OnFeldLoeschen},
        {kIdMassstab, &CEinzelUebForm::OnMassstab},
    }};
    for (const auto& [id, befehl] : befehle) {
        auto* knopf = Neu<QPushButton>(id);
        Bereich()->addWidget(knopf, 0, spalte++);
        connect(knopf, &QPushButton::clicked, this, befehl);
    }
    AusrichtungAnlegen(1, spalte, false);
    Bereich()->addWidget(Neu<QGroupBox>(kIdFeldart), 2, 0, 1, 4);
    Bereich()->addWidget(Neu<QLabel>(kIdSchrift), 3, 0, 1, 4);
}

bool CEinzelUebForm::Dialog(CEinzelUebFeldDlg& dialog)
{
    if (m_DialogLauf) return m_DialogLauf(dialog);
    return dialog.exec() == QDialog::Accepted;
}

int CEinzelUebForm::NeueStellen(char art, bool lang, const QString& text)
{
    if (art == 'x') return static_cast<int>(text.size()) + 2;
    if (lang) return 20;
    if (art == 'z') return 13;
    if (art == 'P') return 10;
    return 5;
}

void CEinzelUebForm::OnInitialUpdate()
{
    ProtokollInit();
    Control<QPushButton>(kIdNeu)->setText(QtLinguaText(9037, 1));
    Control<QPushButton>(kIdAendern)->setText(QtLinguaText(9037, 2));
    Control<QPushButton>(kIdLoeschen)->setText(QtLinguaText(9037, 3));
    AusrichtungBeschriften();
    // The view starts at scale 2; the button names the other scale.
    if (GetSicht() != nullptr) GetSicht()->SetScale(2);
    Control<QPushButton>(kIdMassstab)->setText(QStringLiteral("1:1"));
}

void CEinzelUebForm::Refresh()
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr) return;
    sicht->SyncSampleField();
    const std::optional<SEinstFeldInfo> feld = sicht->GetCurField();
    FeldZeigen(feld);
    Control<QLabel>(kIdStellenLabel)->setText(QtLinguaText(9013, 2));
    ProtokollRefresh(Control<QLabel>(kIdSchrift));
}

void CEinzelUebForm::OnNeuesFeld()
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr || GetBlatt() == nullptr) return;
    CEinzelUebFeldDlg dialog(this);
    dialog.m_pStp = &GetBlatt()->GetFormat();
    dialog.m_cArt = 't';
    dialog.m_nFlags = 0;
    if (!Dialog(dialog)) return;
    const char art = dialog.m_cArt;
    const bool lang = (dialog.m_nFlags & CEinzelUebFeldDlg::kLang) != 0;
    sicht->SyncFieldDefs();
    const int vorhanden = sicht->NumberFields(art, lang);
    if (vorhanden != -1 && art != 'x') {
        // Every kind but the fixed text exists once per name variant.
        sicht->SetSelectedIndex(vorhanden);
    } else {
        SEinstFeldNeu neu;
        neu.art = art;
        neu.stellen = NeueStellen(art, lang, dialog.m_strText);
        if (art == 'x') neu.text = dialog.m_strText.toStdString();
        const auto [breite, hoehe] = sicht->GetCharSize(100);
        neu.breite = neu.stellen * breite;
        neu.hoehe = hoehe;
        neu.x = neu.breite;
        neu.y = 0;
        neu.flags = SEinstFeldInfo::kRahmen;
        if (lang) neu.flags |= SEinstFeldInfo::kLang;
        const int index = sicht->AddField(neu);
        sicht->SetSelectedIndex(index);
        sicht->SetCurFieldKind(art);
        sicht->SyncFieldDefs();
        sicht->NumberFields(art, lang);
        sicht->SetSelectedIndex(sicht->GetFieldCount() - 1);
    }
    sicht->MeasureFieldFonts();
    sicht->LayoutFields();
    sicht->Neuzeichnen();
    Refresh();
}

void CEinzelUebForm::OnFeldAendern()
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr || GetBlatt() == nullptr) return;
    const std::optional<SEinstFeldInfo> feld = sicht->GetCurField();
    if (!feld) return;
    CEinzelUebFeldDlg dialog(this);
    dialog.m_pStp = &GetBlatt()->GetFormat();
    dialog.m_cArt = feld->art;
    dialog.m_nFlags = (feld->flags & SEinstFeldInfo::kLang) != 0 ? CEinzelUebFeldDlg::kLang : 0;
    dialog.m_strText = QtText(feld->text);
    if (!Dialog(dialog)) return;
    const char art = dialog.m_cArt;
    const bool lang = (dialog.m_nFlags & CEinzelUebFeldDlg::kLang) != 0;
    sicht->SetCurFieldFlags(lang, (feld->flags & SEinstFeldInfo::kOhneAlias) == 0);
    if (art == 'x') {
        sicht->SetCurFieldText(dialog.m_strText.toStdString(), static_cast<int>(dialog.m_strText.size()) + 2);
    }
    sicht->SetCurFieldKind(art);
    sicht->Neuzeichnen();
    Refresh();
}

void CEinzelUebForm::OnFeldLoeschen()
{
    IEinstSicht* sicht = SichtZumLoeschen();
    if (sicht == nullptr) return;
    const int index = sicht->GetSelectedIndex();
    if (index < 0 || index >= sicht->GetFieldCount()) return;
    // No frame here: field i stands for definition i. Both are put aside
    // and owned until the view goes.
    sicht->RemoveField(index, index, true);
    sicht->SetSelectedIndex(0);
    sicht->LayoutFields();
    sicht->Neuzeichnen();
    Refresh();
}

void CEinzelUebForm::OnMassstab()
{
    IEinstSicht* sicht = GetSicht();
    if (sicht == nullptr) return;
    const bool zwei = sicht->GetScale() == 2;
    sicht->SetScale(zwei ? 1 : 2);
    Control<QPushButton>(kIdMassstab)->setText(zwei ? QStringLiteral("2:1") : QStringLiteral("1:1"));
    sicht->LayoutFields();
    sicht->Neuzeichnen();
    Refresh();
}
