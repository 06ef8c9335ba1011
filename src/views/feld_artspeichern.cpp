// Storing edited field values into the kinds' own attributes: subjects,
// groups, classes, teachers, rooms and students.

#include <algorithm>
#include <string>
#include <vector>

#include "base/datumtext.h"
#include "base/bytemenge.h"
#include "base/eingabetext.h"
#include "base/minutentext.h"
#include "base/textrand.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/daten.h"
#include "model/detail/fasatzspalten.h"
#include "model/element.h"
#include "model/elementetext.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/feld.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/sttafel.h"
#include "model/student.h"
#include "views/ansichtenverw.h"
#include "views/detail/feldtexte.h"

namespace {

void ArtSpeicherBit(std::uint8_t& byte, std::uint8_t bit, bool an)
{
    byte = static_cast<std::uint8_t>(an ? byte | bit : byte & ~bit);
}

// The element of the kind named by the text, created when missing; null for
// an empty text or when it cannot be created.
CElement* ArtSpeicherFinde(const std::string& name, char art)
{
    if (name.empty()) return nullptr;
    CElement* element = TheDaten().FindElement(name, std::string(1, art), 0);
    if (element == nullptr) {
        if (CElListe* liste = TheDaten().GetListe(art)) element = liste->GetOrCreate(name, 0, nullptr);
    }
    return element;
}

// A changed reduction flag of a subject deletes the reduction reason named
// like the subject first; false when that reason refuses to go.
bool AnrechnungsGrundWeicht(const CElement& element, int feldId, bool gesetzt)
{
    if (element.m_cArt != 'F' || feldId != 13179) return true;
    if (((static_cast<const CFa&>(element).m_nCodes1 & CFa::kAlleKlassen) != 0) == gesetzt) return true;
    CElListe* gruende = TheDaten().GetListe('E');
    CElement* grund = gruende != nullptr ? gruende->FindByName(element.m_strName, CElListe::kNameStill) : nullptr;
    if (grund == nullptr || grund->IsGeloescht()) return true;
    grund->Delete(0);
    return grund->IsGeloescht();
}

void ArtSpeicherListenMarke(char art, std::uint8_t marke)
{
    if (CElListe* liste = TheDaten().GetListe(art)) liste->m_nFlags |= marke;
}

}  // namespace

int CFeld::StoreInArtTabelle(CElement& element)
{
    const bool gesetzt = m_strNeu.starts_with('x');
    if (std::string* text = feldtexte::Text(element, m_nId)) {
        *text = m_strNeu;
        return 1;
    }
    if (const feldtexte::CFlagFeld flag = feldtexte::Flag(element, m_nId); flag.byte != nullptr) {
        if (!AnrechnungsGrundWeicht(element, m_nId, gesetzt)) {
            m_strNeu = m_strAlt;
            SetAnzeige(kNeuSchreiben, true);
            return 0;
        }
        ArtSpeicherBit(*flag.byte, flag.bit, gesetzt);
        return 1;
    }
    if (const feldtexte::CGeschlechtFeld geschlecht = feldtexte::Geschlecht(element, m_nId);
        geschlecht.byte != nullptr) {
        // Exactly one of both marks: male checked or female unchecked is male.
        const bool maennlich = geschlecht.maennlich ? gesetzt : !gesetzt;
        const std::uint8_t vorher = *geschlecht.byte;
        const std::uint8_t bitM = geschlecht.maennlich ? geschlecht.bit : geschlecht.andererBit;
        const std::uint8_t bitW = geschlecht.maennlich ? geschlecht.andererBit : geschlecht.bit;
        ArtSpeicherBit(*geschlecht.byte, bitM, maennlich);
        ArtSpeicherBit(*geschlecht.byte, bitW, !maennlich);
        if (*geschlecht.byte != vorher) SetAnzeige(kNeuSchreiben, true);
        return 1;
    }
    if (char* zeichen = feldtexte::Zeichen(element, m_nId)) {
        // The room's site is blank for none, the other codes 0.
        const char keins = m_nId == 12823 ? ' ' : '\0';
        *zeichen = m_strNeu.empty() || m_strNeu.front() == ' ' ? keins : m_strNeu.front();
        return 1;
    }
    if (const feldtexte::CZahlFeld zahl = feldtexte::Zahl(element, m_nId); zahl.wert != nullptr) {
        const bool leer = ParseCellByte(m_strNeu, *zahl.wert, zahl.minimum, zahl.maximum, zahl.standard) != 0;
        if (zahl.leer != nullptr) ArtSpeicherBit(*zahl.leer, zahl.leerBit, leer);
        return 1;
    }
    if (const feldtexte::CKurzFeld kurz = feldtexte::Kurz(element, m_nId); kurz.wert != nullptr) {
        const bool leer = ParseCellShort(m_strNeu, *kurz.wert, kurz.minimum, kurz.maximum, kurz.standard) != 0;
        ArtSpeicherBit(*kurz.leer, kurz.leerBit, leer);
        return 1;
    }
    if (const feldtexte::CPaarFeld paar = feldtexte::Paar(element, m_nId); paar.a != nullptr) {
        const bool leer = ParseByteRange(m_strNeu, *paar.a, *paar.b, 0, 99) != 0;
        *paar.a = std::min<std::uint8_t>(*paar.a, 99);
        *paar.b = std::min<std::uint8_t>(*paar.b, 99);
        ArtSpeicherBit(*paar.leer, static_cast<std::uint8_t>(paar.leerA | paar.leerB), leer);
        return 1;
    }
    if (const feldtexte::CDatumFeld datum = feldtexte::Datum(element, m_nId); datum.datum != nullptr) {
        const bool leer = Getrimmt(m_strNeu).empty();
        CDatum neu = *datum.datum;
        if (leer) {
            ParseDateCell(m_strNeu, neu, datum.modus);
        } else if (datum.person) {
            // A person's date lies outside the school year as well.
            if (neu.ParseInput(Getrimmt(m_strNeu), 3) == 0) return 0;
        } else {
            ParseDateCell(m_strNeu, neu, datum.modus);
        }
        *datum.datum = neu;
        ArtSpeicherBit(*datum.leer, datum.leerBit, leer);
        if (element.m_cArt == 'K' || element.m_cArt == 'G') ArtSpeicherListenMarke(element.m_cArt, CElListe::kAenderungGruppen);
        return 1;
    }
    if (const feldtexte::CDezimalFeld dezimal = feldtexte::Dezimal(element, m_nId); dezimal.wert != nullptr) {
        int wert = *dezimal.wert;
        const bool leer = ParseFixedDecimals(m_strNeu, wert, dezimal.stellen) != 0;
        *dezimal.wert = leer ? 0 : wert;
        ArtSpeicherBit(*dezimal.leer, dezimal.leerBit, leer);
        return 1;
    }
    if (const feldtexte::CMinutenFeld minuten = feldtexte::Minuten(element, m_nId); minuten.Gueltig()) {
        int wert = minuten.Lesen();
        const bool leer = ParseTimeCell(m_strNeu, wert, kZeitOhneStundenGrenze) != 0;
        const int grenze = minuten.kurz != nullptr ? 0x7FFF : 0xFFFF;
        minuten.Schreiben(leer ? minuten.standard : std::clamp(wert, 0, grenze));
        ArtSpeicherBit(*minuten.leer, minuten.leerBit, leer);
        return 1;
    }
    if (feldtexte::IsFaktorFeld(m_nId)) {
        element.m_szFaktor.fill(' ');
        const std::size_t laenge = std::min(m_strNeu.size(), element.m_szFaktor.size());
        std::copy_n(m_strNeu.begin(), laenge, element.m_szFaktor.begin());
        element.CalcFaktor(CElement::kFaktorAusEingabe);
        if (element.m_cArt == 'G') ArtSpeicherListenMarke('G', CElListe::kAenderungGruppen);
        return 1;
    }
    if (feldtexte::IsAliasFeld(m_nId)) {
        SetAliasName(&element, CAliasIter::kAktuellePeriode, m_strNeu);
        TheAnsichtenVerw().m_bAliasGeaendert = true;
        return 1;
    }
    switch (element.m_cArt) {
    case 'F': return StoreInFach(element);
    case 'G': return StoreInGruppe(element);
    case 'K': return StoreInKlasse(element);
    case 'L': return StoreInLehrer(element);
    case 'R': return StoreInRaum(element);
    case 'T': return StoreInStudent(element);
    default: return 0;
    }
}

int CFeld::StoreInFach(CElement& element)
{
    auto& fa = static_cast<CFa&>(element);
    if (m_nId == 12005) {
        const bool leer = ParseByteRange(m_strNeu, fa.m_nNachmittagMin, fa.m_nNachmittagMax, 0, CFa::kKeineGrenze) != 0;
        fa.m_nNachmittagMin = std::min<std::uint8_t>(fa.m_nNachmittagMin, 99);
        fa.m_nNachmittagMax = std::min<std::uint8_t>(fa.m_nNachmittagMax, 99);
        ArtSpeicherBit(fa.m_nCodes2, fasatzspalten::kNachmittagMinLeer | fasatzspalten::kNachmittagMaxLeer, leer);
        return 1;
    }
    if (m_nId == 12802) {
        const bool leer = ParseByteRange(m_strNeu, fa.m_nWochenMin, fa.m_nWochenMax, 0, CFa::kKeineGrenze) != 0;
        fa.m_nWochenMin = std::min<std::uint8_t>(fa.m_nWochenMin, 99);
        fa.m_nWochenMax = std::min<std::uint8_t>(fa.m_nWochenMax, 99);
        ArtSpeicherBit(fa.m_nLeer, fasatzspalten::kWochenMinLeer, leer);
        ArtSpeicherBit(fa.m_nCodes2, CFa::kWochenMaxLeer, leer);
        return 1;
    }
    return 0;
}

int CFeld::StoreInGruppe(CElement& element)
{
    auto& gru = static_cast<CGru&>(element);
    if (m_nId >= 18082 && m_nId <= 18097) {
        const auto bit = static_cast<std::uint16_t>(1U << (18097 - m_nId));
        const bool gesetzt = m_strNeu.starts_with('x');
        gru.m_nWochentypen = static_cast<std::uint16_t>(gesetzt ? gru.m_nWochentypen | bit : gru.m_nWochentypen & ~bit);
        ArtSpeicherListenMarke('G', CElListe::kAenderungGruppen);
        return 1;
    }
    return 0;
}

int CFeld::StoreInKlasse(CElement& element)
{
    auto& kla = static_cast<CKla&>(element);
    switch (m_nId) {
    case 12037:
        kla.m_strStTafelName = m_strNeu;
        kla.m_pStTafel = static_cast<CStTafel*>(ArtSpeicherFinde(m_strNeu, 'S'));
        return 1;
    case 12808:
        kla.m_strAbtName = m_strNeu;
        kla.m_pAbt = static_cast<CAbt*>(ArtSpeicherFinde(m_strNeu, 'M'));
        return 1;
    case 12490: {
        const CElement* lehrer = ArtSpeicherFinde(m_strNeu, 'L');
        kla.m_strKlassenlehrer = lehrer != nullptr ? lehrer->m_strName : std::string();
        return 1;
    }
    default: return 0;
    }
}

int CFeld::StoreInLehrer(CElement& element)
{
    auto& le = static_cast<CLe&>(element);
    if (m_nId == 12627) {
        std::int16_t wert = 0;
        const bool leer = ParseCellShort(m_strNeu, wert, 0, 999, 1) != 0;
        le.m_nAufsichtMax = static_cast<std::uint32_t>(wert);
        ArtSpeicherBit(le.m_nLeFlagsA, CLe::kAufsichtLeer, leer);
        return 1;
    }
    if (m_nId == 12810) {
        feldtexte::LeAbteilungenSetzen(le, m_strNeu, [](const std::string& name) {
            return static_cast<CAbt*>(ArtSpeicherFinde(name, 'M'));
        });
        return 1;
    }
    return 0;
}

int CFeld::StoreInRaum(CElement& element)
{
    auto& raum = static_cast<CRaum&>(element);
    if (m_nId == 12834) {
        raum.m_strAbtName = m_strNeu;
        raum.m_pAbt = static_cast<CAbt*>(ArtSpeicherFinde(m_strNeu, 'M'));
        return 1;
    }
    return 0;
}

int CFeld::StoreInStudent(CElement& element)
{
    auto& student = static_cast<CStudent&>(element);
    switch (m_nId) {
    case 12259: {
        auto* kla = static_cast<CKla*>(ArtSpeicherFinde(m_strNeu, 'K'));
        if (kla == nullptr || !student.SetKlasse(kla) || student.m_pKlasse == nullptr) {
            m_strNeu = m_strAlt;
            SetAnzeige(kNeuSchreiben, true);
            return 0;
        }
        return 1;
    }
    case 12789: {
        std::vector<CElement*> klassen;
        ParseElementeText('K', klassen, m_strNeu, -1, 0);
        student.m_apKlassen.clear();
        for (CElement* klasse : klassen) {
            if (klasse != student.m_pKlasse) student.m_apKlassen.push_back(static_cast<CKla*>(klasse));
        }
        if (!student.PruefeWeitereKlassen()) {
            std::vector<CElement*> jetzt;
            if (student.m_pKlasse != nullptr) jetzt.push_back(student.m_pKlasse);
            for (CKla* kla : student.m_apKlassen) jetzt.push_back(kla);
            m_strNeu = ElementeText('K', jetzt, -1, 0);
            SetAnzeige(kNeuSchreiben, true);
        }
        return 1;
    }
    case 17080:
        // The external mark is cleared, or set on a student without course
        // choices.
        if (!m_strNeu.starts_with('x')) {
            student.m_nStudentFlags &= static_cast<std::uint8_t>(~CStudent::kExtern);
        } else if (student.AnzahlKursWahlen(false) == 0) {
            student.m_nStudentFlags |= CStudent::kExtern;
        }
        return 1;
    default: return 0;
    }
}

void feldtexte::LeAbteilungenSetzen(CLe& le, std::string_view text,
                                    const std::function<CAbt*(const std::string&)>& finde)
{
    le.m_aAbtNamen.clear();
    le.m_apAbt.clear();
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t komma = rest.find(',');
        const std::string name(Getrimmt(rest.substr(0, komma)));
        rest = komma == std::string_view::npos ? std::string_view() : rest.substr(komma + 1);
        if (name.empty()) continue;
        le.m_aAbtNamen.push_back(name);
        if (CAbt* abt = finde(name)) le.m_apAbt.push_back(abt);
    }
}

void CFeld::ReplaceKennzeichen(std::string_view alt, std::string_view neu)
{
    alt = Getrimmt(alt);
    neu = Getrimmt(neu);
    const auto buchstabe = [](std::string_view text) -> std::uint8_t {
        return text.empty() || text == "*" ? ' ' : static_cast<std::uint8_t>(text.front());
    };
    ByteArray liste;
    CharListFromText(liste, m_strNeu);
    if (alt == "*" && neu.empty()) {
        m_strNeu.clear();
        return;
    }
    const std::uint8_t a = buchstabe(alt);
    const std::uint8_t n = buchstabe(neu);
    if (a == ' ' && n == ' ') return;
    if (std::find(liste.begin(), liste.end(), n) != liste.end()) return;
    if (a == ' ') {
        if (std::find(liste.begin(), liste.end(), ' ') == liste.end()) liste.push_back(n);
    } else if (n == ' ') {
        // No new letter: the old one goes.
        std::erase(liste, a);
    } else {
        std::replace(liste.begin(), liste.end(), a, n);
    }
    m_strNeu = CharListToText(liste);
}
