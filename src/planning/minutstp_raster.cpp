// The minute time grid of CMinutStp: the settings' defaults, the minutes of
// the school days, the elements' and lessons' minute values and the blocked
// spans built from time requests and per-day rules.

#include <algorithm>

#include "base/tageswerte.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/klale.h"
#include "model/le.h"
#include "model/minuteneinstellungen.h"
#include "model/detail/fasatzspalten.h"
#include "model/detail/untsatzspalten.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zeitspannen.h"
#include "model/zrstunde.h"
#include "model/zrstundendef.h"
#include "model/zrtagdef.h"
#include "planning/minutstp.h"

namespace {

constexpr int kMinutRasterMaxMinute = 1800;
// The element kinds whose minute values the time grid sets, in this order.
constexpr char kMinutRasterArten[] = {'K', 'T', 'L', 'R', 'F'};

int MinutRasterKlemme(int minuten) { return std::clamp(minuten, 0, kMinutRasterMaxMinute); }

// A minute limit that was not given follows its period limit; a period
// limit of 99 (none) gives the whole day.
void MinutRasterAusPerioden(std::int16_t& minuten, int perioden, int laenge)
{
    const int wert = perioden >= CKlaLe::kKeineGrenze ? CKlaLe::kGanzerTag : perioden * laenge;
    minuten = static_cast<std::int16_t>(std::min<int>(wert, CKlaLe::kGanzerTag));
}

template <typename Fn>
void MinutRasterFuerElemente(Fn&& fn)
{
    for (const char art : kMinutRasterArten) {
        CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        for (const auto& element : liste->Elemente()) {
            if (element != nullptr) fn(*element);
        }
    }
}

// The start (or end) minute of a slot clamped into its day's minutes; the
// day's first slot starts with the day, its last slot ends with it.
int MinutRasterSlotMinute(int stunde, bool ende)
{
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* zr = raster.GetStunde(stunde);
    if (zr == nullptr) return 0;
    const int minute = ende ? zr->m_nBis : zr->m_nVon;
    const CZrTagDef* tag = raster.GetTagDef(zr->m_nTag);
    if (tag == nullptr) return MinutRasterKlemme(minute);
    const int von = tag->m_aBereich[0];
    const int bis = std::max<int>(von, tag->m_aBereich[1]);
    if ((zr->m_nFlags & (ende ? CZrZeiten::kLetzteTag : CZrZeiten::kErsteTag)) != 0) return ende ? bis : von;
    return std::clamp(minute, von, bis);
}

}  // namespace

// ---- settings -----------------------------------------------------------------

int CMinutStp::StdLaenge() { return TheMinutenEinstellungen().m_nStdLaenge; }
int CMinutStp::Wegezeit() { return TheMinutenEinstellungen().m_nWegezeit; }
int CMinutStp::KlaPause() { return TheMinutenEinstellungen().m_nKlaPause; }
int CMinutStp::KlaPauseMax() { return TheMinutenEinstellungen().m_nKlaPauseMax; }
int CMinutStp::LePause() { return TheMinutenEinstellungen().m_nLePause; }
int CMinutStp::RaumPause() { return TheMinutenEinstellungen().m_nRaumPause; }

// ---- slots -----------------------------------------------------------------------

int CMinutStp::SlotBeginn(int stunde) { return MinutRasterSlotMinute(stunde, false); }

int CMinutStp::SlotEnde(int stunde) { return MinutRasterSlotMinute(stunde, true); }

// ---- defaults and day minutes -------------------------------------------------

void CMinutStp::InitMinutStp()
{
    CMinutenEinstellungen& werte = TheMinutenEinstellungen();
    CZeitraster& raster = TheZeitraster();
    if (werte.m_nStdLaenge == 0) {
        const CZrStundenDef* erste = raster.GetStundenDef(1);
        werte.m_nStdLaenge = static_cast<std::uint16_t>(erste != nullptr ? std::max(0, erste->m_nMinuten) : 0);
        werte.m_nKlaPause = 1;
        werte.m_nKlaPauseMax = 3;
        werte.m_nLePause = 1;
        werte.m_nRaumPause = 0;
    }
    if (werte.m_nWegezeit == 0) werte.m_nWegezeit = static_cast<std::uint16_t>(werte.m_nStdLaenge / 2);

    if (raster.m_nTagBeginn == 0 && raster.m_nTagEnde == 0) {
        int frueh = kMinutRasterMaxMinute;
        int spaet = 0;
        const CZrStundenDef* mittagVon = raster.m_nMittagVon > 0 ? raster.GetStundenDef(raster.m_nMittagVon) : nullptr;
        const CZrStundenDef* mittagBis = raster.m_nMittagBis > 0 ? raster.GetStundenDef(raster.m_nMittagBis) : nullptr;
        for (int t = 1; t <= raster.GetTage(); ++t) {
            if (static_cast<std::size_t>(t) >= raster.m_aTage.size()) break;
            CZrTagDef& tag = raster.m_aTage[static_cast<std::size_t>(t)];
            const CZrStunde* erste = raster.GetStunde(tag.m_nErsteStunde);
            const CZrStunde* letzte = raster.GetStunde(tag.m_nLetzteStunde);
            if (erste == nullptr || letzte == nullptr) continue;
            tag.m_aBereich[0] = static_cast<std::int16_t>(MinutRasterKlemme(erste->m_nVon));
            tag.m_aBereich[1] = static_cast<std::int16_t>(MinutRasterKlemme(letzte->m_nBis));
            if (tag.m_nNmAnzahl > 0 && mittagVon != nullptr && mittagBis != nullptr) {
                tag.m_aBereich[CZrTagDef::kMittagBeginn] = static_cast<std::int16_t>(MinutRasterKlemme(mittagVon->m_nVon));
                tag.m_aBereich[CZrTagDef::kMittagEnde] = static_cast<std::int16_t>(MinutRasterKlemme(mittagBis->m_nBis));
            }
            frueh = std::min<int>(frueh, tag.m_aBereich[0]);
            spaet = std::max<int>(spaet, tag.m_aBereich[1]);
        }
        raster.m_nTagBeginn = static_cast<std::int16_t>(frueh);
        raster.m_nTagEnde = static_cast<std::int16_t>(spaet);
    }

    MinutRasterFuerElemente([this](CElement& element) { ElementMinuten(element); });
    ResetLessons();
}

void CMinutStp::ElementMinuten(CElement& element)
{
    if (element.m_pZeitSpannen == nullptr) element.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    const int laenge = StdLaenge();
    if (auto* fa = dynamic_cast<CFa*>(&element)) {
        // A subject's pauses that were not given are the class pause.
        for (const std::size_t i : {CFa::kPause1, CFa::kPause2}) {
            if ((fa->m_nLeer & fasatzspalten::MinutenLeer(i)) != 0) fa->m_aMinuten[i] = static_cast<std::uint16_t>(KlaPause());
        }
        return;
    }
    if (auto* klaLe = dynamic_cast<CKlaLe*>(&element)) {
        if ((klaLe->m_nGrenzFlags & CKlaLe::kMinutenMinLeer) != 0) {
            MinutRasterAusPerioden(klaLe->m_nMinutenProTagMin, klaLe->m_nStdProTagMin, laenge);
        }
        if ((klaLe->m_nGrenzFlags2 & CKlaLe::kMinutenMaxLeer) != 0) {
            MinutRasterAusPerioden(klaLe->m_nMinutenProTagMax, klaLe->m_nStdProTagMax, laenge);
        }
        if ((klaLe->m_nGrenzFlags2 & CKlaLe::kMittagMinutenMinLeer) != 0) {
            MinutRasterAusPerioden(klaLe->m_nMittagMinutenMin, klaLe->m_nMittagMin, laenge);
        }
        if ((klaLe->m_nGrenzFlags2 & CKlaLe::kMittagMinutenMaxLeer) != 0) {
            MinutRasterAusPerioden(klaLe->m_nMittagMinutenMax, klaLe->m_nMittagMax, laenge);
        }
    }
    if (auto* kla = dynamic_cast<CKla*>(&element)) {
        if ((kla->m_nKlaFlagsB & CKla::kHfZeitLeer) != 0) MinutRasterAusPerioden(kla->m_nHfZeitMax, kla->m_nHfTagMax, laenge);
        if ((kla->m_nKlaFlagsB & CKla::kPausenLeer) != 0) kla->m_nPausenMax = static_cast<std::int16_t>(KlaPauseMax());
    }
    if (auto* le = dynamic_cast<CLe*>(&element)) {
        if ((le->m_nLeFlagsC & CLe::kFolgeZeitLeer) != 0) MinutRasterAusPerioden(le->m_nFolgeZeitMax, le->m_nFolgeMax, laenge);
        if ((le->m_nLeFlagsC & CLe::kHohlZeitLeer) != 0) MinutRasterAusPerioden(le->m_nHohlZeitMin, le->m_nHohlMin, laenge);
        if ((le->m_nLeFlagsC & CLe::kPausenZeitLeer) != 0) MinutRasterAusPerioden(le->m_nPausenZeitMax, le->m_nHohlMax, laenge);
    }
    if (auto* stpEl = dynamic_cast<CStpEl*>(&element); stpEl != nullptr && (stpEl->m_nStpFlags & CStpEl::kPauseLeer) != 0) {
        const char art = element.m_cArt;
        const int pause = art == 'K' ? KlaPause() : art == 'L' ? LePause() : art == 'R' ? RaumPause() : 0;
        stpEl->m_nMinPause = static_cast<std::int16_t>(pause);
    }
}

void CMinutStp::ResetLessons()
{
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt* unt = eintrag.get();
        if (unt == nullptr) continue;
        if (unt->m_pMinStd == nullptr) unt->m_pMinStd = std::make_unique<CUntStdListe>();
        CUntStdListe& liste = *unt->m_pMinStd;
        int vor = 0;
        int nach = 0;
        int proStd = 0;
        for (const CFa* fa : unt->m_apFa) {
            if (fa == nullptr) continue;
            vor = std::max<int>(vor, fa->m_aMinuten[CFa::kPause1]);
            nach = std::max<int>(nach, fa->m_aMinuten[CFa::kPause2]);
            if ((fa->m_nLeer & fasatzspalten::MinutenLeer(CFa::kStunde)) == 0) proStd = std::max<int>(proStd, fa->m_aMinuten[CFa::kStunde]);
        }
        liste.m_nPauseVor = static_cast<std::int16_t>(vor);
        liste.m_nPauseNach = static_cast<std::int16_t>(nach);
        liste.m_nMinutenProStd = static_cast<std::int16_t>(proStd != 0 ? proStd : StdLaenge());
        const std::size_t eintraege = static_cast<std::size_t>(unt->m_nStunden) * 3;
        if (unt->m_aStd.size() < eintraege) unt->m_aStd.resize(eintraege, CUntStd(*unt));
        for (CUntStd& std : unt->m_aStd) std.m_nFlags &= static_cast<std::uint8_t>(~kUmgestellt);
    }
}

// ---- blocked spans --------------------------------------------------------------

void CMinutStp::BuildSpannen(CElement& element)
{
    element.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    auto& spannen = element.m_pZeitSpannen->m_aSpannen;
    const CZeitraster& raster = TheZeitraster();
    int erste = 0;  // first slot of the open span
    for (int s = 1; s <= raster.GetStunden(); ++s) {
        const CZrStunde* zr = raster.GetStunde(s);
        if (zr == nullptr) continue;
        if (element.GetZeitwunsch(s) == 1) {
            if (erste == 0) erste = s;
            if ((zr->m_nFlags & CZrZeiten::kLetzteTag) == 0) continue;
            spannen.push_back(CZeitSpanne::VonBis(zr->m_nTag, SlotBeginn(erste), SlotEnde(s)));
            erste = 0;
            continue;
        }
        if (erste != 0) {
            const CZrStunde* ende = raster.GetStunde(s - 1);
            spannen.push_back(CZeitSpanne::VonBis(ende->m_nTag, SlotBeginn(erste), SlotEnde(s - 1)));
            erste = 0;
        }
    }
}

void CMinutStp::BuildTagesSpannen(CElement& element)
{
    const CTagesWerte* werte = element.GetTagesWerte();
    if (werte == nullptr) return;
    if (element.m_pZeitSpannen == nullptr) element.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    auto& spannen = element.m_pZeitSpannen->m_aSpannen;
    // The time requests of classes and teachers carry their rules already
    // (GetZeitwunsch): a span that is there is not added twice.
    const auto anfuegen = [&spannen](const CZeitSpanne& spanne) {
        if (std::find(spannen.begin(), spannen.end(), spanne) == spannen.end()) spannen.push_back(spanne);
    };
    const CZeitraster& raster = TheZeitraster();
    for (int t = 1; t <= raster.GetTage() && t < CTagesWerte::kWochentage; ++t) {
        const CZrTagDef* tag = raster.GetTagDef(t);
        if (tag == nullptr || tag->m_nErsteStunde == 0) continue;
        const int von = tag->m_nErsteStunde;
        const int bis = tag->m_nLetzteStunde;
        const int vmBis = std::min(bis, von + tag->m_nVmAnzahl - 1);
        const std::uint32_t wort = werte->m_Tag[static_cast<std::size_t>(t)];
        if (TagesCode(wort, CTagesWerte::kGanzerTag) == 1) {
            anfuegen(CZeitSpanne::VonBis(t, SlotBeginn(von), SlotEnde(bis)));
        }
        if (TagesCode(wort, CTagesWerte::kVormittag) == 1 && vmBis >= von) {
            anfuegen(CZeitSpanne::VonBis(t, SlotBeginn(von), SlotEnde(vmBis)));
        }
        if (TagesCode(wort, CTagesWerte::kNachmittag) == 1 && vmBis + 1 <= bis) {
            anfuegen(CZeitSpanne::VonBis(t, SlotBeginn(vmBis + 1), SlotEnde(bis)));
        }
    }
}

int CMinutStp::VerplanteMinuten(const CUnt& unt)
{
    return unt.m_pMinStd != nullptr ? unt.m_pMinStd->VerplanteMinuten() : 0;
}
