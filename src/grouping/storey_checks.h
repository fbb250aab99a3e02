#pragma once

#include "grouping/size_rows.h"
#include "input/project.h"
#include "reinforcement/arrangement_checks.h"
#include "reinforcement/catalogue.h"

#include <string>

// The checks that hold a row's candidates to every storey of its columns.

// Fills candEntry and candCheck for the row's current candidates: for every
// candidate k and column c, the first check that c fails with k, its
// storeys taken from the bottom, each held to arrangementCheck (ratio, the
// spacing along B, along D) with the row's cover and minimum spacing; then
// hoopSpacing for a column whose hoop is too close (hoopTooClose), whatever
// the candidate; notDesigned, before all, for a column with an undesigned
// storey.
void precomputeChecks(SizeRow& row, const Catalogue& catalogue);

// The check that column c fails with candidate k as precomputed; none when
// the checks have not been made or k or c lies outside them.
DetailCheck checkOf(const SizeRow& row, int k, int c);

// The first failing storey of column c with candidate k (index into
// row.storeys) and what it broke, found again for a message; an index of
// -1 when none fails an arrangement check.
struct StoreyFinding {
    int storey = -1;
    CheckFinding finding;
};
StoreyFinding firstFailingStorey(const SizeRow& row, int k, int c);

// The reason a column is missed for a check, one line: its notDesigned
// text ("member 128: REINFORCEMENT REQUIRED EXCEEDS 4 PERCENT. SECTION NOT
// DESIGNED"), or "member 327 (300 X
// 450 at 7.9–11.1 m): 7.15 % steel, above 6 %", "...: 31 mm clear between
// bars on the 300 face, below 32 mm", "...: 312 mm between bar centres on
// the 600 face, above 300 mm", or for the hoop "member 12: hoops closer than
// 50 mm: a larger hoop is needed".
std::string checkReason(const Project& project, const SizeRow& row, int k, int c);

// The minimum clear spacing of the row's spacing choice, mm.
double rowMinSpacing(const SizeRow& row);
