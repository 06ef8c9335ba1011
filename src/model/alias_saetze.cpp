// An alias's "0N" record of the data file: writing and reading.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/periodenzahl.h"
#include "base/zeigermenge.h"
#include "model/abtzustand.h"
#include "model/aktuelleperiode.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr int kBreite = 215;
constexpr int kErstesKomma = 15;
constexpr int kLeereFelder = 2;  // fields 3 and 4
constexpr int kErstesMitglied = 5;

// The option bits and the head column of each.
struct COption {
    std::uint8_t m_nBit;
    int m_nSpalte;
};
constexpr COption kOptionen[] = {
    {CAlias::kStundenplan, 3},
    {CAlias::kDritteVerwendung, 4},
    {CAlias::kBehoerde, 5},
};

// Data files before this version hold one alias for every period.
constexpr int kPeriodenAliasVersion = 3;

}  // namespace

void CAlias::WriteRecord(CAsciZeilen& zeilen) const
{
    if (IsGeloescht() || GetAnzahl() == 0) return;
    const int zeile = zeilen.AddLine("0N", kBreite);
    zeilen.InsertLineChar(zeile, m_cArt, 2);
    for (const COption& option : kOptionen) {
        if ((m_nFlags & option.m_nBit) != 0) zeilen.InsertLineChar(zeile, '1', option.m_nSpalte);
    }
    int spalte = zeilen.PutFeld(zeile, kErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strName);
    spalte = GetPeriodenZahl() >= 2 ? zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nPeriode)
                                    : zeilen.PutFeld(zeile, spalte, kPutLeer);
    for (int i = 0; i < kLeereFelder; ++i) spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    // In memory the members stand in address order, which differs from run
    // to run; the file takes them in an order of their own (lessons by
    // number, elements by their place in the list), so that the same
    // school is always stored as the same bytes.
    if (m_cArt == 'U') {
        std::vector<const CUnt*> unterrichte(m_apUnt.begin(), m_apUnt.end());
        std::stable_sort(unterrichte.begin(), unterrichte.end(),
                         [](const CUnt* a, const CUnt* b) { return a->m_nNummer < b->m_nNummer; });
        for (const CUnt* unt : unterrichte) spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, unt->m_nNummer);
    } else {
        std::vector<const CElement*> elemente(m_apElemente.begin(), m_apElemente.end());
        std::stable_sort(elemente.begin(), elemente.end(),
                         [](const CElement* a, const CElement* b) { return ElementIndex(a) < ElementIndex(b); });
        for (const CElement* element : elemente) spalte = zeilen.PutFeld(zeile, spalte, kPutText, element->m_strName);
    }
}

namespace {

// While a department file is read into the open school: only aliases of
// subjects, and of classes and teachers of the imported department, are
// taken, for the current period; an alias there with the same members takes
// over the new one's name, settings and members.
void AbtAliasUebernehmen(std::unique_ptr<CAlias> alias)
{
    const char art = alias->m_cArt;
    if (art != 'F' && art != 'K' && art != 'L') return;
    if (art != 'F') {
        const CElement* erstes = alias->m_apElemente.empty() ? nullptr : alias->m_apElemente.front();
        if (erstes == nullptr || !TheAbtZustand().IstInAktAbt(*erstes)) return;
    }
    alias->m_nPeriode = AktuellePeriode();
    for (const auto& vorhanden : TheDaten().m_apAliases) {
        if (vorhanden == nullptr || vorhanden->m_cArt != art || vorhanden->m_nPeriode != alias->m_nPeriode) continue;
        if (!PtrArraySameSet(vorhanden->m_apElemente, alias->m_apElemente, 0)) continue;
        vorhanden->CopyFrom(*alias);
        return;
    }
    AddAlias(std::move(alias));
}

}  // namespace

void ReadAlias(std::string_view line)
{
    const std::string name = GetFeld(line, 1);
    if (name.empty()) return;
    const char art = line.size() > 2 ? line[2] : '\0';
    auto alias = std::make_unique<CAlias>(art);
    alias->m_strName = name;
    for (const COption& option : kOptionen) {
        if (line.size() > static_cast<std::size_t>(option.m_nSpalte) && line[option.m_nSpalte] == '1') {
            alias->m_nFlags |= option.m_nBit;
        }
    }
    alias->m_nPeriode = static_cast<std::int16_t>(GetIntFeld(line, 2));

    // Every member field up to the first empty one; the writer writes as
    // many as the alias has.
    CElListe* liste = art == 'U' ? nullptr : TheDaten().GetListe(art);
    for (int feld = kErstesMitglied;; ++feld) {
        const std::string text = GetFeld(line, feld);
        if (text.empty()) break;
        if (art == 'U') {
            if (CUnt* unt = TheUntListe().FindByNr(TextToInt(text), 0)) alias->m_apUnt.push_back(unt);
        } else if (liste != nullptr) {
            if (CElement* element = liste->FindByName(text, 0)) alias->m_apElemente.push_back(element);
        }
    }
    if (alias->GetAnzahl() == 0) return;
    if (IsAbtImport()) {
        AbtAliasUebernehmen(std::move(alias));
        return;
    }

    const int perioden = GetPeriodenZahl();
    const bool jedePeriode = TheDaten().m_nDatenVersion < kPeriodenAliasVersion && perioden >= 2;
    const CAlias* gelesen = AddAlias(std::move(alias));
    if (!jedePeriode) return;
    for (int periode = 1; periode < perioden; ++periode) {
        auto kopie = std::make_unique<CAlias>(gelesen->m_cArt);
        kopie->CopyFrom(*gelesen);
        kopie->m_nPeriode = static_cast<std::int16_t>(periode);
        gelesen = AddAlias(std::move(kopie));
    }
}
