#include "courses/ui/kursstudwahl_form.h"

#include <array>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursbestand.h"
#include "courses/kursstudwahl_kern.h"
#include "document/hdoc.h"
#include "document/kursstudwahl_fenster.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/untdatenbank.h"
#include "model/wal.h"

namespace {

constexpr std::string_view kKswAbschnitt = "KURSSTUDWAHL";
constexpr int kKswAnsichten = 3;

}  // namespace

CKSWForm::CKSWForm(CFensterKursStudWahl& fenster, CHDoc* doc, QWidget* parent)
    : QWidget(parent), m_rFenster(fenster), m_pDoc(doc)
{
    auto* kopf = new QGridLayout;
    auto ueberschrift = [this, kopf](const std::string& text, int spalte) {
        kopf->addWidget(new QLabel(QtText(text), this), 0, spalte);
    };
    ueberschrift(LinguaText(6082, 1) + ":", 0);
    ueberschrift(LinguaText(6024, 2), 1);
    ueberschrift(LinguaText(6020, 2), 2);
    ueberschrift(LinguaText(6021, 2), 3);
    ueberschrift(LinguaText(6019, 2), 4);
    ueberschrift(LinguaText(40211, 7), 5);
    m_pKurse = new QComboBox(this);
    m_pKurse->setObjectName(QStringLiteral("16664"));
    m_pKurse->setMinimumContentsLength(8);
    m_pUnt = new QLabel(this);
    m_pKlasse = new QLabel(this);
    m_pLehrer = new QLabel(this);
    m_pAnzahl = new QLabel(this);
    m_pBaender = new QLabel(this);
    kopf->addWidget(m_pKurse, 1, 0);
    kopf->addWidget(m_pUnt, 1, 1);
    kopf->addWidget(m_pKlasse, 1, 2);
    kopf->addWidget(m_pLehrer, 1, 3);
    kopf->addWidget(m_pAnzahl, 1, 4);
    kopf->addWidget(m_pBaender, 1, 5);
    m_pMitWahlen = new QCheckBox(QtText(LinguaText(49561, 1)), this);
    kopf->addWidget(m_pMitWahlen, 1, 6);
    kopf->setColumnStretch(7, 1);

    m_pGrid = new CVSFlexGridEx(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(m_pGrid, 1);

    m_pKern = std::make_unique<CKSWKern>(m_rFenster, *m_pGrid);
    const CHApp* app = CHApp::Get();
    m_pMitWahlen->setChecked(app != nullptr && app->GetSettingInt(kKswAbschnitt, "MitWahlen", 0, kKswAnsichten) != 0);

    connect(m_pKurse, &QComboBox::activated, this, [this](int index) { ShowKurs(index); });
    connect(m_pMitWahlen, &QCheckBox::toggled, this, [this](bool an) {
        m_pKern->SetMitWahlen(an);
        LabelsZeigen();
    });
    connect(m_pGrid, &CVSFlexGrid::vorBearbeiten, this,
            [](int, int spalte, bool& abbrechen) { abbrechen = abbrechen || spalte != kursstudwahl::kText; });
    connect(m_pGrid, &CVSFlexGrid::pruefeBearbeitung, this, [this](int zeile, int, bool& abbrechen) {
        const kursstudwahl::CKswZeile* z = m_pKern->ZeileAn(zeile);
        if (z == nullptr || m_pGrid->GetEditText() == z->pWal->m_strText) return;
        abbrechen = abbrechen || CDbTabUser::CheckEdit(z->pStudent, CDb::kAktionStudent, CDb::kUnterStudentKurse, 2) == 0;
    });
    connect(m_pGrid, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) {
        std::vector<int> zeilen = AuswahlZeilen();
        if (zeilen.empty()) zeilen.push_back(zeile);
        m_pKern->SetText(zeilen, m_pGrid->GetTextMatrix(zeile, spalte));
    });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int alteZeile, int, int zeile, int spalte) {
        const kursstudwahl::CKswZeile* z = m_pKern->ZeileAn(zeile);
        if (z == nullptr) return;
        CDaten& daten = TheDaten();
        if (zeile != alteZeile && daten.GetAktElemente()[0] != z->pStudent) {
            daten.SetAktElement(z->pStudent);
            if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, 4);
        }
        CWalEintrag* alternative = m_pKern->AlternativeAn(zeile, spalte);
        if (alternative != nullptr && m_fnDetail) {
            m_fnDetail(*z->pStudent, TheKursBestand().FindKurs(alternative->m_pKurs, alternative->m_pFa), *z->pWal, *alternative);
        }
    });
    connect(m_pGrid, &CVSFlexGrid::nachGroesse, this, [this](int, int spalte) {
        if (spalte != kursstudwahl::kKurs) return;
        for (int s = kursstudwahl::kKurs + 1; s < m_pGrid->GetCols(); ++s) m_pGrid->SetColWidth(s, m_pGrid->GetColWidth(spalte));
    });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] {
        const kursstudwahl::CKswZeile* z = m_pKern->ZeileAn(m_pGrid->GetRow());
        if (z == nullptr || CDbTabUser::CheckEdit(z->pStudent, CDb::kAktionStudent, CDb::kUnterStudentKurse, 1) == 0) return;
        ZuordnenAlternative(kursstudwahl::kUmschalten);
    });
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

CKSWForm::~CKSWForm()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingInt(kKswAbschnitt, "MitWahlen", m_pMitWahlen->isChecked() ? 1 : 0, kKswAnsichten);
    }
    // The leading columns' widths as the grid has them now.
    std::array<int, kursstudwahl::kLeitSpalten> reihenfolge{0, 1, 2, 3};
    std::array<int, kursstudwahl::kLeitSpalten> breiten{};
    for (int s = 0; s < kursstudwahl::kLeitSpalten; ++s) breiten[static_cast<std::size_t>(s)] = m_pGrid->GetColWidth(s);
    CSpaltenLayout(std::string(kKswAbschnitt)).Save(kursstudwahl::kLeitSpalten, reihenfolge, breiten);
}

void CKSWForm::OnInitialUpdate()
{
    std::array<int, kursstudwahl::kLeitSpalten> reihenfolge{};
    std::array<int, kursstudwahl::kLeitSpalten> breiten{};
    CSpaltenLayout(std::string(kKswAbschnitt)).Load(kursstudwahl::kLeitSpalten, reihenfolge, breiten, kursstudwahl::kStandardBreite);
    m_pGrid->SetEditable(1);
    m_pKern->EinrichtenGrid(breiten);
    m_pKern->SetMitWahlen(m_pMitWahlen->isChecked());
    KurseNeu();
}

void CKSWForm::KurseNeu()
{
    const CKurs* vorher = m_pKern->AktKurs();
    m_pKern->FillKurse();
    m_pKurse->clear();
    int index = m_pKern->Kurse().empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_pKern->Kurse().size(); ++i) {
        const CKurs* kurs = m_pKern->Kurse()[i];
        m_pKurse->addItem(QtText(kurs->GetFachName()));
        if (vorher != nullptr && kurs->m_pUnt == vorher->m_pUnt && kurs->m_pFa == vorher->m_pFa) index = static_cast<int>(i);
    }
    ShowKurs(index);
}

void CKSWForm::ShowKurs(int index)
{
    m_pKurse->setCurrentIndex(index);
    m_pKern->SelectKurs(index);
    LabelsZeigen();
}

void CKSWForm::LabelsZeigen()
{
    m_pUnt->setText(QtText(m_pKern->UntNummerText()));
    m_pLehrer->setText(QtText(m_pKern->LehrerText()));
    m_pKlasse->setText(QtText(m_pKern->KlassenText()));
    m_pAnzahl->setText(QtText(m_pKern->AnzahlText()));
    m_pBaender->setText(QtText(m_pKern->BandText()));
}

void CKSWForm::Navigieren(int befehl)
{
    const int index = kursstudwahl::NavigationsIndex(befehl, m_pKern->KursIndex(), static_cast<int>(m_pKern->Kurse().size()));
    if (index >= 0) ShowKurs(index);
}

bool CKSWForm::ZuordnenAlternative(int modus)
{
    if (!m_pKern->ZuordnenAlternative(m_pGrid->GetRow(), m_pGrid->GetCol(), modus)) return false;
    LabelsZeigen();
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, kursstudwahl::kHintZuordnung);
    return true;
}

void CKSWForm::Fixieren()
{
    std::vector<int> zeilen = AuswahlZeilen();
    if (zeilen.empty()) zeilen.push_back(m_pGrid->GetRow());
    m_pKern->Fixieren(zeilen);
}

std::vector<int> CKSWForm::AuswahlZeilen() const
{
    std::vector<int> zeilen;
    for (int i = 0; i < m_pGrid->GetSelectedRows(); ++i) zeilen.push_back(m_pGrid->GetSelectedRow(i));
    return zeilen;
}

int CKSWForm::GridBreite() const { return m_pGrid->GetVisibleColsWidth(true); }

void CKSWForm::OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* /*objekt*/)
{
    if (sender == this || hint == 0) return;
    if ((hint & kHintKurseNeu) != 0) KurseNeu();
    if ((hint & kHintAktUnt) != 0 && !m_bAnsichtFixiert && m_pKern->ZeigeUnterricht(TheDaten().m_pAktUnt)) {
        m_pKurse->setCurrentIndex(m_pKern->KursIndex());
        LabelsZeigen();
    }
}
