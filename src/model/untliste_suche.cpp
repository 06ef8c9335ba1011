// The lesson list's lookups: by number, by period and day, by a text.

#include <algorithm>
#include <cctype>
#include <string>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "model/detail/untinaktiv.h"

namespace {

constexpr int kUntNichtVorhanden = 10018;  // "Unterricht ist nicht vorhanden"
constexpr int kUntIgnoriert = 10111;       // "Unterricht ist ignoriert (Kennzeichen I) oder er findet nie statt"


// Inactive, or refused by the lesson filters' mark.
bool IstAusgeschlossen(const CUnt& unt) { return IstUntInaktiv(unt) || (unt.m_nZustand6 & CUnt::kZ6Filter) != 0; }

bool NurZiffern(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

int ZahlSuche(std::string_view text)
{
    int wert = 0;
    for (const char c : text) {
        wert = wert * 10 + (c - '0');
        if (wert > 99999999) break;
    }
    return wert;
}

// The element of the short name among the lists of the kinds, in the
// order given: first by exact name, then in national upper case.
CElement* FindeElement(std::string_view name, std::string_view arten)
{
    for (const int flags : {CElListe::kNameStill, CElListe::kNameStill | CElListe::kNameGrossKlein}) {
        for (const char art : arten) {
            CElListe* liste = TheDaten().GetListe(art);
            if (liste == nullptr) continue;
            if (CElement* element = liste->FindByName(name, flags)) return element;
        }
    }
    return nullptr;
}

template <class T>
bool EnthaeltSuche(const std::vector<T*>& eintraege, const CElement* element)
{
    return std::any_of(eintraege.begin(), eintraege.end(), [element](const T* e) { return static_cast<const CElement*>(e) == element; });
}

// The lesson holds every element: classes among its classes, teachers among
// its teachers, subjects among its subjects.
bool HatAlle(const CUnt& unt, const std::vector<CElement*>& elemente)
{
    for (const CElement* element : elemente) {
        bool gefunden = false;
        switch (element->m_cArt) {
        case 'K':
            gefunden = EnthaeltSuche(unt.m_apKla, element);
            break;
        case 'L':
            gefunden = EnthaeltSuche(unt.m_apLe, element);
            break;
        case 'F':
            gefunden = EnthaeltSuche(unt.m_apFa, element);
            break;
        default:
            break;
        }
        if (!gefunden) return false;
    }
    return true;
}

// The table whose first key, else whose second key, is the number.
CUntPerioden* TabelleZurNummer(int nummer)
{
    if (CUntPerioden* tabelle = FindUntPerioden(nummer, 0)) return tabelle;
    return FindUntPerioden(nummer, kUntPerZweitNr);
}

int PeriodeDesTages(int tag)
{
    const CSjTag* record = AktuellesSchuljahr().GetTagRecord(tag);
    return record != nullptr ? record->m_nPeriode : 0;
}

}  // namespace

CUnt* CUntListe::FindByNr(int nummer, int flags)
{
    if (nummer == 0 || m_apUnterrichte.empty()) return nullptr;
    const bool dbNummer = (flags & kDbNummer) != 0;
    for (const auto& unt : m_apUnterrichte) {
        if (unt->IsGeloescht() || (dbNummer ? unt->m_nDbNummer : unt->m_nNummer) != nummer) continue;
        if ((flags & kNurAktive) == 0 || !IstAusgeschlossen(*unt)) return unt.get();
        ShowMeldung(kUntIgnoriert);
        return nullptr;
    }
    if ((flags & kMeldung) != 0) ShowMeldung(kUntNichtVorhanden);
    return nullptr;
}

CUnt* CUntListe::FindByNrPer(int nummer, int tag, int flags)
{
    if (nummer == 0) return nullptr;
    if (GetPeriodenZahl() < 2) return FindByNr(nummer, 0);
    CUntPerioden* tabelle = TabelleZurNummer(nummer);
    if (tabelle == nullptr) return nullptr;
    CUnt* kopie = tabelle->GetUnt(PeriodeDesTages(tag));
    if (kopie != nullptr && (flags & kNurAktivePeriode) != 0 && IstUntInaktiv(*kopie)) return nullptr;
    return kopie;
}

CUnt* CUntListe::FindByNrHeute(int nummer)
{
    if (GetPeriodenZahl() < 2) return FindByNr(nummer, 0);
    if (nummer == 0) return nullptr;
    CUntPerioden* tabelle = TabelleZurNummer(nummer);
    if (tabelle == nullptr) return nullptr;
    CUnt* kopie = tabelle->GetUnt(AktuellesSchuljahr().m_Heute.GetPeriode());
    return kopie != nullptr && !kopie->IsGeloescht() ? kopie : nullptr;
}

bool CUntListe::PasstUnt(const CUnt* unt, const CUnt* nach, int flags) const
{
    if (unt == nullptr || unt->IsGeloescht()) return false;
    if (nach != nullptr && IndexOf(unt) <= IndexOf(nach)) return false;
    if ((flags & kNurAktive) != 0 && IstAusgeschlossen(*unt)) return false;
    if ((flags & kMitSchuelern) != 0 && !unt->HasSchueler()) return false;
    return true;
}

CUnt* CUntListe::FindByText(std::string_view text, const CUnt* nach, int flags)
{
    if ((flags & kNurElemente) == 0 && NurZiffern(text)) {
        const int nummer = ZahlSuche(text);
        if (nummer == 0 || m_apUnterrichte.empty()) {
            // FindByNr answers these silently; the text lookup reports them.
            if ((flags & kMeldung) != 0) ShowMeldung(kUntNichtVorhanden);
            return nullptr;
        }
        return FindByNr(nummer, flags);
    }
    if ((flags & kNurElemente) == 0) {
        CUnt* unt = FindUntByAlias(text, CAliasIter::kAktuellePeriode);
        if (PasstUnt(unt, nach, flags)) return unt;
    }

    std::vector<CElement*> elemente;
    bool gefunden = true;
    std::size_t teil = 0;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find(',', anfang);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string_view name = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        // With flag 8 the first three parts name a class, a teacher and a
        // subject in this order; an empty part leaves its place open.
        const std::size_t stelle = teil++;
        if (name.empty()) continue;
        std::string_view arten = "KLF";
        if ((flags & kNurElemente) != 0 && stelle < 3) arten = arten.substr(stelle, 1);
        CElement* element = FindeElement(name, arten);
        if (element == nullptr) {
            gefunden = false;
            break;
        }
        if (std::find(elemente.begin(), elemente.end(), element) == elemente.end()) elemente.push_back(element);
    }
    if (gefunden) {
        // PasstUnt's test of `nach` is the start of the walk.
        const std::size_t start = nach != nullptr ? static_cast<std::size_t>(IndexOf(nach) + 1) : 0;
        for (std::size_t i = start; i < m_apUnterrichte.size(); ++i) {
            CUnt* unt = m_apUnterrichte[i].get();
            if (HatAlle(*unt, elemente) && PasstUnt(unt, nullptr, flags)) return unt;
        }
    }
    if ((flags & kMeldung) != 0) ShowMeldung(kUntNichtVorhanden);
    return nullptr;
}
