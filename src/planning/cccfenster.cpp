#include "planning/cccfenster.h"

#include <algorithm>
#include <utility>

#include "base/meldung.h"
#include "base/programm.h"
#include "model/schule.h"
#include "planning/cccsuche.h"

namespace {

struct CCccMelderHaken {
    using Typ = CCccFenster::Melder;
};

}  // namespace

CCccFenster::~CCccFenster() { Reset(); }

bool CCccFenster::Start(const SCccSperren& sperren)
{
    if (sperren.optimierung || sperren.teilOptFenster || sperren.kursOptimierung || IsRunning()) {
        ShowMeldung(-(10005 * 100 + 2));
        return false;
    }
    Warten();
    std::shared_ptr<const CCccSchnappschuss> quelle = CccSchnappschussNehmen();
    const auto zuTun = std::count_if(quelle->unterrichte.begin(), quelle->unterrichte.end(),
                                     [](const CCccUnt& unt) { return unt.IsKopplung(); });
    Melder melder = TheDienste().GetFn<CCccMelderHaken>();
    {
        std::scoped_lock sperre(m_Sperre);
        m_aKetten.clear();
    }
    m_nZuTun.store(static_cast<int>(zuTun));
    m_nErledigt.store(0);
    m_pStartUnt.store(nullptr);
    m_nVariationen.store(0);
    m_nVariationenGesamt.store(0);
    m_bStop.store(false);
    m_bLaeuft.store(true);
    m_Arbeiter = std::jthread([this, quelle = std::move(quelle), melder = std::move(melder)]() mutable {
        Lauf(std::move(quelle), std::move(melder));
    });
    return true;
}

void CCccFenster::Lauf(std::shared_ptr<const CCccSchnappschuss> quelle, Melder melder)
{
    CCccSuche suche(quelle, m_bStop);
    auto standMerken = [this, &suche] {
        m_nVariationen.store(suche.m_nVariationen, std::memory_order_relaxed);
        m_nVariationenGesamt.store(suche.m_nVariationenGesamt, std::memory_order_relaxed);
    };
    suche.m_Fortschritt = [&] {
        standMerken();
        if (melder) melder(kFortschritt);
    };
    suche.m_KettenGeaendert = [&](const std::vector<CCccKette>& ketten) {
        Veroeffentlichen(ketten);
        if (melder) melder(kKettenGeaendert);
    };
    for (const CCccUnt& unt : quelle->unterrichte) {
        if (m_bStop.load()) break;
        if (!unt.IsKopplung()) continue;
        m_pStartUnt.store(unt.unt);
        m_nErledigt.fetch_add(1);
        suche.AnalyseLesson(unt);
    }
    standMerken();
    Veroeffentlichen(suche.Ketten());
    m_bStop.store(false);
    m_bLaeuft.store(false);
    if (melder) melder(kKettenGeaendert);
}

void CCccFenster::Veroeffentlichen(const std::vector<CCccKette>& ketten)
{
    std::scoped_lock sperre(m_Sperre);
    m_aKetten = ketten;
}

void CCccFenster::Warten()
{
    if (m_Arbeiter.joinable()) m_Arbeiter.join();
}

void CCccFenster::Reset()
{
    m_bStop.store(true);
    Warten();
    m_bStop.store(false);
    m_bLaeuft.store(false);
    {
        std::scoped_lock sperre(m_Sperre);
        m_aKetten.clear();
    }
    m_nZuTun.store(0);
    m_nErledigt.store(0);
    m_pStartUnt.store(nullptr);
    m_nVariationen.store(0);
    m_nVariationenGesamt.store(0);
}

std::vector<CCccKette> CCccFenster::Ketten() const
{
    std::scoped_lock sperre(m_Sperre);
    return m_aKetten;
}

SCccStand CCccFenster::Stand() const
{
    SCccStand stand;
    stand.startUnt = m_pStartUnt.load();
    stand.zuTun = m_nZuTun.load();
    stand.erledigt = m_nErledigt.load();
    stand.variationen = m_nVariationen.load();
    stand.variationenGesamt = m_nVariationenGesamt.load();
    return stand;
}

int CCccFenster::MaxChainLength() const
{
    std::scoped_lock sperre(m_Sperre);
    int laenge = 0;
    for (const CCccKette& kette : m_aKetten) laenge = std::max(laenge, kette.m_nSelAnzahl);
    return laenge;
}

void CCccFenster::SetMelder(Melder melder) { TheDienste().SetFn<CCccMelderHaken>(std::move(melder)); }

CCccFenster& TheCccFenster() { return TheSchule().Teil<CCccFenster>(); }
