#include "courses/ui/lektjahr_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/lektjahr_fenster.h"
#include "document/hdoc.h"
#include "grid/ui/elementcombos.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"

namespace {

constexpr int kLjwComboBreite = 90;

QString LjwBeschriftung(int nr, int zeile) { return QtText(LinguaText(nr, zeile) + ":"); }

}  // namespace

CLektJahrWForm::CLektJahrWForm(CJahrWFenster& fenster, QWidget* parent)
    : QWidget(parent),
      m_Fenster(fenster),
      m_pVorjahrText(new QLabel(this)),
      m_pVorjahr(new CElementFilterCombo(this)),
      m_pKlasseText(new QLabel(this)),
      m_pKlasse(new CElementFilterCombo(this)),
      m_pOk(new QPushButton(this)),
      m_pAbbrechen(new QPushButton(this))
{
    m_pVorjahrText->setObjectName(QStringLiteral("10610"));
    m_pVorjahr->setObjectName(QStringLiteral("10611"));
    m_pKlasseText->setObjectName(QStringLiteral("10612"));
    m_pKlasse->setObjectName(QStringLiteral("10613"));
    m_pOk->setObjectName(QStringLiteral("1"));
    m_pAbbrechen->setObjectName(QStringLiteral("2"));
    m_pVorjahr->setMinimumWidth(kLjwComboBreite);
    m_pKlasse->setMinimumWidth(kLjwComboBreite);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_pVorjahrText);
    layout->addWidget(m_pVorjahr);
    layout->addSpacing(12);
    layout->addWidget(m_pKlasseText);
    layout->addWidget(m_pKlasse);
    layout->addStretch();
    layout->addWidget(m_pOk);
    layout->addWidget(m_pAbbrechen);
    connect(m_pKlasse, &QComboBox::currentIndexChanged, this, [this] { OnKlasseGewaehlt(); });
    connect(m_pVorjahr, &QComboBox::currentIndexChanged, this, [this] { OnVorjahrGewaehlt(); });
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(m_pAbbrechen, &QPushButton::clicked, this, [this] { OnAbbrechen(); });
}

CLektJahrWForm::~CLektJahrWForm()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
}

void CLektJahrWForm::SetDokument(CHDoc* doc, std::function<void(std::uint32_t)> layoutHinweis)
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = doc;
    m_fnLayoutHinweis = std::move(layoutHinweis);
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

void CLektJahrWForm::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (m_fnLayoutHinweis) m_fnLayoutHinweis(hint);
}

void CLektJahrWForm::OnInitialUpdate()
{
    m_pVorjahrText->setText(LjwBeschriftung(11209, 4));
    m_pKlasseText->setText(LjwBeschriftung(6020, 1));
    m_pOk->setText(QtText(LinguaText(9002, 1)));
    m_pAbbrechen->setText(QtText(LinguaText(9001, 1)));
    m_Fenster.m_Wechsel.Fill();
    {
        const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
        m_pVorjahr->Fill('K', CElementFilterCombo::kLeerEintrag | CElementFilterCombo::kNurKursKlassen, 10611);
        m_pKlasse->Fill('K', CElementFilterCombo::kOhneAlle | CElementFilterCombo::kNurKursKlassen, 10613);
        m_pVorjahr->setCurrentIndex(0);
        m_pKlasse->setCurrentIndex(m_pKlasse->count() > 0 ? 0 : -1);
    }
    OnKlasseGewaehlt();
}

std::vector<CKla*> CLektJahrWForm::VorjahrKlassen() const
{
    std::vector<CKla*> klassen;
    CElListe* liste = TheDaten().GetListe('K');
    if (liste == nullptr) return klassen;
    for (int i = 1; i < m_pVorjahr->count(); ++i) {
        auto* kla = dynamic_cast<CKla*>(liste->FindByName(m_pVorjahr->itemText(i).toStdString(), CElListe::kNameStill));
        if (kla != nullptr) klassen.push_back(kla);
    }
    return klassen;
}

void CLektJahrWForm::OnKlasseGewaehlt()
{
    if (m_bFuellt) return;
    CJahrWechsel& w = m_Fenster.m_Wechsel;
    auto* neu = dynamic_cast<CKla*>(m_pKlasse->GetSelectedElement());
    CKla* vorjahr = CJahrWechsel::FolgeVorjahr(neu, m_pKlasseVorher, w.m_pVorjahr, VorjahrKlassen());
    m_pKlasseVorher = neu;
    {
        const QScopedValueRollback<bool> fuellt(m_bFuellt, true);
        if (vorjahr != nullptr) {
            m_pVorjahr->SelectElement(vorjahr);
        } else {
            m_pVorjahr->setCurrentIndex(0);
        }
    }
    KlassenSetzen(neu, vorjahr);
}

void CLektJahrWForm::OnVorjahrGewaehlt()
{
    if (m_bFuellt) return;
    KlassenSetzen(m_Fenster.m_Wechsel.m_pNeu, dynamic_cast<CKla*>(m_pVorjahr->GetSelectedElement()));
}

void CLektJahrWForm::KlassenSetzen(CKla* neu, CKla* vorjahr)
{
    m_Fenster.m_Wechsel.SetKlassen(neu, vorjahr);
    if (m_fnGridsFuellen) m_fnGridsFuellen();
}

void CLektJahrWForm::OnOk()
{
    if (!m_Fenster.Ok(m_fnSchliessschutz)) return;
    if (m_fnSchliessen) m_fnSchliessen();
}

void CLektJahrWForm::OnAbbrechen()
{
    m_Fenster.Abbrechen();
    if (m_fnSchliessen) m_fnSchliessen();
}
