#pragma once
// What the forms above a master-data grid share: showing the mask's current
// element in the short-name edit and the field edits, and the grid's row
// following the element the short-name edit stepped to.

#include <initializer_list>

class CElement;
class CElementEdit;
class CFeldEdit;
class CMaske;

// Loads the mask's current element into its fields; the short-name edit
// and the edits (null ones skipped) show it unless the user is typing in
// them. The element shown; null when the mask has none.
CElement* FormElementZeigen(CMaske& maske, CElementEdit& kurzname, std::initializer_list<CFeldEdit*> edits);
// The grid's current row becomes the row of the mask's current element.
void FormZeileFolgen(CMaske& maske);
