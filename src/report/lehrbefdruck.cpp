#include "report/lehrbefdruck.h"

#include <string>

#include "base/kennbuchstaben.h"
#include "base/texttabelle.h"
#include "base/werttext.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/fachauswahlliste.h"
#include "model/koppzeile.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/unt.h"
#include "report/liste.h"

namespace {

constexpr std::uint32_t kLehrbefTeilFormat = 0xf7000003;
constexpr std::uint32_t kLehrbefDetailFormat = 0xf7000030;
constexpr std::uint32_t kLehrbefZeile = 0xfe000005;
constexpr std::uint32_t kLehrbefErsteZeile = 0x10;

// Both grades empty when both are 0.
void LehrbefStufen(const CLbef& lbef, std::string& von, std::string& bis)
{
    if (lbef.m_nVon == 0 && lbef.m_nBis == 0) return;
    von = std::to_string(lbef.m_nVon);
    bis = std::to_string(lbef.m_nBis);
}

// The teacher's weekly periods in tenths in the subjects the name matches.
int LehrbefStunden10(const CLe& le, const std::string& name)
{
    int summe = 0;
    for (CUnt* unt : le.m_apUnterrichte) {
        if (unt == nullptr) continue;
        const CKoppZeile* zeile = unt->FindKoppZeile(&le);
        const CElement* fach = zeile != nullptr ? zeile->GetElement(*unt, 'F') : nullptr;
        if (fach == nullptr) continue;
        const auto* fa = dynamic_cast<const CFa*>(fach);
        if (MatchWildcard(fach->m_strName, name) || (fa != nullptr && MatchWildcard(fa->m_strFachgruppe, name))) {
            summe += unt->GetStunden10();
        }
    }
    return summe;
}

}  // namespace

void CLehrbefDruck::Setup(char art)
{
    m_bLehrer = art == 'L';
    m_nKopfGruppe = m_Liste.Teil(1, 4);
    m_Liste.SetTeilFormat(m_nKopfGruppe, 1, 1, kLehrbefTeilFormat);
    m_aKopfZellen[0] = m_Liste.NeueZelle(m_nKopfGruppe);
    m_Liste.SetZellFormat(m_aKopfZellen[0], 200, 6);
    m_aKopfZellen[1] = m_Liste.NeueZelle(m_nKopfGruppe);
    m_Liste.SetZellFormat(m_aKopfZellen[1], 150, 2);
    const int kopf = m_Liste.Teil(1, 8);
    m_nDetailGruppe = m_Liste.Teil(1, 1);
    m_Liste.SetTeilFormat(m_nDetailGruppe, 3, 0, kLehrbefDetailFormat);
    const std::vector<std::string> spalten =
        m_bLehrer ? std::vector<std::string>{LinguaText(11501, 2), LinguaText(11207, 4), LinguaText(11207, 5),
                                             LinguaText(1000, 2)}
                  : std::vector<std::string>{LinguaText(1001, 2), LinguaText(11207, 4), LinguaText(11207, 5)};
    m_aZellen.clear();
    for (const std::string& text : spalten) {
        m_Liste.SetText(m_Liste.NeueZelle(kopf), text);
        m_aZellen.push_back(m_Liste.NeueZelle(m_nDetailGruppe));
    }
}

void CLehrbefDruck::Drucken(const std::vector<CElement*>& elemente)
{
    for (const CElement* element : elemente) {
        if (element == nullptr) continue;
        if (m_bLehrer) {
            LehrerBlock(*element);
        } else {
            FachBlock(*element);
        }
    }
}

void CLehrbefDruck::LehrbefZeile(const std::vector<std::string>& texte)
{
    for (std::size_t i = 0; i < texte.size() && i < m_aZellen.size(); ++i) m_Liste.SetText(m_aZellen[i], texte[i]);
    m_Liste.NeueZeile(m_nDetailGruppe, kLehrbefZeile | (m_bErsteZeile ? kLehrbefErsteZeile : 0U));
    m_bErsteZeile = false;
}

void CLehrbefDruck::LehrerBlock(const CElement& element)
{
    m_Liste.SetText(m_aKopfZellen[0], element.m_strName);
    m_Liste.SetText(m_aKopfZellen[1], LinguaText(11002, 2));
    m_bErsteZeile = true;
    const auto* le = dynamic_cast<const CLe*>(&element);
    if (le == nullptr) return;
    for (const CLbef& lbef : le->m_aLbef) {
        std::string von;
        std::string bis;
        LehrbefStufen(lbef, von, bis);
        LehrbefZeile({lbef.m_strFach, von, bis, WertText(LehrbefStunden10(*le, lbef.m_strFach) * 10000, 1)});
    }
}

void CLehrbefDruck::FachBlock(const CElement& element)
{
    m_Liste.SetText(m_aKopfZellen[0], element.m_strName);
    m_Liste.SetText(m_aKopfZellen[1], LinguaText(11002, 2));
    m_bErsteZeile = true;
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return;
    for (int i = 0; i < lehrer->GetSize(); ++i) {
        const auto* le = dynamic_cast<const CLe*>(lehrer->GetAt(i));
        if (le == nullptr) continue;
        for (const CLbef& lbef : le->m_aLbef) {
            for (const CFa* fach : CFachAuswahlListe::ResolveFaecher(lbef.m_strFach)) {
                if (fach->m_strName != element.m_strName) continue;
                std::string von;
                std::string bis;
                LehrbefStufen(lbef, von, bis);
                LehrbefZeile({le->m_strName, von, bis});
            }
        }
    }
}
