#include "report/fazeitbericht.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/texttabelle.h"
#include "model/elementptrliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/minuteneinstellungen.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/wochentagtext.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/zrstundendef.h"

namespace {

constexpr std::uint32_t kFaZeitTeilFormat = 0xf7000003;
constexpr std::uint32_t kFaZeitProSeite = 0xf7000040;
constexpr std::uint32_t kFaZeitErsteZeile = 0xfe000011;
constexpr std::uint32_t kFaZeitZeile = 0xfe000001;
constexpr std::uint32_t kFaZeitSpaltenRegel = 0x40000;

struct SFaZeitSpalte {
    int nText;
    int nZeile;
};
constexpr std::array<SFaZeitSpalte, CFaZeitBericht::kSpalten> kFaZeitSpalten = {
    {{9031, 3}, {6058, 7}, {6020, 2}, {6022, 2}, {6021, 2}, {1003, 2}}};

// "%2d:%02d" of five-minute steps from 3:00.
std::string FuenfMinutenZeitText(int schritte)
{
    char text[16];
    std::snprintf(text, sizeof text, "%2d:%02d", schritte / 12 + 3, schritte % 12 * 5);
    return text;
}

bool FaZeitMinuten(const CUnt& unt)
{
    return TheMinutenEinstellungen().m_bMinutenModus && unt.m_pMinStd != nullptr && unt.m_pMinStd->GetAnzahl() > 0;
}

}  // namespace

CFaZeitBericht::CFaZeitBericht(const CElementPtrListe* faecher, const CSeitenLayout* layout, const CSchrift* schrift)
    : CBericht(layout, schrift), m_pFaecher(faecher)
{
    m_strTitel = LinguaText(41131, 3);
}

int CFaZeitBericht::StartHtml(std::string_view /*titel*/) { return CBericht::StartHtml(LinguaText(41131, 3)); }

void CFaZeitBericht::Aufbauen()
{
    SetTeilFormat(Teil(0, 4), 0, 0, kFaZeitTeilFormat);
    m_nKopfGruppe = Teil(1, 4);
    SetTeilFormat(m_nKopfGruppe, 1, 1, kFaZeitTeilFormat);
    m_aKopfZellen[0] = NeueZelle(m_nKopfGruppe);
    SetZellFormat(m_aKopfZellen[0], 200, 2);
    m_aKopfZellen[1] = NeueZelle(m_nKopfGruppe);
    SetZellFormat(m_aKopfZellen[1], 150, 2);
    const int kopf = Teil(1, 8);
    m_nDetailGruppe = Teil(1, 1);
    SetTeilFormat(m_nDetailGruppe, m_nListenProSeite, 0, kFaZeitProSeite);
    for (std::size_t i = 0; i < kFaZeitSpalten.size(); ++i) {
        const int ueberschrift = NeueZelle(kopf);
        SetText(ueberschrift, LinguaText(kFaZeitSpalten[i].nText, kFaZeitSpalten[i].nZeile));
        SetZellFormat(ueberschrift, 0, kFaZeitSpaltenRegel);
        m_aZellen[i] = NeueZelle(m_nDetailGruppe);
    }
}

int CFaZeitBericht::Einfuegen(CFaZeitEintraege& eintraege, const CFaZeitEintrag& eintrag)
{
    const auto pos = std::upper_bound(eintraege.begin(), eintraege.end(), eintrag.nSchluessel,
                                      [](int schluessel, const CFaZeitEintrag& e) { return schluessel < e.nSchluessel; });
    return static_cast<int>(eintraege.insert(pos, eintrag) - eintraege.begin());
}

void CFaZeitBericht::EintraegeSammeln(std::vector<std::unique_ptr<CFaZeitEintraege>>& faecher) const
{
    const std::vector<CElement*>& auswahl = m_pFaecher->m_apElemente;
    for (const std::unique_ptr<CUnt>& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        for (std::size_t z = 0; z < unt->m_aKoppZeilen.size(); ++z) {
            const CKoppZeile& zeile = unt->m_aKoppZeilen[z];
            if (zeile.m_nFaIndex == 0) continue;
            const CElement* fach = zeile.GetElement(*unt, 'F');
            const auto gefunden = std::find(auswahl.begin(), auswahl.end(), fach);
            if (fach == nullptr || gefunden == auswahl.end()) continue;
            std::unique_ptr<CFaZeitEintraege>& eintraege = faecher[static_cast<std::size_t>(gefunden - auswahl.begin())];
            if (!eintraege) eintraege = std::make_unique<CFaZeitEintraege>();
            if ((unt->m_nFlags & CUnt::kIgnoriert) != 0) continue;
            CFaZeitEintrag eintrag{unt.get(), static_cast<int>(z), nullptr, 0};
            if (FaZeitMinuten(*unt)) {
                for (const std::unique_ptr<CUntStd>& std : unt->m_pMinStd->m_apStd) {
                    eintrag.pStd = std.get();
                    eintrag.nSchluessel = std->m_nTag * 1000 + std->m_nBeginn;
                    Einfuegen(*eintraege, eintrag);
                }
                continue;
            }
            const std::size_t n = std::min<std::size_t>(unt->m_nStunden, unt->m_aStd.size());
            for (std::size_t s = 0; s < n; ++s) {
                eintrag.pStd = &unt->m_aStd[s];
                eintrag.nSchluessel = unt->m_aStd[s].m_nStunde;
                Einfuegen(*eintraege, eintrag);
            }
        }
    }
}

void CFaZeitBericht::Abschliessen()
{
    if (m_pFaecher == nullptr) return;
    std::vector<std::unique_ptr<CFaZeitEintraege>> faecher(m_pFaecher->m_apElemente.size());
    EintraegeSammeln(faecher);
    for (std::size_t i = 0; i < faecher.size(); ++i) {
        if (const CElement* fach = m_pFaecher->m_apElemente[i]) FachBlock(*fach, faecher[i].get());
    }
}

void CFaZeitBericht::FachBlock(const CElement& fach, const CFaZeitEintraege* eintraege)
{
    SetText(m_aKopfZellen[0], fach.m_strName);
    SetText(m_aKopfZellen[1], fach.m_strLangname.empty() ? fach.m_strName : fach.m_strLangname);
    if (eintraege == nullptr) return;
    std::uint32_t flags = kFaZeitErsteZeile;
    for (const CFaZeitEintrag& eintrag : *eintraege) {
        const CUnt& unt = *eintrag.pUnt;
        const CKoppZeile& zeile = unt.m_aKoppZeilen[static_cast<std::size_t>(eintrag.nKoppZeile)];
        std::string klassen;
        for (const std::uint8_t index : zeile.m_aKlaIndex) {
            if (index == 0 || index > unt.m_apKla.size()) continue;
            if (!klassen.empty()) klassen += ", ";
            klassen += unt.m_apKla[index - 1U]->m_strName;
        }
        SetText(m_aZellen[2], klassen);
        if (const CElement* le = zeile.GetElement(unt, 'L')) {
            SetText(m_aZellen[4], m_nLangnamen != 0 && !le->m_strLangname.empty() ? le->m_strLangname : le->m_strName);
        }
        SetText(m_aZellen[5], unt.m_strText1);
        const CUntStd& std = *eintrag.pStd;
        if (FaZeitMinuten(unt)) {
            SetText(m_aZellen[0], WochentagText(std.m_nTag, 2));
            SetText(m_aZellen[1], FuenfMinutenZeitText(std.m_nBeginn) + "-" +
                                      FuenfMinutenZeitText(std.m_nBeginn + std.m_nLaenge));
        } else if (const CZrStunde* slot = TheZeitraster().GetStunde(std.m_nStunde)) {
            SetText(m_aZellen[0], WochentagText(slot->m_nTag, 2));
            if (const CZrStundenDef* def = TheZeitraster().GetStundenDef(slot->m_nPeriode)) {
                char zeit[32];
                std::snprintf(zeit, sizeof zeit, "%2d:%02d-%2d:%02d", def->m_nVonStunde, def->m_nVonMinute,
                              def->m_nBisStunde, def->m_nBisMinute);
                SetText(m_aZellen[1], zeit);
            }
        }
        if (zeile.m_nRaumIndex != 0 && zeile.m_nRaumIndex <= std.m_apRaeume.size()) {
            if (const CRaum* raum = std.m_apRaeume[zeile.m_nRaumIndex - 1U]) SetText(m_aZellen[3], raum->m_strName);
        }
        NeueZeile(m_nDetailGruppe, flags);
        flags = kFaZeitZeile;
    }
}
