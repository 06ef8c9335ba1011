#include "timetable/ui/einstalg.h"

#include "base/programm.h"
#include "timetable/einstfenster.h"
#include <algorithm>
#include <utility>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "timetable/einstfenster.h"
#include "timetable/stp.h"
#include "timetable/ui/stpdlgtexte.h"

namespace {

struct CEinstAlgGrundformWahlHaken {
    using Typ = CEinstAlg::GrundformWahl;
};

CEinstAlg::GrundformWahl& EinstAlgGrundformWahl() { return TheDienste().Wert<CEinstAlgGrundformWahlHaken>(); }

struct SEinstAlgEditor {
    int slot;
    int id;
    std::uint8_t zielBits;
    int fensterCode;
};

constexpr std::array<SEinstAlgEditor, 4> kEinstAlgEditoren{{
    {CEinstPropSheet::kEditorSpalten, CEinstAlg::kIdSpalten, kEinstZielSpalten, 16},
    {CEinstPropSheet::kEditorZeilen, CEinstAlg::kIdZeilen, kEinstZielZeilen, 32},
    {CEinstPropSheet::kEditorFeld, CEinstAlg::kIdFeld, 0, 64},
    {CEinstPropSheet::kEditorTitel, CEinstAlg::kIdTitel, kEinstZielTitel, 512},
}};

QString EinstAlgMitDoppelpunkt(int nr, int zeile) { return QtLinguaText(nr, zeile) + QLatin1Char(':'); }

}  // namespace

void CEinstAlg::SetGrundformWahl(GrundformWahl wahl) { EinstAlgGrundformWahl() = std::move(wahl); }

CEinstAlg::CEinstAlg(CEinstPropSheet& sheet, QWidget* parent) : CEinstSeite(parent), m_Sheet(sheet)
{
    setWindowTitle(QStringLiteral("Allgemein"));
    auto* haupt = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    m_pKurzname = StpDlgId(new QLabel(this), kIdKurzname);
    m_pLangname = StpDlgId(new QLabel(this), kIdLangname);
    raster->addWidget(m_pKurzname, 0, 0);
    raster->addWidget(m_pLangname, 0, 1);
    const auto zeile = [this, raster](int zeileNr, int knopfId, int textId, QPushButton** knopf, QLabel** text) {
        *knopf = StpDlgId(new QPushButton(QStringLiteral("$"), this), knopfId);
        (*knopf)->setAutoDefault(false);
        *text = StpDlgId(new QLabel(this), textId);
        raster->addWidget(*knopf, zeileNr, 0);
        raster->addWidget(*text, zeileNr, 1);
    };
    QPushButton* format = nullptr;
    QPushButton* schrift = nullptr;
    QLabel* titelText = nullptr;
    zeile(1, kIdFormat, kIdFormatText, &format, &m_pFormatText);
    zeile(2, kIdSchrift, kIdSchriftText, &schrift, &m_pSchriftText);
    zeile(3, kIdSpalten, kIdSpaltenText, &m_pSpalten, &m_pSpaltenText);
    zeile(4, kIdZeilen, kIdZeilenText, &m_pZeilen, &m_pZeilenText);
    zeile(5, kIdFeld, kIdFeldText, &m_pFeld, &m_pFeldText);
    zeile(6, kIdTitel, kIdTitelText, &m_pTitel, &titelText);
    haupt->addLayout(raster);

    auto* gruppe = StpDlgId(new QGroupBox(QStringLiteral("$"), this), kIdProzentGruppe);
    auto* prozente = new QGridLayout(gruppe);
    const auto prozent = [gruppe, prozente](int zeileNr, int labelId, int editId) {
        prozente->addWidget(StpDlgId(new QLabel(gruppe), labelId), zeileNr, 0);
        auto* edit = StpDlgId(new QLineEdit(gruppe), editId);
        prozente->addWidget(edit, zeileNr, 1);
        return edit;
    };
    m_pLupe = prozent(0, 10534, kIdLupe);
    m_pLegende = prozent(1, 10537, kIdLegende);
    m_pUeberschrift = prozent(2, 10538, kIdUeberschrift);
    haupt->addWidget(gruppe);
    haupt->addStretch();
    EinstSeitenKnoepfe(
        *this, *haupt, [this] { m_Sheet.OkAndClose(); }, [this] { m_Sheet.Cancel(); }, [this] { m_Sheet.Apply(); },
        [this] { OnHilfe(); });

    connect(format, &QPushButton::clicked, this, &CEinstAlg::OnFormat);
    connect(schrift, &QPushButton::clicked, this, &CEinstAlg::OnFont);
    for (const SEinstAlgEditor& editor : kEinstAlgEditoren) {
        auto* knopf = StpDlgControl<QPushButton>(*this, editor.id);
        connect(knopf, &QPushButton::clicked, this, [this, slot = editor.slot] { OnEditor(slot); });
    }
}

void CEinstAlg::showEvent(QShowEvent* ereignis)
{
    if (!m_bInitialisiert) OnInitDialog();
    CEinstSeite::showEvent(ereignis);
}

void CEinstAlg::OnInitDialog()
{
    m_bInitialisiert = true;
    const auto setze = [this](int id, int nr, int zeile) { StpDlgControl<QPushButton>(*this, id)->setText(QtLinguaText(nr, zeile)); };
    setze(kIdFormat, 19003, 3);
    setze(kIdSchrift, 9021, 1);
    setze(kIdSpalten, 19028, 5);
    setze(kIdZeilen, 19030, 5);
    setze(kIdFeld, 19032, 1);
    setze(kIdTitel, 19062, 3);
    StpDlgControl<QLabel>(*this, kIdTitelText)->setText(QtLinguaText(19062, 4));
    StpDlgControl<QGroupBox>(*this, kIdProzentGruppe)->setTitle(EinstAlgMitDoppelpunkt(9011, 2));
    StpDlgControl<QLabel>(*this, 10534)->setText(EinstAlgMitDoppelpunkt(19021, 4));
    StpDlgControl<QLabel>(*this, 10537)->setText(EinstAlgMitDoppelpunkt(16004, 7));
    StpDlgControl<QLabel>(*this, 10538)->setText(EinstAlgMitDoppelpunkt(1021, 2));

    const CStp& kopie = m_Sheet.Kopie();
    m_pKurzname->setText(QtText(kopie.m_strName));
    m_pLangname->setText(QtText(kopie.m_strLangname));
    m_pLupe->setText(QString::number(kopie.m_nProzentLupe));
    m_pLegende->setText(QString::number(kopie.m_nProzentLegende));
    m_pUeberschrift->setText(QString::number(kopie.m_nProzentTitel));
    m_pTitel->setEnabled(kopie.m_nFormat <= 11);
    UpdateTexts();
}

void CEinstAlg::UpdateTexts()
{
    const CStp& kopie = m_Sheet.Kopie();
    m_pSchriftText->setText(QtText(kopie.m_aSchriften[CStp::kBasisSchrift].GetDescription()));
    m_pSpaltenText->clear();
    m_pZeilenText->clear();
    const bool liste = kopie.m_nFormat >= 91;
    for (QPushButton* knopf : {m_pSpalten, m_pZeilen, m_pFeld}) knopf->setVisible(!liste);
    if (liste) {
        m_pFeldText->clear();
    } else {
        m_pFeldText->setText(QtLinguaText(19032, 2));
    }
    if (const SEinstFormatTexte* texte = EinstFormatTexte(kopie.m_nFormat)) {
        m_pFormatText->setText(QtLinguaText(texte->text, 1) + QStringLiteral(" - ") + QtLinguaText(texte->text, 2));
        if (!liste && texte->spalteNr != 0) m_pSpaltenText->setText(QtLinguaText(texte->spalteNr, texte->spalteZeile));
        if (!liste && texte->zeileNr != 0) m_pZeilenText->setText(QtLinguaText(texte->zeileNr, texte->zeileZeile));
    }
}

void CEinstAlg::OnSetActive()
{
    if (const CStp* stp = m_Sheet.GetStp(); stp != nullptr && stp->m_nFormat != m_Sheet.Kopie().m_nFormat) {
        m_bModified = true;
    }
    TheDaten().m_nHilfeKontext = kHilfeKontext;
    if (m_bInitialisiert) UpdateTexts();
}

void CEinstAlg::OnFormat()
{
    CStp& kopie = m_Sheet.Kopie();
    const GrundformWahl& wahl = EinstAlgGrundformWahl();
    if (!wahl) return;
    const std::optional<int> neu = wahl(kopie.m_nFormat, this);
    if (!neu || *neu == kopie.m_nFormat) return;
    m_Sheet.CloseEditors(CEinstPropSheet::kCommit | CEinstPropSheet::kSchliessen);
    // The basic layout follows the number (GetLayoutCode: 1 above 30).
    kopie.m_nFormat = *neu;
    m_bModified = true;
    UpdateTexts();
}

void CEinstAlg::OnFont()
{
    CSchrift& basis = m_Sheet.Kopie().m_aSchriften[CStp::kBasisSchrift];
    CSchrift alt = basis;
    // Both fonts measured on a screen context, so that their character
    // cells compare.
    const std::unique_ptr<CSchriftKontext> messung = alt.CreateInfoDC();
    if (!basis.ChooseFont(*messung)) return;
    m_Sheet.OnBaseFontChanged(alt, basis);
    UpdateTexts();
}

void CEinstAlg::OnEditor(int slot)
{
    const auto* editor = std::find_if(kEinstAlgEditoren.begin(), kEinstAlgEditoren.end(),
                                      [slot](const SEinstAlgEditor& e) { return e.slot == slot; });
    if (editor == kEinstAlgEditoren.end() || m_Sheet.m_apEditoren[static_cast<std::size_t>(slot)] != nullptr) return;
    constexpr int kBeide = CEinstPropSheet::kCommit | CEinstPropSheet::kSchliessen;
    // The lesson-field editor never stands beside a heading editor.
    if (slot == CEinstPropSheet::kEditorFeld) {
        m_Sheet.CloseEditor(CEinstPropSheet::kEditorSpalten, kBeide);
        m_Sheet.CloseEditor(CEinstPropSheet::kEditorZeilen, kBeide);
    } else if (slot != CEinstPropSheet::kEditorTitel) {
        m_Sheet.CloseEditor(CEinstPropSheet::kEditorFeld, kBeide);
    }
    SetEinstSheet(&m_Sheet);
    m_Sheet.m_nZielBits = editor->zielBits;
    // The editor takes its slot of the sheet itself.
    OpenEinstEditor(editor->fensterCode, m_Fenster);
}

void CEinstAlg::OnHilfe()
{
    // Gap: no rule describes a help viewer; the topic is only recorded.
    TheDaten().m_nHilfeKontext = kHilfeKontext;
}

SEinstProzente CEinstAlg::Prozente() const
{
    if (!m_bInitialisiert) {
        const CStp& kopie = std::as_const(m_Sheet).Kopie();
        return {kopie.m_nProzentLupe, kopie.m_nProzentLegende, kopie.m_nProzentTitel};
    }
    return {EinstProzent(m_pLupe->text().toStdString()), EinstProzent(m_pLegende->text().toStdString()),
            EinstProzent(m_pUeberschrift->text().toStdString())};
}
