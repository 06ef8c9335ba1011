#pragma once
// This thread's current school, or null once the thread's own school has gone
// at the thread's end: for what is destroyed after it (program-wide objects
// at exit) and asks for the school's data.

class CSchule;

CSchule* FindeSchule();
