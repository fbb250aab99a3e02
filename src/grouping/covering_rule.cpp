/*
 * Builds sets of candidate numbers and places a column within one. coveringCandidate is the single
 * search, and the set passed to it decides the question: the ticked candidates give the column's
 * place, the passing ones its lightest candidate.
 */
#include "grouping/covering_rule.h"

#include "grouping/storey_checks.h"

CandidateSet tickedCandidates(const SizeRow& row)
{
    CandidateSet set;
    for (int k = 1; k <= usedCandidates(row); ++k)
        if (row.candOn[k] == 1)
            set.set(static_cast<std::size_t>(k));
    return set;
}

CandidateSet allCandidates(const SizeRow& row)
{
    CandidateSet set;
    for (int k = 1; k <= usedCandidates(row); ++k)
        set.set(static_cast<std::size_t>(k));
    return set;
}

CandidateSet passingCandidates(const SizeRow& row, int c)
{
    CandidateSet set;
    for (int k = 1; k <= usedCandidates(row); ++k)
        if (checkOf(row, k, c) == DetailCheck::none)
            set.set(static_cast<std::size_t>(k));
    return set;
}

CandidateSet candidatesOf(const SizeRow& row, std::span<const int16_t> numbers)
{
    CandidateSet set;
    for (const int16_t k : numbers)
        if (k >= 1 && k <= usedCandidates(row))
            set.set(static_cast<std::size_t>(k));
    return set;
}

Placement coveringCandidate(const SizeRow& row, int c, const CandidateSet& on)
{
    if (c < 1 || c > usedColumns(row))
        return {};
    const int16_t idx = row.designIdx[c];
    if (idx < 1 || idx > Project::maxDesign)
        return {};
    const int16_t req = row.reqSteel[c];
    // The first candidate that covers ends the search even if its check fails. With areas 1200,
    // 1800 and 2400 and 1500 required, candidate 2 is returned with its check and 3 is not tried.
    for (int k = 1; k <= usedCandidates(row); ++k)
        if (on[static_cast<std::size_t>(k)] && req <= row.candArea[k])
            return {static_cast<int16_t>(k), checkOf(row, k, c)};
    return {};
}

int16_t lightestCandidate(const SizeRow& row, int c)
{
    // Failing candidates are already out of the set, so here the search does go past them.
    return coveringCandidate(row, c, passingCandidates(row, c)).candidate;
}
