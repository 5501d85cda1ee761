#include "frame/entry.h"

namespace oktm {

// The date is that of the release, not of the build: builds are reproducible, and callers may compare the record.
static constexpr OktVersionRecord versionRecord{7, 1, 1, 37466, "q7", "oktm AVX (q7)", "7.1.1 (r37466)", "Sep 24 2012"};

static const OktVersionRecord* q7_oktmGetLibVersion() { return &versionRecord; }

OKTM_ENTRY(oktmGetLibVersion);

} // namespace oktm
