#pragma once
// The master-data value lists of the values-per-period grid: one column
// record per catalogue column of the element's kind, in catalogue order,
// each with the text the all-master-data grid shows in that column (check
// boxes "x" or empty). Each call replaces the array's records; the
// catalogue's StammSpaltenInfos completes headings, flags and kinds.

class CAlias;
class CElement;
class CSpaltenInfoArray;

// Dispatches by the kind letter; other kinds leave the array as it is.
void GetStammWerte(CElement* element, CSpaltenInfoArray* infos);
void GetKlaWerte(CElement* element, CSpaltenInfoArray* infos);
void GetLeWerte(CElement* element, CSpaltenInfoArray* infos);
void GetRaWerte(CElement* element, CSpaltenInfoArray* infos);
void GetFaWerte(CElement* element, CSpaltenInfoArray* infos);
void GetStudentWerte(CElement* element, CSpaltenInfoArray* infos);
void GetNameWerte(CElement* element, CSpaltenInfoArray* infos);
void GetBeschreibungWerte(CElement* element, CSpaltenInfoArray* infos);
void GetAbsenzGrundWerte(CElement* element, CSpaltenInfoArray* infos);
// The alias rows: name, "Behörde", "Stundenplan", elements.
void GetAliasWerte(const CAlias* alias, CSpaltenInfoArray* infos);
