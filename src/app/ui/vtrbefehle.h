#pragma once
// The main frame's handlers of substitution planning: beginning and ending
// it (also by the toolbar's switch), the absences, substitutions, events
// and overview windows, the teachers' reductions and the substitution
// statistics.

class CBefehlsWeg;
class CMainFrame;

void VertretungsBefehleRegistrieren(CBefehlsWeg& weg, CMainFrame& rahmen);
