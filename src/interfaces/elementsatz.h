#pragma once
// An element's fields in the interchange record (Felder per kind:
// model/satzfelder.h). WriteImEx writes the element into the record,
// ReadImEx fills it from the record: the fields every element kind shares,
// then the kind's own, the kind chosen from the table of elementsatz.cpp by
// the element's kind letter. A record of kinds 25 to 28 carries a time
// request in place of the kind's own fields; kind 15 a teaching
// qualification of a teacher, kind 24 a student's course choice.

class CElement;
class CImExSatzKern;

void WriteImEx(const CElement& element, CImExSatzKern& satz);
void ReadImEx(CElement& element, CImExSatzKern& satz);
