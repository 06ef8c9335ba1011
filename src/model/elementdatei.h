#pragma once
// An element's records in the data file. ReadElementRecord reads the main
// record into the element, which becomes the file reader's current element
// of its kind (the sub-records that follow apply to it); WriteElementRecords
// writes the main record "00", "ZA" when the element has time requests and
// "ZM" when it has blocked minute spans, then the kind's own records. The
// kind's reader and writer are chosen from the table of elementdatei.cpp by
// the element's kind letter; every other kind has the main record and its
// time records only. A deleted element, one whose short name is empty as a
// name field, and every element while the old format is written
// (fixed-record mode) write nothing.

#include <memory>
#include <string_view>

class CAbsenzGrund;
class CAsciZeilen;
class CElement;
class CFa;
class CGang;
class CGru;
class CKla;
class CKlaLe;
class CLe;
class CRaum;
class CStTafel;
class CStpEl;
class CStudent;
class CWal;

void ReadElementRecord(CElement& element, std::string_view line);
void WriteElementRecords(const CElement& element, CAsciZeilen& zeilen);

// A "ZM" record: its spans join the element's blocked minute spans (the
// list is made when the element has none).
void ReadElementZM(CElement& element, std::string_view line);

// ---- Sub-records ------------------------------------------------------
// The records that follow a main record, read for the file reader's current
// element of their kind (the table of document/elementsaetze.cpp); each
// stands in its kind's elementdatei_<kind>.cpp beside the writer of the same
// record.

// Timetable elements: "SP", the minimum break in columns 3-5 and the
// department's short name in field 1; while a DIF/ASCII import runs
// (`difImport`) the department is looked up at once.
void ReadStpElSP(CStpEl& el, std::string_view line, bool difImport = false);
// Classes and teachers: "LK", the day limits and the unspecified blocking;
// "Ad", the address (made when missing; a line of at most five characters
// once trimmed is skipped).
void ReadKlaLeLK(CKlaLe& el, std::string_view line);
void ReadKlaLeAd(CKlaLe& el, std::string_view line);
// Classes: "KL", counts and limits at fixed columns; "Kl", curriculum,
// names and dates; "ZV", the class's own morning flags of the time slots.
void ReadKlaKL(CKla& kla, std::string_view line);
void ReadKlaKl(CKla& kla, std::string_view line);
void ReadKlaZV(CKla& kla, std::string_view line);
// Teachers: "LE", targets, limits, break supervision and minute limits at
// fixed columns; "Le", further departments, personal data, dates and
// substitution settings (while a DIF/ASCII import runs the departments are
// looked up at once, otherwise by ResolveRefs).
void ReadLeLE(CLe& le, std::string_view line);
void ReadLeLe(CLe& le, std::string_view line, bool difImport = false);
// Teachers' lists, each appending one item: "BF" a teaching qualification,
// "BA" a supplement, "BR", "FK", "VG" an entry of the reductions, functions
// or procedures; "Lp" the period numbers up to the first 0, "Ls" the
// blocked supervision slots up to the first 0.
void ReadLeBF(CLe& le, std::string_view line);
void ReadLeBA(CLe& le, std::string_view line);
void ReadLeBR(CLe& le, std::string_view line);
void ReadLeFK(CLe& le, std::string_view line);
void ReadLeVG(CLe& le, std::string_view line);
void ReadLeLp(CLe& le, std::string_view line);
void ReadLeLs(CLe& le, std::string_view line);
// Rooms: "RA", capacity, dislocation and weight (then Normalize); "Ra", the
// corridors.
void ReadRaumRA(CRaum& raum, std::string_view line);
void ReadRaumRa(CRaum& raum, std::string_view line);
// Students: "Su", sex, optimisation mark, first name, identification
// number, class, date of birth, further classes, e-mail; "Sw", one course
// choice of the period `periode` (the period of the block being read),
// appended to the lists its period belongs to.
void ReadStudentSu(CStudent& student, std::string_view line);
CWal* ReadStudentSw(CStudent& student, std::string_view line, int periode);
// Subjects: "FA", the limits, each blank column giving its default and the
// not-given bit (then Normalize); "Fa", the subject group.
void ReadFaFA(CFa& fa, std::string_view line);
void ReadFaFa(CFa& fa, std::string_view line);
// Corridors: "GA", the dislocation mark at column 2; "GZ", the entries of
// the line up to the first invalid day or period (one of a day, period and
// period index already held is dropped).
void ReadGangGA(CGang& gang, std::string_view line);
void ReadGangGZ(CGang& gang, std::string_view line);
// Lesson groups: "GR", the dates (blank: the school year's), the week
// types and the interruptions; an interruption over the group's start or
// end moves that date and reports message 10097.
void ReadGruGR(CGru& gru, std::string_view line);
// Curricula: "TT", one subject line appended.
void ReadStTafelTT(CStTafel& tafel, std::string_view line);

// An absence reason read from its main record alone (an import of reasons).
// In Austria (school types 1 and 3) a reason read outside a full load
// (`laden` false) whose short name another reason has already is kept but
// marked deleted, so that a brought-in list never duplicates a code.
std::unique_ptr<CAbsenzGrund> AbsenzGrundFromRecord(std::string_view line, bool laden);
