#include "interfaces/imexdif.h"

#include <array>
#include <charconv>
#include <limits>
#include <cctype>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/linguaformat.h"
#include "base/texttabelle.h"
#include "base/textrand.h"
#include "base/werttext.h"
#include "interfaces/imexhilfen.h"
#include "interfaces/imexsatz.h"
#include "model/imexsatzkern.h"
#include "model/zeitraster.h"

namespace imexdif {

// A column of a layout: the record field it carries, or one of the
// special columns below.
struct Spalte {
    int feld;
    bool quoted;
};

constexpr int kLeer = -1;        // always empty; not read
constexpr int kWertSumme = -2;   // the value total (field 32, 1/100000) as a decimal; not read
constexpr int kWertFaktor = -3;  // the value factor (field 13, 1/100000) as a decimal

constexpr bool Q = true;
constexpr bool B = false;

// clang-format off
constexpr std::array kLehrer{
    Spalte{0, Q},  Spalte{5, Q},  Spalte{11, Q}, Spalte{25, Q}, Spalte{6, Q},  Spalte{2, Q},  Spalte{kLeer, Q},
    Spalte{33, B}, Spalte{34, B}, Spalte{35, B}, Spalte{36, B}, Spalte{37, B}, Spalte{38, B}, Spalte{39, B},
    Spalte{30, B}, Spalte{kWertSumme, B},
    Spalte{14, Q}, Spalte{9, Q},  Spalte{22, Q}, Spalte{23, Q}, Spalte{24, Q}, Spalte{31, Q}, Spalte{7, Q},
    Spalte{8, Q},  Spalte{16, B}, Spalte{17, B}, Spalte{12, Q}, Spalte{kWertFaktor, Q},
    Spalte{20, Q}, Spalte{21, Q}, Spalte{26, Q}, Spalte{27, Q}, Spalte{44, Q}, Spalte{46, B}, Spalte{45, B},
    Spalte{3, B},
};
constexpr std::array kStudenten{
    Spalte{0, Q},  Spalte{5, Q},  Spalte{7, Q},  Spalte{8, Q},  Spalte{11, Q}, Spalte{12, Q}, Spalte{2, Q},
    Spalte{20, Q}, Spalte{21, Q}, Spalte{22, Q}, Spalte{23, Q}, Spalte{24, Q}, Spalte{26, Q}, Spalte{27, Q},
};
constexpr std::array kLehrbefaehigungen{Spalte{0, Q}, Spalte{20, Q}, Spalte{21, B}, Spalte{22, B}};
constexpr std::array kFerien{Spalte{0, Q}, Spalte{4, Q}, Spalte{5, B}, Spalte{6, B}};
constexpr std::array kStTafel{Spalte{0, Q}, Spalte{5, Q}, Spalte{6, Q}, Spalte{7, Q}, Spalte{8, Q}};
constexpr std::array kAbsenzGruende{Spalte{0, Q}, Spalte{5, Q}, Spalte{2, Q}};
constexpr std::array kAbsenzen{
    Spalte{0, B}, Spalte{6, Q}, Spalte{7, Q}, Spalte{8, Q}, Spalte{9, Q}, Spalte{10, Q}, Spalte{11, Q},
    Spalte{12, Q}, Spalte{13, Q},
};
constexpr std::array kVertretungen{
    Spalte{0, B},  Spalte{8, Q},  Spalte{9, B},  Spalte{6, B},  Spalte{7, B},
    Spalte{10, Q}, Spalte{11, Q}, Spalte{12, Q}, Spalte{13, Q}, Spalte{14, Q}, Spalte{15, Q}, Spalte{16, Q},
    Spalte{17, Q}, Spalte{2, Q},  Spalte{18, Q}, Spalte{19, Q}, Spalte{20, Q},
    Spalte{21, B}, Spalte{23, Q}, Spalte{24, B},
};
constexpr std::array kKurswahlen{
    Spalte{0, Q},  Spalte{20, B}, Spalte{21, B},    Spalte{22, B},    Spalte{23, B}, Spalte{28, B}, Spalte{30, Q},
    Spalte{kLeer, Q}, Spalte{kLeer, Q}, Spalte{24, B}, Spalte{25, Q}, Spalte{kLeer, Q}, Spalte{27, Q},
};
constexpr std::array kZeitwuensche{Spalte{20, Q}, Spalte{0, Q}, Spalte{21, B}, Spalte{22, B}, Spalte{23, B}};
constexpr std::array kUntFolgen{
    Spalte{0, Q}, Spalte{20, Q}, Spalte{21, B}, Spalte{22, B}, Spalte{23, Q}, Spalte{24, Q}, Spalte{25, Q},
};
constexpr std::array kKlausuren{
    Spalte{0, Q},  Spalte{7, B},  Spalte{6, Q},  Spalte{8, B},  Spalte{9, B},  Spalte{10, B},
    Spalte{11, Q}, Spalte{12, Q}, Spalte{13, Q}, Spalte{14, Q}, Spalte{15, Q},
};
// The timetable as written: classes, day, period, teacher, subject, room.
constexpr std::array kStundenplanExport{
    Spalte{8, B}, Spalte{22, B}, Spalte{23, B}, Spalte{9, B}, Spalte{10, B}, Spalte{21, B},
};
// clang-format on

// The layout of a kind; empty for a kind without one.
std::span<const Spalte> Layout(int art)
{
    switch (art) {
    case kImExLehrer: return kLehrer;
    case kImExStudent: return kStudenten;
    case kImExLehrbefaehigung: return kLehrbefaehigungen;
    case kImExFerien: return kFerien;
    case kImExStTafel: return kStTafel;
    case 20: return kAbsenzGruende;
    case kImExAbsenz: return kAbsenzen;
    case kImExVertretung: return kVertretungen;
    case kImExKurswahl: return kKurswahlen;
    case kImExZeitwunschLehrer:
    case 26:
    case 27:
    case kImExZeitwunschFach: return kZeitwuensche;
    case kImExUntFolg: return kUntFolgen;
    case kImExKlausur: return kKlausuren;
    default: return {};
    }
}

// Lines of these kinds end with a separator as well.
bool MitTrennerAmEnde(int art) { return art == kImExAbsenz || art == kImExKurswahl; }

// The integer of a field (1/100000) as "%0.5f".
std::string Fixed5Feld(const CImExSatz& satz, int feld)
{
    std::int32_t wert = 0;
    satz.GetFeldInt(feld, wert);
    return ImExFixed5(wert);
}

// The text a column writes.
std::string SpaltenText(const CImExSatz& satz, const Spalte& spalte)
{
    switch (spalte.feld) {
    case kLeer: return {};
    case kWertSumme: return Fixed5Feld(satz, 32);
    case kWertFaktor: return Fixed5Feld(satz, 13);
    default: return satz.GetFeld(spalte.feld);
    }
}

// The timetable's period column: the placement's twelfths as the period
// number the time grid labels.
std::string PeriodenNummer(const CImExSatz& satz)
{
    std::int32_t zwoelftel = 0;
    satz.GetFeldInt(23, zwoelftel);
    return std::to_string(zwoelftel / 12 + TheZeitraster().m_nErsteNummer);
}

// The kind of time request a letter names; 0 for another text.
int ZeitwunschArt(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (text == "L") return kImExZeitwunschLehrer;
    if (text == "K") return 26;
    if (text == "R") return 27;
    if (text == "F") return kImExZeitwunschFach;
    return 0;
}

bool IstZeitwunsch(int art) { return art >= kImExZeitwunschLehrer && art <= kImExZeitwunschFach; }

// Why a time-request line cannot be taken: its day or period is missing,
// or day, period or value is no whole number a record field holds. Empty
// when it can.
std::string ZeitwunschFehler(const CImExFile& datei)
{
    constexpr int kTag = 3;
    constexpr int kWert = 5;
    constexpr double kVon = std::numeric_limits<std::int32_t>::min();
    constexpr double kBis = std::numeric_limits<std::int32_t>::max();
    for (int spalte = kTag; spalte <= kWert; ++spalte) {
        const std::string text(Getrimmt(datei.GetField(spalte)));
        if (text.empty()) {
            // Without a value the request is 0; day and period name the slot.
            if (spalte == kWert) continue;
            return FormatLinguaText(CImExSatzKern::kTextAblehnung, 6, spalte);
        }
        if (std::string grund = CImExSatzKern::KeineZahl(spalte, text); !grund.empty()) return grund;
        const std::string_view zahl = text.front() == '+' ? std::string_view(text).substr(1) : std::string_view(text);
        double wert = 0;
        std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
        if (wert < kVon || wert > kBis) {
            return FormatLinguaText(CImExSatzKern::kTextAblehnung, 2, spalte, text.c_str(), static_cast<int>(kVon),
                                    static_cast<int>(kBis));
        }
    }
    return {};
}

}  // namespace imexdif

CImExDif::CImExDif(int art, char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad)), m_nArt(art)
{
    // A record the school refuses fails its file, except a time request:
    // its file names the slots of the grid it was written from, which the
    // school's grid (one the files never carry) may not have; the slots the
    // grid has still take their requests.
    SetAblehnungScheitert(!imexdif::IstZeitwunsch(art));
}

int CImExDif::WriteRecord(CImExSatz& satz)
{
    m_strZeile.clear();
    const int art = satz.GetSatzArt(0);
    const bool stundenplan = art == kImExStunde;
    const std::span<const imexdif::Spalte> layout = stundenplan ? imexdif::kStundenplanExport : imexdif::Layout(art);
    const bool trennerAmEnde = imexdif::MitTrennerAmEnde(art);
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const imexdif::Spalte& spalte = layout[i];
        const std::string text = stundenplan && spalte.feld == 23 ? imexdif::PeriodenNummer(satz)
                                                                  : imexdif::SpaltenText(satz, spalte);
        const bool letzte = i + 1 == layout.size();
        AppendQuotedFeld(m_strZeile, text, spalte.quoted ? 1 : 0, letzte && !trennerAmEnde ? 1 : 0);
    }
    return CImExFile::WriteRecord(satz);
}

namespace {

// The kinds whose lines each give one element.
bool IstElementArt(int art)
{
    switch (art) {
    case kImExRaum:
    case kImExFach:
    case kImExLehrer:
    case kImExKlasse:
    case kImExAbteilung:
    case kImExGang:
    case kImExStudent: return true;
    default: return false;
    }
}

}  // namespace

int CImExDif::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    // The end of the file and blank lines name nothing; a file without a
    // line that names something is told (an export of nothing reads back
    // as nothing).
    if (IsEnde() && !m_bZeileGelesen) {
        m_bZeileGelesen = true;
        AblehnungMelden(LinguaText(CImExSatzKern::kTextAblehnung, 17));
        return 1;
    }
    if (IsEnde() || Getrimmt(m_strZeile).empty()) return 1;
    m_bZeileGelesen = true;
    if (const std::string grund = ZeileUnlesbar(true); !grund.empty()) {
        AblehnungMelden(grund);
        return -1;
    }

    std::string text;
    int art = m_nArt;
    if (imexdif::IstZeitwunsch(m_nArt)) {
        GetQuotedFeld(1, text);
        art = imexdif::ZeitwunschArt(text);
        if (art == 0) return 1;
    }
    if (satz.GetSatzArt(0) != art) satz.SetSatzArt(art);
    if (art == kImExUntFolg) satz.AddOptions(CImExSatz::kOptListen);

    GetQuotedFeld(imexdif::IstZeitwunsch(art) ? 2 : 1, text);
    satz.SetZeile(0, text, CImExSatz::kFeldErsetzen);
    const std::string schluessel(Getrimmt(text));

    if (art == kImExStunde) {
        // The classic timetable layout: number, classes, teacher, subject,
        // room, day, period; one period per line.
        int spalte = 2;
        for (const int feld : {8, 9, 10, 21}) {
            GetQuotedFeld(spalte++, text);
            satz.SetFeld(feld, text);
        }
        GetFeld(6, text);
        satz.SetFeld(22, text);
        GetFeld(7, text);
        satz.SetFeld(23, text);
        satz.SetFeld(27, "1");
        return 0;
    }

    const std::span<const imexdif::Spalte> layout = imexdif::Layout(art);
    if (const std::string grund = ZeileAbgeschnitten(layout.size()); !grund.empty()) {
        AblehnungMelden(grund);
        return -1;
    }
    // A time-request line whose day, period or value is no number fails the
    // file like any line the reader cannot take; only a slot the grid does
    // not have is passed over (named by the record).
    if (imexdif::IstZeitwunsch(art)) {
        if (const std::string grund = imexdif::ZeitwunschFehler(*this); !grund.empty()) {
            AblehnungMelden(grund);
            return -1;
        }
    }
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const int feld = layout[i].feld;
        if (feld == imexdif::kLeer || feld == imexdif::kWertSumme) continue;
        GetQuotedFeld(static_cast<int>(i) + 1, text);
        if (feld == imexdif::kWertFaktor) {
            // The decimal the export wrote, back in 1/100000.
            if (!Getrimmt(text).empty()) satz.SetFeldInt(13, ParseFixed5(text));
            continue;
        }
        satz.SetFeld(feld, text);
    }
    // A course choice without lesson number names its lesson by alias; the
    // next line with a number is looked up by number again.
    if (art == kImExKurswahl) satz.SetSuchModus(kImExUntZeile, satz.GetFeld(20).empty() ? 2 : 0);
    // One line per element: a key read before would overwrite what its
    // first line gave.
    if (IstElementArt(art) && !schluessel.empty()) {
        if (const std::string grund = SchluesselWiederholt(art, schluessel); !grund.empty()) {
            AblehnungMelden(grund);
            return -1;
        }
    }
    return 0;
}

