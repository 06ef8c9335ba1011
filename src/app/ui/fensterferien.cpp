#include "app/ui/fensterferien.h"

#include <memory>
#include <vector>

#include "app/befehlsweg.h"
#include "app/ui/einzelfenster.h"
#include "app/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/ui/ferienansicht.h"
#include "calendar/ui/schuljkalender_ferien.h"
#include "document/fensterliste.h"
#include "document/fenster_statisch.h"

namespace {

constexpr std::string_view kFerienRahmenKlasse = "CChildFrameFerien";
constexpr int kFerienBefehl = 30024;

CEinzelVorlage& FerienVorlage()
{
    static CEinzelVorlage vorlage(kFerienRahmenKlasse, {});
    return vorlage;
}

void FerienFensterZeigen(CStatischesFenster& fenster)
{
    EinzelFensterZeigen<CChildFrameFerien>(fenster, FerienVorlage());
}

}  // namespace

CFensterFerien& CFensterFerien::Get()
{
    static CFensterFerien fenster;
    return fenster;
}

void CFensterFerien::SetCloseGuard(std::uint8_t flag) const
{
    if (m_pRahmen == nullptr) return;
    const auto ohne = static_cast<std::uint8_t>(m_pRahmen->GetFlags() & ~CHorixMDIChildWnd::kCloseIgnorieren);
    m_pRahmen->SetFlags(static_cast<std::uint8_t>(ohne | ((flag & 1) != 0 ? CHorixMDIChildWnd::kCloseIgnorieren : 0)));
}

CChildFrameFerien::CChildFrameFerien(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    setObjectName(QString::fromLatin1(kFerienRahmenKlasse.data(), static_cast<int>(kFerienRahmenKlasse.size())));
    CFensterFerien::Get().SetRahmen(this);
}

CChildFrameFerien::~CChildFrameFerien()
{
    if (m_pListe != nullptr) m_pListe->SchliessenFragen();
    if (m_pKalender != nullptr) m_pKalender->SetListe(nullptr);
    if (CFensterFerien::Get().GetRahmen() == this) CFensterFerien::Get().SetRahmen(nullptr);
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
    SetPaneGroesse(0, kListeHoehe);
    setWindowTitle(QtText(LinguaText(61103, 3)));
    m_pKalender->SetDokument(&GetDocument());
    m_pKalender->OnInitialUpdate(nullptr, nullptr);
    m_pListe->SetKalender(m_pKalender);
    m_pListe->SetDokument(&GetDocument());
    m_pKalender->SetListe(m_pListe);
    m_pListe->OnInitialUpdate();
    // A window never placed before starts at its standard size.
    const CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Fe"));
    if (fenster == nullptr || fenster->m_nBreite <= 0 || fenster->m_nHoehe <= 0) resize(kBreite, kHoehe);
    return true;
}

void FerienFensterAnmelden(CBefehlsWeg& weg)
{
    RegisterRahmenKlasse(kFerienRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CChildFrameFerien(doc, vorlage);
    });
    SetFensterOeffner(FensterTyp("Fe"), [](CStatischesFenster& fenster, int /*argument*/) { FerienFensterZeigen(fenster); });
    weg.Registrieren(kFerienBefehl, [](int) {
        if (CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Fe"))) fenster->Open(0);
    });
}
