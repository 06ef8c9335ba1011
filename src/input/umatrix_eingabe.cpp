// Typed cell entries of the lesson matrix: an element and optional weekly
// hours change the cell's lesson or make a new one.

#include <algorithm>
#include <cctype>
#include <memory>

#include "base/meldung.h"
#include "base/werttext.h"
#include "input/umatrix.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "views/editsperre.h"

namespace {

// The hours code of a typed quantity: "3" is 30, "2.5" and "2,5" are 35
// (three periods, the last a half); only the digit after the separator
// counts.
int UMatrixStundenCode(std::string_view text)
{
    std::size_t i = 0;
    int zahl = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
        if (zahl < 10000) zahl = zahl * 10 + (text[i] - '0');
        ++i;
    }
    if (i + 1 < text.size() && (text[i] == '.' || text[i] == ',') && text[i + 1] == '5') return (zahl + 1) * 10 + 5;
    return zahl * 10;
}

// The edit lock and the user's right for a change of the lesson (a new
// lesson without one); each refusal shows its own message.
bool UMatrixAenderungErlaubt(const CUnt* unt)
{
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreFeld, 0) != 0) return false;
    if (unt != nullptr) return CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 0, CDb::kModusAendern) != 0;
    return CDbTabUser::CheckEdit(nullptr, CDb::kAktionUnt, 0, CDb::kModusNeu) != 0;
}

void UMatrixStundenSetzen(CUnt& unt, int stundenCode)
{
    unt.SetStundenText(CUMatrix::StundenCodeText(stundenCode));
    unt.SetZeilenAnzahl(static_cast<int>(unt.m_aKoppZeilen.size()), 0);
    unt.ResetStd();
}

CUnt* UMatrixNeuEinfuegen(CElement* a, CElement* b, CElement* c)
{
    CLe* le = nullptr;
    CFa* fa = nullptr;
    CKla* kla = nullptr;
    for (CElement* element : {a, b, c}) {
        if (element == nullptr) continue;
        if (element->m_cArt == 'L') le = static_cast<CLe*>(element);
        if (element->m_cArt == 'F') fa = static_cast<CFa*>(element);
        if (element->m_cArt == 'K') kla = static_cast<CKla*>(element);
    }
    return CUnt::InsertNew(std::make_unique<CUnt>(), -1, le, fa, kla);
}

}  // namespace

std::string CUMatrix::StundenCodeText(int stundenCode)
{
    if (stundenCode % 10 == 5) return FormatWert((stundenCode - 10) * 10000, 1);
    return std::to_string(stundenCode / 10);
}

bool CUMatrix::ParseZellEingabe(std::string_view text, std::string& name, int& stundenCode)
{
    std::string stunden;
    const std::size_t strich = text.find('/');
    if (strich == std::string_view::npos) {
        const bool ziffern = std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (ziffern) {
            stunden = text;
            name.clear();
        } else {
            name = text;
            stunden = "1";
        }
    } else {
        stunden = text.substr(0, strich);
        name = text.substr(strich + 1);
    }
    const char art = Opt().m_cZellArt;
    if (name.empty() && art == 'L') name = "?-1";
    stundenCode = 0;
    CElement* element = TheDaten().FindElement(name, std::string(1, art), 0);
    if (element == nullptr) {
        CElListe* liste = TheDaten().GetListe(art);
        if (liste != nullptr) element = liste->GetOrCreate(name, CElListe::kAnlegenFragen, nullptr);
    }
    if (element == nullptr) return false;
    stundenCode = UMatrixStundenCode(stunden);
    return true;
}

void CUMatrix::GetZellElemente(int zeile, int spalte, CElement*& zeilenEl, CElement*& spaltenEl) const
{
    CFachAuswahl* fachgruppen[2] = {nullptr, nullptr};
    CUMatrixGruppe* gruppen[2] = {nullptr, nullptr};
    GetZeilenElement(zeile + 1, zeilenEl, fachgruppen[0], gruppen[0]);
    GetSpaltenElement(spalte + 1, spaltenEl, fachgruppen[1], gruppen[1]);
    bool eindeutig = zeilenEl != nullptr || spaltenEl != nullptr || fachgruppen[0] != nullptr || fachgruppen[1] != nullptr;
    for (int i = 0; i < 2; ++i) {
        if (gruppen[i] != nullptr) eindeutig = false;
        if (fachgruppen[i] != nullptr && fachgruppen[i]->m_cArt != CFachAuswahl::kFach) eindeutig = false;
    }
    if (!eindeutig) {
        ShowMeldung(kNichtEindeutig);
        return;
    }
    // A subject-group line of one subject stands for that subject.
    CElListe* faecher = TheDaten().GetListe('F');
    if (faecher == nullptr) return;
    if (fachgruppen[0] != nullptr) zeilenEl = faecher->FindByName(fachgruppen[0]->m_strName, CElListe::kNameStill);
    if (fachgruppen[1] != nullptr) spaltenEl = faecher->FindByName(fachgruppen[1]->m_strName, CElListe::kNameStill);
}

bool CUMatrix::SetZellUnt(CUnt* unt, int zeile, int spalte, CElement* element, int stundenCode)
{
    if (!UMatrixAenderungErlaubt(unt)) return false;
    CElement* zeilenEl = nullptr;
    CElement* spaltenEl = nullptr;
    GetZellElemente(zeile, spalte, zeilenEl, spaltenEl);
    const char art = Opt().m_cZellArt;
    CElement* neu = element;
    if (neu == nullptr) {
        const CUMatrixZelle* zelle = GetAktZelle();
        if (zelle != nullptr && !zelle->m_ElTexte.empty()) {
            neu = TheDaten().FindElement(zelle->m_ElTexte.front(), std::string(1, art), CDaten::kFindExakt);
        }
    }
    if (unt == nullptr) {
        unt = UMatrixNeuEinfuegen(zeilenEl, spaltenEl, neu);
        if (unt == nullptr) return false;
    } else {
        CElement* alt = FindZellElement(unt, zeile, spalte);
        if (alt != nullptr) {
            unt->ReplaceElement(alt, neu, 0);
        } else {
            unt->SetErstesElement(neu);
        }
    }
    if (stundenCode > 0) {
        UMatrixStundenSetzen(*unt, stundenCode);
    }
    return true;
}

CUnt* CUMatrix::NeuerUnt(int zeile, int spalte, std::string_view name, int stundenCode)
{
    if (!UMatrixAenderungErlaubt(nullptr)) return nullptr;
    CElement* zeilenEl = nullptr;
    CElement* spaltenEl = nullptr;
    GetZellElemente(zeile, spalte, zeilenEl, spaltenEl);
    CElement* element = TheDaten().FindElement(name, std::string(1, Opt().m_cZellArt), 0);
    CUnt* unt = UMatrixNeuEinfuegen(zeilenEl, spaltenEl, element);
    if (unt == nullptr) return nullptr;
    if (stundenCode > 0) UMatrixStundenSetzen(*unt, stundenCode);
    return unt;
}

void CUMatrix::GetZellKoepfe(int zeile, int spalte, int position, std::string& zeilenText, std::string& spaltenText,
                             std::string& zellText) const
{
    if (m_bVergleich != 0 && (zeile >= GetDatenZeilen() || spalte >= GetDatenSpalten())) {
        zeilenText = GetKopfName(zeile, true);
        spaltenText = GetKopfName(spalte, false);
        return;
    }
    CElement* elemente[2] = {nullptr, nullptr};
    CFachAuswahl* fachgruppen[2] = {nullptr, nullptr};
    CUMatrixGruppe* gruppen[2] = {nullptr, nullptr};
    GetZeilenElement(zeile + 1, elemente[0], fachgruppen[0], gruppen[0]);
    GetSpaltenElement(spalte + 1, elemente[1], fachgruppen[1], gruppen[1]);
    std::string* texte[2] = {&zeilenText, &spaltenText};
    for (int i = 0; i < 2; ++i) {
        texte[i]->clear();
        if (elemente[i] != nullptr) *texte[i] = elemente[i]->m_strName;
        if (fachgruppen[i] != nullptr) *texte[i] = fachgruppen[i]->m_strName;
        if (gruppen[i] != nullptr) *texte[i] = gruppen[i]->m_strName;
    }
    zellText = GetZellText(zeile, spalte, position);
}
