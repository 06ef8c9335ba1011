// The E-Stat import of the teachers' records: reductions, functions,
// qualifications with their teaching subjects, addresses and employment
// relations, each row added to (or completing) the teacher of its E-Stat
// id. No teacher is created here.

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/datum.h"
#include "base/datumformat.h"
#include "base/int64text.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/estat/xmltabelle.h"
#include "model/adresse.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/klammerfeld.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/leliste.h"
#include "model/sttfach.h"
#include "values/statpaare.h"

namespace imexestatlehrer {
namespace {

constexpr int kDatumStill = 4;

// One loaded table and the cell reader of its rows.
class CTabelle {
public:
    CTabelle(pugi::xml_document* dokument, std::string_view name) : m_Tabelle(dokument, name)
    {
        if (dokument == nullptr || m_Tabelle.Load(nullptr, {}) != 0) m_Tabelle.m_nZeilen = 0;
    }
    [[nodiscard]] int Zeilen() const { return m_Tabelle.m_nZeilen; }
    pugi::xml_node Zeile(int n) { return m_Tabelle.GetZeile(n); }
    pugi::xml_node Finde(std::string_view schluessel) { return m_Tabelle.FindZeile(schluessel, -1); }
    std::string Text(pugi::xml_node zeile, int spalte)
    {
        std::string text;
        m_Tabelle.GetZellText(zeile, spalte, text, false);
        return text;
    }

private:
    CXmlTabelle m_Tabelle;
};

CLe* Lehrer(const std::string& id)
{
    CElListe* liste = TheDaten().GetListe('L');
    return liste != nullptr ? dynamic_cast<CLe*>(liste->FindByKey(id, 0)) : nullptr;
}

// A dotted date; unset when the text is empty.
CDatum Datum(const std::string& text)
{
    if (text.empty()) return {};
    return DatumFromText(ConvertDateText(text, kPunkteZuYmd), kDatumStill);
}

// The yyyymmdd number of a dotted date; 0 when it is none.
int Ymd(const std::string& text) { return AtoiText(ConvertDateText(text, kPunkteZuYmd)); }

// A decimal number as the C library reads it whatever the locale: leading
// blanks skipped, then up to the first character that is not part of it
// ("1,5" is 1). 0 when there is none.
double Zahl(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double zahl = 0;
    std::from_chars(text.data(), text.data() + text.size(), zahl);
    return zahl;
}

// The hours in thousandths: the number with three decimals, the point
// taken out.
std::int32_t Tausendstel(std::string_view text)
{
    std::array<char, 64> puffer{};
    const auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), Zahl(text), std::chars_format::fixed, 3);
    if (fehler != std::errc{}) return 0;
    std::string ziffern(puffer.data(), ende);
    std::erase(ziffern, '.');
    return static_cast<std::int32_t>(StrToInt64(ziffern));
}

bool HatId(const CLeListe* liste, std::int64_t id)
{
    if (liste == nullptr) return false;
    for (const CLeListenEintrag& eintrag : liste->m_aEintraege) {
        if (eintrag.m_nNummer == id) return true;
    }
    return false;
}

// Every row whose teacher is found and whose id the teacher's list (made
// when missing) lacks appends an entry of that id, filled from the row.
template <class Fn>
void ListenZeilen(CTabelle& tabelle, int idSpalte, int lehrerSpalte, std::unique_ptr<CLeListe> CLe::*liste,
                  Fn&& fuellen)
{
    for (int n = 0; n < tabelle.Zeilen(); ++n) {
        const pugi::xml_node zeile = tabelle.Zeile(n);
        const std::int64_t id = StrToInt64(tabelle.Text(zeile, idSpalte));
        CLe* le = Lehrer(tabelle.Text(zeile, lehrerSpalte));
        if (le == nullptr || HatId((le->*liste).get(), id)) continue;
        CLeListenEintrag satz;
        satz.m_nNummer = id;
        fuellen(zeile, satz);
        if (le->*liste == nullptr) le->*liste = std::make_unique<CLeListe>();
        (le->*liste)->m_aEintraege.push_back(std::move(satz));
    }
}

}  // namespace
}  // namespace imexestatlehrer

void CImExEStat::ImportReduktionen()
{
    using namespace imexestatlehrer;
    enum { kId = 0, kStunden = 1, kVon = 2, kBis = 3, kKommentar = 4, kDienststelle = 6, kLehrer = 7, kReduktion = 10, kGrund = 12 };
    CTabelle tabelle(GetDokument(), "SVN_LEHRER_REDUKTION");
    ListenZeilen(tabelle, kId, kLehrer, &CLe::m_pReduktionen, [&tabelle](pugi::xml_node zeile, CLeListenEintrag& satz) {
        satz.m_strText1 = tabelle.Text(zeile, kReduktion);
        satz.m_strText2 = tabelle.Text(zeile, kGrund);
        satz.m_nWert = static_cast<std::int32_t>(Zahl(tabelle.Text(zeile, kStunden)) * 100);
        satz.m_Von = Datum(tabelle.Text(zeile, kVon));
        satz.m_Bis = Datum(tabelle.Text(zeile, kBis));
        satz.m_strText3 = tabelle.Text(zeile, kKommentar);
        if (tabelle.Text(zeile, kDienststelle) == "1") satz.m_strText4 = "D";
    });
}

void CImExEStat::ImportFunktionen()
{
    using namespace imexestatlehrer;
    enum { kId = 0, kLehrer = 1, kLehrfach = 2, kFunktion = 3, kVon = 4, kBis = 5 };
    CTabelle tabelle(GetDokument(), "SVN_LEHRER_FKT_AUFG");
    ListenZeilen(tabelle, kId, kLehrer, &CLe::m_pFunktionen, [&tabelle](pugi::xml_node zeile, CLeListenEintrag& satz) {
        satz.m_strText1 = tabelle.Text(zeile, kFunktion);
        satz.m_strText2 = tabelle.Text(zeile, kLehrfach);
        satz.m_Von = Datum(tabelle.Text(zeile, kVon));
        satz.m_Bis = Datum(tabelle.Text(zeile, kBis));
    });
}

void CImExEStat::ImportLehrbefaehigungen()
{
    using namespace imexestatlehrer;
    enum { kBefId = 0, kBefLehrer = 1, kBefTyp = 2 };
    enum { kLefId = 0, kLefFach = 1, kLefPruefung = 2, kLefBefaehigung = 3 };
    CTabelle befaehigungen(GetDokument(), "SVN_LEHRERBEFAEHIGUNG");
    for (int n = 0; n < befaehigungen.Zeilen(); ++n) {
        const pugi::xml_node zeile = befaehigungen.Zeile(n);
        const std::int64_t id = StrToInt64(befaehigungen.Text(zeile, kBefId));
        CLe* le = Lehrer(befaehigungen.Text(zeile, kBefLehrer));
        if (le == nullptr) continue;
        CStatPaarListe paare;
        ReadStatPaare(*le, paare);
        if (std::ranges::any_of(paare, [id](const CStatPaar& paar) { return paar.erstes == id; })) continue;
        const std::int64_t typ = StrToInt64(befaehigungen.Text(zeile, kBefTyp));
        const auto gleich = std::ranges::find_if(paare, [typ](const CStatPaar& paar) { return paar.zweites == typ; });
        if (gleich == paare.end()) {
            paare.push_back({id, typ});
        } else if (gleich->erstes <= 0) {
            gleich->erstes = id;
        }
        WriteStatPaare(*le, paare);
    }

    CTabelle lehrfaecher(GetDokument(), "SVN_LEHRFACH");
    for (int n = 0; n < lehrfaecher.Zeilen(); ++n) {
        const pugi::xml_node zeile = lehrfaecher.Zeile(n);
        const pugi::xml_node befaehigung = befaehigungen.Finde(lehrfaecher.Text(zeile, kLefBefaehigung));
        if (!befaehigung) continue;
        CLe* le = Lehrer(befaehigungen.Text(befaehigung, kBefLehrer));
        if (le == nullptr) continue;
        const std::string typ = befaehigungen.Text(befaehigung, kBefTyp);
        const std::int64_t lef = StrToInt64(lehrfaecher.Text(zeile, kLefId));
        const std::string fach = lehrfaecher.Text(zeile, kLefFach);
        const std::string pruefung = lehrfaecher.Text(zeile, kLefPruefung);
        bool gefunden = false;
        for (CLbef& lbef : le->m_aLbef) {
            if (static_cast<std::int64_t>(lbef.m_nNummer) == lef) {
                gefunden = true;
                break;
            }
            if (GetKlammerFeld(lbef.m_strText, 1) == fach && GetKlammerFeld(lbef.m_strText, 2) == pruefung &&
                GetKlammerFeld(lbef.m_strText, 3) == typ) {
                lbef.m_nNummer = static_cast<std::int32_t>(lef);
                gefunden = true;
                break;
            }
        }
        if (gefunden || GetBefaehigungenAnlegen() == 0) continue;
        CLbef neu;
        neu.m_strFach = "--";
        SetKlammerFeld(neu.m_strText, 1, fach);
        SetKlammerFeld(neu.m_strText, 2, pruefung);
        SetKlammerFeld(neu.m_strText, 3, typ);
        neu.m_nFlags = CLbef::kVonLeer | CLbef::kBisLeer;
        neu.m_nNummer = static_cast<std::int32_t>(lef);
        le->m_aLbef.push_back(std::move(neu));
    }
}

void CImExEStat::ImportAdressen()
{
    using namespace imexestatlehrer;
    enum { kId = 0, kPlz = 1, kStrasse = 2, kHausnummer = 3, kOrt = 6, kStaat = 11 };
    CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return;
    CTabelle tabelle(GetDokument(), "SVN_ADRESSE");
    for (int n = 0; n < tabelle.Zeilen(); ++n) {
        const pugi::xml_node zeile = tabelle.Zeile(n);
        const std::int64_t id = StrToInt64(tabelle.Text(zeile, kId));
        for (const auto& element : lehrer->Elemente()) {
            auto* le = dynamic_cast<CLe*>(element.get());
            if (le == nullptr || le->m_pAdresse == nullptr) continue;
            CAdresse& adresse = *le->m_pAdresse;
            if (adresse.m_nNummer != id || !adresse.m_strStrasse.empty() || !adresse.m_strOrt.empty()) continue;
            adresse.m_strPlz = tabelle.Text(zeile, kPlz);
            adresse.m_strStrasse = tabelle.Text(zeile, kStrasse);
            adresse.m_strHausnummer = tabelle.Text(zeile, kHausnummer);
            adresse.m_strOrt = tabelle.Text(zeile, kOrt);
            adresse.m_strLand = tabelle.Text(zeile, kStaat);
            if (adresse.m_strLand.empty()) adresse.m_strLand = "118";
        }
    }
}

void CImExEStat::ImportBeschaeftigung()
{
    using namespace imexestatlehrer;
    enum {
        kId = 0,
        kStamm = 1,
        kLfdNr = 2,
        kStunden = 4,
        kVon = 6,
        kBis = 7,
        kLehrer = 8,
        kSchultyp = 9,
        kKategorie = 12,
        kAmtsbezeichnung = 17,
    };
    const int stichtag = GetHeute().GetYmd();
    CTabelle tabelle(GetDokument(), "SVN_BESCHAEFT_VERH");
    for (int n = 0; n < tabelle.Zeilen(); ++n) {
        const pugi::xml_node zeile = tabelle.Zeile(n);
        const std::string von = tabelle.Text(zeile, kVon);
        const std::string bis = tabelle.Text(zeile, kBis);
        if (!von.empty() && Ymd(von) > stichtag) continue;
        if (!bis.empty() && Ymd(bis) < stichtag) continue;
        CLe* le = Lehrer(tabelle.Text(zeile, kLehrer));
        if (le == nullptr) continue;
        SetKlammerFeld(le->m_strFremddaten, 10, tabelle.Text(zeile, kId));
        SetKlammerFeld(le->m_strFremddaten, 5, tabelle.Text(zeile, kStamm));
        SetKlammerFeld(le->m_strFremddaten, 6, tabelle.Text(zeile, kLfdNr));
        SetKlammerFeld(le->m_strFremddaten, 4, tabelle.Text(zeile, kAmtsbezeichnung));
        SetKlammerFeld(le->m_strFremddaten, 9, tabelle.Text(zeile, kKategorie));
        SetKlammerFeld(le->m_strFremddaten, 12, tabelle.Text(zeile, kSchultyp));
        if (const std::string stunden = tabelle.Text(zeile, kStunden);
            (le->m_nLeFlagsB & CLe::kWochenSollLeer) != 0 && !stunden.empty()) {
            le->m_nLeFlagsB = static_cast<std::uint8_t>(le->m_nLeFlagsB & ~CLe::kWochenSollLeer);
            le->m_nWochenSoll = Tausendstel(stunden);
        }
        if ((le->m_nLeFlagsC & CLe::kEintrittLeer) != 0 && !von.empty()) {
            le->m_nLeFlagsC = static_cast<std::uint8_t>(le->m_nLeFlagsC & ~CLe::kEintrittLeer);
            le->m_Eintritt = Datum(von);
        }
    }
}
