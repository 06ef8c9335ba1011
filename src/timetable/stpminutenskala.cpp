#include "timetable/stpminutenskala.h"

#include <algorithm>

#include "base/zeitbereich.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

namespace {

// The minute range of a day of the grid: its start and end minute.
struct SkalaTagesZeit {
    int von = 0;
    int bis = 0;
};

SkalaTagesZeit SkalaTagZeit(const CZeitraster& raster, int tag)
{
    const CZrTagDef* def = raster.GetTagDef(tag);
    if (def == nullptr) return {};
    return {def->m_aBereich[0], def->m_aBereich[1]};
}

// The day of a slot, the slot first brought into 1 .. slots of the week.
int SkalaTagDerStunde(const CZeitraster& raster, int stunde)
{
    const int stunden = raster.GetStunden();
    if (stunden < 1) return 1;
    const CZrStunde* s = raster.GetStunde(std::clamp(stunde, 1, stunden));
    return s != nullptr && s->m_nTag > 0 ? s->m_nTag : 1;
}

}  // namespace

CStpMinutenSkala::CStpMinutenSkala(CStp* stp, CStpLayout* layout) : m_pStp(stp), m_pLayout(layout) {}

CStpMinutenSkala::CStpMinutenSkala(CPDlgMinutenBereich& dialog) : m_pDialog(&dialog)
{
    dialog.raster.Copy(TheZeitraster());
    BerechnePDlg();
}

const CZeitraster& CStpMinutenSkala::Raster() const
{
    return m_pDialog != nullptr ? m_pDialog->raster : TheZeitraster();
}

void CStpMinutenSkala::Berechne()
{
    if (m_pStp == nullptr) return;
    CStp& stp = *m_pStp;
    const CZeitraster& raster = Raster();
    // A last hour below 1 stands for the last hour of the week.
    const int bisStunde = stp.m_nMinLetzteStunde < 1 ? raster.GetStunden() : stp.m_nMinLetzteStunde;
    m_nErsterTag = SkalaTagDerStunde(raster, stp.m_nMinErsteStunde);
    m_nLetzterTag = std::max(m_nErsterTag, SkalaTagDerStunde(raster, bisStunde));
    stp.m_nErsterTag = m_nErsterTag;
    stp.m_nLetzterTag = m_nLetzterTag;

    m_nVorErstemTag = 0;
    const int laenge = std::max(0, stp.m_nLetzteMinute - stp.m_nErsteMinute);
    const int form = m_pLayout != nullptr ? m_pLayout->GetLayoutCode() : stp.GetLayoutCode();
    const bool quer = form == 10 || form == 20;
    stp.m_bMinutenZeilen = !quer;

    m_nTage = std::min(raster.GetTage(), kMaxTage);
    int summe = 0;
    int ende = 0;
    for (int d = 1; d <= m_nTage; ++d) {
        Tag& tag = m_aTage[static_cast<std::size_t>(d - 1)];
        tag.nVon = raster.m_nTagBeginn;
        tag.nBis = raster.m_nTagEnde;
        if (form == 1 || form == 10) {
            // Every day column (row) covers the same minutes.
            tag.nVorTag = 0;
            tag.nBisTagEnde = laenge;
            continue;
        }
        const SkalaTagesZeit zeit = SkalaTagZeit(raster, d);
        const int von = std::max<int>(zeit.von, stp.m_nErsteMinute);
        const int bis = std::min<int>(stp.m_nLetzteMinute, zeit.bis);
        tag.nVon = static_cast<std::int16_t>(von);
        tag.nBis = static_cast<std::int16_t>(bis);
        tag.nVorTag = summe;
        // A day outside the shown minutes takes no room on the axis.
        summe += std::max(0, bis - von);
        tag.nBisTagEnde = summe;
        if (d < m_nErsterTag) m_nVorErstemTag = summe;
        if (d == m_nLetzterTag) ende = summe;
    }
    m_nBisLetztemTag = (form == 1 || form == 10) ? laenge : ende;
}

void CStpMinutenSkala::BerechnePDlg()
{
    if (m_pDialog == nullptr) return;
    CPDlgMinutenBereich& dlg = *m_pDialog;
    const CZeitraster& raster = dlg.raster;
    const int erste = raster.m_nTagBeginn;
    const int letzte = raster.m_nTagEnde;
    m_nErsterTag = 1;
    m_nLetzterTag = raster.GetTage();
    if (dlg.nVonMinute < erste) {
        dlg.nVonMinute = erste;
        dlg.nBisMinute = letzte;
    }
    const bool bereich = dlg.nVonMinute != 0 || dlg.nBisMinute != 0;
    const bool vonGilt = dlg.nVonMinute < dlg.nBisMinute && dlg.nVonMinute < letzte && dlg.nBisMinute > erste;
    int summe = 0;
    m_nTage = 0;
    for (int d = 1; d <= std::min(raster.GetTage(), kMaxTage); ++d) {
        const SkalaTagesZeit zeit = SkalaTagZeit(raster, d);
        // A day without times ends the scale; the grid's days stay.
        if (zeit.von == 0 && zeit.bis == 0) break;
        int von = std::max(zeit.von, erste);
        int bis = std::min(letzte, zeit.bis);
        if (bereich) {
            if (vonGilt) von = std::max(dlg.nVonMinute, zeit.von);
            bis = std::min(dlg.nBisMinute, zeit.bis);
        }
        Tag& tag = m_aTage[static_cast<std::size_t>(d - 1)];
        tag.nVon = static_cast<std::int16_t>(von);
        tag.nBis = static_cast<std::int16_t>(bis);
        tag.nVorTag = summe;
        tag.nFensterPosVon = summe;
        summe += std::max(0, bis - von);
        tag.nBisTagEnde = summe;
        tag.nFensterPosBis = summe;
        m_nTage = d;
    }
    m_nVorErstemTag = 0;
    m_nBisLetztemTag = summe;
    m_nErsterOffset = 0;
    m_nLetzterOffset = summe;
}

int CStpMinutenSkala::TagMinuten(int tag) const
{
    const CZeitraster& raster = Raster();
    const int formatVon = m_pStp != nullptr ? m_pStp->m_nErsteMinute : (m_pDialog != nullptr ? m_pDialog->nVonMinute : 0);
    const int formatBis = m_pStp != nullptr ? m_pStp->m_nLetzteMinute : (m_pDialog != nullptr ? m_pDialog->nBisMinute : 0);
    const int von = std::max<int>(formatVon, raster.m_nTagBeginn);
    const int bis = std::min<int>(raster.m_nTagEnde, formatBis);
    const SkalaTagesZeit zeit = SkalaTagZeit(raster, tag);
    return std::min(bis, zeit.bis) - std::max(zeit.von, von);
}

int CStpMinutenSkala::SummeMinuten(const CZeitbereich& bereich, int option, int vonTag, int bisTag) const
{
    int summe = 0;
    if ((option & 1) != 0) {
        for (int d = vonTag; d <= bisTag; ++d) summe += std::max(0, TagMinuten(d));
        return summe;
    }
    for (int n = bereich.m_Von.GetTag(); n > 0 && n <= bereich.m_Bis.GetTag(); ++n) {
        if (!bereich.ContainsDay(n)) continue;
        const int wochentag = CDatum::FromTag(n).GetWochentag();
        if (wochentag >= vonTag && wochentag <= bisTag) summe += std::max(0, TagMinuten(wochentag));
    }
    return summe;
}
