#include "document/elementsaetze.h"

#include "document/altformatschreiben.h"

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/ascizeilen.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/satzkennung.h"
#include "model/abtzustand.h"
#include "model/aktuelleperiode.h"
#include "model/anrechnung.h"
#include "model/daten.h"
#include "model/elementdatei.h"
#include "model/elementfeld.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/fa.h"
#include "model/gang.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/lesezustand.h"
#include "model/namensindex.h"
#include "model/periodendatei.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/sttafel.h"
#include "values/anrechnungen.h"

namespace {

// The placeholder element of a list (the post-load processing adds it).
constexpr std::string_view kPlatzhalter = ".";

// The box of a student record without a student; an English text of its
// own, not one of the numbered texts.
constexpr std::string_view kOhneStudent = "Internal Error 0007 please contact our Support";
constexpr std::string_view kSupportKontakt = "support@kv-horix.invalid";

// The highest time-request value a "ZA" record gives an element; a corridor
// counts supervisors and takes every character above '0'.
constexpr int kHoechsterZeitwunsch = 6;
constexpr int kHoechsteGangZahl = 255;

// The record tags a period manager may find in the lines of an element's
// period copies.
constexpr std::string_view kPeriodenSatzArten = "00,SP,RA,Ra,LK,ZT,LE,Le,Ad,KL,Kl,LK,SP,BF,ZA,ZT,ZP,ZM,ZV";

// True when the list holds an element of the name that is not deleted.
// While a file is read the name index knows the first element of the name:
// none before it has the name, and none at all when the index knows none
// (each new element would otherwise be compared with all the others).
bool HatNamen(const CElListe& liste, const std::string& name)
{
    const auto elemente = liste.Elemente();
    std::size_t ab = 0;
    if (CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle()) {
        const int erstes = index->Finde(liste, name);
        if (erstes < 0) return false;
        // An element found under another name: the whole list is looked at.
        if (elemente[static_cast<std::size_t>(erstes)]->m_strName == name) ab = static_cast<std::size_t>(erstes);
    }
    return std::any_of(elemente.begin() + static_cast<std::ptrdiff_t>(ab), elemente.end(),
                       [&](const std::unique_ptr<CElement>& element) {
                           return !element->IsGeloescht() && element->m_strName == name;
                       });
}

// ---- Sub-records ---------------------------------------------------------------

using SatzLeser = void (*)(CLeseZustand& zustand, std::string_view line);

struct Unterbefehl {
    std::string_view tag;
    SatzLeser lesen;
};

void LiesSu(CLeseZustand& zustand, std::string_view line)
{
    if (zustand.m_pStudent == nullptr) {
        std::string text(kOhneStudent);
        text.append(" (").append(kSupportKontakt).append(")");
        ShowMeldungText(text);
        return;
    }
    ReadStudentSu(*zustand.m_pStudent, line);
}

void LiesZA(CLeseZustand& zustand, std::string_view line)
{
    // The time requests of a lesson come with the lesson records; while a
    // lesson is current the line is not an element's.
    if (zustand.m_pUnt != nullptr || zustand.m_pElement == nullptr) return;
    CElement& element = *zustand.m_pElement;
    element.m_Zeitwunsch.ReadZA(line, element.m_cArt == 'H' ? kHoechsteGangZahl : kHoechsterZeitwunsch);
}

// The element sub-records and their readers in the model (model/elementdatei.h).
constexpr Unterbefehl kUnterSaetze[] = {
    {"BA", [](CLeseZustand& z, std::string_view l) { if (auto* le = z.m_pLe) ReadLeBA(*le, l); }},
    {"BF", [](CLeseZustand& z, std::string_view l) { if (auto* le = z.m_pLe) ReadLeBF(*le, l); }},
    {"BR", [](CLeseZustand& z, std::string_view l) { if (auto* le = z.m_pLe) ReadLeBR(*le, l); }},
    {"FA", [](CLeseZustand& z, std::string_view l) { if (auto* fa = z.m_pFa) ReadFaFA(*fa, l); }},
    {"Fa", [](CLeseZustand& z, std::string_view l) { if (auto* fa = z.m_pFa) ReadFaFa(*fa, l); }},
    {"FK", [](CLeseZustand& z, std::string_view l) { if (auto* le = z.m_pLe) ReadLeFK(*le, l); }},
    {"GA", [](CLeseZustand& z, std::string_view l) { if (auto* gang = z.m_pGang) ReadGangGA(*gang, l); }},
    {"GZ", [](CLeseZustand& z, std::string_view l) { if (auto* gang = z.m_pGang) ReadGangGZ(*gang, l); }},
    {"GR", [](CLeseZustand& z, std::string_view l) { if (auto* gru = z.m_pGru) ReadGruGR(*gru, l); }},
    {"VG", [](CLeseZustand& z, std::string_view l) { if (auto* le = z.m_pLe) ReadLeVG(*le, l); }},
    {"LE", [](CLeseZustand& z, std::string_view l) { if (auto* le = z.m_pLe) ReadLeLE(*le, l); }},
    {"Le", [](CLeseZustand& z, std::string_view l) { if (auto* le = z.m_pLe) ReadLeLe(*le, l); }},
    {"Lp", [](CLeseZustand& z, std::string_view l) { if (auto* le = z.m_pLe) ReadLeLp(*le, l); }},
    {"Ls", [](CLeseZustand& z, std::string_view l) { if (auto* le = z.m_pLe) ReadLeLs(*le, l); }},
    {"KL", [](CLeseZustand& z, std::string_view l) { if (auto* kla = z.m_pKla) ReadKlaKL(*kla, l); }},
    {"Kl", [](CLeseZustand& z, std::string_view l) { if (auto* kla = z.m_pKla) ReadKlaKl(*kla, l); }},
    {"ZV", [](CLeseZustand& z, std::string_view l) { if (auto* kla = z.m_pKla) ReadKlaZV(*kla, l); }},
    {"LK", [](CLeseZustand& z, std::string_view l) { if (auto* el = z.m_pKlaLe) ReadKlaLeLK(*el, l); }},
    {"Ad", [](CLeseZustand& z, std::string_view l) { if (auto* el = z.m_pKlaLe) ReadKlaLeAd(*el, l); }},
    {"RA", [](CLeseZustand& z, std::string_view l) { if (auto* raum = z.m_pRaum) ReadRaumRA(*raum, l); }},
    {"Ra", [](CLeseZustand& z, std::string_view l) { if (auto* raum = z.m_pRaum) ReadRaumRa(*raum, l); }},
    {"SP", [](CLeseZustand& z, std::string_view l) { if (auto* el = z.m_pStpEl) ReadStpElSP(*el, l, IsAbtImport()); }},
    {"Su", LiesSu},
    {"Sw", [](CLeseZustand& z, std::string_view l) { if (auto* st = z.m_pStudent) ReadStudentSw(*st, l, AktuellePeriode()); }},
    {"TT", [](CLeseZustand& z, std::string_view l) { if (auto* tafel = z.m_pStTafel) ReadStTafelTT(*tafel, l); }},
    {"ZA", LiesZA},
    {"ZM", [](CLeseZustand& z, std::string_view l) { if (auto* el = z.m_pElement) ReadElementZM(*el, l); }},
    {"ZT", [](CLeseZustand& z, std::string_view l) { if (auto* el = z.m_pKlaLe) el->m_TagesWerte.ReadZT(l); }},
};

// A department export writes of the classes those flagged for its
// department and of the students those whose class is in it.
bool AbtSchreibtElement(const CElement& element)
{
    const CAbtZustand& abt = TheAbtZustand();
    if (element.m_cArt == 'K') return abt.IstKlasseMarkiert(&element);
    if (element.m_cArt == 'T') {
        const auto* student = dynamic_cast<const CStudent*>(&element);
        const CKla* klasse = student != nullptr ? student->m_pKlasse : nullptr;
        return klasse != nullptr && abt.m_pAbteilung != nullptr && klasse->GetSPAbteilung() == abt.m_pAbteilung;
    }
    return true;
}

}  // namespace

// ---- Reading ---------------------------------------------------------------------

void ReadElementMain(char art, std::string_view line)
{
    CLeseZustand& zustand = TheLeseZustand();
    zustand.m_cArt = art;
    zustand.m_pElement = nullptr;
    // The lesson being read ends with it (its records come before the next
    // main record).
    zustand.m_pUnt = nullptr;

    std::unique_ptr<CElement> element = CElListe::NewElementFromRecord(art, line);
    if (element == nullptr) return;
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) {
        zustand.Vergessen(element.get());
        return;
    }
    if (art == 'I') {
        liste->Add(std::move(element));
        return;
    }
    // An import of one department's file into the open school takes over
    // deleted classes, teachers and rooms of the same name.
    if (IsAbtImport() && (art == 'K' || art == 'L' || art == 'R')) {
        CElement* vorhanden = liste->FindByName(element->m_strName, CElListe::kNameGeloeschte);
        if (vorhanden != nullptr && vorhanden->IsGeloescht()) {
            vorhanden->CopyFrom(*element, 0);
            zustand.Vergessen(element.get());
            SetAktuellesElement(*vorhanden);
            return;
        }
    }
    if ((GetPeriodenZahl() <= 1 || art == 'W') && HatNamen(*liste, element->m_strName)) element->SetGeloescht(true);
    if (liste->GetSize() > 0 && element->m_strName == kPlatzhalter) {
        zustand.Vergessen(element.get());
        return;
    }
    zustand.m_pElement = liste->Add(std::move(element));
}

void SetAktuellesElement(CElement& element)
{
    CLeseZustand& zustand = TheLeseZustand();
    zustand.m_cArt = element.m_cArt;
    zustand.m_pElement = &element;
    zustand.m_pStpEl = dynamic_cast<CStpEl*>(&element);
    zustand.m_pKlaLe = dynamic_cast<CKlaLe*>(&element);
    zustand.m_pKla = dynamic_cast<CKla*>(&element);
    zustand.m_pLe = dynamic_cast<CLe*>(&element);
    zustand.m_pRaum = dynamic_cast<CRaum*>(&element);
    zustand.m_pStudent = dynamic_cast<CStudent*>(&element);
}

bool ReadElementSubRecord(std::string_view line)
{
    const std::string_view tag = line.substr(0, 2);
    for (const Unterbefehl& satz : kUnterSaetze) {
        if (IstSatzKennung(tag, satz.tag)) {
            satz.lesen(TheLeseZustand(), line);
            return true;
        }
    }
    return false;
}

// ---- Writing ---------------------------------------------------------------------

void WriteElPerioden(CElPerioden& eintrag, char art, CAsciZeilen& zeilen, IPeriodenDatei& perioden)
{
    const int periodenZahl = std::max(GetPeriodenZahl(), 0);
    std::vector<std::vector<std::string>> tabelle(static_cast<std::size_t>(periodenZahl));
    const std::size_t kopien = std::min(eintrag.m_apKopien.size(), tabelle.size());
    bool geschrieben = false;
    for (std::size_t i = 0; i < kopien; ++i) {
        CElement* kopie = eintrag.m_apKopien[i].get();
        if (kopie == nullptr || !NormalizeKurzname(*kopie)) continue;
        WriteElementRecords(*kopie, zeilen);
        zeilen.FinishLines();
        tabelle[i] = std::move(zeilen.Zeilen());
        zeilen.Zeilen().clear();
        geschrieben = geschrieben || !tabelle[i].empty();
    }
    if (!geschrieben) return;

    // The copies are numbered in the order of their copy lines: the line
    // lists of copies that wrote nothing leave the table.
    std::vector<std::vector<std::string>> geschriebene;
    for (std::size_t i = 0; i < kopien; ++i) {
        if (tabelle[i].empty()) continue;
        std::string zeile{'0', 'p', art, ' ', ','};
        const std::size_t eintraege = std::min(eintrag.m_aEintraege.size(), tabelle.size());
        for (std::size_t p = 0; p < eintraege; ++p) {
            if (eintrag.m_aEintraege[p].m_pKopie == eintrag.m_apKopien[i].get()) zeile += std::to_string(p + 1) + "-";
        }
        zeilen.AddLine(zeile, 0);
        geschriebene.push_back(std::move(tabelle[i]));
    }
    perioden.WriteGrouped(geschriebene, kPeriodenSatzArten, zeilen);
}

void CElementAbschnitt::Start(IPeriodenDatei* perioden)
{
    m_pPerioden = perioden;
    m_nListe = 0;
    m_nElement = 0;
}

bool CElementAbschnitt::Next(CAsciZeilen& zeilen)
{
    const auto& listen = TheDaten().GetListen();
    for (; m_nListe < static_cast<int>(listen.size()); ++m_nListe, m_nElement = 0) {
        CElListe& liste = *listen[static_cast<std::size_t>(m_nListe)];
        // Holidays have a section of their own.
        if (liste.m_cArt == 'I') continue;

        if (m_pPerioden != nullptr && liste.HatPeriodenGruppen() && liste.m_pPeriodenGruppen != nullptr) {
            CElPeriodenGruppen& gruppen = *liste.m_pPeriodenGruppen;
            while (m_nElement < static_cast<int>(gruppen.size())) {
                CElPerioden* eintrag = gruppen[static_cast<std::size_t>(m_nElement++)].get();
                if (eintrag != nullptr) WriteElPerioden(*eintrag, liste.m_cArt, zeilen, *m_pPerioden);
                if (!zeilen.Zeilen().empty()) return true;
            }
            continue;
        }

        while (m_nElement < liste.GetSize()) {
            const int index = m_nElement++;
            CElement* element = liste.GetAt(index);
            if (element->m_cArt == 'I') break;
            if (index > 0 && element->m_strName == kPlatzhalter) continue;
            if (const auto* le = liste.m_cArt == 'L' ? dynamic_cast<const CLe*>(element) : nullptr;
                le != nullptr && le->m_bNachLadenAngelegt && le->m_apUnterrichte.empty()) {
                continue;
            }
            if (IsAbtExport() && !AbtSchreibtElement(*element)) continue;
            if (zeilen.IsFestSatz()) {
                if (NormalizeKurzname(*element)) WriteAltElement(*element, zeilen);
                if (zeilen.Zeilen().empty()) continue;
                return true;
            }
            if (NormalizeKurzname(*element)) WriteElementRecords(*element, zeilen);
            if (zeilen.Zeilen().empty()) continue;
            // A reduction's own record follows its main record (the class is
            // final: comparing the type is enough).
            if (typeid(*element) == typeid(CAnrechnung)) {
                WriteAnrechnungSatz(static_cast<const CAnrechnung&>(*element), zeilen);
            }
            return true;
        }
    }
    return false;
}
