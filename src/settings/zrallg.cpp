#include "settings/zrallg.h"

#include <algorithm>
#include <cctype>

#include "base/meldung.h"
#include "base/minutentext.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "model/zeitraster.h"
#include "settings/zrpruefung.h"

namespace {

constexpr int kMeldungErsteStunde = 37;
constexpr int kMeldungLeererTag = 38;
constexpr int kFrageErsterTag = 40208;
constexpr int kTextArten = 1012;

struct SBereiche {
    int fm = 0, lm = 0, fa = 0, la = 0;
};

template <class Tabelle>
SBereiche ScanBereiche(const Tabelle& art, int perioden)
{
    SBereiche b;
    for (int p = 1; p <= perioden; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (art[i] == CZrAllg::kVormittag) {
            if (b.fm == 0) b.fm = p;
            b.lm = p;
        } else if (art[i] == CZrAllg::kNachmittag) {
            if (b.fa == 0) b.fa = p;
            b.la = p;
        }
    }
    return b;
}

// The slot the grid keeps for (day, period), 0 when it has none.
int SlotVon(const CZeitraster& raster, int tag, int periode)
{
    for (int n = 1; n <= raster.GetStunden(); ++n) {
        const CZrStunde* stunde = raster.GetStunde(n);
        if (stunde->m_nTag == tag && stunde->m_nPeriode == periode) return n;
    }
    return 0;
}

// The length in minutes; an end written in 12-hour form after noon (12.30
// to 1.15) counts as afternoon, as the grid's own times do.
constexpr int Dauer(const CZrZeiten& z)
{
    const int minuten = (z.m_nBisStunde - z.m_nVonStunde) * 60 + z.m_nBisMinute - z.m_nVonMinute;
    return minuten < 0 ? minuten + 720 : minuten;
}

}  // namespace

void CZrAllg::Laden()
{
    const CZeitraster& r = *m_pRaster;
    m_nTage = r.m_nTage;
    m_nStunden = r.m_nStundenProTag;
    m_nErsteNummer = r.m_nErsteNummer;
    m_nErsterTag = r.GetErsterWochentag();
    if (m_nErsterTag < 1 || m_nErsterTag > 7) m_nErsterTag = 1;
    m_aArt = {};
    for (int t = 1; t <= std::min(r.m_nTage, kTage); ++t) {
        const CZrTagDef* tag = r.GetTagDef(t);
        if (tag == nullptr) continue;
        auto& zeile = m_aArt[static_cast<std::size_t>(t)];
        if (tag->m_nVmErste != 0) {
            for (int p = tag->m_nVmErste; p <= std::min<int>(tag->m_nVmLetzte, kPerioden); ++p)
                zeile[static_cast<std::size_t>(p)] = kVormittag;
        }
        if (tag->m_nNmErste != 0) {
            for (int p = tag->m_nNmErste; p <= std::min<int>(tag->m_nNmLetzte, kPerioden); ++p)
                zeile[static_cast<std::size_t>(p)] = kNachmittag;
        }
    }
}

std::uint8_t CZrAllg::Art(int tag, int periode) const
{
    if (tag < 1 || tag > kTage || periode < 1 || periode > kPerioden) return kLeer;
    return m_aArt[static_cast<std::size_t>(tag)][static_cast<std::size_t>(periode)];
}

int CZrAllg::ArtZuZeichen(char zeichen)
{
    if (zeichen == ' ' || zeichen == '-') return kLeer;
    const auto klein = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const std::string vm = LinguaText(kTextArten, 1);
    const std::string nm = LinguaText(kTextArten, 2);
    if (!vm.empty() && klein(vm[0]) == klein(zeichen)) return kVormittag;
    if (!nm.empty() && klein(nm[0]) == klein(zeichen)) return kNachmittag;
    return -1;
}

bool CZrAllg::SetStundenArt(int art, int tag, int von, int bis)
{
    CZeitraster& r = *m_pRaster;
    if (tag < 1 || tag > std::min(r.m_nTage, kTage)) return false;
    const int ppd = std::clamp(r.m_nStundenProTag, 0, kPerioden);
    von = std::max(von, 1);
    bis = std::min(bis, ppd);
    if (von > bis) return false;
    auto& t = m_aArt[static_cast<std::size_t>(tag)];
    const auto gesichert = t;
    const auto at = [&t](int p) -> std::uint8_t& { return t[static_cast<std::size_t>(p)]; };

    if (art == kUmschalten) {
        const int p = von;
        bis = von;
        if (p == 1) {
            art = at(1) != kLeer ? kLeer : (ppd >= 2 ? at(2) : kLeer);
        } else if (p == ppd) {
            art = at(p) == kLeer ? at(p - 1) : kLeer;
        } else {
            art = at(p) == at(p - 1) ? at(p + 1) : at(p - 1);
        }
    }
    if (art == kLeer) {
        // No gap inside the day.
        bool davor = false;
        bool danach = false;
        for (int p = 1; p < von; ++p) davor = davor || at(p) != kLeer;
        for (int p = bis + 1; p <= ppd; ++p) danach = danach || at(p) != kLeer;
        if (davor && danach) return false;
    }
    for (int p = von; p <= bis; ++p) at(p) = static_cast<std::uint8_t>(art);
    if (tag == 1 && at(1) == kLeer) {
        ShowMeldung(kMeldungErsteStunde);
        at(1) = kVormittag;
    }

    SBereiche b = ScanBereiche(t, ppd);
    if (b.fm != 0 && b.fa != 0) {
        if (b.fa <= b.lm) {
            if (art == kNachmittag) {
                b.lm = b.fa - 1;
                if (b.lm < b.fm) b.fm = b.lm = 0;
            } else {
                b.fa = b.lm + 1;
                if (b.fa > ppd || b.fa > b.la) b.fa = b.la = 0;
            }
        } else if (b.lm + 1 < b.fa) {
            b.lm = b.fa - 1;
        }
    }
    for (int p = 1; p <= ppd; ++p) {
        if (b.fm != 0 && p <= b.lm && (p >= b.fm || at(p) != kLeer)) at(p) = kVormittag;
        if (b.fa != 0 && p >= b.fa && (p <= b.la || at(p) != kLeer)) at(p) = kNachmittag;
    }
    if (t == gesichert) return false;

    b = ScanBereiche(t, ppd);
    if (b.fm == 0 && b.fa == 0) {
        ShowMeldung(kMeldungLeererTag);
        t = gesichert;
        return false;
    }
    for (int p = 1; p <= ppd; ++p) {
        if (t[static_cast<std::size_t>(p)] != gesichert[static_cast<std::size_t>(p)]) TabelleSetzen(tag, p);
    }
    TagSetzen(tag);
    m_bModified = true;
    return true;
}

void CZrAllg::TabelleSetzen(int tag, int periode)
{
    CZeitraster& r = *m_pRaster;
    r.m_aTabelle[static_cast<std::size_t>(tag)][static_cast<std::size_t>(periode)] =
        static_cast<std::int16_t>(Art(tag, periode) == kLeer ? 0 : SlotVon(r, tag, periode));
}

void CZrAllg::TagSetzen(int tag)
{
    CZeitraster& r = *m_pRaster;
    if (static_cast<std::size_t>(tag) >= r.m_aTage.size()) return;
    const SBereiche b = ScanBereiche(m_aArt[static_cast<std::size_t>(tag)], std::clamp(r.m_nStundenProTag, 0, kPerioden));
    CZrTagDef& d = r.m_aTage[static_cast<std::size_t>(tag)];
    d.m_nVmErste = static_cast<std::uint8_t>(b.fm);
    d.m_nVmLetzte = static_cast<std::uint8_t>(b.lm);
    d.m_nNmErste = static_cast<std::uint8_t>(b.fa);
    d.m_nNmLetzte = static_cast<std::uint8_t>(b.la);
    d.m_nVmAnzahl = static_cast<std::uint8_t>(b.fm != 0 ? b.lm - b.fm + 1 : 0);
    d.m_nNmAnzahl = static_cast<std::uint8_t>(b.fa != 0 ? b.la - b.fa + 1 : 0);
    d.m_nStunden = static_cast<std::uint8_t>(d.m_nVmAnzahl + d.m_nNmAnzahl);
    d.m_nErste = static_cast<std::uint8_t>(b.fm != 0 ? b.fm : b.fa);
    d.m_nLetzte = static_cast<std::uint8_t>(b.la != 0 ? b.la : b.lm);
}

bool CZrAllg::SetAuswahlArt(int art, int tagVon, int tagBis, int periodeVon, int periodeBis)
{
    bool geaendert = false;
    for (int tag = tagVon; tag <= tagBis; ++tag) geaendert = SetStundenArt(art, tag, periodeVon, periodeBis) || geaendert;
    return geaendert;
}

bool CZrAllg::SetZellText(Zeile zeile, int periode, std::string_view text)
{
    CZeitraster& r = *m_pRaster;
    if (periode < 1 || periode > r.m_nStundenProTag || static_cast<std::size_t>(periode) >= r.m_aStundenDefs.size())
        return false;
    CZrStundenDef& def = r.m_aStundenDefs[static_cast<std::size_t>(periode)];
    if (zeile == Zeile::Bezeichnung) {
        def.m_aTexte[0] = std::string(text);
    } else {
        int stunden = 0;
        int minuten = 0;
        ParseTimeText(text, stunden, minuten, 0);
        if (zeile == Zeile::Beginn) {
            def.NormalizeZeit(stunden, minuten, def.m_nBisStunde, def.m_nBisMinute);
        } else {
            def.NormalizeZeit(def.m_nVonStunde, def.m_nVonMinute, stunden, minuten);
        }
        def.m_nMinuten = Dauer(def);
        // Every day's slot of the period takes the period's times.
        for (int tag = 1; tag <= r.m_nTage; ++tag) {
            if (CZrStunde* stunde = ZrTabellenStunde(r, tag, periode))
                stunde->NormalizeZeit(def.m_nVonStunde, def.m_nVonMinute, def.m_nBisStunde, def.m_nBisMinute);
        }
    }
    m_bModified = true;
    return true;
}

void CZrAllg::PeriodenErgaenzen(int alt, int neu)
{
    CZeitraster& r = *m_pRaster;
    auto& defs = r.m_aStundenDefs;
    if (defs.empty()) defs.resize(1);
    // The grid keeps one definition after the last period.
    const auto groesse = static_cast<std::size_t>(neu) + 2;
    const std::size_t vorhanden = std::min(defs.size(), static_cast<std::size_t>(alt) + 1);
    defs.resize(std::max(groesse, vorhanden));
    for (int n = static_cast<int>(vorhanden); n <= neu + 1; ++n) {
        CZrStundenDef& def = defs[static_cast<std::size_t>(n)];
        def = CZrStundenDef{};
        def.m_nIndex = static_cast<std::uint8_t>(n);
        if (n == 1) {
            def.NormalizeZeit(8, 0, 8, 45);
        } else {
            const CZrStundenDef& vor = defs[static_cast<std::size_t>(n - 1)];
            int luecke = 10;
            if (n > 2) {
                const CZrStundenDef& vorvor = defs[static_cast<std::size_t>(n - 2)];
                luecke = (vor.m_nVonStunde * 60 + vor.m_nVonMinute) - (vorvor.m_nBisStunde * 60 + vorvor.m_nBisMinute);
            }
            const int beginn = vor.m_nBisStunde * 60 + vor.m_nBisMinute + luecke;
            const int ende = beginn + Dauer(vor);
            def.NormalizeZeit(beginn / 60, beginn % 60, ende / 60, ende % 60);
        }
    }
    defs.resize(groesse);
    for (std::size_t n = 1; n < defs.size(); ++n) {
        CZrStundenDef& def = defs[n];
        def.NormalizeZeit(def.m_nVonStunde, def.m_nVonMinute, def.m_nBisStunde, def.m_nBisMinute);
    }
}

int CZrAllg::ApplyGrunddaten()
{
    if (m_nStunden < 1 || m_nStunden > kPerioden) return kFeldStunden;
    if (m_nTage < 1 || m_nTage > 7) return kFeldTage;
    if (m_nErsteNummer < 0 || m_nErsteNummer > kPerioden) return kFeldErsteNummer;
    CZeitraster& r = *m_pRaster;
    bool geaendert = false;

    const int ersterTag = m_nErsterTag >= 1 && m_nErsterTag <= 7 ? m_nErsterTag : 1;
    if (ersterTag != r.GetErsterWochentag()) {
        if (ShowMeldung(kFrageErsterTag, {}, 0, {}, 0, MB_YESNO | MB_ICONSTOP) == IDYES) {
            r.SetErsterWochentag(ersterTag);
            geaendert = true;
        } else {
            m_nErsterTag = r.GetErsterWochentag();
        }
    }
    if (m_nTage >= 1 && m_nTage <= CZeitraster::kMaxTage && m_nTage != r.m_nTage) {
        const int alt = r.m_nTage;
        r.m_nTage = std::min(m_nTage, static_cast<int>(r.m_aTage.size()) - 1);
        m_nTage = r.m_nTage;
        // A day added has every period in the morning.
        for (int tag = alt + 1; tag <= r.m_nTage; ++tag) {
            if (ScanBereiche(m_aArt[static_cast<std::size_t>(tag)], r.m_nStundenProTag).fm == 0 &&
                ScanBereiche(m_aArt[static_cast<std::size_t>(tag)], r.m_nStundenProTag).fa == 0)
                SetStundenArt(kVormittag, tag, 1, r.m_nStundenProTag);
        }
        geaendert = true;
    } else {
        m_nTage = r.m_nTage;
    }
    if (m_nStunden != r.m_nStundenProTag) {
        const int alt = r.m_nStundenProTag;
        PeriodenErgaenzen(alt, m_nStunden);
        r.m_nStundenProTag = m_nStunden;
        for (auto& zeile : m_aArt) {
            for (int p = m_nStunden + 1; p <= kPerioden; ++p) zeile[static_cast<std::size_t>(p)] = kLeer;
        }
        for (int tag = 1; tag <= r.m_nTage; ++tag) SetStundenArt(kVormittag, tag, 1, m_nStunden);
        geaendert = true;
    }
    int meisteNachmittag = 0;
    for (int tag = 1; tag <= r.m_nTage && static_cast<std::size_t>(tag) < r.m_aTage.size(); ++tag) {
        CZrTagDef& d = r.m_aTage[static_cast<std::size_t>(tag)];
        const auto ppd = static_cast<std::uint8_t>(r.m_nStundenProTag);
        d.m_nLetzte = std::min(d.m_nLetzte, ppd);
        d.m_nVmLetzte = std::min(d.m_nVmLetzte, ppd);
        d.m_nNmLetzte = std::min(d.m_nNmLetzte, ppd);
        d.m_nNmAnzahl = static_cast<std::uint8_t>(d.m_nNmErste != 0 && d.m_nNmLetzte >= d.m_nNmErste
                                                       ? d.m_nNmLetzte - d.m_nNmErste + 1
                                                       : 0);
        d.m_nVmAnzahl = static_cast<std::uint8_t>(std::max(0, d.m_nLetzte - d.m_nNmAnzahl));
        meisteNachmittag = std::max<int>(meisteNachmittag, d.m_nNmAnzahl);
    }
    r.m_nNachmittag = meisteNachmittag;
    r.m_nVormittag = r.m_nStundenProTag - meisteNachmittag;
    if (m_nErsteNummer <= 19 && m_nErsteNummer != r.m_nErsteNummer) {
        r.m_nErsteNummer = m_nErsteNummer;
        geaendert = true;
    } else {
        m_nErsteNummer = r.m_nErsteNummer;
    }
    for (std::size_t n = 1; n < r.m_aStundenDefs.size(); ++n) {
        CZrStundenDef& def = r.m_aStundenDefs[n];
        def.m_nMinuten = Dauer(def);
        const int label = r.m_nErsteNummer + static_cast<int>(n) - 1;
        def.m_nLabelNr = static_cast<std::uint8_t>(std::max(label, 0));
        def.m_strLabel = std::to_string(label);
    }
    if (geaendert || m_bModified) {
        m_bModified = true;
        return 1;
    }
    return 0;
}
