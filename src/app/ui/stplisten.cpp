#include "app/ui/stplisten.h"

#include <QAction>
#include <QMdiArea>

#include "app/appleisten.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/ui/qttext.h"
#include "report/bericht.h"
#include "report/ui/winpreviewview.h"

namespace {

constexpr std::string_view kStpListenRahmen = "CChildFrameStpListen";
constexpr std::string_view kStpListenForm = "CStpListenForm";

// The class library's own texts of the preview's buttons.
struct SStpListenKnopf {
    int befehl;
    const char* text;
};
constexpr SStpListenKnopf kStpListenKnoepfe[] = {
    {CWinPreviewView::kDrucken, "Drucken"},
    {CWinPreviewView::kVorigeSeite, "Zur vorherigen Seite blättern"},
    {CWinPreviewView::kNaechsteSeite, "Zur nächsten Seite blättern"},
    {CWinPreviewView::kVergroessern, "Anzeige vergrößern"},
    {CWinPreviewView::kVerkleinern, "Anzeige verkleinern"},
};

}  // namespace

// ---- CFensterStpListen -------------------------------------------------------

CFensterStpListen::CFensterStpListen(std::unique_ptr<CBericht> bericht) : m_pBericht(std::move(bericht))
{
    m_nX = kX;
    m_nY = kY;
    m_nBreite = kBreite;
    m_nHoehe = kHoehe;
}

CFensterStpListen::~CFensterStpListen() = default;

std::unique_ptr<CBericht> CFensterStpListen::BerichtAbgeben() { return std::move(m_pBericht); }

void CFensterStpListen::Open(int /*argument*/)
{
    if (m_pRahmen != nullptr) {
        RahmenNachVorne(*m_pRahmen);
        return;
    }
    auto* rahmen = static_cast<CChildFrameStpListen*>(EigenenRahmenErzeugen(kStpListenRahmen, kStpListenForm));
    if (rahmen == nullptr) return;
    rahmen->PreCreateWindow(this);
    if (!rahmen->OnCreateClient(*this)) {
        if (QMdiArea* bereich = rahmen->mdiArea()) bereich->removeSubWindow(rahmen);
        delete rahmen;
        return;
    }
    if (const QRect platz = rahmen->GespeichertesRechteck(); platz.isValid()) rahmen->SetNormalLage(platz);
    RahmenNachVorne(*rahmen);
    m_pRahmen = rahmen;
}

// ---- CChildFrameStpListen ----------------------------------------------------

CChildFrameStpListen::CChildFrameStpListen(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CRechteckRahmen(doc, vorlage, "Preview")
{
}

CChildFrameStpListen::~CChildFrameStpListen()
{
    SetFenster(nullptr);
    if (m_pFenster) m_pFenster->OnFrameClosed();
}

CStpListenForm* CChildFrameStpListen::Form() const { return findChild<CStpListenForm*>(); }

void CChildFrameStpListen::OnLeistenBefehl(int befehl)
{
    if (CStpListenForm* form = Form()) form->BefehlAusfuehren(befehl);
}

bool CChildFrameStpListen::BefehlAusfuehren(int id)
{
    if (CStpListenForm* form = Form(); form != nullptr && form->BefehlAusfuehren(id)) return true;
    return CRechteckRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameStpListen::BefehlFrei(int id) const
{
    const std::optional<bool> rahmen = CRechteckRahmen::BefehlFrei(id);
    if (rahmen.has_value() && !*rahmen) return rahmen;
    if (const CStpListenForm* form = Form()) {
        if (const std::optional<bool> ansicht = form->BefehlFrei(id)) return ansicht;
    }
    return rahmen;
}

bool CChildFrameStpListen::OnCreateClient(CFensterStpListen& fenster)
{
    // The tool bar is neither customisable nor stored.
    if (CreateToolBar(toolbarressource::kStpListen, std::string()) < 0) return false;
    if (CToolBarEx* leiste = GetToolBar()) {
        for (const SStpListenKnopf& knopf : kStpListenKnoepfe) {
            if (QAction* aktion = leiste->ButtonAktion(knopf.befehl)) {
                aktion->setText(QString::fromUtf8(knopf.text));
                aktion->setToolTip(QString::fromUtf8(knopf.text));
            }
        }
    }
    CStpListenForm* form = Form();
    if (form == nullptr) return false;
    std::unique_ptr<CBericht> bericht = fenster.BerichtAbgeben();
    if (bericht) {
        bericht->Erstellen();
        setWindowTitle(QtText(bericht->m_strTitel));
    }
    form->SetBericht(std::move(bericht));
    if (form->OnPreparePrinting()) form->OnInitialUpdate();
    return true;
}

void CChildFrameStpListen::FensterUebernehmen(std::unique_ptr<CFensterStpListen> fenster)
{
    m_pFenster = std::move(fenster);
}

CChildFrameStpListen* StpListenOeffnen(std::unique_ptr<CFensterStpListen> fenster)
{
    if (!fenster) return nullptr;
    fenster->Open(0);
    CChildFrameStpListen* rahmen = fenster->GetRahmen();
    if (rahmen == nullptr) return nullptr;
    // The frame keeps its descriptor from here on.
    rahmen->FensterUebernehmen(std::move(fenster));
    return rahmen;
}

void StpListenAnmelden()
{
    RegisterRahmenKlasse(kStpListenRahmen, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CChildFrameStpListen(doc, vorlage);
    });
    RegisterAnsichtKlasse(kStpListenForm,
                          [](CHDoc& /*doc*/, CHorixMDIChildWnd& /*rahmen*/) -> QWidget* { return new CStpListenForm; });
}
