#include "grid/ui/untvgldlg.h"

#include <charconv>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/farbdialog.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "base/ui/zeichenfenster.h"
#include "model/periodeneintrag.h"

namespace {

constexpr std::string_view kUntVglAbschnitt = "LessonComparison";
constexpr int kUntVglProfil = 1;

// A stored number; none for an empty or unreadable value.
std::optional<long long> UntVglZahl(std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return std::nullopt;
    const std::string text = app->GetSettingString(kUntVglAbschnitt, schluessel, "", kUntVglProfil);
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc()) return std::nullopt;
    return wert;
}

void UntVglSchreiben(std::string_view schluessel, long long wert)
{
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(kUntVglAbschnitt, schluessel, std::to_string(wert), kUntVglProfil);
    }
}

}  // namespace

CUntVglDlg::CUntVglDlg(bool periodenModus, QWidget* parent) : QDialog(parent), m_bPeriodenModus(periodenModus)
{
    setWindowTitle(QtText(LinguaText(61370, 1)));
    auto* layout = new QVBoxLayout(this);
    if (periodenModus) {
        m_pPeriodenText = new QLabel(QtText(LinguaText(61381, 2)), this);
        m_pPerioden = new QComboBox(this);
        layout->addWidget(m_pPeriodenText);
        layout->addWidget(m_pPerioden);
    }
    auto* farben = new QGroupBox(QtText(LinguaText(61384, 1)), this);
    auto* farbLayout = new QVBoxLayout(farben);
    m_pKnopfA = new CFarbButton(farben);
    m_pKnopfB = new CFarbButton(farben);
    m_pKnopfA->SetText(QtText(LinguaText(61382, periodenModus ? 1 : 3)), false);
    m_pKnopfB->SetText(QtText(LinguaText(61382, periodenModus ? 2 : 4)), false);
    m_pVordergrund = new QRadioButton(QtText(LinguaText(1008, 3)), farben);
    m_pHintergrund = new QRadioButton(QtText(LinguaText(1008, 4)), farben);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pKnopfA, m_pKnopfB, m_pVordergrund, m_pHintergrund}) {
        farbLayout->addWidget(w);
    }
    layout->addWidget(farben);
    m_pFett = new QCheckBox(QtText(LinguaText(61383, 1)), this);
    m_pNurFelder = new QCheckBox(QtText(LinguaText(61383, 2)), this);
    m_pNurZeilen = new QCheckBox(QtText(LinguaText(61383, 3)), this);
    m_pDruckFarben = new QCheckBox(QtText(LinguaText(61720, 1)), this);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pFett, m_pNurFelder, m_pNurZeilen, m_pDruckFarben}) {
        layout->addWidget(w);
    }
    auto* knoepfe = OkAbbrechenKnoepfe(*this);
    m_pOk = knoepfe->button(QDialogButtonBox::Ok);
    layout->addWidget(knoepfe);
    m_Farbwahl = [this](std::uint32_t anfang) { return ColorDialogInit(anfang, 0, this); };
    connect(m_pKnopfA, &QPushButton::clicked, this, [this] {
        if (const auto farbe = m_Farbwahl(m_nFarbeA)) m_nFarbeA = *farbe;
        Anzeigen();
    });
    connect(m_pKnopfB, &QPushButton::clicked, this, [this] {
        if (const auto farbe = m_Farbwahl(m_nFarbeB)) m_nFarbeB = *farbe;
        Anzeigen();
    });
    LadeEinstellungen();
    Anzeigen();
}

void CUntVglDlg::LadeEinstellungen()
{
    const auto lies = [](std::string_view schluessel, auto& ziel) {
        if (const auto wert = UntVglZahl(schluessel)) ziel = static_cast<std::remove_reference_t<decltype(ziel)>>(*wert);
    };
    lies("Background", m_bHintergrund);
    lies("PeriodeA", m_nFarbeA);
    lies("PeriodeB", m_nFarbeB);
    lies("Bold", m_bFett);
    lies("onlydiff", m_bNurFelder);
    lies("onlydifflessons", m_bNurZeilen);
    lies("usecolorsonprint", m_bDruckFarben);
}

void CUntVglDlg::SpeichereEinstellungen() const
{
    UntVglSchreiben("Background", m_bHintergrund ? 1 : 0);
    UntVglSchreiben("PeriodeA", m_nFarbeA);
    UntVglSchreiben("PeriodeB", m_nFarbeB);
    UntVglSchreiben("Bold", m_bFett ? 1 : 0);
    UntVglSchreiben("onlydiff", m_bNurFelder ? 1 : 0);
    UntVglSchreiben("onlydifflessons", m_bNurZeilen ? 1 : 0);
    UntVglSchreiben("usecolorsonprint", m_bDruckFarben ? 1 : 0);
}

void CUntVglDlg::Anzeigen()
{
    m_pKnopfA->SetFarbe(m_nFarbeA, true);
    m_pKnopfB->SetFarbe(m_nFarbeB, true);
    (m_bHintergrund ? m_pHintergrund : m_pVordergrund)->setChecked(true);
    m_pFett->setChecked(m_bFett);
    m_pNurFelder->setChecked(m_bNurFelder);
    m_pNurZeilen->setChecked(m_bNurZeilen);
    m_pDruckFarben->setChecked(m_bDruckFarben);
}

void CUntVglDlg::SetPerioden(const std::vector<const CPeriode*>& liste, int gewaehlt)
{
    if (m_pPerioden == nullptr) return;
    m_pPerioden->clear();
    const bool echteTage = PeriodenEchteTage();
    for (const CPeriode* periode : liste) m_pPerioden->addItem(QtText(PeriodenEintragText(*periode, echteTage)));
    m_pPerioden->setCurrentIndex(gewaehlt >= 0 && gewaehlt < m_pPerioden->count() ? gewaehlt : -1);
}

void CUntVglDlg::Sperren()
{
    m_bGesperrt = true;
    if (m_pPerioden != nullptr) m_pPerioden->setEnabled(false);
    if (m_pPeriodenText != nullptr) m_pPeriodenText->setEnabled(false);
}

int CUntVglDlg::GetPeriode() const { return m_pPerioden != nullptr ? m_pPerioden->currentIndex() : -1; }

void CUntVglDlg::done(int ergebnis)
{
    // The colours and the background choice are kept also after Cancel;
    // the check boxes only after OK.
    m_bHintergrund = m_pHintergrund->isChecked();
    if (ergebnis == QDialog::Accepted) {
        m_bFett = m_pFett->isChecked();
        m_bNurFelder = m_pNurFelder->isChecked();
        m_bNurZeilen = m_pNurZeilen->isChecked();
        m_bDruckFarben = m_pDruckFarben->isChecked();
    }
    SpeichereEinstellungen();
    QDialog::done(ergebnis);
}
