// The preparation of the teaching-assignment file: every coupling line of
// every lesson becomes an entry of its teacher, and the class combinations
// the authority must know as teaching groups become the export's own groups
// ("U" and a number, or "|" and an auxiliary class), written by the group
// records. The export reads the school and never changes it: the groups of
// an earlier export that an old data file still holds as class aliases are
// passed over, not deleted.

#include <algorithm>
#include <string>
#include <vector>

#include "base/kennbuchstaben.h"
#include "base/linguaformat.h"
#include "base/schuljahrbasis.h"
#include "base/utf8.h"
#include "base/zeigermenge.h"
#include "interfaces/austria/atberichte.h"
#include "interfaces/austria/lfvdatei.h"
#include "interfaces/elementsatz.h"
#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/elementetext.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr int kMeldungHilfsklasseLeer = 40147;   // "Die Hilfsklasse %s wurde verwendet, aber ..."
constexpr int kMeldungHilfsklasseFehlt = 40148;  // lines 1 and 2: the lesson is not exported

std::string Anfang(std::string_view text, std::size_t zeichen) { return MakeUpperNational(Utf8Anfang(text, zeichen)); }


}  // namespace

int CLfvDatei::Vorbereiten()
{
    at::KlassenNachAlias(m_KlassenGruppen);
    m_aGruppen.clear();
    m_nGruppenZaehler = 0;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->m_nNummer == 0 || unt->IsGeloescht()) continue;
        for (int zeile = 0; zeile < static_cast<int>(unt->m_aKoppZeilen.size()); ++zeile) PostenAnlegen(*unt, zeile);
    }
    return 0;
}

void CLfvDatei::PostenAnlegen(CUnt& unt, int zeile)
{
    const CKoppZeile& linie = unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    auto* le = dynamic_cast<CLe*>(linie.GetElement(unt, 'L'));
    auto* fa = dynamic_cast<CFa*>(linie.GetElement(unt, 'F'));
    if (le == nullptr || fa == nullptr) return;
    if (le->m_strName.starts_with('?') || IstNullKennung(*le)) return;
    CLfvLehrerPosten& lehrer = m_LehrerPosten[le->m_strName];
    if (lehrer.m_pLehrer == nullptr) lehrer.m_pLehrer = le;

    std::vector<CKla*> klassen;
    linie.GetKlassen(unt, klassen);
    std::erase(klassen, nullptr);

    // The union of the classes' date ranges.
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int beginn = jahr.GetBeginn().GetTag();
    const int ende = jahr.GetEnde().GetTag();
    int von = beginn;
    int bis = ende;
    for (std::size_t i = 0; i < klassen.size(); ++i) {
        const CKla& kla = *klassen[i];
        if (i == 0) {
            if (KlasseHatVon(kla)) von = kla.m_DatumVon.GetTag();
            if (KlasseHatBis(kla)) bis = kla.m_DatumBis.GetTag();
            continue;
        }
        von = KlasseHatVon(kla) ? std::min(von, kla.m_DatumVon.GetTag()) : beginn;
        bis = KlasseHatBis(kla) ? std::max(bis, kla.m_DatumBis.GetTag()) : ende;
    }

    std::string gruppe;
    CKla* leitKlasse = nullptr;
    if (!GruppeBestimmen(unt, klassen, fa, gruppe, leitKlasse)) return;

    CImExSatz fachSatz(kImExFach);
    WriteImEx(*fa, fachSatz);
    CLfvPosten posten;
    posten.m_pUnt = &unt;
    posten.m_nZeile = zeile;
    posten.m_nKlassen = static_cast<int>(klassen.size());
    posten.m_strGruppe = gruppe;
    posten.m_strCode = GegKbz(fachSatz, false);
    posten.m_nVon = von - beginn;
    posten.m_nBis = bis - beginn;
    if (Anfang(fa->m_strName, 2) == "MV" || Anfang(posten.m_strCode, 2) == "MV" || Anfang(gruppe, 2) == "FS" ||
        (leitKlasse != nullptr && IstAndereSchule(*leitKlasse))) {
        posten.m_nArt = CLfvPosten::kMitverwendung;
    } else if (fachSatz.GetFeld(CElFeld::FaktorText) == "0") {
        posten.m_nArt = CLfvPosten::kOhneWert;
    }
    lehrer.m_aPosten.push_back(std::move(posten));
    StepProgress();
}

bool CLfvDatei::GruppeBestimmen(CUnt& unt, const std::vector<CKla*>& klassen, CFa* fa, std::string& gruppe,
                                CKla*& leitKlasse)
{
    gruppe.clear();
    leitKlasse = nullptr;
    if (klassen.size() >= 2) {
        std::vector<CKla*> stufen;
        for (CKla* kla : klassen) {
            if (KlassenNamenArt(kla->m_strName) == 1) stufen.push_back(kla);
        }
        if (stufen.empty()) {
            gruppe = "????";
            return true;
        }
        leitKlasse = stufen.front();
        if (stufen.size() == 1) {
            gruppe = leitKlasse->m_strName;
            return true;
        }
        const std::string alias = ElementAliasName(stufen.front());
        if (!alias.empty()) {
            const auto eintrag = m_KlassenGruppen.find(alias);
            if (eintrag != m_KlassenGruppen.end() && PtrArraySameSet(eintrag->second->m_apKlassen, stufen, 0)) {
                gruppe = alias;
                return true;
            }
        }
        if (std::all_of(stufen.begin(), stufen.end(), [](const CKla* k) { return IstAndereSchule(*k); })) return true;
        gruppe = NeueUnterrichtsgruppe(stufen, fa);
        leitKlasse = *std::find_if(stufen.begin(), stufen.end(), [](const CKla* k) { return !IstAndereSchule(*k); });
        return true;
    }
    if (klassen.size() == 1) {
        CKla& kla = *klassen.front();
        if (KlassenNamenArt(kla.m_strName) == 2 && !GruppeVorhanden("|" + kla.m_strName) &&
            !HilfsKlasse(unt, kla, fa)) {
            return false;
        }
        const std::string alias = ElementAliasName(&kla);
        gruppe = alias.empty() ? kla.m_strName : alias;
        leitKlasse = &kla;
    }
    return true;
}

bool CLfvDatei::HilfsKlasse(CUnt& unt, CKla& kla, CFa* fa)
{
    // An auxiliary class names its classes in its long name.
    std::string_view text = kla.m_strLangname;
    if (text.starts_with('=')) text.remove_prefix(1);
    std::vector<CElement*> gefunden;
    if (text.empty()) {
        m_Frage.AskFor(&kla, FormatLinguaText(kMeldungHilfsklasseLeer, 1, kla.m_strName.c_str()));
    } else {
        ParseElementeText('K', gefunden, text, CAliasIter::kAktuellePeriode, kElTextMeldung);
        std::erase(gefunden, nullptr);
    }
    if (!gefunden.empty()) {
        gefunden.push_back(fa);
        m_aGruppen.push_back(CLfvGruppe{"|" + kla.m_strName, std::move(gefunden)});
        m_bGruppenErzeugt = true;
        return true;
    }
    m_Frage.AskFor(&unt, FormatLinguaText(kMeldungHilfsklasseFehlt, 1, kla.m_strName.c_str()) + "\n" +
                              FormatLinguaText(kMeldungHilfsklasseFehlt, 2, unt.m_nNummer));
    return false;
}

std::string CLfvDatei::NeueUnterrichtsgruppe(const std::vector<CKla*>& klassen, CFa* fa)
{
    m_bGruppenErzeugt = true;
    std::string name;
    do {
        name = "U" + std::to_string(++m_nGruppenZaehler);
    } while (GruppeVorhanden(name));
    CLfvGruppe gruppe{name, std::vector<CElement*>(klassen.begin(), klassen.end())};
    gruppe.m_apElemente.push_back(fa);
    m_aGruppen.push_back(std::move(gruppe));
    return name;
}

bool CLfvDatei::GruppeVorhanden(const std::string& name) const
{
    if (std::ranges::any_of(m_aGruppen, [&name](const CLfvGruppe& g) { return g.m_strName == name; })) return true;
    CAliasIter iter('K', CAliasIter::kAktuellePeriode, 0);
    for (const CAlias* alias = iter.Next(); alias != nullptr; alias = iter.Next()) {
        if (alias->m_strName == name && !IstAlteUnterrichtsgruppe(*alias)) return true;
    }
    return false;
}
