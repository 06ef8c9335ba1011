// The stand-by grid's cells on the model: what a cell shows, which day and
// period it addresses, and what typing into it changes.

#include <algorithm>
#include <charconv>
#include <string>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/zeitraster.h"
#include "substitution/bereitschaften.h"

std::string CBereitschaften::ZellenText(int tag, int stunde)
{
    if (m_bAnzahlModus) return std::to_string(CountEintraege(tag, stunde));
    const CBerEintrag* eintrag = GetEintrag(tag, stunde, m_nN - 1);
    if (eintrag == nullptr) return {};
    return eintrag->m_pLehrer != nullptr ? eintrag->m_pLehrer->m_strName : "???";
}

void CBereitschaften::ZelleAdresse(int zeile, int spalte, int& tag, int& stunde) const
{
    const int neuerTag = m_bQuer ? zeile : spalte;
    const int neueStunde = m_bQuer ? spalte : zeile;
    if (neuerTag > 0) tag = neuerTag;
    if (neueStunde > 0) stunde = neueStunde;
}

void CBereitschaften::ZelleGewaehlt(int zeile, int spalte)
{
    ZelleAdresse(zeile, spalte, m_nAktTag, m_nAktStunde);
    m_pAktEintrag = GetEintrag(m_nAktTag, m_nAktStunde, m_nN - 1);
}

void CBereitschaften::ZelleMelden() const
{
    constexpr int kBerHinweisZelle = 0x2002;
    CDaten& schule = TheDaten();
    schule.m_nAktStunde = TheZeitraster().GetStundenNr(m_nAktTag, m_nAktStunde);
    if (m_pAktEintrag != nullptr && m_pAktEintrag->m_pLehrer != nullptr) schule.SetAktElement(m_pAktEintrag->m_pLehrer);
    schule.UpdateAllViews(kBerHinweisZelle);
}

void CBereitschaften::Eingabe(const std::string& text, const std::vector<std::pair<int, int>>& zellen)
{
    m_bGeaendert = true;
    if (m_bAnzahlModus) {
        int anzahl = 0;
        const auto beginn = text.find_first_not_of(' ');
        if (beginn != std::string::npos) std::from_chars(text.data() + beginn, text.data() + text.size(), anzahl);
        const int tag = m_nAktTag;
        const int stunde = m_nAktStunde;
        for (const auto& [t, s] : zellen) {
            m_nAktTag = t;
            m_nAktStunde = s;
            ChangeAnzahl(anzahl - CountEintraege(t, s));
        }
        m_nAktTag = tag;
        m_nAktStunde = stunde;
        m_pAktEintrag = GetEintrag(tag, stunde, m_nN - 1);
    } else {
        CElListe* liste = TheDaten().GetListe('L');
        CElement* element = liste != nullptr && !text.empty() ? liste->FindByName(text, 0) : nullptr;
        auto* lehrer = element != nullptr && !element->IsGeloescht() ? static_cast<CLe*>(element) : nullptr;
        if (lehrer != nullptr) {
            if (m_pAktEintrag != nullptr) {
                m_pAktEintrag->m_pLehrer = lehrer;
                m_pAktEintrag->m_nFlags |= CBerEintrag::kGeaendert;
            } else {
                AddEintrag(m_nAktTag, m_nAktStunde, lehrer).m_nFlags |= CBerEintrag::kGeaendert;
            }
        } else if (m_pAktEintrag != nullptr) {
            m_pAktEintrag->m_pLehrer = nullptr;
            m_pAktEintrag->m_nFlags |= CBerEintrag::kGeaendert;
        }
    }
    NeuZeichnen();
}

int CBereitschaften::SpinN(int delta)
{
    m_nN = std::clamp(m_nN + delta, 1, std::max(GetMaxAnzahl(), 1));
    return m_nN;
}

void CBereitschaften::LoescheLehrer(const std::vector<std::pair<int, int>>& zellen)
{
    for (const auto& [tag, stunde] : zellen) {
        if (CBerEintrag* eintrag = GetEintrag(tag, stunde, m_nN - 1); eintrag != nullptr) {
            eintrag->m_pLehrer = nullptr;
            eintrag->m_nFlags |= CBerEintrag::kGeaendert;
        }
    }
    RefreshZeilen();
    m_bGeaendert = true;
    NeuZeichnen();
}
