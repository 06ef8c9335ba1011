#include "calendar/ui/fensterferien.h"

#include <memory>
#include <vector>

#include "calendar/calendarbefehle.h"
#include "document/befehlsweg.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/einzelrahmen.h"
#include "document/ui/fensterrahmen.h"
#include "document/ui/hauptfenster.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/ui/ferienansicht.h"
#include "calendar/ui/schuljkalender_ferien.h"
#include "calendar/fenster_ferien.h"
#include "document/fensterliste.h"

namespace {


void FerienFensterZeigen(CStatischesFenster& fenster)
{
    EinzelFensterZeigen<CChildFrameFerien>(fenster, EinzelVorlage<CChildFrameFerien>());
}

}  // namespace

CChildFrameFerien::CChildFrameFerien(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    setObjectName(QString::fromLatin1(kRahmenKlasse.data(), static_cast<int>(kRahmenKlasse.size())));
    // The whole school year's calendar and the sheet below it.
    SetWaechstMitInhalt(true);
    // The guard bit joins the frame's flags; its other bits stay.
    TheFerienFenster().RahmenAnmelden([this](bool an) {
        const auto ohne = static_cast<std::uint8_t>(GetFlags() & ~kCloseIgnorieren);
        SetFlags(static_cast<std::uint8_t>(ohne | (an ? kCloseIgnorieren : 0)));
    });
}

CChildFrameFerien::~CChildFrameFerien() { DokumentSchliesst(); }

void CChildFrameFerien::DokumentSchliesst()
{
    if (!m_bAngemeldet) return;
    // The question may run the apply command, whose guard calls still find
    // this frame.
    if (m_pListe != nullptr) m_pListe->SchliessenFragen();
    if (m_pKalender != nullptr) {
        m_pKalender->SetListe(nullptr);
        m_pKalender->SetDokument(nullptr);
    }
    if (m_pListe != nullptr) m_pListe->SetDokument(nullptr);
    TheFerienFenster().RahmenAbmelden();
    m_bAngemeldet = false;
}

CChildFrameFerien* CChildFrameFerien::Offen()
{
    const QMdiArea* bereich = HauptfensterBereich();
    if (bereich == nullptr) return nullptr;
    return qobject_cast<CChildFrameFerien*>(FindFensterRahmen(TheFerienFenster(), *bereich));
}

bool CChildFrameFerien::OnCreateClient()
{
    auto liste = std::make_unique<CViewFerien>();
    auto kalender = std::make_unique<CSchuljKalenderFerien>();
    CViewFerien* listeZeiger = liste.get();
    CSchuljKalenderFerien* kalenderZeiger = kalender.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(liste));
    panes.push_back(std::move(kalender));
    if (!CreateSplitter(std::move(panes), true, 1)) return false;
    m_pListe = listeZeiger;
    m_pKalender = kalenderZeiger;
    setWindowTitle(QtText(LinguaText(61103, 3)));
    m_pKalender->SetDokument(&GetDocument());
    m_pKalender->OnInitialUpdate(nullptr, nullptr);
    m_pListe->SetKalender(m_pKalender);
    m_pListe->SetDokument(&GetDocument());
    m_pListe->m_fnLayoutHint = [this](std::uint32_t hint) { OnLayoutHint(hint); };
    m_pKalender->SetListe(m_pListe);
    m_pListe->OnInitialUpdate();
    return true;
}

void FerienFensterAnmelden(CBefehlsWeg& weg)
{
    RahmenKlasseAnmelden<CChildFrameFerien>();
    SetFensterOeffner(FensterTyp("Fe"), [](CStatischesFenster& fenster, int /*argument*/) { FerienFensterZeigen(fenster); });
    weg.Registrieren(befehl::kFerienBefehl, [](int) { TheFerienFenster().Open(0); });
}
