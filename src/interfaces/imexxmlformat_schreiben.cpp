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

enum class EWert : std::uint8_t {
    Text,       // a plain value: the field's text
    Verweis,    // a reference: an empty element with the attribute `id`
    Geschlecht  // the gender code as "M" or "F"
};

// One value element of a row and the code its failure returns.
struct SSpalte {
    std::string_view name;
    int feld;
    EWert wert;
    std::string_view praefix;
    int code;
};

// A record kind: its row element, the prefix of the row's id and the value
// elements. Without a row name the values stand directly in the section.
struct SZeilenArt {
    int art;
    std::string_view zeile;
    std::string_view praefix;
    std::span<const SSpalte> spalten;
};

constexpr SSpalte kSchule[] = {
    {"schoolname", 0, EWert::Text, {}, -1},           {"schoolnumber", 5, EWert::Text, {}, -2},
    {"schooltype", 4, EWert::Text, {}, -3},           {"schoolyearbegindate", 8, EWert::Text, {}, -4},
    {"schoolyearenddate", 9, EWert::Text, {}, -5},    {"header1", 13, EWert::Text, {}, -6},
    {"header2", 14, EWert::Text, {}, -7},             {"footer", 15, EWert::Text, {}, -8},
};

constexpr SSpalte kZeitraster[] = {
    {"day", 0, EWert::Text, {}, -2},     {"period", 1, EWert::Text, {}, -3}, {"starttime", 2, EWert::Text, {}, -4},
    {"endtime", 3, EWert::Text, {}, -5}, {"label", 7, EWert::Text, {}, -6},  {"foreignkey", 9, EWert::Text, {}, -7},
};

constexpr SSpalte kBeschreibung[] = {
    {"longname", 5, EWert::Text, {}, -2},
    {"flags", 11, EWert::Text, {}, -3},
    {"foreignkey", 1, EWert::Text, {}, -4},
};

constexpr SSpalte kAbteilung[] = {
    {"longname", 5, EWert::Text, {}, -2},
    {"foreignkey", 1, EWert::Text, {}, -3},
};

constexpr SSpalte kRaum[] = {
    {"longname", 5, EWert::Text, {}, -2},
    {"capacity", 20, EWert::Text, {}, -3},
    {"text", 7, EWert::Text, {}, -4},
    {"flags", 11, EWert::Text, {}, -5},
    {"room_description", 8, EWert::Verweis, "DS_", -6},
    {"room_department", 14, EWert::Verweis, "DP_", -7},
    {"foreignkey", 1, EWert::Text, {}, -8},
};

constexpr SSpalte kFach[] = {
    {"longname", 5, EWert::Text, {}, -2},
    {"alias", 3, EWert::Text, {}, -3},
    {"text", 7, EWert::Text, {}, -4},
    {"subjectgroup", 20, EWert::Text, {}, -5},
    {"subject_room", 6, EWert::Verweis, "RM_", -6},
    {"flags", 11, EWert::Text, {}, -7},
    {"subject_description", 8, EWert::Verweis, "DS_", -8},
    {"foreignkey", 1, EWert::Text, {}, -9},
};

// The teacher's codes skip -8.
constexpr SSpalte kLehrer[] = {
    {"forename", 20, EWert::Text, {}, -2},
    {"surname", 5, EWert::Text, {}, -3},
    {"alias", 3, EWert::Text, {}, -4},
    {"title", 21, EWert::Text, {}, -5},
    {"gender", 26, EWert::Geschlecht, {}, -6},
    {"birthdate", 28, EWert::Text, {}, -7},
    {"status", 24, EWert::Text, {}, -9},
    {"payrollnumber", 25, EWert::Text, {}, -10},
    {"email", 44, EWert::Text, {}, -11},
    {"phone", 47, EWert::Text, {}, -12},
    {"text", 7, EWert::Text, {}, -13},
    {"teacher_room", 6, EWert::Verweis, "RM_", -14},
    {"flags", 11, EWert::Text, {}, -15},
    {"teacher_description", 8, EWert::Verweis, "DS_", -16},
    {"teacher_department", 14, EWert::Verweis, "DP_", -17},
    {"foreignkey", 1, EWert::Text, {}, -18},
};

constexpr SSpalte kKlasse[] = {
    {"longname", 5, EWert::Text, {}, -2},
    {"class_teacher", 27, EWert::Verweis, "TR_", -3},
    {"class_room", 6, EWert::Verweis, "RM_", -4},
    {"classlevel", 20, EWert::Text, {}, -5},
    {"studentsmale", 22, EWert::Text, {}, -6},
    {"studentsfemale", 23, EWert::Text, {}, -7},
    {"text", 7, EWert::Text, {}, -8},
    {"begindate", 24, EWert::Text, {}, -9},
    {"enddate", 25, EWert::Text, {}, -10},
    {"flags", 11, EWert::Text, {}, -11},
    {"class_description", 8, EWert::Verweis, "DS_", -12},
    {"class_department", 14, EWert::Verweis, "DP_", -13},
    {"foreignkey", 1, EWert::Text, {}, -14},
};

constexpr SSpalte kStudent[] = {
    {"forename", 20, EWert::Text, {}, -2},
    {"surname", 5, EWert::Text, {}, -3},
    {"gender", 23, EWert::Geschlecht, {}, -4},
    {"birthdate", 26, EWert::Text, {}, -5},
    {"idnumber", 21, EWert::Text, {}, -6},
    {"email", 27, EWert::Text, {}, -7},
    {"student_class", 22, EWert::Verweis, "CL_", -8},
    {"text", 7, EWert::Text, {}, -9},
    {"flags", 11, EWert::Text, {}, -10},
    {"student_description", 8, EWert::Verweis, "DS_", -11},
    {"foreignkey", 1, EWert::Text, {}, -12},
};

constexpr SZeilenArt kZeilenArten[] = {
    {kImExArtBeschreibung, "description", "DS_", kBeschreibung},
    {kImExAbteilung, "department", "DP_", kAbteilung},
    {kImExRaum, "room", "RM_", kRaum},
    {kImExFach, "subject", "SU_", kFach},
    {kImExLehrer, "teacher", "TR_", kLehrer},
    {kImExKlasse, "class", "CL_", kKlasse},
    {kImExStudent, "student", "ST_", kStudent},
};

// Lesson element codes.
constexpr int kCodeLesson = -1;
constexpr int kCodePeriods = -2;
constexpr int kCodeFach = -3;
constexpr int kCodeLehrer = -4;
constexpr int kCodeKlassen = -5;
constexpr int kCodeStudenten = -6;
constexpr int kCodeBeginn = -7;
constexpr int kCodeEnde = -8;
constexpr int kCodeTimes = -9;
constexpr int kCodeTime = -10;
constexpr int kCodeTag = -11;
constexpr int kCodeStunde = -12;
constexpr int kCodeRaum = -13;

constexpr int kZwoelftel = 12;

// The value elements of the record below the parent: 0, or the code of the
// first that could not be made.
int SchreibeSpalten(pugi::xml_node parent, const CImExSatz& satz, std::span<const SSpalte> spalten)
{
    for (const SSpalte& spalte : spalten) {
        const std::string feld = satz.GetFeld(spalte.feld);
        pugi::xml_node knoten;
        switch (spalte.wert) {
        case EWert::Text: knoten = CImExXmlFormat::AddTextChild(parent, spalte.name, feld); break;
        case EWert::Verweis:
            knoten = CImExXmlFormat::AddRefChild(parent, spalte.name, CImExXmlFormat::MakeRefId(spalte.praefix, feld));
            break;
        case EWert::Geschlecht:
            knoten = CImExXmlFormat::AddTextChild(parent, spalte.name, CImExXmlFormat::GenderToXml(feld));
            break;
        }
        if (!knoten) return spalte.code;
    }
    return 0;
}

std::string ErsetzeAlle(std::string text, std::string_view was, std::string_view durch)
{
    for (std::size_t pos = text.find(was); pos != std::string::npos; pos = text.find(was, pos + durch.size())) {
        text.replace(pos, was.size(), durch);
    }
    return text;
}

// Elements marked '-' in their attribute letters stay out of the document.
bool Ausgeschlossen(const CElement* element) { return HatElementMerkmal(element, "-"); }

}  // namespace

int CImExXmlFormat::WriteXmlFormat(CImExSatz& satz)
{
    switch (satz.GetSatzArt(0)) {
    case kImExSchule: return SchreibeSpalten(m_pKnoten->abschnitt, satz, kSchule);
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
    return SchreibeSpalten(zeile, satz, kZeitraster);
}

int CImExXmlFormat::SchreibeElement(CImExSatz& satz)
{
    const int art = satz.GetSatzArt(0);
    for (const SZeilenArt& zeilenArt : kZeilenArten) {
        if (zeilenArt.art != art) continue;
        if (art == kImExRaum || art == kImExFach || art == kImExLehrer) {
            const auto* element = static_cast<const CElement*>(satz.m_pAktuell);
            if (Ausgeschlossen(element)) return 0;
            if (art == kImExLehrer && IsLePlatzhalter(dynamic_cast<const CLe*>(element))) return 0;
        }
        const pugi::xml_node zeile =
            AddRefChild(m_pKnoten->abschnitt, zeilenArt.zeile, MakeRefId(zeilenArt.praefix, satz.GetFeld(0)));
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
    const pugi::xml_node zeit = AddChildElement(m_pKnoten->zeiten, "time", {});
    if (!zeit) return kCodeTime;
    if (!AddTextChild(zeit, "assigned_day", satz.GetFeld(22))) return kCodeTag;
    std::int32_t zwoelftel = 0;
    satz.GetFeldInt(23, zwoelftel);
    const int stunde = zwoelftel / kZwoelftel + TheZeitraster().m_nErsteNummer;
    if (!AddTextChild(zeit, "assigned_period", std::to_string(stunde))) return kCodeStunde;
    if (!AddRefChild(zeit, "assigned_room", MakeRefId("RM_", satz.GetFeld(21)))) return kCodeRaum;
    return 0;
}

int CImExXmlFormat::NeuesLessonElement(CImExSatz& satz)
{
    const auto& unt = *static_cast<const CUnt*>(satz.m_pAktuell);
    const int zeilenIndex = satz.GetSub1();
    char id[32];
    std::snprintf(id, sizeof id, "LS_%d%02d", unt.m_nNummer, zeilenIndex);
    const pugi::xml_node zeile = AddRefChild(m_pKnoten->abschnitt, "lesson", id);
    if (!zeile) return kCodeLesson;

    std::int32_t zwoelftel = 0;
    satz.GetFeldInt(5, zwoelftel);
    char stunden[32];
    std::snprintf(stunden, sizeof stunden, "%1.f", static_cast<double>(zwoelftel) / kZwoelftel);
    if (!AddTextChild(zeile, "periods", stunden)) return kCodePeriods;

    // The subject and teacher of the coupling line the record walks.
    const CKoppZeile* koppZeile = zeilenIndex >= 0 && zeilenIndex < static_cast<int>(unt.m_aKoppZeilen.size())
                                      ? &unt.m_aKoppZeilen[static_cast<std::size_t>(zeilenIndex)]
                                      : nullptr;
    const CElement* fach = koppZeile != nullptr ? koppZeile->GetElement(unt, 'F') : nullptr;
    const CElement* lehrer = koppZeile != nullptr ? koppZeile->GetElement(unt, 'L') : nullptr;
    if (fach != nullptr && !Ausgeschlossen(fach) &&
        !AddRefChild(zeile, "lesson_subject", MakeRefId("SU_", satz.GetFeld(10)))) {
        return kCodeFach;
    }
    if (lehrer != nullptr && !Ausgeschlossen(lehrer) && !IsLePlatzhalter(dynamic_cast<const CLe*>(lehrer)) &&
        !AddRefChild(zeile, "lesson_teacher", MakeRefId("TR_", satz.GetFeld(9)))) {
        return kCodeLehrer;
    }
    // Field 8 joins the classes of the line by ",".
    if (!AddRefChild(zeile, "lesson_classes", MakeRefId("CL_", ErsetzeAlle(satz.GetFeld(8), ",", " CL_")))) {
        return kCodeKlassen;
    }
    std::string studenten;
    if (unt.m_pSchueler != nullptr) {
        for (const CStudent* student : unt.m_pSchueler->m_apStudenten) {
            if (student != nullptr) studenten += " ST_" + student->m_strName;
        }
    }
    if (!AddRefChild(zeile, "lesson_students", studenten)) return kCodeStudenten;
    if (!AddTextChild(zeile, "begindate", satz.GetFeld(13))) return kCodeBeginn;
    if (!AddTextChild(zeile, "enddate", satz.GetFeld(14))) return kCodeEnde;
    m_pKnoten->zeiten = AddChildElement(zeile, "times", {});
    if (!m_pKnoten->zeiten) return kCodeTimes;
    m_nLetzteUntNummer = unt.m_nNummer;
    m_nLetzteKoppZeile = zeilenIndex;
    return 0;
}
