#include "interfaces/other/imexdataset.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/textrand.h"
#include "base/texttabelle.h"
#include "interfaces/imexsatz.h"
#include "model/aliassuche.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"

namespace {

constexpr int kDatasetZwoelftel = 12;
constexpr int kDatasetOptKlasseEintragen = 0x80;
// Line kinds of the key: by short name, through an alias of the kind.
constexpr int kDatasetKurzname = 0;
constexpr int kDatasetAlias = 2;

// The phase texts of the tags (number and line).
struct SDatasetPhase {
    std::string_view tag;
    int text;
    int zeile;
};
constexpr std::array kDatasetPhasen{
    SDatasetPhase{"SU", 40170, 5}, SDatasetPhase{"TE", 40170, 6}, SDatasetPhase{"CL", 40170, 8},
    SDatasetPhase{"ST", 40170, 9}, SDatasetPhase{"LE", 40171, 1}, SDatasetPhase{"CO", 40171, 2},
};

// The lines that give one element each, with the key in column 2.
constexpr std::array kDatasetElemente{
    SElementTag{"TE", kImExLehrer}, SElementTag{"CL", kImExKlasse}, SElementTag{"ST", kImExStudent},
};

std::string DatasetPhase(std::string_view tag)
{
    for (const SDatasetPhase& phase : kDatasetPhasen) {
        if (phase.tag == tag) return LinguaText(phase.text, phase.zeile);
    }
    return LinguaText(40172, 1);
}

std::string DatasetNummer(int nummer)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d", nummer);
    return text;
}

}  // namespace

CImExDataset::CImExDataset(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetAblehnungScheitert(true);
    SetTrennzeichen('\t', ' ');
}

int CImExDataset::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(false) < 0) return -1;
    const std::string tag = Spalte(1);
    const auto kopf = [&satz](int art, const std::string& schluessel, int zeilenArt) {
        satz.SetSatzArt(art);
        satz.SetZeile(zeilenArt, schluessel, CImExSatz::kFeldErsetzen);
    };
    // One line per teacher, class and student, named by its key (a
    // subject's code may stand on several lines, which update one subject).
    if (ElementSchluesselPruefen(kDatasetElemente, tag, 2, Spalte(2)) < 0) return -1;
    if (tag == "SU") {
        kopf(kImExFach, Spalte(5), kDatasetAlias);
        satz.SetFeld(CFaFeld::Alias, Spalte(5));
        satz.SetFeld(CElFeld::Name, Spalte(5));
        satz.SetFeld(CElFeld::Langname, Spalte(3));
    } else if (tag == "TE") {
        kopf(kImExLehrer, Spalte(2), kDatasetAlias);
        satz.SetFeld(CLeFeld::Alias, Spalte(2));
        satz.SetFeld(CElFeld::Langname, Spalte(3));
        satz.SetFeld(CElFeld::Name, Spalte(4));
    } else if (tag == "CL") {
        kopf(kImExKlasse, Spalte(2), kDatasetAlias);
        satz.SetSuchModus(kImExLehrer, kDatasetAlias);
        satz.SetFeld(CKlaFeld::Alias, Spalte(2));
        satz.SetFeld(CElFeld::Name, Spalte(3));
        satz.SetFeld(CElFeld::Langname, Spalte(3));
        satz.SetFeld(CElFeld::Text, Spalte(4));
        satz.SetFeld(CKlaFeld::Klassenlehrer, Spalte(5));
        satz.SetFeld(CKlaFeld::Jahrgang, Spalte(6));
    } else if (tag == "ST") {
        kopf(kImExStudent, Spalte(2), kDatasetKurzname);
        satz.SetSuchModus(kImExKlasse, kDatasetAlias);
        int n = 2;
        for (const CImExFeld feld : std::initializer_list<CImExFeld>{CElFeld::Name, CElFeld::Langname, CStudentFeld::Vorname,
                                                                    CStudentFeld::IdNummer, CStudentFeld::Klasse}) {
            satz.SetFeld(feld, Spalte(n++));
        }
        satz.SetFeld(CStudentFeld::Geschlecht, Spalte(8));
        satz.SetFeld(CStudentFeld::Jahrgang, Spalte(9));
        satz.SetFeld(CStudentFeld::Email, Spalte(10));
    } else if (tag == "LE") {
        const std::string schluessel(Getrimmt(Spalte(2)));
        // Every lesson line asks for a student list; column 7 ("Y") is not
        // consulted.
        satz.AddOptions(CImExSatz::kOptSchuelerListe);
        satz.SetSuchModus(kImExFach, kDatasetAlias);
        satz.SetSuchModus(kImExLehrer, kDatasetAlias);
        kopf(kImExUntZeile, schluessel, kDatasetKurzname);
        satz.SetFeld(CUntFeld::Nummer, schluessel);
        satz.SetFeld(CUntFeld::Alias, Spalte(3));
        satz.SetFeld(CUntFeld::Fach, Spalte(4));
        satz.SetFeld(CUntFeld::Lehrer, Spalte(5));
        satz.SetFeld(CUntFeld::Wochenstunden, "1");
    } else if (tag == "CO" && !Spalte(2).empty() && !Spalte(3).empty()) {
        satz.AddOptions(kDatasetOptKlasseEintragen);
        satz.SetSuchModus(kImExUntZeile, kDatasetKurzname);
        kopf(kImExKurswahl, Spalte(3), kDatasetKurzname);
        satz.SetFeld(CElFeld::Name, Spalte(3));
        satz.SetFeld(CKursWahlFeld::Kurs, Spalte(2));
    } else {
        satz.Reset();
    }
    if (tag != m_strLetzterTag && !IsEnde()) {
        m_strLetzterTag = tag;
        if (m_Info) m_Info(DatasetPhase(tag));
    }
    return 0;
}

int CImExDataset::WriteRecord(CImExSatz& satz)
{
    m_strZeile.clear();
    switch (satz.GetSatzArt(0)) {
    case kImExUntZeile: return SchreibeUnterricht(satz);
    case kImExStunde: return SchreibeStunde(satz);
    case kImExKurswahl: {
        std::string nummer = satz.GetFeld(CKursWahlFeld::Kurs);
        if (nummer.size() < 4) nummer.insert(0, 4 - nummer.size(), '0');
        Feld("CO");
        Feld(nummer);
        LetztesFeld(satz.GetFeld(CElFeld::Name));
        return CImExFile::WriteRecord(satz);
    }
    default: return 1;
    }
}

int CImExDataset::SchreibeUnterricht(CImExSatz& satz)
{
    std::int32_t nummer = 0;
    satz.GetFeldInt(CUntFeld::Nummer, nummer);
    const std::string klassen = satz.GetFeld(CUntFeld::Klasse);
    const std::string alias = satz.GetFeld(CUntFeld::Alias);
    if (klassen.empty() || alias.empty()) return 1;
    CDaten& daten = TheDaten();
    CElement* fach = daten.GetListe('F')->FindByName(satz.GetFeld(CUntFeld::Fach), 0);
    std::string fachAlias = fach != nullptr ? GetAliasNameEl(fach, 0) : std::string();
    if (fachAlias.empty()) fachAlias = "000";
    CElement* lehrer = daten.GetListe('L')->FindByName(satz.GetFeld(CUntFeld::Lehrer), 0);
    std::string lehrerAlias = lehrer != nullptr ? GetAliasNameEl(lehrer, 0) : std::string();
    if (lehrerAlias.empty()) lehrerAlias = satz.GetFeld(CUntFeld::Lehrer);
    // The line's class: the first of a list of several.
    const auto* kla = dynamic_cast<const CKla*>(daten.GetListe('K')->FindByName(klassen.substr(0, klassen.find(',')), 0));
    const bool mitStufe = kla != nullptr && (kla->m_nKlaFlagsB & CKla::kJahrgangLeer) == 0;
    Feld("LE");
    Feld(DatasetNummer(nummer));
    Feld(alias);
    Feld(fachAlias);
    Feld(lehrerAlias);
    LetztesFeld(mitStufe ? std::to_string(kla->m_nJahrgang) : std::string());
    return CImExFile::WriteRecord(satz);
}

int CImExDataset::SchreibeStunde(CImExSatz& satz)
{
    std::int32_t nummer = 0;
    std::int32_t tag = 0;
    std::int32_t beginn = 0;
    satz.GetFeldInt(CUntFeld::Nummer, nummer);
    satz.GetFeldInt(CUntStundeFeld::Tag, tag);
    satz.GetFeldInt(CUntStundeFeld::Position, beginn);
    const int periode = beginn / kDatasetZwoelftel + 1;
    const CZeitraster& raster = TheZeitraster();
    const bool vormittag = tag >= 0 && tag < static_cast<int>(raster.m_aTage.size()) &&
                           periode <= raster.m_aTage[static_cast<std::size_t>(tag)].m_nVmLetzte;
    Feld("TI");
    Feld(DatasetNummer(nummer));
    Feld(std::to_string(tag));
    Feld(std::to_string(periode));
    LetztesFeld(vormittag ? "M" : "A");
    return CImExFile::WriteRecord(satz);
}
