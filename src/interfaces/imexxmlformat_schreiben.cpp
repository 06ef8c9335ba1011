// The record writer of the XML interchange document: the value elements of
// each record kind in document order, and the lessons with their
// placements.

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "interfaces/detail/xmlformatknoten.h"
#include "interfaces/imexsatz.h"
#include "model/element.h"
#include "model/elementimex.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/zeitraster.h"

namespace {

enum class EXmlWert : std::uint8_t {
    Text,       // a plain value: the field's text
    Verweis,    // a reference: an empty element with the attribute `id`
    Geschlecht  // the gender code as "M" or "F"
};

// One value element of a row and the code its failure returns.
struct SXmlSpalte {
    std::string_view name;
    int feld;
    EXmlWert wert;
    std::string_view praefix;
    int code;
};

// A record kind: its row element, the prefix of the row's id and the value
// elements. Without a row name the values stand directly in the section.
struct SXmlZeilenArt {
    int art;
    std::string_view zeile;
    std::string_view praefix;
    std::span<const SXmlSpalte> spalten;
};

constexpr SXmlSpalte kXmlSchule[] = {
    {"schoolname", 0, EXmlWert::Text, {}, -1},
    {"schoolnumber", 5, EXmlWert::Text, {}, -2},
    {"schooltype", 4, EXmlWert::Text, {}, -3},
    {"schoolyearbegindate", 8, EXmlWert::Text, {}, -4},
    {"schoolyearenddate", 9, EXmlWert::Text, {}, -5},
    {"header1", 13, EXmlWert::Text, {}, -6},
    {"header2", 14, EXmlWert::Text, {}, -7},
    {"footer", 15, EXmlWert::Text, {}, -8},
};

// The row is made with the running number as its id (-1).
constexpr SXmlSpalte kXmlZeitraster[] = {
    {"day", 0, EXmlWert::Text, {}, -2},
    {"period", 1, EXmlWert::Text, {}, -3},
    {"starttime", 2, EXmlWert::Text, {}, -4},
    {"endtime", 3, EXmlWert::Text, {}, -5},
    {"label", 7, EXmlWert::Text, {}, -6},
    {"foreignkey", 9, EXmlWert::Text, {}, -7},
};

constexpr SXmlSpalte kXmlBeschreibung[] = {
    {"longname", 5, EXmlWert::Text, {}, -2},
    {"flags", 11, EXmlWert::Text, {}, -3},
    {"foreignkey", 1, EXmlWert::Text, {}, -4},
};

constexpr SXmlSpalte kXmlAbteilung[] = {
    {"longname", 5, EXmlWert::Text, {}, -2},
    {"foreignkey", 1, EXmlWert::Text, {}, -3},
};

constexpr SXmlSpalte kXmlRaum[] = {
    {"longname", 5, EXmlWert::Text, {}, -2},
    {"capacity", 20, EXmlWert::Text, {}, -3},
    {"text", 7, EXmlWert::Text, {}, -4},
    {"flags", 11, EXmlWert::Text, {}, -5},
    {"room_description", 8, EXmlWert::Verweis, "DS_", -6},
    {"room_department", 14, EXmlWert::Verweis, "DP_", -7},
    {"foreignkey", 1, EXmlWert::Text, {}, -8},
};

constexpr SXmlSpalte kXmlFach[] = {
    {"longname", 5, EXmlWert::Text, {}, -2},
    {"alias", 3, EXmlWert::Text, {}, -3},
    {"text", 7, EXmlWert::Text, {}, -4},
    {"subjectgroup", 20, EXmlWert::Text, {}, -5},
    {"subject_room", 6, EXmlWert::Verweis, "RM_", -6},
    {"flags", 11, EXmlWert::Text, {}, -7},
    {"subject_description", 8, EXmlWert::Verweis, "DS_", -8},
    {"foreignkey", 1, EXmlWert::Text, {}, -9},
};

// The teacher's codes skip -8.
constexpr SXmlSpalte kXmlLehrer[] = {
    {"forename", 20, EXmlWert::Text, {}, -2},
    {"surname", 5, EXmlWert::Text, {}, -3},
    {"alias", 3, EXmlWert::Text, {}, -4},
    {"title", 21, EXmlWert::Text, {}, -5},
    {"gender", 26, EXmlWert::Geschlecht, {}, -6},
    {"birthdate", 28, EXmlWert::Text, {}, -7},
    {"status", 24, EXmlWert::Text, {}, -9},
    {"payrollnumber", 25, EXmlWert::Text, {}, -10},
    {"email", 44, EXmlWert::Text, {}, -11},
    {"phone", 47, EXmlWert::Text, {}, -12},
    {"text", 7, EXmlWert::Text, {}, -13},
    {"teacher_room", 6, EXmlWert::Verweis, "RM_", -14},
    {"flags", 11, EXmlWert::Text, {}, -15},
    {"teacher_description", 8, EXmlWert::Verweis, "DS_", -16},
    {"teacher_department", 14, EXmlWert::Verweis, "DP_", -17},
    {"foreignkey", 1, EXmlWert::Text, {}, -18},
};

constexpr SXmlSpalte kXmlKlasse[] = {
    {"longname", 5, EXmlWert::Text, {}, -2},
    {"class_teacher", 27, EXmlWert::Verweis, "TR_", -3},
    {"class_room", 6, EXmlWert::Verweis, "RM_", -4},
    {"classlevel", 20, EXmlWert::Text, {}, -5},
    {"studentsmale", 22, EXmlWert::Text, {}, -6},
    {"studentsfemale", 23, EXmlWert::Text, {}, -7},
    {"text", 7, EXmlWert::Text, {}, -8},
    {"begindate", 24, EXmlWert::Text, {}, -9},
    {"enddate", 25, EXmlWert::Text, {}, -10},
    {"flags", 11, EXmlWert::Text, {}, -11},
    {"class_description", 8, EXmlWert::Verweis, "DS_", -12},
    {"class_department", 14, EXmlWert::Verweis, "DP_", -13},
    {"foreignkey", 1, EXmlWert::Text, {}, -14},
};

constexpr SXmlSpalte kXmlStudent[] = {
    {"forename", 20, EXmlWert::Text, {}, -2},
    {"surname", 5, EXmlWert::Text, {}, -3},
    {"gender", 23, EXmlWert::Geschlecht, {}, -4},
    {"birthdate", 26, EXmlWert::Text, {}, -5},
    {"idnumber", 21, EXmlWert::Text, {}, -6},
    {"email", 27, EXmlWert::Text, {}, -7},
    {"student_class", 22, EXmlWert::Verweis, "CL_", -8},
    {"text", 7, EXmlWert::Text, {}, -9},
    {"flags", 11, EXmlWert::Text, {}, -10},
    {"student_description", 8, EXmlWert::Verweis, "DS_", -11},
    {"foreignkey", 1, EXmlWert::Text, {}, -12},
};

constexpr SXmlZeilenArt kXmlZeilenArten[] = {
    {kImExArtBeschreibung, "description", "DS_", kXmlBeschreibung},
    {kImExAbteilung, "department", "DP_", kXmlAbteilung},
    {kImExRaum, "room", "RM_", kXmlRaum},
    {kImExFach, "subject", "SU_", kXmlFach},
    {kImExLehrer, "teacher", "TR_", kXmlLehrer},
    {kImExKlasse, "class", "CL_", kXmlKlasse},
    {kImExStudent, "student", "ST_", kXmlStudent},
};

// Lesson element codes.
constexpr int kXmlCodeLesson = -1;
constexpr int kXmlCodePeriods = -2;
constexpr int kXmlCodeFach = -3;
constexpr int kXmlCodeLehrer = -4;
constexpr int kXmlCodeKlassen = -5;
constexpr int kXmlCodeStudenten = -6;
constexpr int kXmlCodeBeginn = -7;
constexpr int kXmlCodeEnde = -8;
constexpr int kXmlCodeTimes = -9;
constexpr int kXmlCodeTime = -10;
constexpr int kXmlCodeTag = -11;
constexpr int kXmlCodeStunde = -12;
constexpr int kXmlCodeRaum = -13;

constexpr int kXmlZwoelftel = 12;

// The value elements of the record below the parent: 0, or the code of the
// first that could not be made.
int SchreibeSpalten(pugi::xml_node parent, const CImExSatz& satz, std::span<const SXmlSpalte> spalten)
{
    for (const SXmlSpalte& spalte : spalten) {
        const std::string feld = satz.GetFeld(spalte.feld);
        pugi::xml_node knoten;
        switch (spalte.wert) {
        case EXmlWert::Text: knoten = CImExXmlFormat::AddTextChild(parent, spalte.name, feld); break;
        case EXmlWert::Verweis:
            knoten = CImExXmlFormat::AddRefChild(parent, spalte.name, CImExXmlFormat::MakeRefId(spalte.praefix, feld));
            break;
        case EXmlWert::Geschlecht:
            knoten = CImExXmlFormat::AddTextChild(parent, spalte.name, CImExXmlFormat::GenderToXml(feld));
            break;
        }
        if (!knoten) return spalte.code;
    }
    return 0;
}

// The ids of the classes field 8 joins by ",", separated by blanks.
std::string KlassenIds(const std::string& feld)
{
    std::string ids;
    for (const char c : feld) {
        if (c == ',') {
            ids += " CL_";
        } else {
            ids += c;
        }
    }
    return CImExXmlFormat::MakeRefId("CL_", ids);
}

// Elements marked '-' in their attribute letters stay out of the document.
bool MitMinusMerkmal(const CElement* element) { return HatElementMerkmal(element, "-"); }

}  // namespace

int CImExXmlFormat::WriteXmlFormat(CImExSatz& satz)
{
    switch (satz.GetSatzArt(0)) {
    case kImExSchule: return SchreibeSpalten(m_pKnoten->abschnitt, satz, kXmlSchule);
    case kImExZeitraster: return SchreibeZeitraster(satz);
    case kImExStunde: return SchreibeStunde(satz);
    default: return SchreibeElement(satz);
    }
}

int CImExXmlFormat::SchreibeZeitraster(CImExSatz& satz)
{
    ++m_nZeitZaehler;
    const pugi::xml_node zeile =
        AddRefChild(m_pKnoten->abschnitt, "timeperiod", "TP_" + std::to_string(m_nZeitZaehler));
    if (!zeile) return -1;
    return SchreibeSpalten(zeile, satz, kXmlZeitraster);
}

int CImExXmlFormat::SchreibeElement(CImExSatz& satz)
{
    const int art = satz.GetSatzArt(0);
    for (const SXmlZeilenArt& zeilenArt : kXmlZeilenArten) {
        if (zeilenArt.art != art) continue;
        if (art == kImExRaum || art == kImExFach || art == kImExLehrer) {
            const auto* element = static_cast<const CElement*>(satz.m_pAktuell);
            if (MitMinusMerkmal(element)) return 0;
            if (art == kImExLehrer && IsLePlatzhalter(dynamic_cast<const CLe*>(element))) return 0;
        }
        const pugi::xml_node zeile =
            AddRefChild(m_pKnoten->abschnitt, zeilenArt.zeile, MakeRefId(zeilenArt.praefix, satz.GetFeld(CElFeld::Name)));
        if (!zeile) return -1;
        return SchreibeSpalten(zeile, satz, zeilenArt.spalten);
    }
    return 0;
}

int CImExXmlFormat::SchreibeStunde(CImExSatz& satz)
{
    const auto* unt = static_cast<const CUnt*>(satz.m_pAktuell);
    if (unt == nullptr || unt->HasCodeChar("-", 0)) return 0;
    if (unt->m_nNummer != m_nLetzteUntNummer || satz.GetSub1() != m_nLetzteKoppZeile) {
        if (const int code = NeuesLessonElement(satz); code != 0) return code;
    }
    // A lesson not placed is written all the same, with empty times.
    if (satz.IsOhneZeit()) return 0;
    const pugi::xml_node zeit = AddChildElement(m_pKnoten->zeiten, "time", {});
    if (!zeit) return kXmlCodeTime;
    if (!AddTextChild(zeit, "assigned_day", satz.GetFeld(CUntStundeFeld::Tag))) return kXmlCodeTag;
    std::int32_t zwoelftel = 0;
    satz.GetFeldInt(CUntStundeFeld::Position, zwoelftel);
    const int stunde = zwoelftel / kXmlZwoelftel + TheZeitraster().m_nErsteNummer;
    if (!AddTextChild(zeit, "assigned_period", std::to_string(stunde))) return kXmlCodeStunde;
    if (!AddRefChild(zeit, "assigned_room", MakeRefId("RM_", satz.GetFeld(CUntStundeFeld::Raum)))) return kXmlCodeRaum;
    return 0;
}

int CImExXmlFormat::NeuesLessonElement(CImExSatz& satz)
{
    const auto& unt = *static_cast<const CUnt*>(satz.m_pAktuell);
    const int zeilenIndex = satz.GetSub1();
    char id[32];
    std::snprintf(id, sizeof id, "LS_%d%02d", unt.m_nNummer, zeilenIndex);
    const pugi::xml_node zeile = AddRefChild(m_pKnoten->abschnitt, "lesson", id);
    if (!zeile) return kXmlCodeLesson;

    std::int32_t zwoelftel = 0;
    satz.GetFeldInt(CUntFeld::Wochenstunden, zwoelftel);
    char stunden[32];
    std::snprintf(stunden, sizeof stunden, "%1.f", static_cast<double>(zwoelftel) / kXmlZwoelftel);
    if (!AddTextChild(zeile, "periods", stunden)) return kXmlCodePeriods;

    // The subject and teacher of the coupling line the record walks.
    const CKoppZeile* koppZeile = zeilenIndex >= 0 && zeilenIndex < static_cast<int>(unt.m_aKoppZeilen.size())
                                      ? &unt.m_aKoppZeilen[static_cast<std::size_t>(zeilenIndex)]
                                      : nullptr;
    const CElement* fach = koppZeile != nullptr ? koppZeile->GetElement(unt, 'F') : nullptr;
    const CElement* lehrer = koppZeile != nullptr ? koppZeile->GetElement(unt, 'L') : nullptr;
    if (fach != nullptr && !MitMinusMerkmal(fach) &&
        !AddRefChild(zeile, "lesson_subject", MakeRefId("SU_", satz.GetFeld(CUntFeld::Fach)))) {
        return kXmlCodeFach;
    }
    if (lehrer != nullptr && !MitMinusMerkmal(lehrer) && !IsLePlatzhalter(dynamic_cast<const CLe*>(lehrer)) &&
        !AddRefChild(zeile, "lesson_teacher", MakeRefId("TR_", satz.GetFeld(CUntFeld::Lehrer)))) {
        return kXmlCodeLehrer;
    }
    if (!AddRefChild(zeile, "lesson_classes", KlassenIds(satz.GetFeld(CUntFeld::Klasse)))) {
        return kXmlCodeKlassen;
    }
    std::string studenten;
    if (unt.m_pSchueler != nullptr) {
        for (const CStudent* student : unt.m_pSchueler->m_apStudenten) {
            if (student != nullptr) studenten += " ST_" + student->m_strName;
        }
    }
    if (!AddRefChild(zeile, "lesson_students", studenten)) return kXmlCodeStudenten;
    if (!AddTextChild(zeile, "begindate", satz.GetFeld(CUntFeld::Von))) return kXmlCodeBeginn;
    if (!AddTextChild(zeile, "enddate", satz.GetFeld(CUntFeld::Bis))) return kXmlCodeEnde;
    m_pKnoten->zeiten = AddChildElement(zeile, "times", {});
    if (!m_pKnoten->zeiten) return kXmlCodeTimes;
    m_nLetzteUntNummer = unt.m_nNummer;
    m_nLetzteKoppZeile = zeilenIndex;
    return 0;
}
