#pragma once
// Registers the substitution manager with the lesson views' questions to
// substitution planning (whether it is active, and what it changes) and
// with the calendar's day change (the mark of a period switch under way).

void VertretungsDiensteAnmelden();
void KalenderDiensteAnmelden();
