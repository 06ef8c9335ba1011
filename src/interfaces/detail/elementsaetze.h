#pragma once
// The readers and writers of the element kinds' fields in the interchange
// record, one pair per kind and file (elementsatz_<kind>.cpp); the table of
// elementsatz.cpp chooses them. Each kind's pair reads or writes the common
// fields first (WriteElFelder, ReadElFelder), then its own.

class CElement;
class CFa;
class CImExSatzKern;
class CKla;
class CLe;
class CRaum;
class CStTafel;
class CStudent;

// The fields every element kind shares, or a time request (kinds 25 to 28).
void WriteElFelder(const CElement& el, CImExSatzKern& satz);
void ReadElFelder(CElement& el, CImExSatzKern& satz);

void WriteFaFelder(const CFa& fa, CImExSatzKern& satz);
void ReadFaFelder(CFa& fa, CImExSatzKern& satz);
void WriteKlaFelder(const CKla& kla, CImExSatzKern& satz);
void ReadKlaFelder(CKla& kla, CImExSatzKern& satz);
void WriteLeFelder(const CLe& le, CImExSatzKern& satz);
void ReadLeFelder(CLe& le, CImExSatzKern& satz);
void WriteRaumFelder(const CRaum& raum, CImExSatzKern& satz);
void ReadRaumFelder(CRaum& raum, CImExSatzKern& satz);
// The common fields and one subject line (the record's sub-position 1); the
// import updates the line of the subject or appends one.
void WriteStTafelFelder(const CStTafel& tafel, CImExSatzKern& satz);
void ReadStTafelFelder(CStTafel& tafel, CImExSatzKern& satz);
void WriteStudentFelder(const CStudent& student, CImExSatzKern& satz);
void ReadStudentFelder(CStudent& student, CImExSatzKern& satz);

// A teaching qualification's record (kind 15, the entry at the record's
// first sub-position), without the teacher's own fields.
void WriteLbefFelder(const CLe& le, CImExSatzKern& satz);
void ReadLbefFelder(CLe& le, CImExSatzKern& satz);
// A course choice's record (kind 24, the choice at the record's first
// sub-position), after the student's common fields.
void WriteKursWahlFelder(const CStudent& student, CImExSatzKern& satz);
void ReadKursWahlFelder(CStudent& student, CImExSatzKern& satz);
