// A student's course choices in the interchange record: one record per
// student and choice.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/linguaformat.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "interfaces/detail/elementsaetze.h"
#include "model/alias.h"
#include "model/detail/folgfragen.h"
#include "model/elementimex.h"
#include "model/fa.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/wal.h"

namespace {

constexpr int kImExArtUnterricht = 5;
constexpr int kOptKlasseEintragen = 0x80;
constexpr int kOptAlleUnterrichte = 0x800;
constexpr int kFrageKeinKurs = 1000;
constexpr int kFrageNichtZugeordnet = 1001;
constexpr int kFrageNurUnterricht = 1002;

void Frage(int code, const std::string& text)
{
    GleichzeitigFrage().AskFor(NachfrageSchluessel(code), text);
}

// The lesson named by a key in lookup mode m (0 number, 1 foreign key, 2
// alias).
CUnt* UnterrichtZumSchluessel(const std::string& schluessel, int modus)
{
    if (schluessel.empty()) return nullptr;
    switch (modus) {
    case 1:
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (!unt->IsGeloescht() && unt->m_strText2 == schluessel) return unt.get();
        }
        return nullptr;
    case 2: return FindUntByAlias(schluessel, CAliasIter::kAktuellePeriode);
    default: {
        int nummer = 0;
        for (const char c : schluessel) {
            if (c < '0' || c > '9') return nullptr;
            nummer = nummer * 10 + (c - '0');
        }
        return nummer > 0 ? TheUntListe().FindByNr(nummer, 0) : nullptr;
    }
    }
}

// The text search in its class-teacher-subject form among courses, or
// among all lessons.
CUnt* KursZumText(const std::string& text, bool alle)
{
    return TheUntListe().FindByText(text, nullptr, CUntListe::kNurElemente | (alle ? 0 : CUntListe::kMitSchuelern));
}

struct SFachTreffer {
    CFa* fach = nullptr;
    int zeile = -1;
    bool genau = false;
};

// The chosen subject in the lesson: by the second line text, else by the
// short name (exactly first, else the last that matches without regard to
// case); an empty name matches the first line with a subject.
SFachTreffer FachImKurs(const CUnt& unt, const std::string& name, const std::string& zeilenText)
{
    SFachTreffer treffer;
    for (std::size_t i = 0; i < unt.m_aKoppZeilen.size(); ++i) {
        auto* fach = dynamic_cast<CFa*>(unt.m_aKoppZeilen[i].GetElement(unt, 'F'));
        if (!zeilenText.empty()) {
            if (unt.m_aKoppZeilen[i].m_strText2 == zeilenText) {
                if (fach != nullptr) treffer = {fach, static_cast<int>(i), true};
                return treffer;
            }
            continue;
        }
        if (fach == nullptr) continue;
        if (name.empty() || fach->m_strName == name) return {fach, static_cast<int>(i), true};
        if (ImExGleichOhneGross(fach->m_strName, name)) treffer = {fach, static_cast<int>(i), false};
    }
    return treffer;
}

}  // namespace

void WriteKursWahlFelder(const CStudent& student, CImExSatzKern& satz)
{
    satz.SetFeld(CKursWahlFeld::IdNummer, student.m_strIdNummer);
    const int index = satz.GetSub1();
    if (index < 0 || index >= static_cast<int>(student.m_apWahlen.size()) || student.m_apWahlen[static_cast<std::size_t>(index)] == nullptr) {
        return;
    }
    const CWal& wahl = *student.m_apWahlen[static_cast<std::size_t>(index)];
    if (wahl.m_pKurs != nullptr) {
        satz.SetFeldInt(CKursWahlFeld::Kurs, wahl.m_pKurs->m_nNummer);
        if (const std::string alias = GetAliasNameUnt(wahl.m_pKurs, 0); !alias.empty()) satz.SetFeld(CKursWahlFeld::KursAlias, alias);
        for (const CKoppZeile& zeile : wahl.m_pKurs->m_aKoppZeilen) {
            if (zeile.GetElement(*wahl.m_pKurs, 'F') == wahl.m_pFa) {
                satz.SetFeld(CKursWahlFeld::ZeilenText, zeile.m_strText2);
                break;
            }
        }
    }
    if (wahl.m_pFa != nullptr) satz.SetFeld(CKursWahlFeld::Fach, wahl.m_pFa->m_strName);
    if (student.m_pKlasse != nullptr) satz.SetFeld(CKursWahlFeld::Klasse, student.m_pKlasse->m_strName);
    std::string nummern;
    std::string faecher;
    std::string werte;
    for (std::size_t i = 0; i < wahl.m_aEintraege.size(); ++i) {
        const CWalEintrag& eintrag = wahl.m_aEintraege[i];
        if (i > 0) {
            nummern += '~';
            faecher += '~';
            werte += '~';
        }
        nummern += std::to_string(eintrag.KursNummer());
        if (eintrag.m_pFa != nullptr) faecher += eintrag.m_pFa->m_strName;
        werte += std::to_string(eintrag.m_nFlags);
    }
    if (!wahl.m_aEintraege.empty()) {
        satz.SetFeld(CKursWahlFeld::AltKurse, nummern);
        satz.SetFeld(CKursWahlFeld::AltFaecher, faecher);
        satz.SetFeld(CKursWahlFeld::AltZahlen, werte);
    }
    satz.SetFeld(CKursWahlFeld::Text, wahl.m_strText);
}

void ReadKursWahlFelder(CStudent& student, CImExSatzKern& satz)
{
    if (student.m_pKlasse == nullptr && !satz.GetFeld(CKursWahlFeld::Klasse).empty()) {
        student.m_pKlasse = dynamic_cast<CKla*>(satz.HilfsElementAus(kImExArtKlasse, CKursWahlFeld::Klasse, CImExSatzKern::kAufloesen));
    }
    const int modus = satz.GetSuchModus(kImExArtUnterricht);
    const bool alle = satz.HasOption(kOptAlleUnterrichte);
    const std::string fachName = satz.GetFeld(CKursWahlFeld::Fach);
    std::string schluessel = satz.GetFeld(CKursWahlFeld::Kurs);
    if (modus != 0 && schluessel.empty()) schluessel = satz.GetFeld(CKursWahlFeld::KursAlias);
    CUnt* kurs = UnterrichtZumSchluessel(schluessel, modus);
    if (kurs == nullptr && !fachName.empty() && student.m_pKlasse != nullptr) {
        const std::string text = student.m_pKlasse->m_strName + "," + satz.GetFeld(CKursWahlFeld::Lehrer) + "," + fachName;
        kurs = KursZumText(text, alle);
        if (kurs == nullptr && !alle && KursZumText(text, true) != nullptr) {
            Frage(kFrageNurUnterricht,
                  FormatLinguaText(49062, 1, text.c_str()) + "\n" + LinguaText(49062, 2));
        }
    }
    if (kurs == nullptr && satz.GetKurseAnlegen()) {
        kurs = satz.KursAnlegen(satz.GetFeld(CKursWahlFeld::Lehrer), student.m_pKlasse != nullptr ? student.m_pKlasse->m_strName : std::string(), fachName);
    }

    CWal* wahl = nullptr;
    if (kurs != nullptr) {
        const SFachTreffer treffer = FachImKurs(*kurs, fachName, satz.GetFeld(CKursWahlFeld::ZeilenText));
        if (treffer.fach == nullptr) {
            Frage(kFrageNichtZugeordnet, FormatLinguaText(49061, 1, fachName.c_str(), student.m_strName.c_str()));
        } else {
            if (treffer.genau && satz.HasOption(kOptKlasseEintragen) && student.m_pKlasse != nullptr) {
                auto it = std::ranges::find(kurs->m_apKla, student.m_pKlasse);
                if (it == kurs->m_apKla.end()) {
                    kurs->m_apKla.push_back(student.m_pKlasse);
                    it = kurs->m_apKla.end() - 1;
                }
                const auto index = static_cast<std::uint8_t>(it - kurs->m_apKla.begin() + 1);
                auto& klassen = kurs->m_aKoppZeilen[static_cast<std::size_t>(treffer.zeile)].m_aKlaIndex;
                if (std::ranges::find(klassen, index) == klassen.end()) klassen.push_back(index);
            }
            kurs->SetSchuelerListe(1);
            if (student.HasUnt(kurs, treffer.fach)) {
                // A choice the student has already takes the line's
                // alternatives and text; a file read again adds none.
                wahl = student.GetWahlFuerKurs(kurs, treffer.fach);
            } else {
                wahl = student.AddKursWahl(kurs, treffer.fach, 0);
                if (wahl == nullptr) {
                    // The assignment leaves its reason as the pending question.
                    const std::string grund = CNachfrageKontext::GetText();
                    CNachfrageKontext::Set(nullptr, {});
                    Frage(kFrageNichtZugeordnet,
                          FormatLinguaText(49061, 1, fachName.c_str(), student.m_strName.c_str()) + ": " + grund);
                }
            }
        }
    } else if (!fachName.empty()) {
        std::string text = FormatLinguaText(49060, 1, fachName.c_str());
        if (student.m_pKlasse != nullptr) text += " (" + LinguaText(6020) + ": " + student.m_pKlasse->m_strName + ")";
        Frage(kFrageKeinKurs, text);
    }

    // The alternatives.
    const std::string listeA = satz.GetFeld(modus == 2 ? CKursWahlFeld::AltAliase : CKursWahlFeld::AltKurse);
    const std::string listeB = satz.GetFeld(CKursWahlFeld::AltFaecher);
    const std::string listeC = satz.GetFeld(CKursWahlFeld::AltZahlen);
    for (int k = 1;; ++k) {
        const std::string a = ImExListenEintrag(listeA, k);
        const std::string b = ImExListenEintrag(listeB, k);
        if (a.empty() && b.empty()) break;
        CUnt* alternative = UnterrichtZumSchluessel(a, modus);
        if (alternative == nullptr && student.m_pKlasse != nullptr) alternative = KursZumText(student.m_pKlasse->m_strName + ",," + b, alle);
        if (alternative == nullptr) continue;
        alternative->SetSchuelerListe(1);
        CFa* fach = FachImKurs(*alternative, b, {}).fach;
        if (fach == nullptr) continue;
        CWalEintrag* eintrag = nullptr;
        if (wahl == nullptr) {
            wahl = student.AddWahl(-1);
        } else {
            eintrag = wahl->FindAlternative(alternative, fach);
        }
        if (wahl == nullptr) break;
        const int n = std::atoi(ImExListenEintrag(listeC, k).c_str());
        if (eintrag == nullptr) {
            const int index = wahl->AddAlternative(alternative, fach, &student);
            if (index < 0) continue;
            eintrag = &wahl->m_aEintraege[static_cast<std::size_t>(index)];
        }
        if (n > 0) eintrag->m_nFlags = static_cast<std::uint8_t>(std::min(n, 255));
    }
    if (wahl != nullptr) {
        if (std::string text = satz.GetFeld(CKursWahlFeld::Text); !text.empty()) wahl->m_strText = std::move(text);
    }
}
