#include "courses/skw_raster.h"

#include <algorithm>
#include <limits>

#include "base/anzeigefarben.h"
#include "courses/kursliste_berichte.h"
#include "model/fa.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/wal.h"

namespace {

constexpr int kSkwLetztePrioritaet = 3;

const CFa* SkwZeilenFach(const CWal& wal)
{
    if (wal.m_pFa != nullptr) return wal.m_pFa;
    return wal.m_aEintraege.empty() ? nullptr : wal.m_aEintraege.front().m_pFa;
}

std::uint32_t SkwTextFarbe(const CUnt* unt)
{
    return unt != nullptr && (unt->m_nFlags & CUnt::kFlagU) != 0 ? AnzeigeFarben().m_nKurswahlRahmen : 0;
}


}  // namespace

std::vector<CWal*> SkwSortierteZeilen(const CStudent& student, int sortFlags)
{
    std::vector<CWal*> zeilen;
    for (const auto& wal : student.m_apWahlen) {
        if (wal != nullptr) zeilen.push_back(wal.get());
    }
    if (sortFlags != skwraster::kSortFach) return zeilen;
    const auto position = [](const CWal* wal) {
        const int p = KursFachPosition(SkwZeilenFach(*wal));
        return p < 0 ? std::numeric_limits<int>::max() : p;
    };
    std::stable_sort(zeilen.begin(), zeilen.end(), [&position](const CWal* a, const CWal* b) { return position(a) < position(b); });
    return zeilen;
}

int SkwSpaltenZahl(bool reserve, int altSpalten)
{
    if (reserve) return skwraster::kReserveSpalten;
    return altSpalten > 2 ? skwraster::kErsteAlternative + 1 + altSpalten : 6;
}

bool SkwPrioritaetenZeigen(const CStudent& student)
{
    int erste = -1;
    for (const auto& wal : student.m_apWahlen) {
        for (const CWalEintrag& e : wal->m_aEintraege) {
            if (erste < 0) erste = e.m_nFlags;
            if (e.m_nFlags != erste) return true;
        }
    }
    return false;
}

std::vector<CSkwGridZelle> SkwZeilenZellen(const CStudent& student, const CWal& wal, int spalten, bool reserve,
                                           bool mitPrioritaet)
{
    const CAnzeigeFarben& farben = AnzeigeFarben();
    std::vector<CSkwGridZelle> zellen(static_cast<std::size_t>(std::max(spalten, 2)));
    for (CSkwGridZelle& z : zellen) z.hintergrund = farben.m_nKurswahlNormal;
    CSkwGridZelle& kurs = zellen[skwraster::kSpalteKurs];
    kurs.hintergrund = farben.m_nKurswahlGewaehlt;
    int code = 0;
    if (wal.m_pKurs != nullptr) {
        kurs.text = wal.m_pFa != nullptr ? wal.m_pFa->m_strName : std::string();
        if ((wal.m_nFlags & CWal::kNurKurs) != 0) kurs.text += '*';
        if (student.GetKollision(&wal, nullptr, &code, CStudent::kKollisionAlle) != nullptr) kurs.hintergrund = farben.m_nKurswahlKollision;
        kurs.vordergrund = SkwTextFarbe(wal.m_pKurs);
    }
    zellen[skwraster::kSpalteText].text = wal.m_strText;
    for (int s = skwraster::kErsteAlternative; s < spalten; ++s) {
        const int index = SkwEintragIndex(s, reserve);
        const std::vector<CWalEintrag>& eintraege = reserve ? wal.m_aUnterEintraege : wal.m_aEintraege;
        if (index < 0 || index >= static_cast<int>(eintraege.size())) continue;
        const CWalEintrag& e = eintraege[static_cast<std::size_t>(index)];
        CSkwGridZelle& z = zellen[static_cast<std::size_t>(s)];
        z.text = e.m_pFa != nullptr ? e.m_pFa->m_strName : std::string();
        z.vordergrund = SkwTextFarbe(e.m_pKurs);
        if (reserve) continue;
        if (mitPrioritaet) z.text += "," + std::to_string(e.m_nFlags);
        if (student.GetKollision(&wal, &e, &code, CStudent::kKollisionAlle) != nullptr) {
            z.hintergrund = farben.m_nKurswahlKollision;
        } else if (e.m_pKurs != wal.m_pKurs || e.m_pFa != wal.m_pFa) {
            z.hintergrund = farben.m_nKurswahlPasst;
        }
    }
    return zellen;
}

int SkwEintragIndex(int spalte, bool reserve)
{
    if (spalte < skwraster::kErsteAlternative) return -1;
    return reserve ? spalte - 1 : spalte - skwraster::kErsteAlternative;
}

bool SkwPrioritaetWechseln(CStudent& student, std::vector<CSkwZelle> zellen)
{
    std::sort(zellen.begin(), zellen.end(), [](const CSkwZelle& a, const CSkwZelle& b) {
        return a.nZeile != b.nZeile ? a.nZeile > b.nZeile : a.nEintrag > b.nEintrag;
    });
    int neu = 0;
    for (const CSkwZelle& zelle : zellen) {
        if (zelle.nZeile < 0 || zelle.nZeile >= static_cast<int>(student.m_apWahlen.size()) || zelle.nEintrag < 0) continue;
        std::vector<CWalEintrag>& eintraege = student.m_apWahlen[static_cast<std::size_t>(zelle.nZeile)]->m_aEintraege;
        if (zelle.nEintrag >= static_cast<int>(eintraege.size())) continue;
        CWalEintrag& e = eintraege[static_cast<std::size_t>(zelle.nEintrag)];
        if (neu == 0) neu = e.m_nFlags < kSkwLetztePrioritaet ? e.m_nFlags + 1 : 1;
        e.m_nFlags = static_cast<std::uint8_t>(neu);
    }
    if (neu == 0) return false;
    return true;
}

void SkwFixieren(CStudent& student, const std::vector<CWal*>& zeilen)
{
    for (CWal* wal : zeilen) {
        if (wal == nullptr) continue;
        if (wal->m_pKurs != nullptr) {
            wal->m_nFlags ^= CWal::kNurKurs;
        } else {
            wal->m_nFlags &= static_cast<std::uint8_t>(~CWal::kNurKurs);
        }
    }
}
