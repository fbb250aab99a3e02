#pragma once

#include "grouping/size_rows.h"
#include "reinforcement/arrangement_checks.h"

#include <bitset>
#include <cstdint>
#include <span>

// The rule that places a column of a size row: it goes to the lowest ticked
// candidate whose area covers its required steel (reqSteel <= candArea);
// when that candidate fails a check in one of the column's storeys
// (checkOf), the column is missed, and it does not go on to a heavier
// candidate. So the columns a candidate can carry stay nested by area. The
// assignment, the row curve, the quantities and the optimiser all place
// columns through this one function.

// A set of a row's candidates, by number 1..maxCandidates.
using CandidateSet = std::bitset<SizeRow::maxCandidates + 1>;

// The row's ticked candidates: k in 1..usedCandidates with candOn(k) = 1.
CandidateSet tickedCandidates(const SizeRow& row);

// Every candidate of the row, 1..usedCandidates.
CandidateSet allCandidates(const SizeRow& row);

// The candidates 1..usedCandidates with which column c passes every check.
CandidateSet passingCandidates(const SizeRow& row, int c);

// The given candidate numbers of the row; numbers outside 1..usedCandidates
// are left out.
CandidateSet candidatesOf(const SizeRow& row, std::span<const int16_t> numbers);

// Where the rule places a column: the candidate, and the check the column
// fails there.
struct Placement {
    int16_t candidate = 0; // 0 when no candidate of the set covers the column
    DetailCheck failed = DetailCheck::none;
    // The column belongs to the candidate's group.
    bool assigned() const { return candidate > 0 && failed == DetailCheck::none; }
};

// Where the rule places column c (1..usedColumns) among the candidates of
// on: the lowest candidate k of on, in 1..usedCandidates, with reqSteel(c) <=
// candArea(k), and checkOf(row, k, c); candidate 0 when none covers it,
// when c lies outside the row's columns or when the column's key design
// record lies outside the design table.
Placement coveringCandidate(const SizeRow& row, int c, const CandidateSet& on);

// The column's lightest candidate: the lowest that covers it and passes the
// checks, coveringCandidate among passingCandidates; 0 when none does.
int16_t lightestCandidate(const SizeRow& row, int c);
