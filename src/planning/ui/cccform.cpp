#include "planning/ui/cccform.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "base/ui/qttext.h"
#include "planning/cccanzeige.h"
#include "planning/cccfenster.h"

CCccForm::CCccForm(QWidget* parent)
    : QWidget(parent),
      m_pUnterricht(new QLabel(this)),
      m_pGruppe(new QGroupBox(this)),
      m_pVariationen(new QLabel(m_pGruppe)),
      m_pGesamt(new QLabel(m_pGruppe))
{
    m_pUnterricht->setObjectName(QStringLiteral("10670"));
    m_pGruppe->setObjectName(QStringLiteral("10665"));
    m_pVariationen->setObjectName(QStringLiteral("10666"));
    m_pGesamt->setObjectName(QStringLiteral("10667"));
    auto* gruppe = new QVBoxLayout(m_pGruppe);
    gruppe->addWidget(m_pVariationen);
    gruppe->addWidget(m_pGesamt);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pUnterricht);
    layout->addWidget(m_pGruppe);
    layout->addStretch();
}

CCccForm::~CCccForm()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
}

void CCccForm::SetDokument(CHDoc* doc, std::function<void(std::uint32_t)> layoutHinweis)
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = doc;
    m_fnLayoutHinweis = std::move(layoutHinweis);
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

void CCccForm::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (m_fnLayoutHinweis) m_fnLayoutHinweis(hint);
}

void CCccForm::OnInitialUpdate()
{
    setWindowTitle(QtText(LinguaText(50234, 3)));
    m_pGruppe->setTitle(QtText(LinguaText(50238, 3)));
    m_pUnterricht->clear();
    m_pVariationen->clear();
    m_pGesamt->clear();
}

void CCccForm::OnMeldung(int art)
{
    if (art == CCccFenster::kFortschritt) {
        ShowProgress();
    } else if (art == CCccFenster::kKettenGeaendert) {
        if (m_fnKettenFuellen) m_fnKettenFuellen();
        // The last counts of the run.
        if (!TheCccFenster().IsRunning()) ShowProgress();
    }
}

void CCccForm::ShowProgress()
{
    const SCccFortschrittTexte texte = CccFortschrittTexte(TheCccFenster().Stand());
    m_pUnterricht->setText(QtText(texte.unterricht));
    m_pVariationen->setText(QtText(texte.variationen));
    m_pGesamt->setText(QtText(texte.gesamt));
}

QString CCccForm::UnterrichtText() const { return m_pUnterricht->text(); }
QString CCccForm::VariationenText() const { return m_pVariationen->text(); }
QString CCccForm::GesamtText() const { return m_pGesamt->text(); }
