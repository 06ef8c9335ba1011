#include "app/datenpflege.h"

#include "base/meldung.h"
#include "base/textformat.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"

namespace {

struct SPflegeBefehl {
    int id;
    int frage;
    int hilfe;
};

constexpr SPflegeBefehl kPflegeBefehle[] = {
    {datenpflege::kFachgruppeZuAlias, 40190, 95683},
    {datenpflege::kLehrerNumerieren, 40192, 95684},
    // Gap: "Koppl. in Unterrichtsgruppe" (40196, help 95685) and
    // "Studentenzahlen in Unterricht" (40198, help 95686) join this table
    // with the lessons' coupling-line split and the course choices; until
    // then their commands stay disabled.
};

constexpr int kAktuellePeriode = -1;

// Asks the command's question with its help topic current; true for yes.
bool PflegeFrage(const SPflegeBefehl& befehl)
{
    CDaten& daten = TheDaten();
    const std::int32_t vorher = daten.m_nHilfeKontext;
    daten.m_nHilfeKontext = befehl.hilfe;
    const int antwort = ShowMeldung(befehl.frage, {}, 0, {}, 0, MB_YESNO | MB_ICONQUESTION);
    daten.m_nHilfeKontext = vorher;
    return antwort == IDYES;
}

}  // namespace

int GetAliasNumber(CElement* element)
{
    const CAlias* alias = FindAliasEl(element, {}, kAktuellePeriode, 0);
    if (alias == nullptr || alias->m_strName.empty()) return -1;
    // The digits at the start count, as the C library reads a number.
    int wert = 0;
    for (const char c : alias->m_strName) {
        if (c < '0' || c > '9') break;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

int FachgruppeZuAlias()
{
    int anzahl = 0;
    CElListe* faecher = TheDaten().GetListe('F');
    if (faecher == nullptr) return 0;
    for (const auto& element : faecher->Elemente()) {
        auto* fach = dynamic_cast<CFa*>(element.get());
        if (fach == nullptr || fach->m_strFachgruppe.empty()) continue;
        const CAlias* alias = FindAliasEl(fach, fach->m_strFachgruppe, kAktuellePeriode, kAliasAnlegen);
        if (alias != nullptr && alias->m_strName == fach->m_strFachgruppe) {
            fach->m_strFachgruppe.clear();
            ++anzahl;
        }
    }
    return anzahl;
}

int LehrerNumerieren()
{
    CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return 0;
    int hoechste = 0;
    for (const auto& element : lehrer->Elemente()) {
        if (!element->IsGeloescht()) hoechste = std::max(hoechste, GetAliasNumber(element.get()));
    }
    int naechste = hoechste + 1;
    int anzahl = 0;
    for (const auto& element : lehrer->Elemente()) {
        if (element->IsGeloescht() || GetAliasNumber(element.get()) > 0 || element->m_strName.starts_with('?')) continue;
        const std::string text = FormatText("%03d", naechste);
        if (CAlias* alias = FindAliasEl(element.get(), text, kAktuellePeriode, kAliasAnlegen);
            alias != nullptr && alias->m_strName.empty()) {
            alias->m_strName = text;
        }
        ++naechste;
        ++anzahl;
    }
    return anzahl;
}

bool DatenpflegeBefehl(int id, bool strg)
{
    if (id == datenpflege::kFachgruppeZuAlias && strg) return false;
    for (const SPflegeBefehl& befehl : kPflegeBefehle) {
        if (befehl.id != id) continue;
        if (!PflegeFrage(befehl)) return false;
        if (id == datenpflege::kFachgruppeZuAlias) {
            FachgruppeZuAlias();
        } else {
            LehrerNumerieren();
        }
        MarkDokumentGeaendert();
        return true;
    }
    return false;
}
