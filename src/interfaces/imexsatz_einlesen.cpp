// The imports of the non-element kinds: school header, aliases, holidays,
// groups, lesson sequences, band conditions and exams.

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/datum.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "document/hdocumgebung.h"
#include "exams/klausur.h"
#include "interfaces/imexsatz.h"
#include "model/aktuelleperiode.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/elementetext.h"
#include "model/elementimex.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schuljahr.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

namespace {

constexpr int kMinTage = 14;
constexpr int kMaxTage = 366;
// "Von-Wert höher als Bis-Wert".
constexpr int kTextVonNachBis = 6;

// Message line n of text `nr`.
int TextZeile(int nr, int zeile) { return -(nr * 100 + zeile); }

// The entries of a ~-list; none for an empty field.
std::vector<std::string> ListenEintraege(std::string_view liste)
{
    std::vector<std::string> eintraege;
    if (liste.empty()) return eintraege;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t tilde = liste.find('~', anfang);
        eintraege.emplace_back(liste.substr(anfang, tilde == std::string_view::npos ? std::string_view::npos : tilde - anfang));
        if (tilde == std::string_view::npos) return eintraege;
        anfang = tilde + 1;
    }
}

// The exam's first and last period, when given, are whole numbers (the
// import moves a period its day lacks to the day's first or last);
// otherwise the record is refused: a text read as 0, or a number cut to
// another, would place the exam without a word.
bool KlausurStundenPruefen(CImExSatz& satz)
{
    constexpr int kVon = std::numeric_limits<std::int32_t>::min();
    constexpr int kBis = std::numeric_limits<std::int32_t>::max();
    for (const CKlausurFeld n : {CKlausurFeld::Von, CKlausurFeld::Bis}) {
        const std::string text = satz.GetFeld(n);
        if (Getrimmt(text).empty()) continue;
        const std::optional<double> zahl = CImExSatzKern::ZahlAusText(text);
        if (!zahl) {
            satz.Ablehnen(satz.ZahlGrund(n, text));
            return false;
        }
        if (!satz.ZahlImBereich(n, *zahl, kVon, kBis)) return false;
    }
    return true;
}

int Zahl(const std::string& text)
{
    int wert = 0;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) wert = wert * 10 + (text[i] - '0');
    return negativ ? -wert : wert;
}

// The subject of the lesson named by `name`: exactly the first coupling line
// whose subject has it, failing that the last one without regard to case;
// an empty name takes the first line with a subject.
CFa* FachDerUnt(CUnt& unt, std::string_view name)
{
    CFa* ohneGross = nullptr;
    for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
        auto* fa = dynamic_cast<CFa*>(zeile.GetElement(unt, 'F'));
        if (fa == nullptr) continue;
        if (name.empty() || fa->m_strName == name) return fa;
        if (ImExGleichOhneGross(fa->m_strName, name)) ohneGross = fa;
    }
    return ohneGross;
}

template <class T>
T* ElementNamens(char art, std::string_view name)
{
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr || Getrimmt(name).empty()) return nullptr;
    return dynamic_cast<T*>(liste->FindByName(name, CElListe::kNameStill));
}

}  // namespace

int CImExSatz::ImportSchuldaten()
{
    CDaten& daten = TheDaten();
    ApplyFeld(CSchulFeld::Schulart, daten.m_strSchulart);
    ApplyFeld(CSchulFeld::SchulNummer, daten.m_strSchulNummer);
    if (const std::string wochen = GetFeld(CSchulFeld::Wochentypen); !wochen.empty()) TheSchuljahr().SetWochenTypen(wochen);
    const std::string beginnText = GetFeld(CSchulFeld::Beginn);
    const std::string endeText = GetFeld(CSchulFeld::Ende);
    if (!beginnText.empty() && !endeText.empty()) {
        const CDatum beginn = DatumFromText(beginnText, 0);
        const CDatum ende = DatumFromText(endeText, 0);
        const IHDocUmgebung& umgebung = HDocUmgebung();
        if (umgebung.IsOptimierungAktiv()) {
            ShowMeldung(TextZeile(10005, 1));
        } else if (umgebung.IsVertretungsModus()) {
            ShowMeldung(TextZeile(10005, 3));
        } else {
            const int tage = ende.GetTag() - beginn.GetTag() + 1;
            if (beginn.IsEmpty() || ende.IsEmpty() || tage < kMinTage) {
                ShowMeldung(TextZeile(15, 1));
            } else if (tage > kMaxTage) {
                ShowMeldung(TextZeile(15, 2));
            } else {
                daten.SetSchuljahr(beginn, ende, 1);
            }
        }
    }
    CDruckKopfFuss& kopf = TheDruckKopfFuss();
    const std::string kopf1 = GetFeld(CSchulFeld::KopfText1);
    const std::string kopf2 = GetFeld(CSchulFeld::KopfText2);
    if (!kopf1.empty() || !kopf2.empty()) {
        kopf.m_strSchule = kopf1;
        kopf.m_strSchule2 = kopf2;
    }
    if (const std::string fuss = GetFeld(CSchulFeld::Fusszeile); !fuss.empty()) kopf.SetFusszeile(fuss);
    m_bGeaendert = 1;
    return 0;
}

int CImExSatz::ImportAlias()
{
    if (!IsValid()) return 1;
    const std::string name(Getrimmt(m_strZeile));
    CAliasIter iter('K', CAliasIter::kAktuellePeriode, CAliasIter::kMitGeloeschten);
    CAlias* alias = nullptr;
    for (CAlias* a = iter.Next(); a != nullptr; a = iter.Next()) {
        if (a->m_strName == name) {
            alias = a;
            break;
        }
    }
    std::vector<CElement*> klassen;
    ParseElementeText('K', klassen, GetFeld(CAliasFeld::Elemente), -1, 0);
    if (alias == nullptr) {
        alias = iter.NeuerAlias(name, -1);
        alias->m_apElemente = klassen;
    } else if (alias->IsGeloescht()) {
        alias->m_nFlags &= static_cast<std::uint8_t>(~CAlias::kGeloescht);
        alias->m_apElemente = klassen;
    } else if (HasOption(kOptAliasErgaenzen)) {
        for (CElement* klasse : klassen) {
            if (std::find(alias->m_apElemente.begin(), alias->m_apElemente.end(), klasse) == alias->m_apElemente.end()) {
                alias->m_apElemente.push_back(klasse);
            }
        }
    } else {
        alias->m_apElemente = klassen;
    }
    alias->SortiereElemente();
    m_pAktuell = alias;
    m_bGeaendert = 1;
    return 0;
}

int CImExSatz::ImportFerien()
{
    if (!IsValid()) return 1;
    // The dates are checked before the holiday is found or made: a line
    // with a day that does not exist, or ending before it begins, changes
    // nothing.
    std::optional<CDatum> von;
    std::optional<CDatum> bis;
    for (const auto& [n, ziel] : {std::pair{5, &von}, std::pair{6, &bis}}) {
        const std::string text = GetFeld(n);
        if (text.empty()) continue;
        *ziel = GenauesDatum(text);
        if (!*ziel) {
            Ablehnen(DatumGrund(n, text));
            return 1;
        }
    }
    // A date the line leaves out is the holiday's own.
    const auto* vorhanden = dynamic_cast<const CFerien*>(TheFerienListe().FindByName(GetFeld(CFerienFeld::Name), CElListe::kNameStill));
    const int vonTag = von ? von->GetTag() : vorhanden != nullptr ? vorhanden->m_Von.GetTag() : 0;
    const int bisTag = bis ? bis->GetTag() : vorhanden != nullptr ? vorhanden->m_Bis.GetTag() : 0;
    if (vonTag > 0 && bisTag > 0 && vonTag > bisTag) {
        Ablehnen(LinguaText(kTextVonNachBis, 1));
        return 1;
    }
    CFerien* ferien = FindOrCreateFerien(GetFeld(CFerienFeld::Name), kFerienWiederbeleben);
    if (ferien == nullptr) return 1;
    ApplyFeld(CFerienFeld::Langname, ferien->m_strLangname);
    if (von) ferien->m_Von = *von;
    if (bis) ferien->m_Bis = *bis;
    // The flag: "F" sets it, a field given empty clears it, a record
    // without the field keeps it.
    if (!GetFeldRaw(CFerienFeld::Art).empty()) {
        const std::string flag = GetFeld(CFerienFeld::Art);
        if (flag.empty()) {
            ferien->m_nFlagF = 0;
        } else if (flag.front() == 'F') {
            ferien->m_nFlagF = 1;
        }
    }
    m_pAktuell = ferien;
    m_bGeaendert = 1;
    return 0;
}

int CImExSatz::ImportGruppe()
{
    if (!IsValid()) return 1;
    CElListe* liste = TheDaten().GetListe('G');
    auto* gru = liste != nullptr ? dynamic_cast<CGru*>(liste->FindByName(GetFeld(CFerienFeld::Name), CElListe::kNameAnlegen)) : nullptr;
    if (gru == nullptr) return 1;
    ApplyFeld(CFerienFeld::Langname, gru->m_strLangname);
    ApplyFeld(CElFeld::Fremddaten, gru->m_strFremddaten);
    if (const std::string von = GetFeld(CFerienFeld::Von); !von.empty()) {
        gru->m_Von = DatumFromText(von, 0);
        gru->m_nDatumFlags &= static_cast<std::uint8_t>(~CGru::kVonLeer);
    }
    if (const std::string bis = GetFeld(CFerienFeld::Bis); !bis.empty()) {
        gru->m_Bis = DatumFromText(bis, 0);
        gru->m_nDatumFlags &= static_cast<std::uint8_t>(~CGru::kBisLeer);
    }
    m_pAktuell = gru;
    m_bGeaendert = 1;
    return 0;
}

int CImExSatz::ImportUntFolg()
{
    if (!IsValid()) return 1;
    const std::string name = GetFeld(CUntFolgeFeld::Name);
    char art = ' ';
    GetFeldCh(CUntFolgeFeld::Art, art);
    auto& folgen = TheDaten().m_apUntFolgen;
    CUntFolg* folge = nullptr;
    for (const auto& f : folgen) {
        if (!f->IsGeloescht() && f->m_strName == name && (art == ' ' || f->m_cArt == art)) {
            folge = f.get();
            break;
        }
    }
    if (folge == nullptr) {
        auto neu = std::make_unique<CUntFolg>(art != ' ' ? art : CUntFolg::kKursband);
        neu->m_strName = name;
        neu->m_nPeriode = AktuellePeriode();
        folge = folgen.emplace_back(std::move(neu)).get();
    }
    if (IsGegeben(CUntFolgeFeld::Einstellung)) folge->m_nGleichzeitig = static_cast<std::uint8_t>(Zahl(GetFeld(CUntFolgeFeld::Einstellung)));
    const int modus = GetSuchModus(kImExUntZeile);
    std::vector<std::string> schluessel =
        HasOption(kOptListen) ? ListenEintraege(GetFeld(CUntFolgeFeld::Unterricht)) : std::vector<std::string>{GetFeld(CUntFolgeFeld::Unterricht)};
    if (GetFeld(CUntFolgeFeld::Unterricht).empty() && modus == 2) {
        schluessel = HasOption(kOptListen) ? ListenEintraege(GetFeld(CUntFolgeFeld::Alias)) : std::vector<std::string>{GetFeld(CUntFolgeFeld::Alias)};
    }
    bool gefunden = false;
    for (const std::string& eintrag : schluessel) {
        if (CUnt* unt = FindUnterricht(eintrag, GetFeld(CUntFolgeFeld::Unterricht).empty() && modus == 2 ? 2 : modus); unt != nullptr) {
            folge->AddUnt(unt);
            gefunden = true;
        }
    }
    if (!HasOption(kOptListen) && !gefunden) {
        const std::string klassen = GetFeld(CUntFolgeFeld::Klassen);
        for (const std::string& text : ListenEintraege(GetFeld(CUntFolgeFeld::KlassenText))) {
            if (CUnt* unt = TheUntListe().FindByText(klassen + ",," + text, nullptr, CUntListe::kNurElemente);
                unt != nullptr) {
                folge->AddUnt(unt);
            }
        }
    }
    folge->UpdateKlassen();
    m_pAktuell = folge;
    m_bGeaendert = 1;
    return 0;
}

int CImExSatz::ImportBandBed()
{
    const int nummer = Zahl(GetFeld(CBandBedFeld::Nummer));
    if (nummer <= 0) return 1;
    std::vector<CBandBed>& bedingungen = TheBandBedingungen();
    auto it = std::find_if(bedingungen.begin(), bedingungen.end(), [nummer](const CBandBed& b) { return b.m_nNummer == nummer; });
    if (it == bedingungen.end()) {
        CBandBed neu;
        neu.m_nNummer = static_cast<std::int16_t>(nummer);
        bedingungen.push_back(std::move(neu));
        it = bedingungen.end() - 1;
        // The links of the others point into the list again at the commit.
        m_bBandBedGeaendert = true;
    }
    CBandBed& bedingung = *it;
    bedingung.m_nVerknuepftNr = static_cast<std::int16_t>(Zahl(GetFeld(CBandBedFeld::Partner)));
    bedingung.m_nMaxKurse = static_cast<std::int16_t>(Zahl(GetFeld(CBandBedFeld::Maximum)));
    const int modus = GetSuchModus(kImExUntZeile);
    std::string schluessel = GetFeld(CBandBedFeld::Unterricht);
    if (schluessel.empty() && modus == 2) schluessel = GetFeld(CBandBedFeld::Alias);
    if (CUnt* unt = FindUnterricht(schluessel, modus); unt != nullptr) {
        if (const CFa* fa = FachDerUnt(*unt, GetFeld(CBandBedFeld::Fach)); fa != nullptr) {
            bedingung.m_aNummern.push_back(static_cast<std::uint16_t>(unt->m_nNummer));
            bedingung.m_aTexte.push_back(fa->m_strName);
        }
    }
    m_pAktuell = &bedingung;
    m_bBandBedGeaendert = true;
    m_bGeaendert = 1;
    return 0;
}

int CImExSatz::ImportKlausur()
{
    const std::string datumText = GetFeld(CKlausurFeld::Datum);
    if (datumText.empty()) return 1;
    // An exam lies on a day of the school year's calendar: a date outside
    // it is not taken (the record is skipped).
    const CDatum datum = DatumFromText(datumText, 0);
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    if (datum.IsEmpty() || datum.GetTag() < jahr.m_Beginn.GetTag() || datum.GetTag() > jahr.m_Ende.GetTag()) return 1;
    if (!KlausurStundenPruefen(*this)) return 1;
    const CZeitraster& raster = TheZeitraster();
    const CZrTagDef* tag = raster.GetTagDef(datum.GetWochentag());
    const int tagErste = tag != nullptr && tag->m_nErste > 0 ? tag->m_nErste : 1;
    const int tagLetzte = tag != nullptr && tag->m_nLetzte > 0 ? tag->m_nLetzte : std::max(raster.m_nStundenProTag, 1);
    // An exam without periods (0 to 0) keeps none; other periods are kept
    // within the day's.
    const bool ohneStunden = Zahl(GetFeld(CKlausurFeld::Von)) == 0 && Zahl(GetFeld(CKlausurFeld::Bis)) == 0;
    const int erste = ohneStunden ? 0 : std::clamp(Zahl(GetFeld(CKlausurFeld::Von)), tagErste, std::max(tagErste, tagLetzte));
    const int letzte = ohneStunden ? 0 : std::clamp(Zahl(GetFeld(CKlausurFeld::Bis)), erste, std::max(erste, tagLetzte));
    // An exam the school has already (same name, day and periods) is not
    // doubled: a file read again, or a round trip, leaves one exam.
    CKlausurListe& klausuren = TheKlausurListe();
    const std::string name = GetFeld(CKlausurFeld::Name);
    for (const auto& vorhanden : klausuren.m_apKlausuren) {
        if (!vorhanden->m_bGeloescht && vorhanden->m_strName == name && vorhanden->m_nTag == datum.GetTag() &&
            vorhanden->m_nErsteStunde == erste && vorhanden->m_nLetzteStunde == letzte) {
            m_pAktuell = vorhanden.get();
            return 0;
        }
    }
    CKlausur* klausur = klausuren.NeueKlausur(name, datum.GetTag(), erste, letzte);
    // The exam keeps the number the file gives when no other exam has it.
    if (const int nummer = Zahl(GetFeld(CKlausurFeld::Nummer)); nummer > 0) {
        const bool vergeben = std::any_of(klausuren.m_apKlausuren.begin(), klausuren.m_apKlausuren.end(),
                                          [nummer](const auto& k) { return !k->m_bGeloescht && k->m_nNummer == nummer; });
        if (!vergeben) klausur->m_nNummer = nummer;
    }
    ApplyFeld(CKlausurFeld::Text, klausur->m_strText);

    std::vector<CKla*> klassen;
    for (const std::string& name : ListenEintraege(GetFeld(CKlausurFeld::Studenten))) {
        auto* student = ElementNamens<CStudent>('T', name);
        if (student == nullptr) continue;
        if (std::find(klausur->m_apStudenten.begin(), klausur->m_apStudenten.end(), student) == klausur->m_apStudenten.end()) {
            klausur->m_apStudenten.push_back(student);
        }
        if (student->m_pKlasse != nullptr && std::find(klassen.begin(), klassen.end(), student->m_pKlasse) == klassen.end()) {
            klassen.push_back(student->m_pKlasse);
        }
    }
    const std::vector<std::string> faecher = ListenEintraege(GetFeld(CKlausurFeld::Faecher));
    const std::vector<std::string> unterrichte = ListenEintraege(GetFeld(CKlausurFeld::Unterrichte));
    for (std::size_t k = 0; k < faecher.size() && !faecher[k].empty(); ++k) {
        auto* fa = ElementNamens<CFa>('F', faecher[k]);
        if (fa == nullptr) continue;
        CUntListe& liste = TheUntListe();
        CUnt* unt = nullptr;
        if (k < unterrichte.size() && !unterrichte[k].empty()) {
            unt = liste.FindByText(unterrichte[k], nullptr, CUntListe::kMitSchuelern);
        }
        for (std::size_t i = 0; unt == nullptr && i < klassen.size(); ++i) {
            unt = liste.FindByText(klassen[i]->m_strName + ",," + fa->m_strName, nullptr,
                                   CUntListe::kNurElemente | CUntListe::kMitSchuelern);
        }
        if (unt != nullptr) klausur->m_aKurse.emplace_back(unt, fa, 0);
    }
    const std::vector<std::string> lehrer = ListenEintraege(GetFeld(CKlausurFeld::Aufsichten));
    const std::vector<std::string> raeume = ListenEintraege(GetFeld(CKlausurFeld::Raeume));
    const int stunden = ohneStunden ? static_cast<int>(std::max(lehrer.size(), raeume.size())) : letzte - erste + 1;
    for (int k = 0; k < stunden; ++k) {
        const auto index = static_cast<std::size_t>(k);
        if (index < lehrer.size()) klausur->AddLehrer(k, ElementNamens<CLe>('L', lehrer[index]));
        if (index < raeume.size()) klausur->AddRaum(k, ElementNamens<CRaum>('R', raeume[index]));
    }
    m_pAktuell = klausur;
    m_bGeaendert = 1;
    return 0;
}
