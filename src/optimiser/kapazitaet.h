#pragma once
// The free capacity of classes, teachers and rooms: how many slots are still
// in demand beside the open hours, in the morning, in good slots, and the
// afternoon need; the reserved free time is taken off.

class CElListe;
class CStpEl;

// The capacity fields of one element.
void ComputeCapacity(CStpEl& element);
// For every element of the list.
void ComputeCapacity(CElListe& liste);
// Takes the free time the element asked for off its capacities.
void SubtractFreieZeit(CStpEl& element);
