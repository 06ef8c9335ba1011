#include "interfaces/germany/imexstpcurriculum.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "interfaces/imexsatz.h"
#include "model/sttfach.h"

namespace {

constexpr int kWochentage = 7;
constexpr char kGesperrt = '-';
// The tags of this layout; any other shows "Unbekannt".
constexpr std::array<std::string_view, 14> kCurriculumTags{"R1", "R2", "A1", "S1", "F1", "F2", "L1",
                                                 "L2", "L3", "L4", "T1", "K1", "K2", "U1"};
constexpr std::string_view kPlatzTag = "U2";
constexpr int kUnbekannt = 401721;

}  // namespace

CImExStpTransferCurriculum::CImExStpTransferCurriculum(char modus, std::filesystem::path pfad)
    : CStpTransferLeser(modus, std::move(pfad))
{
}

int CImExStpTransferCurriculum::ReadRecord(CImExSatz& satz)
{
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(true) < 0) return -1;
    const std::string tag = IsEnde() ? std::string() : P(1);
    satz.ClearFelder();
    satz.AddOptions(stptransfer::kOptImport);
    const int ergebnis = Lesen(tag, satz);
    // The empty read past the last line is no line of the file.
    if (!IsEnde()) {
        m_Fortschritt.NaechsteZeile();
        const bool bekannt = tag == kPlatzTag || std::ranges::find(kCurriculumTags, tag) != kCurriculumTags.end();
        const int text = bekannt ? stptransfer::KategorieText(tag) : kUnbekannt;
        m_Fortschritt.Zeigen(std::to_string(text), text);
    }
    return ergebnis;
}

int CImExStpTransferCurriculum::Lesen(const std::string& tag, CImExSatz& satz)
{
    if (ZeilenInhaltPruefen(tag, 2, 8) < 0) return -1;
    if (tag == "R1") {
        satz.SetSatzArt(kImExRaum);
        stptransfer::Schluessel(satz, 0, Q(2));
        satz.SetFeld(CElFeld::Langname, Q(3));
        satz.SetFeld(CRaumFeld::Kapazitaet, P(5));
    } else if (tag == "R2") {
        return LeseGesperrt(satz, stptransfer::kSatzGesperrtRa, "R");
    } else if (tag == "A1" || tag == "S1") {
        satz.SetSatzArt(tag == "A1" ? kImExAbteilung : stptransfer::kSatzBeschreibung);
        stptransfer::Schluessel(satz, 0, Q(2));
        satz.SetFeld(CElFeld::Langname, Q(3));
    } else if (tag == "F1") {
        satz.SetSatzArt(kImExFach);
        stptransfer::Schluessel(satz, 0, Q(2));
        satz.SetFeld(CElFeld::Langname, Q(3));
        satz.SetFeld(CFaFeld::Alias, P(4));
    } else if (tag == "F2") {
        satz.SetSatzArt(kImExFach);
        stptransfer::Schluessel(satz, 0, Q(2));
        satz.SetFeld(CElFeld::Raum, Q(4));
    } else if (tag == "L1") {
        satz.SetSatzArt(kImExLehrer);
        stptransfer::Schluessel(satz, 0, Q(2));
        satz.SetFeld(CElFeld::Langname, Q(3));
        satz.SetFeld(CLeFeld::Vorname, Q(4));
        satz.SetFeld(CElFeld::Text, Q(5));
        satz.SetFeld(CLeFeld::HohlMax, P(6));
    } else if (tag == "L2") {
        return LeseGesperrt(satz, stptransfer::kSatzGesperrtLe, "L");
    } else if (tag == "L3") {
        return LeseLehrbefaehigungen(satz, 2);
    } else if (tag == "L4") {
        LeseLehrerListe(satz);
    } else if (tag == "T1") {
        satz.SetSatzArt(stptransfer::kSatzStTafel);
        stptransfer::Schluessel(satz, 0, Q(2));
        LeseStTafelZeilen(satz, 3, 2, 1);
        return 1;
    } else if (tag == "K1") {
        satz.SetSatzArt(kImExKlasse);
        stptransfer::Schluessel(satz, 0, Q(2));
        satz.SetFeld(CElFeld::Langname, Q(3));
        satz.SetFeld(CKlaFeld::Abteilung, Q(4));
        satz.SetFeld(CKlaFeld::Klassenlehrer, Q(5));
        satz.SetFeld(CKlaFeld::StTafel, Q(9));
        satz.SetFeld(CKlaFeld::Jahrgang, Q(10));
    } else if (tag == "K2") {
        return LeseGesperrt(satz, stptransfer::kSatzGesperrtKl, "K");
    } else if (tag == "U1") {
        satz.SetSatzArt(kImExUntZeile);
        stptransfer::Schluessel(satz, 1, P(2));
        satz.SetFeld(CUntFeld::Klasse, Q(3));
        satz.SetFeld(CUntFeld::Lehrer, Q(4));
        satz.SetFeld(CUntFeld::Fach, Q(5));
        satz.SetFeld(CUntFeld::WunschRaum, Q(7));
        satz.SetFeld(CUntFeld::Wochenstunden, P(8));
        satz.SetFeld(CUntFeld::Text, P(9));
    } else if (tag == "U2") {
        LesePlatzSchluessel(satz);
        satz.SetFeld(CUntStundeFeld::Anzahl, "1");
        const int anzahl = Anzahl(3);
        for (int k = 0; k < anzahl; ++k) {
            satz.SetFeld(CUntStundeFeld::Tag, P(4 + 4 * k));
            satz.SetFeld(CUntStundeFeld::Position, P(5 + 4 * k));
            satz.SetFeld(CUntStundeFeld::Raum, Q(6 + 4 * k));
            Dispatch(satz);
        }
        return 1;
    } else {
        satz.Reset();
    }
    return 0;
}

int CImExStpTransferCurriculum::LeseGesperrt(CImExSatz& satz, int art, const char* buchstabe)
{
    satz.SetSatzArt(art);
    stptransfer::Schluessel(satz, 0, Q(2));
    satz.SetFeld(CZeitwunschFeld::Art, buchstabe);
    satz.SetFeld(CZeitwunschFeld::Wert, "-3");
    for (int tag = 1; tag <= kWochentage; ++tag) {
        const std::string marken = P(2 + tag);
        satz.SetFeldInt(CZeitwunschFeld::Tag, tag);
        for (std::size_t j = 0; j < marken.size(); ++j) {
            if (marken[j] != kGesperrt) continue;
            satz.SetFeldInt(CZeitwunschFeld::Stunde, static_cast<int>(j) + 1);
            Dispatch(satz);
        }
    }
    return 1;
}
