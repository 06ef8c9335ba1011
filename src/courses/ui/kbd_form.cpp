// The band-condition window's form and what refreshes the panes beside the
// conditions grid.

#include "courses/ui/kbd_panes.h"

#include <QLabel>
#include <QVBoxLayout>

#include "base/ui/aktivierung.h"
#include "base/ui/qttext.h"
#include "courses/kbd_raster.h"
#include "courses/kopplung_fenster.h"
#include "document/hdoc.h"
#include "model/daten.h"

void KbdNebenPanesAuffrischen(const SKbdPanes& panes)
{
    if (panes.klassen != nullptr) panes.klassen->GridFuellen();
    if (panes.lupe != nullptr) panes.lupe->FillGrid();
    if (panes.form != nullptr) panes.form->TextAktualisieren();
}

CKbdForm::CKbdForm(QWidget* parent) : QWidget(parent), m_pLabel(new QLabel(this))
{
    setObjectName(QString::number(kDialogId));
    m_pLabel->setObjectName(QString::number(kLabelId));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_pLabel);
    layout->addStretch();
    BeiAktivierung(*this, [] { TheDaten().m_nHilfeKontext = kHilfe; });
}

CKbdForm::~CKbdForm()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
}

void CKbdForm::SetDokument(CHDoc* doc, std::function<void(std::uint32_t)> layoutHinweis)
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = doc;
    m_fnLayoutHinweis = std::move(layoutHinweis);
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

void CKbdForm::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (m_fnLayoutHinweis) m_fnLayoutHinweis(hint);
    if (m_pPanes == nullptr || (hint & (kHintKurse | kHintBaender)) == 0) return;
    // The courses shown may be gone with a rebuilt list.
    if (m_pPanes->klassen != nullptr) m_pPanes->klassen->OnUpdate(hint);
    if (m_pPanes->bedingungen != nullptr) m_pPanes->bedingungen->FillGrid();
    KbdNebenPanesAuffrischen(*m_pPanes);
}

void CKbdForm::TextAktualisieren()
{
    const CKbdFenster* fenster = m_pPanes != nullptr ? m_pPanes->fenster : nullptr;
    m_pLabel->setText(QtText(KbdFormText(fenster != nullptr ? fenster->GetAktuell() : nullptr)));
}

QString CKbdForm::Text() const { return m_pLabel->text(); }
