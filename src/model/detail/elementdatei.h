#pragma once
// The readers and writers of the element kinds' data-file records, one pair
// per kind and file (elementdatei_<kind>.cpp); the table of elementdatei.cpp
// chooses them. A kind's reader makes the element the file reader's current
// element of its kind, then reads the main record through its base kind's
// reader; a kind's writer writes its base kind's records first and adds its
// own only when the main record was written.

#include <string_view>

class CAbsenzGrund;
class CAsciZeilen;
class CBeschreibung;
class CElement;
class CFa;
class CFerien;
class CGang;
class CGru;
class CKla;
class CKlaLe;
class CLe;
class CRaum;
class CStTafel;
class CStpEl;
class CStudent;

// The main record "00" of every kind: the element becomes the file reader's
// element being read. The current layout takes the kind letter and the
// attribute letters from the head and the fields from column 5; the old
// layout (a file older than the current format) its fixed columns, and an
// element other than a description takes the description block it stands
// in.
void ReadElRecord(CElement& el, std::string_view line);
// "00", "ZA" with time requests and "ZM" with blocked minute spans; nothing
// for a deleted element, one whose short name is empty as a name field, or
// while the old format is written.
void WriteElRecords(const CElement& el, CAsciZeilen& zeilen);

// Timetable elements (classes, teachers, students, rooms): "SP" after the
// element's records.
void ReadStpElRecord(CStpEl& el, std::string_view line);
void WriteStpElRecords(const CStpEl& el, CAsciZeilen& zeilen);
// Classes and teachers: "LK", "ZT" and "Ad" after the timetable element's.
void ReadKlaLeRecord(CKlaLe& el, std::string_view line);
void WriteKlaLeRecords(const CKlaLe& el, CAsciZeilen& zeilen);
void ReadKlaRecord(CKla& kla, std::string_view line);
void WriteKlaRecords(const CKla& kla, CAsciZeilen& zeilen);
// A teacher whose short name begins with "?" is a placeholder.
void ReadLeRecord(CLe& le, std::string_view line);
void WriteLeRecords(const CLe& le, CAsciZeilen& zeilen);
// The teacher's list records after "Le" (elementdatei_le_listen.cpp).
void WriteLeListenRecords(const CLe& le, CAsciZeilen& zeilen);
void ReadRaumRecord(CRaum& raum, std::string_view line);
void WriteRaumRecords(const CRaum& raum, CAsciZeilen& zeilen);
// A student reads its main record as a class does but writes the element's
// records only, then "Su" and its course choices "Sw"; an external student
// writes nothing.
void ReadStudentRecord(CStudent& student, std::string_view line);
void WriteStudentRecords(const CStudent& student, CAsciZeilen& zeilen);

void ReadFaRecord(CFa& fa, std::string_view line);
void WriteFaRecords(const CFa& fa, CAsciZeilen& zeilen);
void ReadGangRecord(CGang& gang, std::string_view line);
void WriteGangRecords(const CGang& gang, CAsciZeilen& zeilen);
void ReadGruRecord(CGru& gru, std::string_view line);
void WriteGruRecords(const CGru& gru, CAsciZeilen& zeilen);
void ReadStTafelRecord(CStTafel& tafel, std::string_view line);
void WriteStTafelRecords(const CStTafel& tafel, CAsciZeilen& zeilen);
// A description has no records of its own.
void ReadBeschreibungRecord(CBeschreibung& beschreibung, std::string_view line);
// An absence reason stays the element being read; a deleted one writes
// nothing.
void ReadAbsenzGrundRecord(CAbsenzGrund& grund, std::string_view line);
void WriteAbsenzGrundRecords(const CAbsenzGrund& grund, CAsciZeilen& zeilen);
// A holiday's "FE" record (or an old-format holiday record) in place of
// the main record; a deleted holiday, and every holiday while the old
// format is written, writes nothing.
void ReadFerienRecord(CFerien& ferien, std::string_view line);
void WriteFerienRecords(const CFerien& ferien, CAsciZeilen& zeilen);
