#include "interfaces/estat/estatbasisstundentafel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/meldung.h"
#include "base/winstil.h"
#include "input/sttafelzeilen.h"
#include "interfaces/estat/estatdaten.h"
#include "model/basisstundentafel.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/sttafel.h"
#include "model/sttfach.h"

namespace estatbasisstundentafel {
namespace {

constexpr int kLehrbereiche = 0x00000004;
constexpr int kUnterrichtsfaecher = 0x00000200;
// The tables the base curriculum reads: the lesson categories and subjects
// of the base curricula and the E-Stat subjects; with them every value list
// and single table (the Lehrbereiche among them).
constexpr int kBasisTabellen = kEStatUkategorie | kEStatUfach | kUnterrichtsfaecher;

int Zahl(std::string_view text, std::size_t von)
{
    if (von >= text.size()) return 0;
    return std::clamp(AtoiText(text.substr(von, 5)), 0, static_cast<int>(CSttFach::kKeineGrenze));
}

// The short name of the school's subject (not deleted) whose E-Stat key is
// the id; empty when none.
std::string SchulFach(std::int64_t id)
{
    const CElListe* faecher = TheDaten().GetListe('F');
    if (faecher == nullptr) return {};
    const std::string schluessel = std::to_string(id);
    for (const auto& element : faecher->Elemente()) {
        const auto* fach = dynamic_cast<const CFa*>(element.get());
        if (fach != nullptr && !fach->IsGeloescht() && fach->m_strFremdschluessel == schluessel) return fach->m_strName;
    }
    return {};
}

bool HatFachZeile(const CStTafel& tafel, std::int64_t basisFach)
{
    return std::ranges::any_of(tafel.m_aFaecher, [basisFach](const CSttFach& zeile) {
        return zeile.m_cStatistik == 'F' && zeile.m_aStatistik[kSttEStatNummer] == static_cast<std::int32_t>(basisFach);
    });
}

CSttFach NeueZeile(const CEStatDaten& daten, const CEStatWert& basisFach)
{
    CSttFach zeile;
    zeile.m_cStatistik = 'F';
    zeile.m_aStatistik[kSttEStatNummer] = static_cast<std::int32_t>(basisFach.Id);
    const CEStatWerte& faecher = daten.Tabelle(CEStatDaten::TabellenIndex(kUnterrichtsfaecher));
    const CEStatWert* fach = EStatFindById(faecher, basisFach.Bezug);
    if (fach == nullptr) {
        zeile.m_strFach = "?";
    } else {
        zeile.m_strFach = SchulFach(basisFach.Bezug);
        if (zeile.m_strFach.empty()) zeile.m_strFach = fach->Text;
        const CEStatWerte& lehrbereiche = daten.Tabelle(CEStatDaten::TabellenIndex(kLehrbereiche));
        const auto lehrbereich =
            std::ranges::find_if(lehrbereiche, [fach](const auto& wert) { return wert->Text == fach->Text; });
        if (lehrbereich != lehrbereiche.end()) {
            zeile.m_aStatistik[kSttEStatL] = static_cast<std::int32_t>((*lehrbereich)->Id);
        }
    }
    const CEStatSollStunden stunden = EStatSollStunden(basisFach.Text);
    zeile.m_nWochenMin = static_cast<std::uint8_t>(stunden.min);
    zeile.m_nWochenMax = static_cast<std::uint8_t>(stunden.max);
    zeile.m_nFlags &= static_cast<std::uint8_t>(~(CSttFach::kWochenMinLeer | CSttFach::kWochenMaxLeer));
    return zeile;
}

}  // namespace
}  // namespace estatbasisstundentafel

CEStatSollStunden EStatSollStunden(std::string_view text)
{
    using namespace estatbasisstundentafel;
    // The value package's reader writes the minimum first; a text written
    // the other way round gives the same line.
    const int erste = Zahl(text, 0);
    const int zweite = Zahl(text, 6);
    return {std::min(erste, zweite), std::max(erste, zweite)};
}

int EStatBasisStundentafel(CStTafel& tafel, const CKla& kla)
{
    using namespace estatbasisstundentafel;
    CEStatDaten& daten = GetEStatDaten();
    daten.LoadTabellen(kBasisTabellen, kEStatAlleEinzeln);
    CEStatIds kategorien;
    if (const int ergebnis = daten.GetKategorien(kla, kategorien); ergebnis < 0) {
        ShowMeldungText(EStatKlassenFehlerText(ergebnis, kla), MB_OK);
        return ergebnis;
    }
    int neu = 0;
    for (const auto& basisFach : daten.Tabelle(CEStatDaten::TabellenIndex(kEStatUfach))) {
        if (std::ranges::find(kategorien, basisFach->Zusatz) == kategorien.end()) continue;
        if (HatFachZeile(tafel, basisFach->Id)) continue;
        tafel.m_aFaecher.push_back(NeueZeile(daten, *basisFach));
        ++neu;
    }
    return neu;
}

void EStatBasisStundentafelAnmelden()
{
    SetBasisStundentafel([](CStTafel& tafel, const CKla& kla) { EStatBasisStundentafel(tafel, kla); });
}
