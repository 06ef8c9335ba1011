#include "planning/minutstp.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/meldung.h"
#include "base/minutentext.h"
#include "base/zeitbereich.h"
#include "model/detail/untsatzspalten.h"
#include "model/element.h"
#include "model/kla.h"
#include "model/minuteneinstellungen.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "model/zrtagdef.h"

namespace {

bool MinutStpBereichFlag40(const CUnt& unt)
{
    return unt.m_pZeitbereich != nullptr && (unt.m_pZeitbereich->m_wFlags & 0x40) != 0;
}

void MinutStpSetzeEintrag(CStpElSlot& eintrag, CUnt* unt, int beginn, int laenge, std::uint32_t bits)
{
    eintrag.m_pUnt = unt;
    eintrag.m_nZustand = (static_cast<std::uint32_t>(beginn) << 16) | bits;
    eintrag.m_nLaenge = static_cast<std::int16_t>(laenge);
}

}  // namespace

bool CMinutStp::IstMinutenModus() { return TheMinutenEinstellungen().m_bMinutenModus; }

void CMinutStp::SetMinutenModus(bool minuten)
{
    // The model's placement code asks whether the timetable works in
    // minutes; it follows the switch.
    TheMinutenEinstellungen().m_bMinutenModus = minuten;
    GetZeitrasterSchalter().bMinutenDaten = minuten;
}

CMinutTag CMinutStp::GetTag(int tag)
{
    const CZrTagDef* def = TheZeitraster().GetTagDef(tag);
    if (def == nullptr) return {};
    CMinutTag minuten{def->m_aBereich[0], def->m_aBereich[1]};
    if (def->m_nErsteStunde != 0) {
        minuten.nErsterSlot = def->m_nErsteStunde;
        minuten.nLetzterSlot = def->m_nLetzteStunde;
    }
    return minuten;
}

CMinutStp& TheMinutStp() { return TheSchule().Teil<CMinutStp>(); }

// ---- entering -------------------------------------------------------------

int CMinutStp::EnterInElement(int flags)
{
    CStpEl* element = m_pElement;
    CUnt* unt = m_pUnt;
    CUntStd* p = m_pStd;
    if (element == nullptr || unt == nullptr || p == nullptr) return 0;
    const bool raum = element->m_cArt == 'R';
    const int s = MinutStdBeginn(*p);
    const int l = MinutStdLaenge(*p);
    const CMinutTag tag = GetTag(p->m_nTag);
    auto& slots = element->m_aSlots;
    auto kannNicht = [&]() {
        if (!raum) {
            ShowMeldung(10030, MeldungText(-602401) + ": " + std::to_string(unt->m_nNummer) + ", " +
                                   element->m_strName);
        }
        return 0;
    };
    bool ueberlappt = false;
    int ziel = 0;
    for (int k = tag.nErsterSlot; k <= tag.nLetzterSlot && ziel == 0; ++k) {
        if (k <= 0 || static_cast<std::size_t>(k) >= slots.size()) return kannNicht();
        CStpElSlot& e = slots[static_cast<std::size_t>(k)];
        if (e.m_pUnt == nullptr) {
            ziel = k;
            break;
        }
        const int eBeginn = e.GetBeginn();
        if (eBeginn == s) {
            p->m_nFlags |= kKollision;
            ziel = k;
            break;
        }
        if (eBeginn < s) {
            if (s < eBeginn + e.m_nLaenge) {
                p->m_nFlags |= kKollision;
                e.m_nZustand |= CStpElSlot::kKollision;
                ueberlappt = true;
            }
            if (k == tag.nLetzterSlot) return kannNicht();
            continue;
        }
        // the entry starts later
        const bool frueher = ueberlappt;
        if (eBeginn < s + l) {
            p->m_nFlags |= kKollision;
            e.m_nZustand |= CStpElSlot::kKollision;
            ueberlappt = true;
            if (raum && (flags & 1) == 0) return 0;
        }
        if (raum && (flags & 1) == 0 && frueher) return 0;
        int frei = 0;
        for (int f = k + 1; f <= tag.nLetzterSlot; ++f) {
            if (slots[static_cast<std::size_t>(f)].m_pUnt == nullptr) {
                frei = f;
                break;
            }
        }
        if (frei == 0) return kannNicht();
        for (int f = frei; f > k; --f) slots[static_cast<std::size_t>(f)] = slots[static_cast<std::size_t>(f - 1)];
        slots[static_cast<std::size_t>(k)] = CStpElSlot();
        ziel = k;
    }
    if (ziel == 0) return kannNicht();
    // A room the search found is entered also for a lesson whose validity
    // range is the current one (range flag 0x40, which every lesson of a
    // school with one range carries): refusing it there would leave every
    // searched minute placement without a room.
    CStpElSlot& e = slots[static_cast<std::size_t>(ziel)];
    CUnt* halter = e.m_pUnt;
    int laenge = e.m_nLaenge;
    if (halter == nullptr || laenge < l) {
        halter = unt;
        laenge = l;
    }
    std::uint32_t bits = 0;
    if ((p->m_nFlags & kKollision) != 0) bits |= CStpElSlot::kKollision;
    if ((p->m_nFlags & 0x01) != 0) bits |= CStpElSlot::kFixiert;
    if ((p->m_nFlags & 0x02) != 0) bits |= CStpElSlot::kMarkiert;
    MinutStpSetzeEintrag(e, halter, s, laenge, bits);
    return 1;
}

int CMinutStp::EnterInArray(CElement* element, bool raum, CRaum** raumFeld)
{
    auto* stpEl = dynamic_cast<CStpEl*>(element);
    if (stpEl == nullptr) return 0;
    m_pElement = stpEl;
    const int ergebnis = EnterInElement(1);
    if (ergebnis == 0 && raum && raumFeld != nullptr && m_pUnt != nullptr && MinutStpBereichFlag40(*m_pUnt)) {
        *raumFeld = nullptr;
    }
    return ergebnis;
}

int CMinutStp::EnterMinutStd(CUnt& unt, CUntStd& std)
{
    m_pUnt = &unt;
    m_pStd = &std;
    std.m_nFlags |= CUntStd::kEingetragen;
    int ergebnis = 0;
    for (CKla* kla : unt.m_apKla) ergebnis = EnterInArray(kla, false, nullptr);
    for (CLe* le : unt.m_apLe) ergebnis = EnterInArray(le, false, nullptr);
    for (CRaum*& raum : std.m_apRaeume) ergebnis = EnterInArray(raum, true, &raum);
    if (unt.HasSchueler()) {
        for (CStudent* student : unt.m_pSchueler->m_apStudenten) ergebnis = EnterInArray(student, false, nullptr);
    }
    return ergebnis;
}

CUntStd* CMinutStp::NewMinutStd(int tag, int beginn, int laenge, int flags)
{
    if (m_pUnt == nullptr) return nullptr;
    if (m_pUnt->m_pMinStd == nullptr) m_pUnt->m_pMinStd = std::make_unique<CUntStdListe>();
    CUntStd neu;
    neu.m_nTag = static_cast<std::uint8_t>(tag);
    neu.m_nBeginn = static_cast<std::uint16_t>(untsatz::MinutenZuSchritten(beginn));
    neu.m_nLaenge = static_cast<std::uint16_t>(laenge / untsatz::kMinutenProSchritt);
    m_pStd = &m_pUnt->m_pMinStd->Add(neu);
    StoreCurrent(flags);
    return m_pStd;
}

void CMinutStp::StoreCurrent(int flags)
{
    if (m_pUnt == nullptr || m_pStd == nullptr) return;
    CUnt& unt = *m_pUnt;
    CUntStd& std = *m_pStd;
    if ((flags & 2) == 0 && unt.m_pZeitbereich != nullptr) unt.m_pZeitbereich->MakeCurrent(0);
    if (unt.m_pMinStd != nullptr) unt.m_pMinStd->m_nSpanne = static_cast<std::int16_t>(MinutStdLaenge(std));
    std::size_t zeilen = unt.m_aRaumZeilen.size();
    if (std.m_apRaeume.size() < zeilen) std.m_apRaeume.resize(zeilen, nullptr);
    EnterMinutStd(unt, std);
    m_pUnt = &unt;
    m_pStd = &std;
    if ((flags & 1) != 0) {
        for (std::size_t i = 0; i < zeilen; ++i) {
            CRaum* raum = unt.GetGeplRaum(static_cast<int>(i) + 1);
            if (raum == nullptr) continue;
            m_pElement = raum;
            if (EnterInElement(1) != 0) std.m_apRaeume[i] = raum;
        }
    } else if (!m_bUmstellen) {
        AssignRooms(0);
    }
    SortMinutStd();
}

void CMinutStp::EnterAllMinutStd(CUnt& unt)
{
    if (unt.m_pMinStd == nullptr) {
        if (!IstMinutenModus()) return;
        unt.m_pMinStd = std::make_unique<CUntStdListe>();
    }
    for (auto& std : unt.m_pMinStd->m_apStd) {
        if (std != nullptr && std->HatTag()) EnterMinutStd(unt, *std);
    }
}

// ---- rooms ----------------------------------------------------------------

CRaum* CMinutStp::FindRaum(int raumZeile, int schueler) const
{
    if (m_pUnt == nullptr || m_pStd == nullptr) return nullptr;
    CRaum* start = m_pUnt->GetGeplRaum(raumZeile + 1);
    CRaum* bester = nullptr;
    int besterWert = 20000;
    CRaum* raum = start;
    for (int n = 0; raum != nullptr && n < kMaxRaumKandidaten; ++n) {
        bool gesperrt = false;
        CUnt* anderer = nullptr;
        CUntStd* andererStd = nullptr;
        const bool frei = raum->CheckMinutenSlot(*m_pStd, gesperrt, anderer, andererStd);
        int wert = 0;
        if (m_bKapazitaeten && raum->m_nKapazitaet > 0 && schueler > 0) {
            wert = raum->m_nKapazitaet >= schueler ? raum->m_nKapazitaet - schueler : 20000;
            if (!frei) wert += 40000;
        } else {
            wert = frei ? 10 : 40010;
        }
        if (wert < besterWert) {
            besterWert = wert;
            bester = raum;
        }
        raum = raum->GetAusweichraum();
        if (raum == start) break;
    }
    return bester;
}

void CMinutStp::AssignRooms(int flags)
{
    if (m_pUnt == nullptr || m_pStd == nullptr) return;
    CUnt& unt = *m_pUnt;
    CUntStd& std = *m_pStd;
    for (std::size_t i = 0; i < std.m_apRaeume.size(); ++i) {
        if ((flags & 1) != 0) std.m_apRaeume[i] = nullptr;
        if (std.m_apRaeume[i] != nullptr) continue;
        int schueler = 0;
        for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
            if (zeile.m_nRaumIndex == i + 1) schueler = std::max(schueler, zeile.GetSchueler());
        }
        CRaum* raum = FindRaum(static_cast<int>(i), schueler);
        if (raum == nullptr) continue;
        m_pElement = raum;
        m_pUnt = &unt;
        m_pStd = &std;
        if (EnterInElement(0) != 0) std.m_apRaeume[i] = raum;
    }
}

// ---- taking out -------------------------------------------------------------

void CMinutStp::UpdateSlotEntry(int stunde, int flags)
{
    CStpEl* element = m_pElement;
    if (element == nullptr || stunde <= 0 || static_cast<std::size_t>(stunde) >= element->m_aSlots.size()) return;
    CStpElSlot& e = element->m_aSlots[static_cast<std::size_t>(stunde)];
    const CZrStunde* zr = TheZeitraster().GetStunde(stunde);
    const int tag = zr != nullptr ? zr->m_nTag : 0;
    const int beginn = e.GetBeginn();
    CUnt* halter = (flags & 2) != 0 ? m_pUnt : nullptr;
    const CUntStd* halterStd = (flags & 2) != 0 ? m_pStd : nullptr;
    int anzahl = (flags & 2) != 0 ? 1 : 0;
    for (CUnt* unt : element->m_apUnterrichte) {
        if (unt == nullptr || unt == m_pUnt || unt->m_pMinStd == nullptr) continue;
        for (const auto& std : unt->m_pMinStd->m_apStd) {
            if (std == nullptr || std->m_nTag != tag || MinutStdBeginn(*std) != beginn) continue;
            if ((std->m_nFlags & CUntStd::kEingetragen) == 0) continue;
            ++anzahl;
            if (halter == nullptr) {
                halter = unt;
                halterStd = std.get();
            }
            break;
        }
    }
    if (halter == nullptr) return;
    e.m_pUnt = halter;
    if (halterStd != nullptr && halter != m_pUnt) e.m_nLaenge = static_cast<std::int16_t>(MinutStdLaenge(*halterStd));
    std::uint32_t bits = anzahl >= 2 ? CStpElSlot::kKollision : 0;
    if (halterStd != nullptr) {
        if ((halterStd->m_nFlags & 0x01) != 0) bits |= CStpElSlot::kFixiert;
        if ((halterStd->m_nFlags & 0x02) != 0) bits |= CStpElSlot::kMarkiert;
    }
    e.m_nZustand = (static_cast<std::uint32_t>(beginn) << 16) | bits;
}

void CMinutStp::RemoveFromElement()
{
    CStpEl* element = m_pElement;
    if (element == nullptr || m_pUnt == nullptr || m_pStd == nullptr) return;
    const int s = MinutStdBeginn(*m_pStd);
    const CMinutTag tag = GetTag(m_pStd->m_nTag);
    auto& slots = element->m_aSlots;
    for (int k = tag.nErsterSlot; k <= tag.nLetzterSlot; ++k) {
        if (k <= 0 || static_cast<std::size_t>(k) >= slots.size()) return;
        CStpElSlot& e = slots[static_cast<std::size_t>(k)];
        if (e.m_pUnt == nullptr || e.GetBeginn() != s) continue;
        if ((e.m_nZustand & CStpElSlot::kKollision) != 0) UpdateSlotEntry(k, 1);
        if (e.m_pUnt != m_pUnt) return;
        // the entry is cleared and the day closes up behind it
        int f = k;
        for (; f < tag.nLetzterSlot; ++f) {
            slots[static_cast<std::size_t>(f)] = slots[static_cast<std::size_t>(f + 1)];
            if (slots[static_cast<std::size_t>(f)].m_pUnt == nullptr) break;
        }
        if (f == tag.nLetzterSlot) slots[static_cast<std::size_t>(f)] = CStpElSlot();
        return;
    }
}

void CMinutStp::RemoveMinutStd(CUnt& unt, CUntStd& std)
{
    std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
    if (!std.HatTag()) return;
    m_pUnt = &unt;
    m_pStd = &std;
    auto austragen = [&](CElement* element) {
        m_pElement = dynamic_cast<CStpEl*>(element);
        RemoveFromElement();
    };
    for (CKla* kla : unt.m_apKla) austragen(kla);
    if (unt.HasSchueler()) {
        for (CStudent* student : unt.m_pSchueler->m_apStudenten) austragen(student);
    }
    for (CLe* le : unt.m_apLe) austragen(le);
    for (CRaum* raum : std.m_apRaeume) austragen(raum);
}

void CMinutStp::DeleteMinutStd(int flags)
{
    if (m_pUnt == nullptr || m_pStd == nullptr) return;
    CUnt& unt = *m_pUnt;
    CUntStd* std = m_pStd;
    if ((flags & 1) == 0 && unt.m_pZeitbereich != nullptr) unt.m_pZeitbereich->MakeCurrent(0);
    RemoveMinutStd(unt, *std);
    if (unt.m_pMinStd != nullptr) {
        std::erase_if(unt.m_pMinStd->m_apStd, [std](const auto& e) { return e.get() == std; });
    }
    m_pStd = nullptr;
}

void CMinutStp::RemoveAllStored(CUnt& unt)
{
    if (unt.m_pMinStd == nullptr) return;
    for (auto& std : unt.m_pMinStd->m_apStd) {
        if (std != nullptr && (std->m_nFlags & CUntStd::kEingetragen) != 0) RemoveMinutStd(unt, *std);
    }
}

void CMinutStp::SortMinutStd()
{
    if (m_pUnt == nullptr || m_pUnt->m_pMinStd == nullptr) return;
    auto& liste = m_pUnt->m_pMinStd->m_apStd;
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        for (std::size_t i = 1; i < liste.size(); ++i) {
            const CUntStd& a = *liste[i - 1];
            const CUntStd& b = *liste[i];
            if (a.m_nTag > b.m_nTag || (a.m_nTag == b.m_nTag && a.m_nBeginn > b.m_nBeginn)) {
                std::swap(liste[i - 1], liste[i]);
                getauscht = true;
            }
        }
    }
}

// ---- texts and services ---------------------------------------------------

std::string CMinutStp::FormatStunden(int ganze, int halbe) const
{
    if (IstMinutenModus()) {
        std::string text = MinutesToText(ganze + halbe);
        return text.empty() ? std::string("0") : text;
    }
    const int c = 2 * ganze + halbe;
    const int betrag = c < 0 ? -c : c;
    std::string text = c < 0 ? "-" : "";
    text += std::to_string(betrag / 2);
    if (betrag % 2 != 0) text += ".5";
    return text;
}

void CMinutStp::SetFix(CStpEl& element, const CUntStd& std, bool fixiert)
{
    const CMinutTag tag = GetTag(std.m_nTag);
    const int s = MinutStdBeginn(std);
    for (int k = tag.nErsterSlot; k <= tag.nLetzterSlot; ++k) {
        if (k <= 0 || static_cast<std::size_t>(k) >= element.m_aSlots.size()) return;
        CStpElSlot& e = element.m_aSlots[static_cast<std::size_t>(k)];
        if (e.m_pUnt == nullptr) return;
        if (e.GetBeginn() != s) continue;
        if (fixiert) {
            e.m_nZustand |= CStpElSlot::kFixiert;
        } else {
            e.m_nZustand &= ~CStpElSlot::kFixiert;
        }
        return;
    }
}

bool CMinutStp::IstFrei(const CStpEl& element, int tag, int beginn, int laenge) const
{
    CUntStd probe;
    probe.m_nTag = static_cast<std::uint8_t>(tag);
    probe.m_nBeginn = static_cast<std::uint16_t>(beginn);
    probe.m_nLaenge = static_cast<std::uint16_t>(laenge);
    bool gesperrt = false;
    CUnt* unt = nullptr;
    CUntStd* untStd = nullptr;
    // the check only creates the element's empty span list on first use
    return const_cast<CStpEl&>(element).CheckMinutenSlot(probe, gesperrt, unt, untStd);
}

bool CMinutStp::RaumPruefen(const CUnt& unt, const CRaum& raum, const CUntStd& std) const
{
    (void)unt;
    return IstFrei(raum, std.m_nTag, std.m_nBeginn, std.m_nLaenge);
}
