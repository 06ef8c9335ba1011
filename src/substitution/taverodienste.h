#pragma once
// Registers the substitution manager with the lesson views' questions to
// substitution planning (whether it is active, and what it changes).

void VertretungsDiensteAnmelden();
