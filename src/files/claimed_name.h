#pragma once

#include <string>

// Creates path as a new, empty file when no file of that name is there, in
// one step, so that of two runs that want one name only one gets it. True
// when this call made it.
bool claimNewFile(const std::string& path);

// Removes path when it is still the empty file claimNewFile made (an
// output that failed to replace it); never fails.
void releaseUnusedClaim(const std::string& path);
