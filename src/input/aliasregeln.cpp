#include "input/aliasregeln.h"

#include <algorithm>
#include <memory>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "model/aktuelleperiode.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elementetext.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "views/maskeneinstellungen.h"

namespace {

constexpr std::uint8_t kAliasFlags = CAlias::kBehoerde | CAlias::kStundenplan;

// The identities of the set, sorted: short names, lessons by number.
std::vector<std::string> AliasIdentitaeten(const CAlias& alias)
{
    std::vector<std::string> namen;
    if (alias.m_cArt == 'U') {
        for (const CUnt* unt : alias.m_apUnt) namen.push_back(unt != nullptr ? std::to_string(unt->m_nNummer) : "");
    } else {
        for (const CElement* el : alias.m_apElemente) namen.push_back(el != nullptr ? el->m_strName : "");
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}


bool AliasErlaubt(const CAlias* alias) { return CDbTabUser::CheckEdit(alias, CDb::kAktionAlias, 0, 0) != 0; }

// Whether the candidate of another period matches the changed alias on
// everything but the changed value.
bool AliasPasst(const CAlias& kandidat, const CAlias& alias, CAliasAenderung::Art art)
{
    using Art = CAliasAenderung::Art;
    if (kandidat.m_cArt != alias.m_cArt) return false;
    if (art != Art::Name && kandidat.m_strName != alias.m_strName) return false;
    if (art != Art::Behoerde && (kandidat.m_nFlags & CAlias::kBehoerde) != (alias.m_nFlags & CAlias::kBehoerde))
        return false;
    if (art != Art::Stundenplan &&
        (kandidat.m_nFlags & CAlias::kStundenplan) != (alias.m_nFlags & CAlias::kStundenplan))
        return false;
    return art == Art::Elemente || AliasGleicheElemente(kandidat, alias);
}

// Whether changes in this period may go to the others: several periods, a
// current one without a mother period, then the period-change setting.
bool AliasPeriodenFreigabe()
{
    if (GetPeriodenZahl() <= 1) return false;
    const CPeriode* aktiv = ThePeriodenVerw().m_pAktivePeriode;
    if (aktiv == nullptr || aktiv->m_pMutter != nullptr) return false;
    return FolgeperiodenAendern();
}

// The aliases of the other periods that match, in list order.
std::vector<CAlias*> AliasTreffer(const CAlias& alias, CAliasAenderung::Art art)
{
    std::vector<CAlias*> treffer;
    for (const auto& eintrag : TheDaten().m_apAliases) {
        CAlias* kandidat = eintrag.get();
        if (kandidat == &alias || kandidat->IsGeloescht() || kandidat->m_nPeriode == alias.m_nPeriode) continue;
        if (AliasPasst(*kandidat, alias, art)) treffer.push_back(kandidat);
    }
    return treffer;
}

void AliasSetFlag(CAlias& alias, std::uint8_t bit, bool an)
{
    alias.m_nFlags = static_cast<std::uint8_t>(an ? alias.m_nFlags | bit : alias.m_nFlags & ~bit);
}

}  // namespace

std::string AliasElementText(const CAlias* alias)
{
    if (alias == nullptr) return {};
    if (alias->m_cArt == 'U') {
        return alias->m_apUnt.empty() || alias->m_apUnt.front() == nullptr
                   ? std::string()
                   : std::to_string(alias->m_apUnt.front()->m_nNummer);
    }
    std::string text;
    for (const CElement* el : alias->m_apElemente) {
        if (el == nullptr) continue;
        if (!text.empty()) {
            if (alias->m_cArt != 'K') break;
            text += ',';
        }
        text += el->m_strName;
    }
    return text;
}

bool AliasElementeLesen(CAlias& alias, char art, std::string_view text)
{
    int optionen = kElTextMeldung;
    if ((alias.m_nFlags & CAlias::kBehoerde) != 0) optionen |= CAliasIter::kNurBehoerde;
    if ((alias.m_nFlags & CAlias::kStundenplan) != 0) optionen |= CAliasIter::kNurStundenplan;
    if (art == 'U') {
        if (!ParseUnterrichteText(alias.m_apUnt, text, -1, optionen).empty()) alias.m_apUnt.clear();
        return !alias.m_apUnt.empty();
    }
    if (!ParseElementeText(art, alias.m_apElemente, text, -1, optionen).empty()) alias.m_apElemente.clear();
    return !alias.m_apElemente.empty();
}

bool AliasGleicheElemente(const CAlias& a, const CAlias& b)
{
    return a.GetAnzahl() == b.GetAnzahl() && AliasIdentitaeten(a) == AliasIdentitaeten(b);
}

bool AliasKonflikt(const CAlias& andere, const CAlias& kopie)
{
    if (andere.m_cArt != kopie.m_cArt || andere.m_strName != kopie.m_strName || !AliasGleicheElemente(andere, kopie))
        return false;
    return (andere.m_nFlags & kAliasFlags) == kAliasFlags || (kopie.m_nFlags & kAliasFlags) == kAliasFlags;
}

bool AliasWertPruefen(const CAlias& alias, char art, AliasSpalte spalte, std::string_view text)
{
    CAlias kopie;
    kopie.CopyFrom(alias);
    kopie.m_cArt = art;
    switch (spalte) {
    case AliasSpalte::Name: kopie.m_strName = std::string(text); break;
    case AliasSpalte::Behoerde: AliasSetFlag(kopie, CAlias::kBehoerde, text == "1"); break;
    case AliasSpalte::Stundenplan: AliasSetFlag(kopie, CAlias::kStundenplan, text == "1"); break;
    case AliasSpalte::Element:
        if (!AliasElementeLesen(kopie, art, text)) return true;
        break;
    }
    if ((kopie.m_nFlags & kAliasFlags) == 0) {
        ShowMeldung(kAliasOhneKennzeichen);
        return false;
    }
    CAliasIter iter(art, CAliasIter::kAktuellePeriode, 0);
    for (CAlias* andere = iter.Restart(); andere != nullptr; andere = iter.Next()) {
        if (andere == &alias) continue;
        if (AliasKonflikt(*andere, kopie)) {
            ShowMeldung(kAliasDoppelt);
            return false;
        }
    }
    return true;
}

int AliasInPeriodenUebertragen(const CAlias& alias, const CAliasAenderung& aenderung)
{
    using Art = CAliasAenderung::Art;
    const std::vector<CAlias*> treffer = AliasTreffer(alias, aenderung.art);
    if (treffer.empty() || !AliasPeriodenFreigabe()) return 0;
    int geaendert = 0;
    for (CAlias* kopie : treffer) {
        // Every copy is checked before it is changed: a refused one keeps
        // its values.
        if (!AliasErlaubt(kopie)) continue;
        switch (aenderung.art) {
        case Art::Name: kopie->m_strName = aenderung.name; break;
        case Art::Behoerde: AliasSetFlag(*kopie, CAlias::kBehoerde, aenderung.flag); break;
        case Art::Stundenplan: AliasSetFlag(*kopie, CAlias::kStundenplan, aenderung.flag); break;
        case Art::Elemente:
            kopie->m_apElemente = alias.m_apElemente;
            kopie->m_apUnt = alias.m_apUnt;
            break;
        case Art::Keine: break;
        }
        ++geaendert;
    }
    return geaendert;
}

bool AliasLoeschen(CAlias& alias)
{
    if (!AliasErlaubt(&alias)) return false;
    alias.m_nFlags |= CAlias::kGeloescht;
    const std::vector<CAlias*> treffer = AliasTreffer(alias, CAliasAenderung::Art::Keine);
    if (!treffer.empty() && AliasPeriodenFreigabe()) {
        for (CAlias* kopie : treffer) {
            if (!AliasErlaubt(kopie)) break;
            kopie->m_nFlags |= CAlias::kGeloescht;
        }
    }
    MarkDokumentGeaendert();
    return true;
}

void AliasVorlageZuruecksetzen(CAlias& vorlage)
{
    vorlage.m_strName.clear();
    vorlage.m_nFlags = kAliasFlags;
    vorlage.m_nPeriode = static_cast<std::int16_t>(AktuellePeriode());
    vorlage.m_apElemente.clear();
    vorlage.m_apUnt.clear();
}

bool AliasVollstaendig(const CAlias& alias)
{
    return !alias.m_strName.empty() && alias.m_strName != "." && alias.GetAnzahl() > 0;
}

CAlias* AliasAnlegen(CAlias& vorlage, char art)
{
    auto neu = std::make_unique<CAlias>(art == ' ' ? 'K' : art);
    neu->m_nPeriode = static_cast<std::int16_t>(AktuellePeriode());
    neu->m_strName = vorlage.m_strName;
    neu->m_nFlags = static_cast<std::uint8_t>(vorlage.m_nFlags & kAliasFlags);
    neu->m_apElemente = vorlage.m_apElemente;
    neu->m_apUnt = vorlage.m_apUnt;
    CAlias* alias = AddAlias(std::move(neu));
    MarkDokumentGeaendert();
    AliasVorlageZuruecksetzen(vorlage);
    return alias;
}

CAliasSerienWert AliasSerienWert(std::string_view zelle, std::string_view alt, std::string_view neu, bool checkFeld)
{
    CAliasSerienWert ergebnis{std::string(zelle), zelle == "x"};
    const bool neuGesetzt = !neu.empty() && neu != " " && neu != "0";
    if (alt == "*") {
        ergebnis.wert = std::string(neu);
        if (checkFeld && neuGesetzt) ergebnis.gesetzt = true;
    } else if (zelle == alt) {
        ergebnis.wert = std::string(neu);
        if (checkFeld) ergebnis.gesetzt = neuGesetzt;
    }
    return ergebnis;
}

bool AliasSerienAendern(CAlias& alias, char art, AliasSpalte spalte, const CAliasSerienWert& wert)
{
    using Art = CAliasAenderung::Art;
    CAliasAenderung aenderung;
    switch (spalte) {
    case AliasSpalte::Name:
        if (alias.m_strName == wert.wert) return false;
        alias.m_strName = wert.wert;
        aenderung = {Art::Name, wert.wert, false};
        break;
    case AliasSpalte::Behoerde:
    case AliasSpalte::Stundenplan: {
        const std::uint8_t bit = spalte == AliasSpalte::Behoerde ? CAlias::kBehoerde : CAlias::kStundenplan;
        if (((alias.m_nFlags & bit) != 0) == wert.gesetzt) return false;
        AliasSetFlag(alias, bit, wert.gesetzt);
        aenderung = {spalte == AliasSpalte::Behoerde ? Art::Behoerde : Art::Stundenplan, {}, wert.gesetzt};
        break;
    }
    case AliasSpalte::Element: {
        if (AliasElementText(&alias) == wert.wert) return false;
        CAlias neu;
        neu.CopyFrom(alias);
        if (!AliasElementeLesen(neu, art, wert.wert)) return false;
        alias.m_apElemente = neu.m_apElemente;
        alias.m_apUnt = neu.m_apUnt;
        aenderung.art = Art::Elemente;
        break;
    }
    }
    AliasInPeriodenUebertragen(alias, aenderung);
    return true;
}

void AliasesOrdnen(const std::vector<CAlias*>& reihenfolge)
{
    std::vector<std::unique_ptr<CAlias>> genommen;
    for (CAlias* alias : reihenfolge) {
        auto& liste = TheDaten().m_apAliases;
        const auto stelle =
            std::find_if(liste.begin(), liste.end(), [alias](const auto& eintrag) { return eintrag.get() == alias; });
        if (stelle == liste.end()) continue;
        genommen.push_back(std::move(*stelle));
        liste.erase(stelle);
    }
    for (auto& alias : genommen) AddAlias(std::move(alias));
}
