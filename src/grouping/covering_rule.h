#pragma once

#include "grouping/size_rows.h"

#include <bitset>
#include <cstdint>
#include <span>

// The rule that places a column of a size row: it goes to the lowest ticked
// candidate whose area covers its required steel (reqSteel <= candArea). The
// assignment, the row curve, the quantities and the optimiser all place
// columns through this one function.

// A set of a row's candidates, by number 1..maxCandidates.
using CandidateSet = std::bitset<SizeRow::maxCandidates + 1>;

// The row's ticked candidates: k in 1..usedCandidates with candOn(k) = 1.
CandidateSet tickedCandidates(const SizeRow& row);

// Every candidate of the row, 1..usedCandidates.
CandidateSet allCandidates(const SizeRow& row);

// The given candidate numbers of the row; numbers outside 1..usedCandidates
// are left out.
CandidateSet candidatesOf(const SizeRow& row, std::span<const int16_t> numbers);

// Where the rule places column c (1..usedColumns) among the candidates of
// on: the lowest candidate k of on, in 1..usedCandidates, with reqSteel(c) <=
// candArea(k); 0 when none covers it, when c lies outside the row's columns
// or when the column's key design record lies outside the design table.
int16_t coveringCandidate(const SizeRow& row, int c, const CandidateSet& on);
