#include "substitution/ui/sjkalenderrahmen.h"

#include <QEvent>
#include <QMdiArea>

#include "document/ui/rechteckrahmen.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/ui/qttext.h"
#include "calendar/ui/schuljkalender_ferien.h"
#include "calendar/ui/schuljkalender_schwerp.h"
#include "document/hdoc.h"
#include "substitution/ui/sjkalenderelem.h"

namespace {

constexpr std::string_view kSjKalRahmenKlasse = "CChildFrameSjKalender";

// The view of a class name; any other name gets the plain calendar.
CSchuljKalender* SjKalAnsichtErzeugen(std::string_view klasse, QWidget* rahmen)
{
    if (klasse == "CSchuljKalenderUnt") return new CSchuljKalenderUnt(rahmen);
    if (klasse == "CSchuljKalenderFerien") return new CSchuljKalenderFerien(rahmen);
    if (klasse == "CSchuljKalenderSchwerp") return new CSchuljKalenderSchwerp(rahmen);
    if (klasse == "CSchuljKalenderElem") return new CSchuljKalenderElem(rahmen);
    return new CSchuljKalender(rahmen);
}

CHorixMDIChildWnd* SjKalRahmenOeffnen(CFensterSjKalender& fenster, const CSjKalenderAufruf& aufruf,
                                      SjKalAnsicht ansicht, const std::string& titel)
{
    std::unique_ptr<CHorixDocTemplate> vorlage;
    auto* rahmen = qobject_cast<CChildFrameSjKalender*>(RahmenMitEigenerVorlage(
        kSjKalRahmenKlasse, SjKalAnsichtKlasse(ansicht), vorlage,
        [](CHorixMDIChildWnd& neu) { return qobject_cast<CChildFrameSjKalender*>(&neu) != nullptr; }));
    if (rahmen == nullptr) return nullptr;
    rahmen->VorlageUebernehmen(std::move(vorlage));
    // The frame stands at the descriptor's place and size (1020 x 360 at
    // first), not at the size of its empty client.
    CFensterErzeugung lage{true};
    CFenster::SetCreateStruct(&fenster, lage);
    if (lage.cx > 0 && lage.cy > 0) rahmen->SetNormalLage(QRect(lage.x, lage.y, lage.cx, lage.cy));
    rahmen->SetKalenderFenster(&fenster);
    rahmen->m_Aufruf = aufruf;
    if (CSchuljKalender* view = rahmen->Ansicht()) {
        if (auto* unt = qobject_cast<CSchuljKalenderUnt*>(view)) unt->SetUnterricht(aufruf.m_pUnt);
        if (auto* schwerp = qobject_cast<CSchuljKalenderSchwerp*>(view)) {
            // The focus period's own descriptor passed it for editing.
            schwerp->SetSchwerpunkt(static_cast<CPerFinSchwerpunkt*>(const_cast<void*>(aufruf.m_pFokus)));
        }
        if (auto* elem = qobject_cast<CSchuljKalenderElem*>(view)) elem->SetElement(aufruf.m_pElement);
        view->SetDokument(&rahmen->GetDocument());
        view->OnInitialUpdate(aufruf.m_pGru, aufruf.m_pOeffner);
    }
    // After the view's set-up, whose own title the frame would show.
    rahmen->setWindowTitle(QtText(titel));
    return rahmen;
}

}  // namespace

CChildFrameSjKalender::CChildFrameSjKalender(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage)
{
    setObjectName(QString::fromLatin1(kSjKalRahmenKlasse.data(), static_cast<int>(kSjKalRahmenKlasse.size())));
}

CChildFrameSjKalender::~CChildFrameSjKalender()
{
    if (m_pKalFenster != nullptr) m_pKalFenster->FensterGeschlossen();
}

void CChildFrameSjKalender::VorlageUebernehmen(std::unique_ptr<CHorixDocTemplate> vorlage)
{
    m_pVorlage = std::move(vorlage);
}

CSchuljKalender* CChildFrameSjKalender::Ansicht() const { return findChild<CSchuljKalender*>(); }

bool CChildFrameSjKalender::event(QEvent* ereignis)
{
    // Help belongs to the view.
    if (ereignis->type() == QEvent::WhatsThis) return true;
    return CHorixMDIChildWnd::event(ereignis);
}

void SjKalenderRahmenAnmelden()
{
    RegisterRahmenKlasse(kSjKalRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CChildFrameSjKalender(doc, vorlage);
    });
    for (const SjKalAnsicht art : {SjKalAnsicht::Normal, SjKalAnsicht::Unterricht, SjKalAnsicht::Ferien,
                                   SjKalAnsicht::Element, SjKalAnsicht::Schwerpunkt}) {
        const std::string_view klasse = SjKalAnsichtKlasse(art);
        RegisterAnsichtKlasse(klasse, [klasse](CHDoc& /*doc*/, CHorixMDIChildWnd& rahmen) -> QWidget* {
            return SjKalAnsichtErzeugen(klasse, &rahmen);
        });
    }
    CSjKalenderRahmen dienste;
    dienste.m_fnErzeugen = SjKalRahmenOeffnen;
    dienste.m_fnNachVorne = [](CHorixMDIChildWnd& rahmen) { RahmenNachVorne(rahmen); };
    dienste.m_fnGruppe = [](CHorixMDIChildWnd& rahmen, CGru* gru, const std::string& titel) {
        if (auto* kal = qobject_cast<CChildFrameSjKalender*>(&rahmen)) kal->m_Aufruf.m_pGru = gru;
        rahmen.setWindowTitle(QtText(titel));
    };
    dienste.m_fnSchliessen = [](CHorixMDIChildWnd& rahmen) {
        if (auto* kal = qobject_cast<CChildFrameSjKalender*>(&rahmen)) kal->SetKalenderFenster(nullptr);
        rahmen.close();
    };
    SetSjKalenderRahmen(std::move(dienste));
}
