#pragma once
// The lesson group as the school-year calendar edits it: loaded into the
// calendar's working copy and written back when the planner takes it over.

class CGru;
class CHDoc;
class CSchuljKalenderBereiche;

// Period = the group's first and last day, ranges = its interruptions (each
// pair swapped when reversed), then sorted and normalised.
void SchuljKalGruppeLaden(CSchuljKalenderBereiche& kalender, const CGru& gru);

// Writes period and ranges into the group; both days count as given. The
// lessons are recomputed, the document (when given) is marked modified and
// its views get hint 32, and the group is queued for the database.
void SchuljKalUebernahme(const CSchuljKalenderBereiche& kalender, CGru& gru, CHDoc* doc);
