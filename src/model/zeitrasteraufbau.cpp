// Building a time grid: basic values, day records, day ranges, slots and
// the default period definitions.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/fixfeld.h"
#include "base/meldung.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"

namespace {

constexpr int kTagDefs = 9;               // day records 0 to 8
constexpr int kWochentagTexte = 6000;     // + day: "Mo=Montag" ... "So=Sonntag", "* =jeder Tag"
constexpr int kMinutenMindestens = 6;     // periods per day a grid needs with minute data
constexpr int kMeldungMinutenDaten = 10076;

// Shows the message on too few periods for minute data once per run.
void MeldeMinutenDaten()
{
    ZeitrasterSchalter& schalter = GetZeitrasterSchalter();
    if (schalter.bMinutenMeldung) return;
    schalter.bMinutenMeldung = true;
    ShowMeldung(kMeldungMinutenDaten);
}

// Characters `pos` and `pos + 1` of the text as a number; 0 beyond its end.
int Zweistellig(const std::string& text, std::size_t pos)
{
    return pos < text.size() ? TextToInt(std::string_view(text).substr(pos, 2)) : 0;
}

}  // namespace

int CZeitraster::SetGrunddaten(int tage, int stundenProTag, int nachmittag, int mittagKlassen, int ersteNummer,
                               int mittagVon, int mittagBis)
{
    // The lookup table reaches 14 days of 50 periods.
    m_nTage = std::clamp(tage, 0, kMaxTage);
    m_nStundenProTag = std::clamp(stundenProTag, 0, kMaxPerioden);
    m_nNachmittag = nachmittag;
    m_nMittagKlassen = mittagKlassen;
    m_nErsteNummer = ersteNummer;
    m_nMittagVon = mittagVon;
    m_nMittagBis = mittagBis;
    m_nVormittag = m_nStundenProTag - m_nNachmittag;
    m_aStunden.clear();
    m_aStundenDefs.clear();
    m_aTabelle = {};
    return 0;
}

void CZeitraster::CreateTage()
{
    m_aTage.clear();
    std::uint8_t bit = 0x80;
    for (int tag = 0; tag < kTagDefs; ++tag) {
        CZrTagDef tagDef;
        tagDef.m_nTagBit = bit;
        if (tag >= 1) {
            SetzeTagesnamen(tagDef, kWochentagTexte + tag);
            bit = static_cast<std::uint8_t>(bit >> 1);
        }
        m_aTage.push_back(std::move(tagDef));
    }
    m_bVMarke = false;
}

int CZeitraster::SetTagesbereich(int tag, int vmErste, int vmLetzte, int nmErste, int nmLetzte, int eingErste,
                                 int eingLetzte)
{
    // Period numbers beyond the lookup table cannot be built.
    const auto begrenzt = [](int periode) { return std::clamp(periode, 0, kMaxPerioden); };
    int mf = std::min(begrenzt(vmErste), m_nStundenProTag);
    int ml = std::min(begrenzt(vmLetzte), m_nStundenProTag);
    const int af = begrenzt(nmErste);
    int al = std::max(begrenzt(nmLetzte), af);
    if (mf == 0 && af == 0) return m_nStundenProTag;
    if (tag < 0 || tag >= static_cast<int>(m_aTage.size())) return static_cast<int>(m_aTage.size());

    if (tag == 1 && mf > 1) mf = 1;
    if (GetZeitrasterSchalter().bMinutenDaten) {
        if (mf != 1 && af > 1) {
            mf = 1;
            ml = af - 1;
        }
        if (al != 0 && tag < kMinutenMindestens) {
            if (al < kMinutenMindestens) {
                MeldeMinutenDaten();
                al = kMinutenMindestens;
            }
        } else {
            if (ml < kMinutenMindestens && tag < kMinutenMindestens) MeldeMinutenDaten();
            mf = 1;
            ml = std::max(ml, kMinutenMindestens);
        }
    }

    CZrTagDef& tagDef = m_aTage[static_cast<std::size_t>(tag)];
    tagDef.m_strName.clear();
    tagDef.m_strKurz.clear();
    if (tag > 0) {
        const int erster = NormierterWochentag(GetErsterWochentag());
        SetErsterWochentag(erster);
        int wochentag = erster + tag - 1;
        if (wochentag > 7) wochentag -= 7;
        SetzeTagesnamen(tagDef, kWochentagTexte + wochentag);
    }

    ml = std::max(ml, mf);
    tagDef.m_nTag = static_cast<std::uint8_t>(tag);
    tagDef.m_nVmErste = static_cast<std::uint8_t>(mf);
    tagDef.m_nVmLetzte = static_cast<std::uint8_t>(ml);
    // The day's first and last period come from this call alone, never from
    // an earlier build of the same record.
    tagDef.m_nErste = static_cast<std::uint8_t>(mf);
    tagDef.m_nLetzte = static_cast<std::uint8_t>(ml);

    int spanne = al - af + 1;
    if (af == 0) {
        spanne = ml - mf + 1;
    } else if (mf != 0) {
        spanne = al - mf + 1;
    }
    m_nStundenProTag = std::max(m_nStundenProTag, spanne);

    tagDef.m_nNmErste = static_cast<std::uint8_t>(af);
    tagDef.m_nNmLetzte = static_cast<std::uint8_t>(al);
    if (tagDef.m_nErste == 0) tagDef.m_nErste = static_cast<std::uint8_t>(af);
    if (al != 0) tagDef.m_nLetzte = static_cast<std::uint8_t>(al);
    if (eingLetzte != 0) tagDef.m_nLetzte = static_cast<std::uint8_t>(begrenzt(eingLetzte));
    tagDef.m_nEingErste = static_cast<std::uint8_t>(begrenzt(eingErste));
    tagDef.m_nEingLetzte = static_cast<std::uint8_t>(begrenzt(eingLetzte));
    tagDef.m_aPausen.fill(CZrPause{});
    return 0;
}

void CZeitraster::SetPausenText(int tag, std::string_view text)
{
    if (tag < 0 || tag > m_nTage) return;
    CZrTagDef& tagDef = m_aTage.at(static_cast<std::size_t>(tag));
    constexpr std::string_view kLeer = " \t\r\n";
    const std::size_t anfang = text.find_first_not_of(kLeer);
    const std::string rein = anfang == std::string_view::npos
                                 ? std::string()
                                 : std::string(text.substr(anfang, text.find_last_not_of(kLeer) - anfang + 1));
    for (std::size_t k = 0; k < tagDef.m_aPausen.size(); ++k) {
        const std::size_t pos = 3 * k;
        CZrPause pause;
        if (pos < rein.size()) {
            pause.cZeichen = rein[pos];
            pause.nPeriode = static_cast<std::uint8_t>(std::clamp(Zweistellig(rein, pos + 1), 0, 99));
        }
        tagDef.m_aPausen[k] = pause;
    }
}

void CZeitraster::BuildTag(int tag)
{
    CZrTagDef& tagDef = m_aTage.at(static_cast<std::size_t>(tag));
    tagDef.m_nErsteStunde = static_cast<std::uint16_t>(GetStunden() + 1);
    tagDef.m_nVmAnzahl = 0;
    tagDef.m_nNmAnzahl = 0;

    const int mf = tagDef.m_nVmErste;
    const int ml = tagDef.m_nVmLetzte;
    const int af = tagDef.m_nNmErste;
    const int al = tagDef.m_nNmLetzte;
    if (mf != 0) {
        for (int p = mf; p <= ml; ++p) {
            ++tagDef.m_nVmAnzahl;
            m_Vorlage = CZrStunde{};
            std::uint8_t flags = CZrStunde::kVormittag;
            if (p == mf) flags |= CZrStunde::kErsteTag | CZrStunde::kErsteHalbtag;
            if (p == ml) {
                flags |= CZrStunde::kLetzteHalbtag;
                if (af == 0) flags |= CZrStunde::kLetzteTag;
            }
            m_Vorlage.m_nFlags = flags;
            m_Vorlage.m_nRandAbstand = static_cast<std::uint8_t>(std::min(p - mf, ml - p));
            m_nHalbtag = 2 * tag - 1;
            AddStunde(p, tag, m_nHalbtag);
        }
    }
    if (af != 0) {
        for (int p = af; p <= al; ++p) {
            ++tagDef.m_nNmAnzahl;
            m_Vorlage = CZrStunde{};
            std::uint8_t flags = CZrStunde::kNachmittag;
            if (p == af) {
                flags |= CZrStunde::kErsteHalbtag;
                if (mf == 0) flags |= CZrStunde::kErsteTag;
            }
            if (p == al) flags |= CZrStunde::kLetzteHalbtag | CZrStunde::kLetzteTag;
            m_Vorlage.m_nFlags = flags;
            m_Vorlage.m_nRandAbstand = static_cast<std::uint8_t>(std::min(p - af, al - p));
            m_nHalbtag = 2 * tag;
            AddStunde(p, tag, m_nHalbtag);
        }
    }
    tagDef.m_nStunden = static_cast<std::uint8_t>(tagDef.m_nVmAnzahl + tagDef.m_nNmAnzahl);
    tagDef.m_nLetzteStunde = static_cast<std::uint16_t>(tagDef.m_nErsteStunde + tagDef.m_nStunden - 1);
}

void CZeitraster::AddStunde(int periode, int tag, int halbtag)
{
    const int nummer = GetStunden() + 1;
    const CZrTagDef* tagDef = GetTagDef(tag);
    m_Vorlage.m_strTag = tagDef != nullptr ? tagDef->m_strKurz : std::string();
    m_Vorlage.m_strLabel = std::to_string(periode);
    m_Vorlage.m_strName = m_Vorlage.m_strTag + "-" + m_Vorlage.m_strLabel;
    m_Vorlage.m_nStunde = nummer;
    m_Vorlage.m_nNummer = static_cast<std::uint16_t>(nummer);
    m_Vorlage.m_nTag = static_cast<std::uint8_t>(tag);
    m_Vorlage.m_nHalbtag = static_cast<std::uint8_t>(halbtag);
    m_Vorlage.m_nPeriode = static_cast<std::uint8_t>(periode);
    m_Vorlage.m_nLabelNr = static_cast<std::uint8_t>(m_nErsteNummer + periode - 1);
    m_aStunden.push_back(m_Vorlage);
    if (tag >= 0 && tag <= kMaxTage && periode >= 0 && periode <= kMaxPerioden) {
        m_aTabelle[static_cast<std::size_t>(tag)][static_cast<std::size_t>(periode)] =
            static_cast<std::int16_t>(nummer);
    }
}

void CZeitraster::Rebuild()
{
    if (m_aStunden.empty()) throw std::out_of_range("time grid without slots");

    if (m_nErsteNummer != 1) {
        for (CZrStunde& stunde : m_aStunden) {
            const int label = m_nErsteNummer + stunde.m_nPeriode - 1;
            stunde.m_nLabelNr = static_cast<std::uint8_t>(label);
            stunde.m_strLabel = std::to_string(label);
            stunde.m_strName = stunde.m_strTag + "-" + stunde.m_strLabel;
        }
    }

    // Period definitions 0 .. periods per day and one after the last, with
    // 45-minute periods every 55 minutes from 7:05 for the unused period 0.
    m_aStundenDefs.clear();
    CZrStundenDef vorlage;
    vorlage.NormalizeZeit(7, 5, 7, 50);
    const int ppd = m_nStundenProTag;
    const int vormittag = ppd - m_nNachmittag;
    for (int i = 0; i <= ppd; ++i) {
        std::uint8_t flags = vorlage.m_nFlags & (CZrZeiten::kZuNaechster | CZrZeiten::kZuVoriger);
        if (i <= 1) flags |= CZrZeiten::kErsteTag | CZrZeiten::kErsteHalbtag;
        if (i == ppd) flags |= CZrZeiten::kLetzteTag | CZrZeiten::kLetzteHalbtag;
        if (i == vormittag) flags |= CZrZeiten::kLetzteHalbtag;
        if (i == vormittag + 1) flags |= CZrZeiten::kErsteHalbtag;
        if (i <= vormittag) flags |= CZrZeiten::kVormittag;
        vorlage.m_nFlags = flags;
        m_aStundenDefs.push_back(vorlage);
        SetStundenZeit(i);
        vorlage.NormalizeZeit(vorlage.m_nVonStunde, vorlage.m_nVonMinute + 55, vorlage.m_nBisStunde,
                              vorlage.m_nBisMinute + 55);
    }
    m_aStundenDefs.push_back(vorlage);

    // Times of the slots: their period's, or the day's own period times.
    const bool tagesZeiten = GetZeitrasterSchalter().bTagesZeiten;
    std::size_t ordnung = 0;
    for (int n = 1; n <= GetStunden(); ++n) {
        const CZrStunde& stunde = m_aStunden[static_cast<std::size_t>(n - 1)];
        if ((stunde.m_nFlags & CZrZeiten::kErsteTag) != 0) ordnung = 0;
        const CZrStundenDef& def = m_aStundenDefs.at(stunde.m_nPeriode);
        SetStundeZeiten(n, def.m_nVonStunde, def.m_nVonMinute, def.m_nBisStunde, def.m_nBisMinute);
        const CZrTagDef* tagDef = GetTagDef(stunde.m_nTag);
        if (tagesZeiten && tagDef != nullptr && ordnung < tagDef->m_aZeiten.size()) {
            const std::string& zeiten = tagDef->m_aZeiten[ordnung];
            SetStundeZeiten(n, Zweistellig(zeiten, 0), Zweistellig(zeiten, 2), Zweistellig(zeiten, 4),
                            Zweistellig(zeiten, 6));
        }
        ++ordnung;
    }

    // Neighbours within the half-day and the first slots of day and half-day.
    int tagBeginn = 0;
    int halbtagBeginn = 0;
    for (int n = 1; n <= GetStunden(); ++n) {
        CZrStunde& stunde = m_aStunden[static_cast<std::size_t>(n - 1)];
        stunde.m_nVorher = static_cast<std::uint16_t>(n - 1);
        stunde.m_nNachher = static_cast<std::uint16_t>(n + 1);
        stunde.m_nVorPeriode = static_cast<std::uint8_t>(stunde.m_nPeriode - 1);
        stunde.m_nNachPeriode = static_cast<std::uint8_t>(stunde.m_nPeriode + 1);
        if ((stunde.m_nFlags & CZrZeiten::kErsteHalbtag) != 0) {
            stunde.m_nVorher = 0;
            stunde.m_nVorPeriode = 0;
            halbtagBeginn = n;
        }
        if ((stunde.m_nFlags & CZrZeiten::kLetzteHalbtag) != 0) {
            stunde.m_nNachher = 0;
            stunde.m_nNachPeriode = 0;
        }
        if ((stunde.m_nFlags & CZrZeiten::kErsteTag) != 0) tagBeginn = n;
        stunde.m_nTagBeginn = tagBeginn;
        stunde.m_nHalbtagBeginn = halbtagBeginn;
    }
}
