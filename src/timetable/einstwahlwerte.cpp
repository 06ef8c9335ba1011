#include "timetable/einstwahlwerte.h"

#include <algorithm>
#include <cstdio>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "document/hdocumgebung.h"
#include "model/minuteneinstellungen.h"
#include "timetable/stp.h"

namespace {

constexpr int kEinstWahlWoche = 6;  // days after the first of a week
// A range longer than this many days is no single day.
constexpr int kEinstWahlMehrAlsEinTag = 5;
constexpr std::uint8_t kEinstWahlFerien = 0x02;

}  // namespace

SEinstWahlLage SEinstWahlLage::Aktuell()
{
    SEinstWahlLage lage;
    lage.bVertretung = HDocUmgebung().IsVertretungsModus();
    lage.bMinuten = TheMinutenEinstellungen().m_bMinutenModus;
    lage.nPerioden = GetPeriodenZahl();
    lage.periode = AktuellePeriodenSpanne();
    return lage;
}

int& EinstWahlKorrekturen()
{
    static int korrekturen = 0;
    return korrekturen;
}

void CEinstWahlWerte::Laden(CStp& stp, const SEinstWahlLage& lage)
{
    m_Lage = lage;
    m_nFormat = stp.m_nFormat;
    // The school year's bounds (flag 1: not those of the current period;
    // the format's dates stay).
    stp.GetRangeBounds(nErsterTag, nLetzterTag, nErsteWoche, nLetzteWoche, 1);
    if (lage.bMinuten) {
        aZeile1 = {stp.m_nErsteMinute, stp.m_nLetzteMinute};
        aZeile2 = {stp.m_nErsterTag, stp.m_nLetzterTag};
    } else {
        aZeile1 = {stp.m_nErstePeriode, stp.m_nLetztePeriode};
        aZeile2 = {stp.m_nErsteWochenStunde, stp.m_nLetzteWochenStunde};
    }
    nVonTag = stp.m_nVonTag;
    nBisTag = stp.m_nBisTag;
    bGanzePeriode = stp.m_nOption1 != 0;
    bEinTag = stp.m_nOption2 != 0;
    aAn.fill(true);
    aSichtbar.fill(true);
    // A period of less than 6 days cannot be shown whole.
    if (lage.nPerioden > 1 &&
        (!lage.periode || lage.periode->m_Bis.GetTag() - lage.periode->m_Von.GetTag() + 1 < kEinstWahlWoche)) {
        aAn[kPeriode] = false;
        bGanzePeriode = false;
    }
    // Only the overviews of one day show a single day.
    if (m_nFormat != 20 && m_nFormat != 30) {
        aAn[kEinTag] = false;
        bEinTag = false;
    }
    UpdateDates();
}

void CEinstWahlWerte::UpdateDates()
{
    aSchnell.fill(kNichtGewaehlt);
    if (nBisTag - nVonTag <= kEinstWahlWoche) aSchnell[bEinTag ? kEinTag : kWoche] = kGewaehlt;
    if (nVonTag <= nErsterTag && nBisTag >= nLetzterTag) aSchnell[kSchuljahr] = kGewaehlt;
    if (m_Lage.nPerioden > 1) {
        aAn[kSchuljahr] = m_nFormat == 11 || m_nFormat >= 90;
        if (bGanzePeriode && m_Lage.periode) {
            aSchnell[kPeriode] = kGewaehlt;
            nVonTag = m_Lage.periode->m_Von.GetTag();
            nBisTag = m_Lage.periode->m_Bis.GetTag();
        }
    } else {
        aSichtbar[kPeriode] = false;
    }
}

void CEinstWahlWerte::GanzesSchuljahr()
{
    if (m_Lage.bVertretung) {
        ShowMeldung(kMeldungVertretung);
        return;
    }
    nVonTag = nErsteWoche;
    nBisTag = nLetzterTag;
    bEinTag = false;
    bGanzePeriode = false;
    UpdateDates();
}

void CEinstWahlWerte::EineWoche()
{
    if (nLetzterTag - nVonTag < kEinstWahlWoche)
        nVonTag = nBisTag - kEinstWahlWoche;
    else
        nBisTag = nVonTag + kEinstWahlWoche;
    bEinTag = false;
    bGanzePeriode = false;
    UpdateDates();
}

void CEinstWahlWerte::EinTag()
{
    nVonTag = std::clamp(nVonTag, nErsterTag, std::max(nErsterTag, nLetzterTag));
    nBisTag = nVonTag;
    bEinTag = true;
    bGanzePeriode = false;
    UpdateDates();
}

void CEinstWahlWerte::GanzePeriode()
{
    if (m_Lage.periode) {
        nVonTag = m_Lage.periode->m_Von.GetTag();
        nBisTag = m_Lage.periode->m_Bis.GetTag();
    }
    bEinTag = false;
    bGanzePeriode = true;
    UpdateDates();
}

void CEinstWahlWerte::Spin(bool bisDatum, int delta)
{
    const int tag = (bisDatum ? nBisTag : nVonTag) + (bEinTag ? delta : 7 * delta);
    const bool drin = bEinTag ? tag >= nErsterTag && tag <= nLetzterTag
                              : tag >= nErsteWoche && tag <= nLetzteWoche + kEinstWahlWoche;
    if (!drin) return;
    if (bisDatum)
        NeuesBisDatum(tag);
    else
        NeuesVonDatum(tag);
}

void CEinstWahlWerte::NeuesVonDatum(int tag)
{
    nVonTag = tag;
    if (nBisTag - nVonTag > kEinstWahlMehrAlsEinTag) {
        bEinTag = false;
    } else if (bEinTag) {
        nBisTag = nVonTag;
    } else {
        nBisTag = nVonTag + kEinstWahlWoche;
        WochenKorrektur();
    }
    UpdateDates();
}

void CEinstWahlWerte::NeuesBisDatum(int tag)
{
    nBisTag = tag;
    if (nBisTag - nVonTag > kEinstWahlMehrAlsEinTag) {
        bEinTag = false;
    } else if (bEinTag) {
        nVonTag = nBisTag;
    } else {
        nVonTag = nBisTag - kEinstWahlWoche;
        WochenKorrektur();
    }
    UpdateDates();
}

void CEinstWahlWerte::WochenKorrektur()
{
    int& korrekturen = EinstWahlKorrekturen();
    if (++korrekturen > 2) {
        korrekturen = 1;
        ShowMeldung(kMeldungKorrektur);
    }
}

int CEinstWahlWerte::Speichern(CStp& stp, const std::array<std::string, 2>& texte1,
                               const std::array<std::string, 2>& texte2) const
{
    if (aZeile1[0] > aZeile1[1] || aZeile2[0] > aZeile2[1]) {
        const auto& texte = aZeile1[0] > aZeile1[1] ? texte1 : texte2;
        ShowMeldung(kMeldungVonBis, texte[0] + "  -  " + texte[1]);
        return 0;
    }
    if (m_Lage.bMinuten) {
        stp.m_nErsteMinute = static_cast<std::int16_t>(aZeile1[0]);
        stp.m_nLetzteMinute = static_cast<std::int16_t>(aZeile1[1]);
        stp.m_nErsterTag = aZeile2[0];
        stp.m_nLetzterTag = aZeile2[1];
    } else {
        stp.m_nErstePeriode = aZeile1[0];
        stp.m_nLetztePeriode = aZeile1[1];
        stp.m_nErsteWochenStunde = aZeile2[0];
        stp.m_nLetzteWochenStunde = aZeile2[1];
    }
    stp.m_nVonTag = nVonTag;
    stp.m_nBisTag = nBisTag;
    stp.m_nOption1 = bGanzePeriode ? 1 : 0;
    stp.m_nOption2 = bEinTag ? 1 : 0;
    return 1;
}

std::array<std::string, 4> EinstWahlTagInfo(int tag)
{
    const CTagInfo info(tag);
    std::array<std::string, 4> texte;
    texte[0] = info.m_strWochentag;
    char zahl[16];
    std::snprintf(zahl, sizeof zahl, "%d. ", info.m_nKW);
    texte[1] = zahl + LinguaText(6048, 3);
    std::snprintf(zahl, sizeof zahl, "%d. ", info.m_nSchulwoche);
    texte[2] = zahl + LinguaText(6048, 2);
    if ((info.m_nFlags & CTagInfo::kVorSchuljahr) != 0)
        texte[3] = MeldungText(16);
    else if ((info.m_nFlags & CTagInfo::kNachSchuljahr) != 0)
        texte[3] = MeldungText(17);
    else if (info.m_pKalTag == nullptr)
        texte[3] = MeldungText(18);
    else if ((info.m_pKalTag->m_nFlags & kEinstWahlFerien) != 0)
        texte[3] = LinguaText(6026, 1);
    return texte;
}
