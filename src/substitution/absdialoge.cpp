#include "substitution/absdialoge.h"

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/vtreinstellungen.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"

namespace {

// "Komb. Klassen (2a,2b->2ab)", "Veranstaltungen anzeigen", "- Alle -".
constexpr int kTextKombiKlassen = 50207;
constexpr int kTextVeranstaltungen = 22163;
constexpr int kTextAlle = 6029;

}  // namespace

std::string CAbsEinstellungen::CheckText() const
{
    return m_Werte.m_bVeranstaltungsMaske ? LinguaText(kTextKombiKlassen, 1) : LinguaText(kTextVeranstaltungen, 1);
}

bool CAbsEinstellungen::CheckSichtbar() { return !CProgModus::IsLightModus(); }

bool CAbsEinstellungen::Check() const
{
    const std::uint8_t bit = m_Werte.m_bVeranstaltungsMaske ? CAbsMaskenWerte::kKombiKlassen : CAbsMaskenWerte::kVeranstaltungen;
    return (m_Werte.m_nFlags2 & bit) != 0;
}

CAbsEinstellungen::Zeitraum CAbsEinstellungen::GetZeitraum() const
{
    if ((m_Werte.m_nFlags & CAbsMaskenWerte::kTag) != 0) return kZeitraumTag;
    if ((m_Werte.m_nFlags & CAbsMaskenWerte::kWoche) != 0) return kZeitraumWoche;
    return kZeitraumVonBis;
}

std::vector<std::string> CAbsEinstellungen::FillGrundCombo()
{
    std::vector<std::string> zeilen{LinguaText(kTextAlle, 2)};
    m_apGruende.assign(1, nullptr);
    m_nGrundAuswahl = 0;
    const CElListe* liste = TheDaten().GetListe('W');
    if (liste == nullptr) return zeilen;
    for (const auto& element : liste->Elemente()) {
        auto* grund = dynamic_cast<CAbsenzGrund*>(element.get());
        if (grund == nullptr || grund->IsGeloescht()) continue;
        const bool gewaehlt = m_Werte.m_bVeranstaltungsMaske ? grund == m_Werte.m_pGrund
                                                             : !m_Werte.m_strGrundName.empty() && grund->m_strName == m_Werte.m_strGrundName;
        if (gewaehlt && m_nGrundAuswahl == 0) m_nGrundAuswahl = static_cast<int>(zeilen.size());
        zeilen.push_back(grund->m_strName + " // " + grund->m_strLangname);
        m_apGruende.push_back(grund);
    }
    return zeilen;
}

void CAbsEinstellungen::GrundGewaehlt(int index)
{
    if (index < 0 || index >= static_cast<int>(m_apGruende.size())) return;
    m_nGrundAuswahl = index;
    CAbsenzGrund* grund = m_apGruende[static_cast<std::size_t>(index)];
    m_Werte.m_pGrund = grund;
    if (!m_Werte.m_bVeranstaltungsMaske) m_Werte.m_strGrundName = grund != nullptr ? grund->m_strName : std::string();
}

void CAbsEinstellungen::OnOK(Zeitraum zeitraum, bool check)
{
    m_Werte.m_nFlags &= static_cast<std::uint8_t>(~(CAbsMaskenWerte::kTag | CAbsMaskenWerte::kWoche));
    if (zeitraum == kZeitraumTag) m_Werte.m_nFlags |= CAbsMaskenWerte::kTag;
    if (zeitraum == kZeitraumWoche) m_Werte.m_nFlags |= CAbsMaskenWerte::kWoche;
    // A hidden check box changes nothing.
    if (!CheckSichtbar()) check = Check();
    if (m_Werte.m_bVeranstaltungsMaske) {
        m_Werte.m_nFlags2 |= CAbsMaskenWerte::kVeranstaltungen;
        if (check) {
            m_Werte.m_nFlags2 |= CAbsMaskenWerte::kKombiKlassen;
        } else {
            m_Werte.m_nFlags2 &= static_cast<std::uint8_t>(~CAbsMaskenWerte::kKombiKlassen);
        }
    } else if (check != Check()) {
        m_Werte.m_nFlags2 ^= CAbsMaskenWerte::kVeranstaltungen;
        m_Werte.m_bNeuFuellen = true;
    }
}

CAbsenzGrund* GrundAusEintrag(std::string_view eintrag)
{
    const std::size_t trenner = eintrag.find(" //");
    std::string_view name = trenner == std::string_view::npos || trenner == 0 ? eintrag : eintrag.substr(0, trenner);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    if (name.empty()) return nullptr;
    return dynamic_cast<CAbsenzGrund*>(TheDaten().FindElement(name, "W", CDaten::kFindExakt));
}

CAbsenz& AbsenzAusVorlage(const CAbsenz& vorlage, std::string_view text)
{
    CTavero& tavero = TheTavero();
    CAbsenz& absenz = tavero.CAbsenzNeu();
    absenz.SetElement(vorlage.m_pElement);
    absenz.SetVon(vorlage.m_Von);
    absenz.SetBis(vorlage.m_Bis);
    absenz.m_pGrund = vorlage.m_pGrund;
    absenz.SetFlag(CAbsenz::kGeaendert, true);
    absenz.m_strText = std::string(text);
    absenz.Commit(0);
    TheVtrEinstellungen().m_nOptionen |= CTavero::kAbsenzenNeuFuellen;
    return absenz;
}
