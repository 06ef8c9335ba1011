#include "interfaces/austria/ui/atmdlrahmen.h"

#include <QMdiArea>

#include "document/befehlsweg.h"
#include "document/dateidialog.h"
#include "document/ui/fensterrahmen.h"
#include "document/ui/hauptfenster.h"
#include "document/vorlagen.h"
#include "base/checkland.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "interfaces/austria/atfenster.h"
#include "interfaces/austria/austriabefehle.h"
#include "interfaces/austria/ui/atmdlform.h"
#include "model/daten.h"

namespace {

constexpr int kSchulartHS = 2;
constexpr int kSchulartBS = 3;

}  // namespace

CChildFrameATMonat::CChildFrameATMonat(CHDoc& doc, std::unique_ptr<CHorixDocTemplate> vorlage,
                                       std::unique_ptr<CFensterATMonat> fenster)
    : CHorixMDIChildWnd(doc, *vorlage), m_pVorlage(std::move(vorlage)), m_pFenster(std::move(fenster))
{
    setWindowTitle(QtText(LinguaText(13012, 4)));
    setAttribute(Qt::WA_DeleteOnClose);
    m_pFenster->m_fnNachVorne = [this] {
        if (isMinimized()) showNormal();
        if (QMdiArea* bereich = mdiArea()) bereich->setActiveSubWindow(this);
    };
}

CChildFrameATMonat::~CChildFrameATMonat()
{
    // The view and its sheet go first: the pages hold the descriptor's font.
    delete widget();
    // The binding and the base let go of the descriptor before it goes.
    for (CFensterBindung* bindung : findChildren<CFensterBindung*>()) delete bindung;
    SetFenster(nullptr);
    m_pFenster->SaveWindowPos();
}

CChildFrameATMonat* ATMonatsFensterOeffnen(std::unique_ptr<CFensterATMonat> fenster, CHDoc& doc, QMdiArea& bereich)
{
    const int resource = CProgModus::IsLightModus() ? kMenuLight : kMenuVoll;
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (manager == nullptr) return nullptr;
    const bool besoldung = dynamic_cast<CFensterBesoldung*>(fenster.get()) != nullptr;
    auto vorlage = std::make_unique<CHorixDocTemplate>(
        *manager, CVorlagenArt{resource, besoldung ? "CChildFrameBesoldung" : "CChildFrameATMDL",
                               besoldung ? "CATBesoldungForm" : "CATMDLForm"});
    CFensterATMonat& beschreibung = *fenster;
    auto* rahmen = new CChildFrameATMonat(doc, std::move(vorlage), std::move(fenster));
    CATMonatsForm* form = nullptr;
    if (auto* gehalt = dynamic_cast<CFensterBesoldung*>(&beschreibung)) {
        form = new CATBesoldungForm(*gehalt, rahmen);
    } else {
        form = new CATMDLForm(rahmen);
    }
    form->setObjectName(besoldung ? QStringLiteral("CATBesoldungForm") : QStringLiteral("CATMDLForm"));
    rahmen->setWidget(form);
    form->m_fnSchliessen = [rahmen] { rahmen->close(); };
    form->m_fnDateiDialog = DateiDialog;
    form->OnInitialUpdate();
    bereich.addSubWindow(rahmen);
    rahmen->PreCreateWindow(&beschreibung);
    rahmen->RestoreMinimized();
    new CFensterBindung(beschreibung, *rahmen);  // owned by the frame
    rahmen->show();
    rahmen->MindestGroesse();
    bereich.setActiveSubWindow(rahmen);
    return rahmen;
}

void OnATMDL()
{
    if (!CheckLand("AT", 1)) return;
    QMdiArea* bereich = HauptfensterBereich();
    CHDoc* doc = CHDoc::GetAktuell();
    if (bereich == nullptr || doc == nullptr) return;
    const int schulart = TheDaten().GetSchulart();
    std::unique_ptr<CFensterATMonat> fenster;
    if (schulart == kSchulartHS || schulart == kSchulartBS) {
        fenster = std::make_unique<CFensterBesoldung>(schulart);
    } else {
        fenster = std::make_unique<CFensterATMDL>();
    }
    ATMonatsFensterOeffnen(std::move(fenster), *doc, *bereich);
}

void ATMDLAnmelden(CBefehlsWeg& weg)
{
    weg.Registrieren(befehl::kMdlAbrechnung, [](int) { OnATMDL(); });
}
