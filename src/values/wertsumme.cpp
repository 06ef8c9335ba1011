// The value totals of an element over its lessons.

#include "values/wertsumme.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/land.h"
#include "base/schuljahrbasis.h"
#include "base/werteinstellungen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/luxwerte.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

// Group numbers of the class characters: '1'-'9' are 1-9, letters 10-35.
constexpr std::size_t kGruppen = 98;

int GruppenNummer(char c)
{
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return -1;
}

// The lessons summed for the element: those of its lesson window, else its
// own.
const std::vector<CUnt*>& Unterrichte(const CWertFenster* fenster, const CStpEl& element)
{
    if (fenster != nullptr && fenster->GetWertElement() == &element) {
        if (const std::vector<CUnt*>* liste = fenster->GetUntFensterListe()) return *liste;
    }
    return element.m_apUnterrichte;
}

CLe* FragezeichenLehrer()
{
    CElListe* liste = TheDaten().GetListe('L');
    return liste != nullptr ? static_cast<CLe*>(liste->FindByName("?", 0)) : nullptr;
}

// The school week of a day, limited to the school year.
int Schulwoche(const CSchuljahrBasis& sj, int tag)
{
    tag = std::clamp(tag, sj.m_Beginn.GetTag(), sj.m_Ende.GetTag());
    const CSjTag* satz = sj.GetTagRecord(tag);
    return satz != nullptr ? satz->m_nSchulwoche : 0;
}

}  // namespace

void CWertSumme::Rechnen(CElement* element)
{
    Leeren();
    m_nIgnoriert = 0;
    if (element == nullptr && m_pFenster != nullptr) element = m_pFenster->GetWertElement();
    if (element == nullptr) return;
    const char art = element->m_cArt;
    if (art == 'F') {
        RechnenFa(static_cast<CFa*>(element));
        return;
    }
    if (art != 'K' && art != 'L' && art != 'R') return;

    const WertEinstellungen& einstellungen = GetWertEinstellungen();
    auto* le = art == 'L' ? static_cast<CLe*>(element) : nullptr;
    bool luxemburg = false;
    if (le != nullptr && GetLandKz() == "LU") {
        CLuxWerte* lux = GetLuxWerte();
        m_nWert = lux != nullptr ? lux->LehrerSumme(*le) : 0;
        luxemburg = true;
    }

    std::array<int, kGruppen> maxima{};
    for (CUnt* unt : Unterrichte(m_pFenster, *static_cast<CStpEl*>(element))) {
        if (unt == nullptr || unt->IsGeloescht()) continue;
        if (art == 'K') {
            const char zeichen = unt->GetKlaZeichen(element);
            const int gruppe = GruppenNummer(zeichen);
            if (gruppe > 0) {
                int& maximum = maxima[static_cast<std::size_t>(gruppe)];
                maximum = std::max<int>(maximum, unt->m_nStunden);
            } else if (zeichen != '0') {
                m_nStunden += unt->GetStunden10();
            }
            CUnt::KlassenWerte(unt, element, this);
            continue;
        }
        if ((unt->m_nFlags & CUnt::kKeineAnalyse) == 0) m_nStunden += unt->GetStunden10();
        if (!luxemburg) {
            const int wert = CUnt::WertFuerElement(unt, element, this, 0);
            if (le != nullptr && (unt->m_nFlags & CUnt::kIgnoriert) != 0) m_nIgnoriert += wert;
        }
    }
    if (art == 'K') {
        int summe = 0;
        for (const int maximum : maxima) summe += maximum;
        m_nStunden += 10 * summe;
    }
    if (le != nullptr) {
        RechnenLeKopplung(le);
        m_nWert += le->SummeAnrechnungen(0);
    }
    if (einstellungen.GetFaktor() != WertEinstellungen::kFaktorEins) {
        m_nJahresWert = static_cast<int>(std::trunc(m_nJahresWert * static_cast<double>(einstellungen.GetFaktor()) * 0.00001));
    }
    if (einstellungen.Hat(WertEinstellungen::kJahreswerte)) {
        m_nWert = m_nJahresWert;
        if (le != nullptr) m_nWert += 1000 * le->JahresZuschlaege(m_nJahresWert / 1000, le->m_nJahresSoll, CLe::kZuschlagAlle);
    }
}

void CWertSumme::RechnenFa(CFa* fa)
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht() || !unt->HasElement(fa, 0)) continue;
        m_nStunden += unt->GetStunden10();
        CUnt::LehrerWerteFuerFach(unt.get(), fa, this);
    }
}

void CWertSumme::RechnenLeKopplung(CLe* le)
{
    m_nOffen = 0;
    CLe* offen = FragezeichenLehrer();
    if (offen == nullptr || le == nullptr) return;
    for (CUnt* unt : offen->m_apUnterrichte) {
        if (unt == nullptr || unt->IsGeloescht()) continue;
        for (int i = 0; i < static_cast<int>(unt->m_aKoppZeilen.size()); ++i) {
            if (unt->GetLe(unt->m_aKoppZeilen[static_cast<std::size_t>(i)].m_nLeIndex) != offen) continue;
            if (le->IstLehrbefaehigt(*unt, i)) m_nOffen += CUnt::WertFuerElement(unt, offen, nullptr, 0);
        }
    }
}

int CWertSumme::SummeLehrer(int flags)
{
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return 0;
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    const std::string& schulNummer = TheDaten().m_strSchulNummer;
    int summe = 0;
    for (const auto& element : liste->Elemente()) {
        auto* le = static_cast<CLe*>(element.get());
        if (le->IsGeloescht() || le->m_strStatus == "UP" || le->m_strStatus == "up") continue;
        const std::string& schule = le->m_strStammschule;
        if ((flags & kNurEigeneSchule) != 0 && !schule.empty() && schule != "000000" && schule != schulNummer) continue;
        Rechnen(le);
        const int soll = (le->m_nLeFlagsB & CLe::kWochenSollLeer) != 0 ? 0 : le->m_nWochenSoll * 100;
        m_nWert = std::max(m_nWert, soll);
        const bool von = (le->m_nLeFlagsC & CLe::kEintrittLeer) == 0 && !le->m_Eintritt.IsEmpty();
        const bool bis = (le->m_nLeFlagsC & CLe::kAustrittLeer) == 0 && !le->m_Austritt.IsEmpty();
        if (von || bis) {
            const int e = Schulwoche(sj, von ? le->m_Eintritt.GetTag() : sj.m_Beginn.GetTag());
            const int f = Schulwoche(sj, bis ? le->m_Austritt.GetTag() : sj.m_Ende.GetTag());
            if (f >= e && f - e + 1 < sj.m_nSchulwochen) {
                m_nWert = static_cast<int>(static_cast<long long>(m_nWert) * (f - e + 1) / sj.m_nSchulwochen);
            }
        }
        summe += (m_nWert + 50) - (m_nWert + 50) % 100;
    }
    return summe;
}

int ZaehleRaeume()
{
    const CElListe* liste = TheDaten().GetListe('R');
    if (liste == nullptr) return 0;
    return static_cast<int>(std::count_if(liste->Elemente().begin(), liste->Elemente().end(), [](const auto& element) {
        return !element->IsGeloescht() && static_cast<const CRaum*>(element.get())->m_cDisloz > '0';
    }));
}

int ZaehleLehrer()
{
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return 0;
    return static_cast<int>(std::count_if(liste->Elemente().begin(), liste->Elemente().end(), [](const auto& element) {
        return !element->IsGeloescht() && !static_cast<const CLe*>(element.get())->m_apUnterrichte.empty();
    }));
}
