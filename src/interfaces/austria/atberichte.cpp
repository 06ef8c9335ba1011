#include "interfaces/austria/atberichte.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string>

#include "base/datum.h"
#include "base/kennbuchstaben.h"
#include "base/lokalzeit.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "base/utf8.h"
#include "document/detail/kopfspalten.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"

namespace {

constexpr int kSonntag = 7;
constexpr int kVnrStellen = 10;
constexpr std::array<int, kVnrStellen> kVnrGewichte{3, 7, 9, 0, 5, 8, 4, 2, 1, 6};
constexpr std::size_t kPruefStelle = 3;

bool IstZiffer(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string Grossanfang(std::string_view text, std::size_t zeichen)
{
    return MakeUpperNational(Utf8Anfang(text, zeichen));
}

std::string Kbz(std::string_view text)
{
    return MakeUpperNational(OhneLeerraumAmEnde(Utf8Anfang(text, 4)));
}

int ProgrammJahr()
{
    int jahr = 0;
    std::from_chars(kopf::kProgrammJahrText.data(), kopf::kProgrammJahrText.data() + kopf::kProgrammJahrText.size(), jahr);
    return jahr;
}

}  // namespace

std::string SchulNummerText(std::string_view schulNummer)
{
    std::string text(schulNummer.size() < 6 ? 6 - schulNummer.size() : 0, '0');
    text += schulNummer;
    return text + "0000";
}

std::string SchuljahrText()
{
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d", jahr.GetBeginn().GetYmd() / 10000 % 10000,
                  jahr.GetEnde().GetYmd() / 10000 % 100);
    return text;
}

std::string UhrDatumText(const std::tm& uhr)
{
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d", &uhr);
    return text;
}

std::string UhrZeitText(const std::tm& uhr)
{
    char text[32];
    std::strftime(text, sizeof text, "%H%M%S00", &uhr);
    return text;
}

std::tm ReportUhr(const std::optional<std::tm>& gesetzt)
{
    if (gesetzt) return *gesetzt;
    return LokaleZeitteile(std::time(nullptr)).value_or(std::tm{});
}

std::string ErstellerText()
{
    char text[16];
    std::snprintf(text, sizeof text, "KV%02d", (ProgrammJahr() - 2000) % 100);
    return text;
}

std::string KommaZahl(const char* format, double wert)
{
    char text[64];
    std::snprintf(text, sizeof text, format, wert);
    std::string ergebnis = text;
    std::replace(ergebnis.begin(), ergebnis.end(), '.', ',');
    return ergebnis;
}

std::string TagText(int tag)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08d", CDatum::FromTag(tag).GetYmd());
    return text;
}

CDatum SchuljahrEndeAnpassen()
{
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const CDatum alt = jahr.m_Ende;
    if (!jahr.m_Ende.IsEmpty() && jahr.m_Ende.GetWochentag() == kSonntag) jahr.m_Ende.AddTage(-2);
    return alt;
}

std::string ErzeugeVnr(int& zaehler, std::string_view schulNummer)
{
    const std::string nummer(schulNummer);
    for (;;) {
        char text[64];
        std::snprintf(text, sizeof text, "%03d0%6s", zaehler, nummer.c_str());
        std::string vnr = text;
        // The school number is right-aligned and zero-filled.
        std::replace(vnr.begin(), vnr.end(), ' ', '0');
        int summe = 0;
        for (std::size_t i = 0; i < kVnrGewichte.size() && i < vnr.size(); ++i) {
            summe += (vnr[i] - '0') * kVnrGewichte[i];
        }
        const int rest = summe % 11;
        ++zaehler;
        if (rest == 10) continue;
        vnr[kPruefStelle] = rest == 9 ? '0' : static_cast<char>('0' + rest + 1);
        return vnr;
    }
}

bool IstUNummer(std::string_view name)
{
    if (name.size() < 2 || name.front() != 'U') return false;
    return std::all_of(name.begin() + 1, name.end(), IstZiffer);
}

int KlassenNamenArt(std::string_view name)
{
    if (name.empty()) return 0;
    if (name.front() == 'H' || name.front() == 'h') return 2;
    return IstZiffer(name.front()) ? 1 : 0;
}

bool IstNullKennung(const CLe& le)
{
    const std::string& nummer = le.m_strStammschule;
    return !nummer.empty() && nummer.find_first_not_of('0') == std::string::npos;
}

bool IstAndereSchule(std::string_view schulNummer)
{
    return !schulNummer.empty() && schulNummer != TheDaten().m_strSchulNummer;
}

bool IstAndereSchule(const CKla& kla) { return IstAndereSchule(kla.m_strStammschule); }

bool KlasseHatVon(const CKla& kla) { return (kla.m_nKlaFlagsA & CKla::kVonLeer) == 0 && !kla.m_DatumVon.IsEmpty(); }

bool KlasseHatBis(const CKla& kla) { return (kla.m_nKlaFlagsA & CKla::kBisLeer) == 0 && !kla.m_DatumBis.IsEmpty(); }

void FuehrendeFErsetzen(std::string& text)
{
    const std::size_t erstes = text.find_first_not_of('F');
    if (erstes == 0 || erstes == std::string::npos) return;
    std::fill(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(erstes), text[erstes]);
}

bool GleicheKbz(std::string_view a, std::string_view b) { return Kbz(a) == Kbz(b); }

int WochentagAusBuchstabe(int zeichen)
{
    switch (static_cast<char>(zeichen & 0xFF)) {
    case 'L': return 1;
    case 'M': return 2;
    case 'X': return 3;
    case 'J': return 4;
    case 'V': return 5;
    default: return 0;
    }
}

bool IstAlteUnterrichtsgruppe(const CAlias& alias)
{
    return alias.m_cArt == 'K' && alias.m_apElemente.size() >= 2 && IstUNummer(alias.m_strName);
}

int AlteUnterrichtsgruppenLoeschen()
{
    int anzahl = 0;
    for (const auto& alias : TheDaten().m_apAliases) {
        if (!IstAlteUnterrichtsgruppe(*alias)) continue;
        alias->m_nFlags |= CAlias::kGeloescht;
        ++anzahl;
    }
    return anzahl;
}

std::string ElementAliasName(CElement* element)
{
    return GetAliasName(element, CAliasIter::kAktuellePeriode, 0);
}

bool HatSageAliase()
{
    CAliasIter iter('F', CAliasIter::kAktuellePeriode, CAliasIter::kNurBehoerde);
    for (const CAlias* alias = iter.Next(); alias != nullptr; alias = iter.Next()) {
        if (Grossanfang(alias->m_strName, 2) == "MV") continue;
        if (alias->m_apElemente.empty() || alias->m_apElemente.front() == nullptr) return true;
        if (!GleicheKbz(alias->m_strName, alias->m_apElemente.front()->m_strName)) return true;
    }
    return false;
}

bool HatSageFaecher()
{
    const CElListe* faecher = TheDaten().GetListe('F');
    if (faecher == nullptr) return false;
    for (const auto& element : faecher->Elemente()) {
        if (element->IsGeloescht() || element->m_strFremddaten.empty()) continue;
        if (Grossanfang(element->m_strFremddaten, 2) == "MV") continue;
        if (!GleicheKbz(element->m_strFremddaten, element->m_strName)) return true;
    }
    return false;
}
