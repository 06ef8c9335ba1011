#pragma once
// The free edge periods of an element's planning slots: a free stretch that
// touches the start or the end of a half day is marked from that edge
// inward up to the first occupied or closed slot, passing over (but not
// stopping at) slots whose time request is above 3.

class CElListe;
class CStpEl;

// Marks the free edge periods of one element (earlier marks are cleared).
void MarkEdgePeriods(CStpEl& element);
// MarkEdgePeriods for every element of the list selected for preparation.
void MarkEdgePeriodsAll(const CElListe& liste);
