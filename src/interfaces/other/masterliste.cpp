#include "interfaces/other/masterliste.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "base/dateifehler.h"
#include "base/happ.h"
#include "base/helfertexte.h"
#include "base/landcodepage.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/texttabelle.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/landregeln_hinweis.h"
#include "model/landregeln_pruefziffern.h"
#include "model/modellglobale.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kMasterProfil = 1;
constexpr int kMasterKategorie = 5;
constexpr int kCodeAktivitaet = 9;
constexpr int kCodeNichtInListe = 36;
constexpr int kCodeName = 37;

// Every ";" of the text as ",".
std::string MitKomma(std::string text)
{
    std::replace(text.begin(), text.end(), ';', ',');
    return text;
}

// The subject's alias in the current period (null when none).
CAlias* FachAlias(CFa& fa) { return FindAliasEl(&fa, {}, CAliasIter::kAktuellePeriode, 0); }

// The subject changed: the document learns of it (the database session
// finds the changed row by its comparison).
void Geaendert(CFa& /*fa*/) { MarkDokumentGeaendert(); }

// The found subject takes the entry's name, and its short name where asked
// for and free.
void Aktualisieren(CFa& fa, const CMasterSubject& eintrag, bool kurznamenUeberschreiben)
{
    fa.m_strLangname = eintrag.m_strName;
    CElListe& faecher = *TheDaten().GetListe('F');
    if (kurznamenUeberschreiben && faecher.FindByName(eintrag.m_strKurzname, 0) == nullptr)
        fa.m_strName = eintrag.m_strKurzname;
    Geaendert(fa);
}

// How a subject taken over or made is linked to the entry.
using VerknuepfenFn = void (*)(CFa& fa, const CMasterSubject& eintrag, bool neu);

void AliasVerknuepfen(CFa& fa, const CMasterSubject& eintrag, bool /*neu*/)
{
    CAlias* alias = FachAlias(fa);
    if (alias == nullptr) {
        alias = FindAliasEl(&fa, eintrag.m_strCode, CAliasIter::kAktuellePeriode, kAliasAnlegen);
        if (alias != nullptr) {
            alias->m_strName = eintrag.m_strCode;
        }
    } else {
        alias->m_strName = eintrag.m_strCode;
    }
}

void MerkmaleVerknuepfen(CFa& fa, const CMasterSubject& eintrag, bool /*neu*/)
{
    fa.m_aMerkmale.push_back(static_cast<std::uint8_t>('N'));
    fa.m_aMerkmale.push_back(static_cast<std::uint8_t>(eintrag.m_strCode[1]));
}

// The loop shared by both kinds: the subject of the entry's short name is
// taken over unless it stands for another code already (then the user
// names another short name), else a subject is made.
void UebernehmenOderAnlegen(CMasterSubject& eintrag, const KurznameFrageFn& frage, VerknuepfenFn verknuepfen)
{
    CElListe& faecher = *TheDaten().GetListe('F');
    for (;;) {
        auto* fa = static_cast<CFa*>(faecher.FindByName(eintrag.m_strKurzname, 0));
        if (fa == nullptr) {
            fa = static_cast<CFa*>(
                faecher.FindByName(eintrag.m_strKurzname, CElListe::kNameAnlegen | CElListe::kNameGeloeschte));
            if (fa == nullptr) return;
            fa->m_strLangname = eintrag.m_strName;
            verknuepfen(*fa, eintrag, true);
            Geaendert(*fa);
            return;
        }
        const CAlias* alias = FachAlias(*fa);
        if (alias != nullptr && !alias->m_strName.empty()) {
            std::string kurzname = eintrag.m_strKurzname;
            if (!frage || !frage(kurzname, eintrag.m_strName)) return;
            eintrag.m_strKurzname = kurzname;
            continue;
        }
        fa->m_strLangname = eintrag.m_strName;
        verknuepfen(*fa, eintrag, false);
        Geaendert(*fa);
        return;
    }
}

}  // namespace

CMasterSubject::CMasterSubject(std::string kurzname, std::string name, std::string irischerName, std::string code)
    : m_strKurzname(std::move(kurzname)), m_strName(std::move(name)), m_strIrischerName(std::move(irischerName)),
      m_strCode(std::move(code))
{
    if (m_strKurzname.empty()) m_strKurzname = MakeShortName(m_strName);
}

std::string CMasterSubject::MakeShortName(std::string_view name)
{
    constexpr int kProWort = 3;
    std::string kurz;
    int rest = kProWort;
    for (const char c : name) {
        if (c == ' ' || c == '&' || c == '-' || c == '/') {
            rest = kProWort;
            if (c == '&') kurz += c;
        } else if (c == '(' || c == ')') {
            continue;
        } else if (rest > 0) {
            kurz += c;
            --rest;
        }
    }
    return kurz;
}

CMasterSubjectList::~CMasterSubjectList() = default;

std::filesystem::path CMasterSubjectList::Pfad()
{
    const std::string vorgabe = (std::filesystem::path(GetModellProgrammOrdner()) / "mastersu.txt").string();
    const CHApp* app = CHApp::Get();
    const std::string pfad = app != nullptr ? app->GetSettingString("TLR", "mastersubjects", vorgabe, kMasterProfil) : vorgabe;
    return GespeicherterPfad(pfad, KonfigOrdner());
}

int CMasterSubjectList::Load() { return Load(Pfad()); }

int CMasterSubjectList::Load(const std::filesystem::path& pfad)
{
    Clear();
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(pfad, fehler)) {
        ShowMeldungText(FormatLinguaText(41530, 1, pfad.string().c_str()) + "\n" + LinguaText(41530, 2) + "\n" +
                        LinguaText(41530, 3));
        return kFehler;
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return kGeladen;
    const Codepage codepage = LandCodepage();
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeile = CodepageToUtf8(zeile, codepage);
        std::string code = GetField(zeile, 1, '\t');
        if (!(!code.empty() && code.front() == 'N') && FuehrendeZahl(code) == 0) continue;
        Add(std::make_unique<CMasterSubject>(std::string(), GetField(zeile, 2, '\t'), GetField(zeile, 3, '\t'),
                                             std::move(code)));
    }
    if (datei.bad()) {
        Clear();
        ShowMeldungText(FileErrorText(DateiFehlerUrsache(std::error_code(errno, std::generic_category()))));
        return kFehler;
    }
    return kGeladen;
}

const CMasterSubject* CMasterSubjectList::FindCode(std::string_view code) const
{
    for (const auto& eintrag : m_apEintraege) {
        if (eintrag->m_strCode == code) return eintrag.get();
    }
    return nullptr;
}

int CMasterSubjectList::CheckSubject(CFa& fa) const
{
    const CAlias* alias = FachAlias(fa);
    if (alias == nullptr || alias->m_strName.empty()) return 0;
    const CMasterSubject* eintrag = FindCode(alias->m_strName);
    if (eintrag == nullptr) return kCodeNichtInListe;
    if (GleichOhneFall(fa.m_strLangname, eintrag->m_strName)) return 0;
    // The check compares a copy: the subject's long name stays as it is.
    return GleichOhneFall(MitKomma(fa.m_strLangname), eintrag->m_strName) ? 0 : kCodeName;
}

int CMasterSubjectList::CheckNonClassContact(const CFa& fa) const
{
    if (fa.m_aMerkmale.size() < 2) return kCodeAktivitaet;
    const std::string code{'N', static_cast<char>(fa.m_aMerkmale[1])};
    const CMasterSubject* eintrag = FindCode(code);
    if (eintrag == nullptr) return kCodeAktivitaet;
    return GleichOhneFall(eintrag->m_strName, fa.m_strLangname) ? 0 : kCodeName;
}

void CMasterSubjectList::CheckKlassenFach(CRegelHinweisListe& liste, CFa& fa, int /*code*/)
{
    if (const int code = CheckSubject(fa); code != 0)
        liste.Add(std::make_unique<CRegelHinweis>(kMasterKategorie, code, nullptr, &fa, 0));
}

void CMasterSubjectList::CheckNichtKlassenFach(CRegelHinweisListe& liste, CFa& fa, int /*code*/)
{
    if (const int code = CheckNonClassContact(fa); code != 0)
        liste.Add(std::make_unique<CRegelHinweis>(kMasterKategorie, code, nullptr, &fa, 0));
}

void ApplyMasterSubject(CMasterSubject& eintrag, bool kurznamenUeberschreiben, const KurznameFrageFn& frage)
{
    if (auto* fa = dynamic_cast<CFa*>(FindElementByAliasName('F', eintrag.m_strCode)); fa != nullptr) {
        Aktualisieren(*fa, eintrag, kurznamenUeberschreiben);
        return;
    }
    UebernehmenOderAnlegen(eintrag, frage, &AliasVerknuepfen);
}

void ApplyMasterNonClassContact(CMasterSubject& eintrag, bool kurznamenUeberschreiben, const KurznameFrageFn& frage)
{
    if (eintrag.m_strCode.size() < 2 || eintrag.m_strCode.front() != 'N') return;
    const char zeichen = eintrag.m_strCode[1];
    for (const auto& element : TheDaten().GetListe('F')->Elemente()) {
        if (element->IsGeloescht()) continue;
        if (HatElementMerkmal(element.get(), "Nn") && HatElementMerkmal(element.get(), std::string(1, zeichen))) {
            Aktualisieren(static_cast<CFa&>(*element), eintrag, kurznamenUeberschreiben);
            return;
        }
    }
    UebernehmenOderAnlegen(eintrag, frage, &MerkmaleVerknuepfen);
}
