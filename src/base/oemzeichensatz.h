#pragma once
// The DOS character set of the old file format: conversion of single bytes
// between the Windows code page (1252, or 1250 for the central European
// countries) and the DOS code page (850, or 852). Only the letters of the
// program's own tables change; blank, digits, A-Z, a-z and every byte found
// in no table stay as they are. The central European table is used first
// when the program's country code is CZ, HR, PL, SL or SI; the western table
// serves every other byte. From DOS to Windows the box-drawing characters
// become '|' and '-'.

#include <span>

unsigned char AnsiToOemChar(unsigned char c);
unsigned char OemToAnsiChar(unsigned char c);

// The same over a buffer, in place.
void AnsiToOemBuffer(std::span<char> buffer);
void OemToAnsiBuffer(std::span<char> buffer);

// The names the data file code uses for the same conversion.
inline void ToOldCharset(std::span<char> buffer) { AnsiToOemBuffer(buffer); }
inline void FromOldCharset(std::span<char> buffer) { OemToAnsiBuffer(buffer); }
